/*
 * Checks the user tree and the user-list helpers over a small TUserStore. The Tree fixture builds
 * a store with two modules, an administrator (id 1) and users 12, 5 and 30, and each test reads
 * lists, colours, filter results or orders back as ids. After creation every user-module record is
 * set to kSynced, so any colour other than Normal comes only from what a test changes afterwards.
 */
#include <gtest/gtest.h>

#include "core/users/user_tree.hpp"

using namespace vorta;

namespace {

struct Tree {
    TUserStore s;
    Tree() {
        s.addModuleToUsers(1);
        s.addModuleToUsers(2);
        s.ensureAdministrator();
        add(12, "Nowak", "Jan", "NOWAK J", "K-12", true);
        add(5, "Kowal", "Ewa", "KOWAL E", "k-5", false);
        add(30, "Adamek", "", "adamek", "", true);
        for (auto& r : s.userModsForEdit())
            r.setState(TRecUsrMod::kSynced);
    }
    void add(int id, const char* surname, const char* first, const char* name, const char* ledger,
             bool present) {
        NewUser n;
        n.id = id;
        n.surname = surname;
        n.firstName = first;
        n.moduleName = name;
        n.ledger = ledger;
        n.present = present;
        // ASSERT inside a void helper only returns from add, so a refused user fails the test
        // while the constructor carries on.
        ASSERT_NE(s.createUser(n), nullptr);
    }
    std::vector<int> ids(const std::vector<UserRow>& rows) const {
        std::vector<int> out;
        for (const auto& r : rows)
            out.push_back(r.id);
        return out;
    }
    std::vector<int> order() const {
        std::vector<int> out;
        for (const auto& u : s.users())
            out.push_back(u.id());
        return out;
    }
};

} // namespace

TEST(UserTree, ListsRunningNumbersGroupsAndColours) {
    Tree t;
    const int g = t.s.addGroup()->number();
    t.s.applyGroup(30, g);
    t.s.userModRecord(12, 1)->setState(TRecUsrMod::kEdit);
    const UserTree tree = buildUserTree(t.s);
    // all keeps creation order with the administrator first; noGroup drops user 30 once it belongs
    // to the new group.
    EXPECT_EQ(t.ids(tree.all), (std::vector<int>{1, 12, 5, 30}));
    // The second row gets running number 2, then surname, first name and the module name in
    // parentheses, each separated by two spaces.
    EXPECT_EQ(tree.all[1].text, "2.  Nowak Jan  (NOWAK J)");
    EXPECT_EQ(t.ids(tree.noGroup), (std::vector<int>{1, 12, 5}));
    ASSERT_EQ(tree.groups.size(), 1u);
    EXPECT_EQ(t.ids(tree.groups[0].members), (std::vector<int>{30}));
    EXPECT_EQ(tree.all[0].colour, UserColour::Normal);
    EXPECT_EQ(tree.all[1].colour, UserColour::Pending); // a write waits
    EXPECT_EQ(tree.all[2].colour, UserColour::Absent);  // in no module
    EXPECT_FALSE(anyCodeCollision(t.s));
    // A code collision on user 5 raises anyCodeCollision and turns that absent user Pending, so
    // the collision outranks Absent.
    t.s.userById(5)->setCodeState(TRecUsr::kCodeCollision);
    EXPECT_TRUE(anyCodeCollision(t.s));
    EXPECT_EQ(userColour(t.s, 5), UserColour::Pending);
    // A withdrawn record no longer counts as a waiting write, so user 12 goes back to Normal.
    t.s.userModRecord(12, 1)->setState(TRecUsrMod::kWithdrawn);
    EXPECT_EQ(userColour(t.s, 12), UserColour::Normal);
}

TEST(UserTree, FilterNeedsACriterionAndEveryGivenOneMustHold) {
    Tree t;
    struct Case {
        UserFilter f;
        std::vector<int> want;
    };
    // Name matching ignores case, and a name of blanks counts as no criterion. Ids compare as
    // numbers, so "00012" finds 12 and "x1" finds nothing. Ledger text also matches
    // case-insensitively. The last field drops user 5, added as not present, in both cases that
    // use it. A name and an id that belong to different users give no match.
    const Case cases[] = {
        {UserFilter{}, {}},
        {UserFilter{"  ", "", "", 0}, {}},
        {UserFilter{"nowak", "", "", 0}, {12}},
        {UserFilter{"A", "", "", 0}, {1, 12, 5, 30}},
        {UserFilter{"", "5", "", 0}, {5}},
        {UserFilter{"", "00012", "", 0}, {12}},
        {UserFilter{"", "x1", "", 0}, {}},
        {UserFilter{"", "", "k-", 0}, {12, 5}},
        {UserFilter{"", "", "k-", 2}, {12}},
        {UserFilter{"a", "", "", 1}, {1, 12, 30}},
        {UserFilter{"kowal", "12", "", 0}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.ids(filterUsers(t.s, c.f)), c.want) << c.f.name << "/" << c.f.id << "/" << c.f.ledger;
}

TEST(UserTree, FourOrdersOfTheUserList) {
    Tree t;
    t.add(40, "Bis", "", "Bis", "", false);
    t.s.userById(40)->setModuleName("nowak j"); // the same name as 12 in upper case (an old file)
    // The flag is cleared so the final check shows that sorting alone does not mark the store
    // modified.
    t.s.setModified(false);
    sortUsers(t.s, UserOrder::IdAscending);
    EXPECT_EQ(t.order(), (std::vector<int>{1, 5, 12, 30, 40}));
    sortUsers(t.s, UserOrder::IdDescending);
    EXPECT_EQ(t.order(), (std::vector<int>{40, 30, 12, 5, 1}));
    sortUsers(t.s, UserOrder::NameAscending); // ADAMEK, ADMINISTRATOR, KOWAL E, NOWAK J (40 before 12)
    EXPECT_EQ(t.order(), (std::vector<int>{30, 1, 5, 40, 12}));
    // 40 and 12 compare equal ignoring case, and the expected orders keep 40 ahead of 12 in both
    // directions, as the previous sort left them.
    sortUsers(t.s, UserOrder::NameDescending);
    EXPECT_EQ(t.order(), (std::vector<int>{40, 12, 5, 1, 30}));
    EXPECT_FALSE(t.s.modified());
}
