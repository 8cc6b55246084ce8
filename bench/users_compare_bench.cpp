// The user comparison of a full module: 1,024 program users against 1,024 module users (every pair
// classified), and the automatic acceptance of 1,024 cases (a module full of keypad users the program does
// not know, each taken into the program).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/controller/kloc.hpp"
#include "core/users/user_compare.hpp"

using namespace vorta;

namespace {

void putModuleUser(TKloc& k, int slot, std::uint16_t id, const std::string& code, const std::string& name) {
    k.moduleCopy(ModuleCopy::UserIndex)
        ->setRecord(slot,
                    std::array<std::uint8_t, 8>{static_cast<std::uint8_t>(id >> 8),
                                                static_cast<std::uint8_t>(id & 0xFF), 0, 0, 0, 0, 0, 0},
                    kMarkClean);
    const auto c = encodeCode(code);
    k.moduleCopy(ModuleCopy::UserCode)
        ->setRecord(slot, std::array<std::uint8_t, 8>{0, 0, c[0], c[1], c[2], c[3], c[4], c[5]}, kMarkClean);
    CellImage& desc = *k.moduleCopy(ModuleCopy::UserDescription);
    const int d = descriptionRecordOfSlot(slot);
    std::string n = name;
    n.resize(16, ' ');
    std::array<std::uint8_t, 8> d1{}, d2{};
    std::copy_n(n.begin(), 8, d1.begin());
    std::copy_n(n.begin() + 8, 8, d2.begin());
    desc.setRecord(d, std::array<std::uint8_t, 8>{0, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0}, kMarkClean);
    desc.setRecord(d + 1, d1, kMarkClean);
    desc.setRecord(d + 2, d2, kMarkClean);
}

std::unique_ptr<TKloc> emptyModule() {
    auto k = std::make_unique<TKloc>();
    k->createModule(1, "Brama", "");
    for (ModuleCopy c : {ModuleCopy::UserIndex, ModuleCopy::UserCode, ModuleCopy::UserDescription})
        k->ensureModuleCopy(c).fillMarks(kMarkClean);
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
        putModuleUser(*k, slotOfUserIndex(i), static_cast<std::uint16_t>(i + 1),
                      std::to_string(i % 8 == 0 ? 900000 + i : 100000 + i), n.moduleName);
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
            putModuleUser(*k, slotOfUserIndex(i), static_cast<std::uint16_t>(0x8000 + i + 1),
                          std::to_string(100000 + i), "Keypad " + std::to_string(i + 1));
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
