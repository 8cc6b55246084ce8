// The users window's tree rows and filter over 1,024 users in 32 modules (a third in groups, a few
// pending writes), and the modules grid rows of one user in 255 modules.
#include <benchmark/benchmark.h>

#include <string>

#include "core/model/configuration.hpp"
#include "core/users/group_panel.hpp"
#include "core/users/user_grid.hpp"
#include "core/users/user_tree.hpp"

using namespace vorta;

namespace {

// Creates users 2..1024. Ids that are multiples of three are absent, and ids with i % 3 == 1 join
// group 1 + i % 8; for example, id 4 joins group 5.
void fill(TUserStore& s, int modules) {
    for (int a = 1; a <= modules; ++a)
        s.addModuleToUsers(a);
    s.ensureAdministrator();
    for (int g = 0; g < 8; ++g)
        s.addGroup();
    for (int i = 2; i <= 1024; ++i) {
        NewUser n;
        n.id = i;
        n.surname = "Nazwisko" + std::to_string(i);
        n.firstName = "Imię";
        n.ledger = "KS-" + std::to_string(i);
        n.present = i % 3 != 0;
        s.createUser(n);
        if (i % 3 == 1)
            s.applyGroup(i, 1 + i % 8);
    }
    // Sets every user-module record to synced except those of users whose id is a multiple of 50
    // (50, 100, ...), which keep their state.
    for (auto& r : s.userModsForEdit())
        if (r.userId() % 50 != 0)
            r.setState(TRecUsrMod::kSynced);
}

void BM_UsersTreeRows(benchmark::State& state) {
    TUserStore s;
    fill(s, 32);
    for (auto _ : state) {
        const UserTree t = buildUserTree(s);
        // Fails the run unless the tree lists all 1,024 users.
        if (t.all.size() != 1024)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(t);
    }
    state.counters["users"] = 1024;
}
BENCHMARK(BM_UsersTreeRows)->Unit(benchmark::kMillisecond);

void BM_UsersFilter(benchmark::State& state) {
    TUserStore s;
    fill(s, 32);
    UserFilter f;
    // Name, ledger and module filters are set together, and the found counter records how many
    // rows the last iteration returned.
    f.name = "nazwisko1";
    f.ledger = "ks";
    f.module = 7;
    std::size_t found = 0;
    for (auto _ : state) {
        const auto rows = filterUsers(s, f);
        found = rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_UsersFilter)->Unit(benchmark::kMillisecond);

void BM_UsersSortByName(benchmark::State& state) {
    TUserStore s;
    fill(s, 32);
    int order = 0;
    for (auto _ : state) {
        // Alternates ascending and descending, so each iteration sorts a list in the reverse of
        // the order it asks for, not one already sorted.
        sortUsers(s, order++ % 2 == 0 ? UserOrder::NameAscending : UserOrder::NameDescending);
        benchmark::DoNotOptimize(s.users().data());
    }
}
BENCHMARK(BM_UsersSortByName)->Unit(benchmark::kMillisecond);

void BM_UserGridRows255(benchmark::State& state) {
    Configuration c;
    std::vector<int> addresses;
    for (int a = 1; a <= 255; ++a)
        addresses.push_back(a);
    const std::array<std::uint8_t, 10> id{'B', 'E', 'N', 'C', 'H', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    c.makeNew("bench", "", "COM1", id, addresses);
    for (auto _ : state) {
        // The configuration's lock is held while the rows are built and released at the end of
        // each iteration.
        auto lock = c.lock();
        const auto rows = userGridRows(c, 1);
        // User 1 must get one row per module, 255 in all.
        if (rows.size() != 255)
            state.SkipWithError("wrong rows");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_UserGridRows255)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
