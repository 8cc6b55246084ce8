// The bulk creator: templates held by what they name, the limit, codes by identifier and random codes.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/users/user_creator.hpp"

using namespace vorta;

namespace {

// Adds a record of each given module for users and then the administrator, so the users the
// creator makes start at identifier 2.
TUserStore storeWithModules(std::vector<int> addresses) {
    TUserStore s;
    for (int a : addresses)
        s.addModuleToUsers(a);
    s.ensureAdministrator();
    return s;
}

// The administrator plus 999 made users gives 1000, and 24 more are offered. A 30-user run
// therefore makes 24, sets stoppedAtLimit and is reported with both counts. After that nothing is
// offered, and a further run makes none.
TEST(UserCreator, AFullStoreOffersOnlyWhatIsLeftAndARunStoppedByTheLimitSaysHowManyItMade) {
    TUserStore s = storeWithModules({1});
    CreateUsersSpec spec;
    spec.count = 999;
    ASSERT_EQ(createUsers(s, spec).made, 999);
    EXPECT_EQ(s.users().size(), 1000u);
    EXPECT_EQ(usersOffered(s), 24);
    spec.count = 30;
    const CreateUsersResult r = createUsers(s, spec);
    EXPECT_EQ(r.made, 24);
    EXPECT_TRUE(r.stoppedAtLimit);
    EXPECT_EQ(createUsersStoppedText(r), "Utworzono 24 z 30 użytkowników: przekroczono limit użytkowników.");
    EXPECT_EQ(usersOffered(s), 0);
    EXPECT_EQ(createUsers(s, spec).made, 0);
}

// User 2's code "00002" belongs to user 50, so attempt 1 is appended to give "000021". That is
// taken by user 51, so it becomes "000022". User 3's "00003" is free and is used as it is. Codes
// made this way are left shown.
TEST(UserCreator, CodesByIdentifierAppendAnAttemptNumberWhileTaken) {
    TUserStore s = storeWithModules({1});
    // The next users get identifiers 2 and 3; "00002" and "000021" are held already (users 50, 51).
    for (const auto& [id, code] : std::vector<std::pair<int, std::string>>{{50, "00002"}, {51, "000021"}}) {
        NewUser n;
        n.id = id;
        n.code = code;
        ASSERT_NE(s.createUser(n), nullptr);
    }
    CreateUsersSpec spec;
    spec.count = 2;
    spec.code = NewCodeKind::UserId;
    ASSERT_EQ(createUsers(s, spec).made, 2);
    EXPECT_EQ(decodeCode(s.userById(2)->code()), "000022");
    EXPECT_EQ(decodeCode(s.userById(3)->code()), "00003");
    EXPECT_EQ(s.userById(2)->codeState(), TRecUsr::kCodeShown);
}

// For 12 digits the seam is asked for a number from 1 to 999999999998, and it is padded to 12
// digits, so 5 gives "000000000005". The second draw of 5 collides with user 2's code, so a third
// draw is taken.
TEST(UserCreator, RandomCodesKeepTheirDigitsAndDrawFromTheWholeRange) {
    TUserStore s = storeWithModules({1});
    std::vector<std::uint64_t> draws = {5, 5, 999999999998ULL};
    std::uint64_t seenTop = 0;
    CreateUsersSpec spec;
    spec.count = 2;
    spec.code = NewCodeKind::Random;
    spec.digits = 12;
    spec.random = [&](std::uint64_t lo, std::uint64_t hi) {
        EXPECT_EQ(lo, 1u);
        seenTop = hi;
        const std::uint64_t v = draws.front();
        draws.erase(draws.begin());
        return v;
    };
    ASSERT_EQ(createUsers(s, spec).made, 2);
    EXPECT_EQ(seenTop, 999999999998ULL);
    EXPECT_EQ(decodeCode(s.userById(2)->code()), "000000000005");
    EXPECT_EQ(decodeCode(s.userById(3)->code()), "999999999998"); // the second 5 collided: drawn anew
    // Without a seam the codes still have exactly n digits.
    spec.random = nullptr;
    spec.digits = 4;
    spec.count = 20;
    ASSERT_EQ(createUsers(s, spec).made, 20);
    for (int id = 4; id < 24; ++id)
        EXPECT_EQ(decodeCode(s.userById(id)->code()).size(), 4u);
}

// creatorTemplates puts the default options first and the group next, and each entry carries a
// user identifier or group number. Reversing the store's user list between listing and creating
// therefore does not change which template is used.
TEST(UserCreator, TemplatesAreHeldByIdentifierOrGroupNotByListPosition) {
    TUserStore s = storeWithModules({1, 2});
    NewUser t;
    t.id = 9;
    t.surname = "Wzór";
    ASSERT_NE(s.createUser(t), nullptr);
    TRecUsrMod* tm = s.userModRecord(9, 2);
    tm->setPresent(true);
    tm->setSchedule(7);
    tm->setRights(0x13);
    TRecGrupa* g = s.addGroup();
    g->setName("Biuro");
    s.groupModsForEdit()[0].setPresent(true); // the group's record of module 1
    const auto list = creatorTemplates(s);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].text, "Opcje domyślne");
    EXPECT_EQ(list[1].text, "Biuro");
    EXPECT_EQ(list[1].group, g->number());
    const auto wzor =
        std::find_if(list.begin(), list.end(), [](const CreatorTemplate& c) { return c.userId == 9; });
    ASSERT_NE(wzor, list.end());
    EXPECT_EQ(wzor->text, "Wzór");
    EXPECT_FALSE(wzor->bold);

    std::reverse(s.users().begin(), s.users().end()); // the users window re-sorted the list meanwhile
    CreateUsersSpec spec;
    spec.templateUserId = wzor->userId;
    spec.mustChangeCode = true;
    // The user template copies module 2's presence, schedule 7 and rights 0x13, and mustChangeCode
    // adds 0x20. Module 1 stays absent because the template is absent there, and no group is set.
    const CreateUsersResult r = createUsers(s, spec);
    ASSERT_EQ(r.made, 1);
    const TRecUsrMod* m2 = s.userModRecord(r.firstId, 2);
    EXPECT_TRUE(m2->present());
    EXPECT_EQ(m2->schedule(), 7);
    EXPECT_EQ(m2->rights(), 0x13 | 0x20);
    EXPECT_FALSE(s.userModRecord(r.firstId, 1)->present());
    EXPECT_EQ(s.userById(r.firstId)->group(), 0);

    spec.templateUserId = 0;
    spec.templateGroup = list[1].group;
    // The group template sets the group, and through it presence in module 1, where the group's
    // record is present.
    const CreateUsersResult rg = createUsers(s, spec);
    ASSERT_EQ(rg.made, 1);
    EXPECT_EQ(s.userById(rg.firstId)->group(), g->number());
    EXPECT_TRUE(s.userModRecord(rg.firstId, 1)->present());
}

