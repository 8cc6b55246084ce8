// Users as CSV: the preview and the apply of a 1,000-row file into a configuration of 255 modules, and the
// export of the result.
#include <benchmark/benchmark.h>

#include <string>

#include "core/users/user_csv.hpp"
#include "core/model/user_store.hpp"

using namespace vorta;

namespace {

// Adds modules 1..255 and ensures the administrator. The apply benchmark expects this store to
// hold one user, since 1,000 adds must leave 1,001.
TUserStore storeOf255() {
    TUserStore s;
    for (int a = 1; a <= 255; ++a)
        s.addModuleToUsers(a);
    s.ensureAdministrator();
    return s;
}

// Builds a header plus 1,000 rows. Cards are ten zero-padded upper-case hex digits (i = 0 gives
// 0000100000, and the buffer of 11 leaves room for the terminator). Even rows name all modules,
// odd rows modules 1 to 5.
std::string thousandRows() {
    std::string csv = "surname,first_name,card,code,modules,rights,limit\n";
    for (int i = 0; i < 1000; ++i) {
        char card[11];
        std::snprintf(card, sizeof card, "%010X", 0x100000 + i);
        csv += "Nazwisko" + std::to_string(i) + ",Imie," + card + "," + std::to_string(100000 + i) + "," +
               (i % 2 == 0 ? "all" : "1 2 3 4 5") + ",K,-\n";
    }
    return csv;
}

void BM_UsersCsvPreview(benchmark::State& state) {
    const TUserStore s = storeOf255();
    const std::string csv = thousandRows();
    for (auto _ : state) {
        // With empty options, the plan must be accepted and count all 1,000 rows as adds;
        // otherwise the run is marked skipped.
        const UserCsvPlan p = planUserImport(s, csv, {});
        if (!p.ok() || p.adds != 1000)
            state.SkipWithError("plan refused");
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_UsersCsvPreview)->Unit(benchmark::kMillisecond);

void BM_UsersCsvPreviewAndApply(benchmark::State& state) {
    const std::string csv = thousandRows();
    for (auto _ : state) {
        // Building a fresh store is kept out of the timing, so each iteration plans and applies
        // into a new store.
        state.PauseTiming();
        TUserStore s = storeOf255();
        state.ResumeTiming();
        const UserCsvPlan p = planUserImport(s, csv, {});
        if (!applyUserImport(s, p) || s.users().size() != 1001)
            state.SkipWithError("apply failed");
    }
}
BENCHMARK(BM_UsersCsvPreviewAndApply)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_UsersCsvExportOf1000(benchmark::State& state) {
    TUserStore s = storeOf255();
    // The store is filled once before timing, so only the export is measured.
    applyUserImport(s, planUserImport(s, thousandRows(), {}));
    for (auto _ : state)
        benchmark::DoNotOptimize(exportUsersCsv(s, true));
}
BENCHMARK(BM_UsersCsvExportOf1000)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
