// The bulk creator: 1,000 users made in one run in a configuration of 255 modules, with a template user
// present in all of them (every new user then gets a slot in every module), with codes by identifier.
#include <benchmark/benchmark.h>

#include "core/users/user_creator.hpp"
#include "core/model/user_store.hpp"

using namespace vorta;

namespace {

TUserStore storeWithTemplate() {
    TUserStore s;
    for (int a = 1; a <= 255; ++a)
        s.addModuleToUsers(a);
    s.ensureAdministrator();
    NewUser t;
    t.id = 2;
    t.surname = "Wzór";
    t.present = true;
    s.createUser(t);
    return s;
}

void BM_CreateThousandUsersFromATemplateIn255Modules(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TUserStore s = storeWithTemplate();
        state.ResumeTiming();
        CreateUsersSpec spec;
        spec.count = 1000;
        spec.templateUserId = 2;
        spec.code = NewCodeKind::UserId;
        const CreateUsersResult r = createUsers(s, spec);
        if (r.made != 1000)
            state.SkipWithError("not all made");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CreateThousandUsersFromATemplateIn255Modules)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
