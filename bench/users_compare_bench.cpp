// The user comparison of a full module: 1,024 program users against 1,024 module users (every pair
// classified), and the automatic acceptance of 1,024 cases (a module full of keypad users the program does
// not know, each taken into the program).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/controller/kloc.hpp"
#include "core/users/user_compare.hpp"
#include "tests/core/users/module_user_copies.hpp"

using namespace vorta;

namespace {

std::unique_ptr<TKloc> emptyModule() {
    auto k = std::make_unique<TKloc>();
    k->createModule(1, "Brama", "");
    test::readEmptyUserCopies(*k);
    return k;
}

void BM_CompareAFullModule1024Against1024(benchmark::State& state) {
    TUserStore store;
    store.setModuleAddresses({1});
    auto k = emptyModule();
    for (int i = 0; i < 1024; ++i) {
        NewUser n;
        n.id = i + 1;
        n.moduleName = "User " + std::to_string(i + 1);
        n.code = std::to_string(100000 + i);
        n.present = true;
        store.createUser(n);
        // Every eighth user has another code in the module: 128 cases.
        test::putModuleUser(*k, slotOfUserIndex(i),
                            {static_cast<std::uint16_t>(i + 1), "",
                             std::to_string(i % 8 == 0 ? 900000 + i : 100000 + i), n.moduleName});
    }
    int cases = 0;
    for (auto _ : state) {
        TUserComparison cmp;
        cases = cmp.compareUsers(store, *k);
        benchmark::DoNotOptimize(cases);
    }
    state.counters["cases"] = cases;
}
BENCHMARK(BM_CompareAFullModule1024Against1024)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AcceptAll1024KeypadUsers(benchmark::State& state) {
    int decided = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TUserStore store;
        store.setModuleAddresses({1});
        auto k = emptyModule();
        for (int i = 0; i < 1024; ++i)
            test::putModuleUser(*k, slotOfUserIndex(i),
                                {static_cast<std::uint16_t>(0x8000 + i + 1), "", std::to_string(100000 + i),
                                 "Keypad " + std::to_string(i + 1)});
        TUserComparison cmp;
        cmp.compareUsers(store, *k);
        state.ResumeTiming();
        decided = acceptAllCases(store, *k, cmp, kAcceptPresence | kAcceptCard | kAcceptCode);
        benchmark::DoNotOptimize(decided);
    }
    state.counters["decided"] = decided;
}
BENCHMARK(BM_AcceptAll1024KeypadUsers)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
