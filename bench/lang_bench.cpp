// Language modules: activating the English module (open, copy the catalog, read it, close), and tr() lookups
// through the active catalog with the Polish fallback behind it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench/bench_support.hpp"
#include "core/sys/log.hpp"
#include "core/sys/sys.hpp"
#include "core/text/language_module.hpp"
#include "core/text/text.hpp"

using namespace vorta;

namespace {

// The lang folder sits beside the executable's own folder: for an executable at
// build/bench/lang_bench it is build/lang.
std::filesystem::path langFolder() { return currentExePath().parent_path().parent_path() / "lang"; }

void BM_ActivateModule(benchmark::State& state) {
    bench::QuietLog quiet;
    const ScopedLogSink sink(&quiet);
    const auto module = langFolder() / "vo_langEN.so";
    // Keeps the slowest single activation over all iterations, beside the mean the framework
    // reports.
    double worstMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Only the activation lies between start and now; the deactivation below still counts in
        // the framework's own iteration time.
        const LanguageLoad r = activateLanguage(module, langFolder());
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worstMs = std::max(worstMs, ms);
        if (r != LanguageLoad::Ok) {
            state.SkipWithError("vo_langEN.so does not load");
            break;
        }
        // Each iteration ends with the module deactivated, so the next activation does not start
        // on an active one.
        deactivateLanguage();
    }
    state.SetLabel("activate vo_langEN.so");
    state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BM_ActivateModule)->Unit(benchmark::kMillisecond);

void BM_TrLookups(benchmark::State& state) {
    bench::QuietLog quiet;
    const ScopedLogSink sink(&quiet);
    // Activated once before the loop, so the timed loop holds the lookups alone.
    if (activateLanguage(langFolder() / "vo_langEN.so", langFolder()) != LanguageLoad::Ok) {
        state.SkipWithError("vo_langEN.so does not load");
        return;
    }
    const auto texts = builtInTexts();
    std::size_t i = 0, bytes = 0;
    for (auto _ : state) {
        const std::string t = tr(texts[i].id);
        bytes += t.size();
        // Walks the built-in ids in turn and wraps: with 3 texts the indices go 0, 1, 2, 0.
        i = i + 1 == texts.size() ? 0 : i + 1;
    }
    // The summed sizes keep the lookups from being optimised away.
    benchmark::DoNotOptimize(bytes);
    deactivateLanguage();
    state.SetLabel("tr() through the English catalog");
    // kIsRate turns the iteration count into lookups per second of run time.
    state.counters["lookups_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TrLookups);

} // namespace

BENCHMARK_MAIN();