// Module 1 holds 0 (the administrator), 1 (user 9), and 2, 3, 5 to 30 and 33 through the records
// below. Module 2 holds only 0 and 1. A run fills module 1's holes lowest first (4, 31, 34, 35,
// skipping 32) and module 2's from 2 upward.
TEST(UserCreator, ARunFillsAModulesHolesLowestFirstAndNeverGivesOneSlotTwice) {
    TUserStore s = storeWithModules({1, 2});
    NewUser t;
    t.id = 9;
    t.present = true;
    ASSERT_NE(s.createUser(t), nullptr); // slot 1 in both modules (the administrator holds 0)
    // Module 1 also holds 2 (a record not present still holds its slot), 3, 5..30 and 33.
    std::vector<int> held = {2, 3, 33};
    for (int slot = 5; slot <= 30; ++slot)
        held.push_back(slot);
    for (std::size_t i = 0; i < held.size(); ++i) {
        NewUser f;
        f.id = 100 + static_cast<int>(i);
        ASSERT_NE(s.createUser(f), nullptr);
        s.userModRecord(f.id, 1)->setSlot(held[i]);
    }
    // Relies on a run's users having consecutive identifiers from firstId, made counts long.
    const auto slotsOf = [&](const CreateUsersResult& r, int address) {
        std::vector<int> out;
        for (int id = r.firstId; id < r.firstId + r.made; ++id)
            out.push_back(s.userModRecord(id, address)->slot());
        return out;
    };
    CreateUsersSpec spec;
    spec.count = 4;
    spec.templateUserId = 9;
    const CreateUsersResult byUser = createUsers(s, spec);
    ASSERT_EQ(byUser.made, 4);
    EXPECT_EQ(slotsOf(byUser, 1), (std::vector<int>{4, 31, 34, 35})); // 32 is never a user slot
    EXPECT_EQ(slotsOf(byUser, 2), (std::vector<int>{2, 3, 4, 5}));

    // A group template: the slots come from putting each new user into the group.
    TRecGrupa* g = s.addGroup();
    for (auto& gm : s.groupModsForEdit())
        gm.setPresent(true);
    spec.templateUserId = 0;
    spec.templateGroup = g->number();
    spec.count = 2;
    // The group run continues after the first run's slots: 36 and 37 in module 1, 6 and 7 in
    // module 2.
    const CreateUsersResult byGroup = createUsers(s, spec);
    ASSERT_EQ(byGroup.made, 2);
    EXPECT_EQ(slotsOf(byGroup, 1), (std::vector<int>{36, 37}));
    EXPECT_EQ(slotsOf(byGroup, 2), (std::vector<int>{6, 7}));
}

} // namespace
