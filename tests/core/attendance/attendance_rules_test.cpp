/*
 * Checks attendance rules, which put module terminals into per-address entry and exit masks. It
 * covers toggling terminals, looking up a direction, the checks made before a save, and adding,
 * editing and deleting rules in an event database. ruleWith builds a rule from (address, exit,
 * terminal) triples through set. RulesDb opens a fresh ev.s3db in a temporary directory for each
 * test, under its own lock name.
 */
#include <gtest/gtest.h>

#include "core/attendance/attendance_rules.hpp"
#include "core/events/event_database.hpp"
#include "tests/core/events/event_test_support.hpp"

using namespace vorta;

namespace {

AttendanceRule ruleWith(std::initializer_list<std::tuple<int, bool, int>> roles, std::string name = "r") {
    AttendanceRule r;
    r.name = std::move(name);
    for (const auto& [address, exit, terminal] : roles)
        r.set(address, exit, terminal);
    return r;
}

class RulesDb : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.openDatabase(dir.path() / "ev.s3db")); }
    std::vector<AttendanceRule> rules() {
        auto r = listRules(db);
        // A failed listing fails the test and returns an empty list, so later size checks still
        // run.
        EXPECT_TRUE(r.has_value());
        return r.value_or(std::vector<AttendanceRule>{});
    }
    // lock and dir are declared before db, so they exist when db is built with the lock's name and
    // when SetUp opens the file in the directory.
    test::OwnLockName lock;
    test::TempDir dir;
    TFDataMod db{lock.name()};
};

} // namespace

TEST(AttendanceRule, ATerminalIsNeverInBothMasks) {
    AttendanceRule r;
    r.toggle(9, false, kTerminalA); // "A" under "Wejścia"
    // Toggling the same terminal under exit moves it out of the entry mask.
    r.toggle(9, true, kTerminalA);  // then "A" under "Wyjścia": only the exit stays
    EXPECT_EQ(r.entryMask[9], 0);
    EXPECT_EQ(r.exitMask[9], kTerminalA);
    // Direction 0 is exit, 1 is entry and 255 means the terminal is in neither mask.
    EXPECT_EQ(r.direction(9, kTerminalA), 0);
    r.toggle(9, true, kTerminalA); // a second click takes it away
    EXPECT_FALSE(r.anyRole());
    r.toggle(9, false, kTerminalB);
    EXPECT_EQ(r.direction(9, kTerminalB), 1);
    EXPECT_EQ(r.direction(9, kTerminalA), 255); // in neither mask
    EXPECT_EQ(r.direction(10, kTerminalB), 255);
}

TEST(AttendanceRule, ChecksBeforeASave) {
    const std::vector<AttendanceRule> stored = {[] {
        auto r = ruleWith({{9, false, kTerminalA}, {9, true, kTerminalB}});
        r.number = 1;
        return r;
    }()};
    struct Case {
        const char* name;
        AttendanceRule rule;
        RuleCheck expected;
    };
    AttendanceRule both;
    both.entryMask[3] = kTerminalA;
    both.exitMask[3] = kTerminalA;
    // The copy keeps stored[0]'s number 1, so checkRule skips it instead of calling it a
    // duplicate.
    AttendanceRule itself = stored[0];
    const Case cases[] = {
        {"no role", AttendanceRule{}, RuleCheck::NoPassage},
        {"same roles", ruleWith({{9, false, kTerminalA}, {9, true, kTerminalB}}), RuleCheck::Duplicate},
        {"one terminal more",
         ruleWith({{9, false, kTerminalA}, {9, true, kTerminalB}, {10, false, kTerminalA}}), RuleCheck::Ok},
        {"a terminal in both masks", both, RuleCheck::BothRoles},
        {"the edited rule is not compared with itself", itself, RuleCheck::Ok},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkRule(c.rule, stored), c.expected) << c.name;
}

TEST_F(RulesDb, AddProposesHighestPlusOneAndRefusesTheSameRoles) {
    for (const int n : {1, 2, 7}) {
        AttendanceRule r = ruleWith({{n, false, kTerminalA}}, ruleNameFor(n));
        r.number = n;
        ASSERT_EQ(addRule(db, r), RuleSave::Saved);
    }
    const auto listed = rules();
    ASSERT_EQ(listed.size(), 3u);
    // The stored numbers are 1, 2 and 7, so the proposal is the highest plus one, 8, and not the
    // first gap.
    EXPECT_EQ(proposedRuleNumber(listed), 8);
    EXPECT_EQ(ruleNameFor(8), "Reguła nr 8");

    // Differs only in a module absent from both: the same rule, refused, nothing stored.
    AttendanceRule same = ruleWith({{2, false, kTerminalA}}, "copy");
    EXPECT_EQ(addRule(db, same), RuleSave::Duplicate);
    EXPECT_EQ(rules().size(), 3u);
    AttendanceRule none;
    EXPECT_EQ(addRule(db, none), RuleSave::NoPassage);

    // Without a number the insert gives it.
    AttendanceRule fresh = ruleWith({{4, true, kTerminalB}}, "");
    ASSERT_EQ(addRule(db, fresh), RuleSave::Saved);
    EXPECT_EQ(fresh.number, 8);
    EXPECT_EQ(fresh.name, "Reguła nr 8");
    const auto back = findRule(rules(), 8);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->sameRoles(fresh));
    EXPECT_EQ(back->name, "Reguła nr 8");
}

TEST_F(RulesDb, EditReplacesNameAndRolesAndDeleteRemovesBoth) {
    AttendanceRule r = ruleWith({{1, false, kTerminalA}, {2, true, kTerminalB}}, "Biuro");
    ASSERT_EQ(addRule(db, r), RuleSave::Saved);
    AttendanceRule other = ruleWith({{3, false, kTerminalA}}, "Magazyn");
    ASSERT_EQ(addRule(db, other), RuleSave::Saved);

    AttendanceRule edited = r;
    edited.name = "Biuro 2";
    // Module 1's entry is cleared and module 5 is added, so the edit changes both the name and the
    // roles.
    edited.entryMask[1] = 0;
    edited.set(5, false, kTerminalB);
    ASSERT_EQ(saveRule(db, edited), RuleSave::Saved);
    auto back = findRule(rules(), r.number);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->name, "Biuro 2");
    EXPECT_TRUE(back->sameRoles(edited));

    // An edit that makes it equal to another rule is refused and leaves name and roles as they were.
    AttendanceRule clash = edited;
    clash.name = "clash";
    clash.exitMask.fill(0);
    clash.entryMask.fill(0);
    // Now equal in roles to "Magazyn", so the save is refused and the stored rule keeps its
    // earlier name and roles.
    clash.set(3, false, kTerminalA);
    EXPECT_EQ(saveRule(db, clash), RuleSave::Duplicate);
    back = findRule(rules(), r.number);
    EXPECT_EQ(back->name, "Biuro 2");
    EXPECT_TRUE(back->sameRoles(edited));

    EXPECT_EQ(deleteRule(db, r.number), RuleSave::Saved);
    // A rule that is gone is Missing both for a second delete and for a save.
    EXPECT_EQ(deleteRule(db, r.number), RuleSave::Missing);
    EXPECT_EQ(saveRule(db, edited), RuleSave::Missing);
    const auto left = rules();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name, "Magazyn");
    // No role of the deleted rule is left behind.
    ASSERT_TRUE(db.runQuery("SELECT count(*) FROM tabRegMod WHERE idReg=?", {std::int64_t{r.number}}));
    ASSERT_TRUE(db.next());
    EXPECT_EQ(db.int64(0), 0);
    db.finishQuery();
}
