// Configuration file figures: load and save of the largest configuration (255 modules, 1024 users present
// in every module, 255 groups, 60 exceptions) and its size, and its JSON form written and read back.
// Targets: load < 0.3 s, save < 0.5 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "core/config/config_json.hpp"
#include "core/config/file_io.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

// Builds the test configuration once and writes it to a fresh folder under /tmp with kFixedKey.
// The three benchmarks read size, file and model from it. size stays 0 when the folder cannot be
// made or the write fails, and each benchmark checks that before its loop and skips.
struct Largest {
    fs::path dir;
    fs::path file;
    std::uintmax_t size = 0;
    std::unique_ptr<Configuration> model = std::make_unique<Configuration>();

    Largest() {
        char tmpl[] = "/tmp/vorta_cfg_bench_XXXXXX";
        if (mkdtemp(tmpl) == nullptr)
            return;
        dir = tmpl;
        file = dir / "largest.kkd";
        std::vector<int> all;
        for (int a = 1; a <= 255; ++a)
            all.push_back(a);
        const std::uint8_t id[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        Configuration& c = *model;
        // All 255 addresses go to makeNew, so every module exists before any user is created.
        c.makeNew("Largest", "255 modules, 1024 users", "COM1", id, all);
        // The loop starts at 2, so it creates 1023 users numbered 2 to 1024. For i = 2 the code is
        // "100002" and the card is "0000010002".
        for (int i = 2; i <= 1024; ++i) {
            NewUser n;
            n.present = true;
            n.surname = "Surname " + std::to_string(i);
            n.firstName = "Name";
            n.code = std::to_string(100000 + i);
            n.card = "00000" + std::to_string(10000 + i);
            c.store.createUser(n);
        }
        // Adds groups until addGroup returns nullptr, which fills every free group slot.
        while (c.store.addGroup() != nullptr) {
        }
        for (int e = 0; e < 60; ++e) {
            auto x = TRecWyjatek::blank();
            x.setName("Wyjątek " + std::to_string(e + 1));
            c.exceptions.push_back(x);
        }
        TFileIO io(c);
        // size is set only after a successful write. A failed write leaves it 0, and that makes
        // every benchmark skip.
        if (io.write(file, kFixedKey))
            size = fs::file_size(file);
    }
    ~Largest() {
        // The error_code overload keeps a failed removal from throwing out of the destructor at
        // program exit.
        std::error_code ec;
        if (!dir.empty())
            fs::remove_all(dir, ec);
    }
};

Largest& largest() {
    // The function-local static is built on the first call and then shared by all three
    // benchmarks. The first benchmark to run pays for building and writing it, outside its timed
    // loop.
    static Largest l;
    return l;
}

void BM_ConfigLoadLargest(benchmark::State& state) {
    Largest& l = largest();
    if (l.size == 0) {
        state.SkipWithError("the configuration could not be written");
        return;
    }
    // Each iteration reads the file into the same Configuration, so the user counters after the
    // loop come from the last read.
    Configuration c;
    TFileIO io(c);
    for (auto _ : state) {
        if (io.read(l.file, kFixedKey) != kReadOk)
            state.SkipWithError("read failed");
    }
    state.counters["file_MB"] = static_cast<double>(l.size) / 1e6;
    state.counters["users"] = static_cast<double>(c.store.users().size());
    state.counters["user_records"] = static_cast<double>(c.store.userMods().size());
    state.counters["target_s"] = 0.3;
}

void BM_ConfigSaveLargest(benchmark::State& state) {
    Largest& l = largest();
    if (l.size == 0) {
        state.SkipWithError("the configuration could not be written");
        return;
    }
    // Each save writes over the same file, so file_MB still reports the size from the
    // constructor's write.
    TFileIO io(*l.model);
    for (auto _ : state) {
        if (!io.write(l.file, kFixedKey))
            state.SkipWithError("write failed");
    }
    state.counters["file_MB"] = static_cast<double>(l.size) / 1e6;
    state.counters["target_s"] = 0.5;
}

void BM_ConfigJsonRoundTripLargest(benchmark::State& state) {
    Largest& l = largest();
    if (l.size == 0) {
        state.SkipWithError("the configuration could not be written");
        return;
    }
    std::size_t textBytes = 0;
    for (auto _ : state) {
        // Each iteration dumps the model to text, parses it back and rebuilds a fresh
        // Configuration. json_MB reports the text size from the last iteration.
        const std::string text = dumpJson(configToJson(*l.model, "1.0h"));
        textBytes = text.size();
        std::string err;
        Json json;
        Configuration back;
        if (!parseJson(text, json, err) || !configFromJson(json, back, err))
            state.SkipWithError("round trip failed");
    }
    state.counters["json_MB"] = static_cast<double>(textBytes) / 1e6;
}

} // namespace

// Load and save each run five timed iterations, and the JSON round trip runs one.
BENCHMARK(BM_ConfigLoadLargest)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConfigSaveLargest)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConfigJsonRoundTripLargest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
