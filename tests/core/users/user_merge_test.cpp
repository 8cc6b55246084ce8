// Merge rules that the job tests do not reach: unique names and a slot the module holds for another user.
#include <gtest/gtest.h>

#include "core/users/user_merge.hpp"

using namespace vorta;

namespace {

UserImportEntry entry(std::uint16_t id, int slot, const std::string& name, const std::string& code) {
    UserImportEntry e;
    e.identifier = id;
    e.kind = 2;
    e.address = 1;
    e.slot = slot;
    e.code = encodeCode(code);
    e.rights = 0x10;
    e.name = name + std::string(16 - name.size(), ' ');
    return e;
}

TEST(UserMerge, ANameInUseIsMadeUniqueAndTheSlotGoesToTheModulesUser) {
    TUserStore s;
    s.addModuleToUsers(1);
    s.ensureAdministrator();
    NewUser n;
    n.id = 2;
    n.moduleName = "Portier";
    n.present = true;
    ASSERT_NE(s.createUser(n), nullptr);
    const int heldSlot = s.userModRecord(2, 1)->slot();
    s.userModRecord(2, 1)->setState(TRecUsrMod::kSynced);

    // The module holds its own user on user 2's slot, under user 2's name.
    const std::vector<UserImportEntry> entries = {entry(0x8003, heldSlot, "Portier", "7777")};
    const UserMergeResult r = mergeModuleUsers(s, 1, entries);
    EXPECT_EQ(r.created, 1);
    const TRecUsr* u = s.userById(3);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->moduleName(), "00003_1"); // the tail gives way to the identifier
    EXPECT_EQ(s.userModRecord(3, 1)->slot(), heldSlot);
    EXPECT_NE(s.userModRecord(2, 1)->slot(), heldSlot);            // user 2 moved to a free slot
    EXPECT_EQ(s.userModRecord(2, 1)->state(), TRecUsrMod::kToAdd); // and is written there again
    ASSERT_EQ(r.renumberings.size(), 1u);
    EXPECT_EQ(r.renumberings[0].indexRecord()[1], 3);

    // The same entry again (the renumbering did not reach the module) is the same user.
    const UserMergeResult again = mergeModuleUsers(s, 1, entries);
    EXPECT_EQ(again.created, 0);
    EXPECT_EQ(again.unchanged + again.updated, 1);
    ASSERT_EQ(again.renumberings.size(), 1u);
    EXPECT_EQ(again.renumberings[0].newId, 3);
    EXPECT_EQ(s.users().size(), 3u);
}

} // namespace
