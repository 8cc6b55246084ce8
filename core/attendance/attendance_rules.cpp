/*
 * Stores attendance rules in the event database and edits their per-module entry and exit masks in
 * memory. Each write (add, save, delete) first ensures the tables exist and opens a transaction
 * with runLocked. It then reads and writes with runUnlocked under that lock, and ends with COMMIT
 * or, through abandon, with ROLLBACK. Validation runs against the rules read inside the same
 * transaction, so the check and the write see the same data. The mask methods keep a terminal out
 * of both masks of one address.
 */
#include "core/attendance/attendance_rules.hpp"

#include <algorithm>

#include "core/events/event_database.hpp"
#include "core/text/ids_attendance.hpp"

namespace vorta {

namespace {

// Every mask method ignores address 0 and anything above 255, so index 0 of the arrays stays
// unused.
bool validAddress(int address) { return address >= 1 && address <= 255; }

// Only the low two bits count: 1 is A, 2 is B and 3 is both, so 5 acts as A.
std::uint8_t terminalBit(int terminal) { return static_cast<std::uint8_t>(terminal & 3); }

/// Reads every rule under the lock this thread may already hold (a nested level).
std::optional<std::vector<AttendanceRule>> readRules(TFDataMod& db) {
    std::vector<AttendanceRule> rules;
    if (!db.runQuery("SELECT idReg,nazwa_tx FROM tabRegNazwy ORDER BY idReg"))
        return std::nullopt;
    // Names are read first so each role row can attach to an existing rule; a rule without role
    // rows stays listed with empty masks.
    while (db.next()) {
        AttendanceRule r;
        r.number = static_cast<int>(db.int64(0));
        r.name = db.text(1);
        rules.push_back(std::move(r));
    }
    db.finishQuery();
    if (!db.runQuery("SELECT idReg,adr,termA_IN_OUT,termB_IN_OUT FROM tabRegMod ORDER BY idReg,adr"))
        return std::nullopt;
    while (db.next()) {
        const auto number = static_cast<int>(db.int64(0));
        const auto address = static_cast<int>(db.int64(1));
        // Each role row finds its rule by number with a linear search.
        const auto it = std::find_if(rules.begin(), rules.end(),
                                     [&](const AttendanceRule& r) { return r.number == number; });
        if (it == rules.end() || !validAddress(address))
            continue; // roles of a rule that is gone, or an address no module can have
        const auto a = static_cast<std::size_t>(address);
        // A bit stored in both columns is kept as entry and dropped from exit, so rules read back
        // never have a conflicting address.
        it->entryMask[a] = static_cast<std::uint8_t>(db.int64(2) & 3);
        it->exitMask[a] = static_cast<std::uint8_t>(db.int64(3) & 3 & ~it->entryMask[a]);
    }
    db.finishQuery();
    return rules;
}

bool insertRoles(TFDataMod& db, const AttendanceRule& rule) {
    // One row is written per address with a role; addresses without one are not stored.
    for (const int a : rule.addresses()) {
        const auto i = static_cast<std::size_t>(a);
        if (!db.runUnlocked("INSERT INTO tabRegMod (idReg,adr,termA_IN_OUT,termB_IN_OUT) VALUES(?,?,?,?)",
                            {std::int64_t{rule.number}, std::int64_t{a}, std::int64_t{rule.entryMask[i]},
                             std::int64_t{rule.exitMask[i]}}))
            return false;
    }
    return true;
}

RuleSave fromCheck(RuleCheck c) {
    switch (c) {
    case RuleCheck::NoPassage:
        return RuleSave::NoPassage;
    case RuleCheck::Duplicate:
        return RuleSave::Duplicate;
    case RuleCheck::BothRoles:
        return RuleSave::BothRoles;
    case RuleCheck::Ok:
        break;
    }
    return RuleSave::Saved;
}

/// Ends a batch that changed nothing or failed midway: rolled back and released.
void abandon(TFDataMod& db) {
    // Without the lock there is no open transaction of ours to roll back.
    if (db.holdsLock()) {
        db.runUnlocked("ROLLBACK;");
        db.finishQuery();
    }
}

bool exists(const std::vector<AttendanceRule>& rules, int number) {
    return std::any_of(rules.begin(), rules.end(),
                       [&](const AttendanceRule& r) { return r.number == number; });
}

} // namespace

void AttendanceRule::toggle(int address, bool exit, int terminal) {
    if (!validAddress(address))
        return;
    const auto a = static_cast<std::size_t>(address);
    const std::uint8_t bit = terminalBit(terminal);
    auto& mine = exit ? exitMask[a] : entryMask[a];
    auto& other = exit ? entryMask[a] : exitMask[a];
    // The bit flips in the chosen mask and is cleared from the other. For entry 1 and exit 0,
    // toggling exit A gives entry 0 and exit 1.
    mine = static_cast<std::uint8_t>(mine ^ bit);
    other = static_cast<std::uint8_t>(other & ~bit);
}

void AttendanceRule::set(int address, bool exit, int terminal) {
    if (!validAddress(address))
        return;
    const auto a = static_cast<std::size_t>(address);
    // Unlike toggle, set never clears the bit from the chosen mask.
    const std::uint8_t bit = terminalBit(terminal);
    (exit ? exitMask[a] : entryMask[a]) |= bit;
    auto& other = exit ? entryMask[a] : exitMask[a];
    other = static_cast<std::uint8_t>(other & ~bit);
}

bool AttendanceRule::hasRole(int address) const {
    if (!validAddress(address))
        return false;
    const auto a = static_cast<std::size_t>(address);
    return (entryMask[a] | exitMask[a]) != 0;
}

bool AttendanceRule::anyRole() const {
    // Scans addresses 1 to 255; index 0 is never looked at.
    for (int a = 1; a <= 255; ++a)
        if (hasRole(a))
            return true;
    return false;
}

std::vector<int> AttendanceRule::addresses() const {
    std::vector<int> out;
    for (int a = 1; a <= 255; ++a)
        if (hasRole(a))
            out.push_back(a);
    return out;
}

// Compares the masks of every address, so modules without a role on both sides compare as equal.
bool AttendanceRule::sameRoles(const AttendanceRule& other) const {
    for (std::size_t a = 1; a <= 255; ++a)
        if (entryMask[a] != other.entryMask[a] || exitMask[a] != other.exitMask[a])
            return false;
    return true;
}

int AttendanceRule::conflictingAddress() const {
    for (std::size_t a = 1; a <= 255; ++a)
        if ((entryMask[a] & exitMask[a]) != 0)
            return static_cast<int>(a);
    // 0 means none and cannot clash with a real address, since those start at 1.
    return 0;
}

int AttendanceRule::direction(int address, int terminal) const {
    if (!validAddress(address))
        return 255;
    const auto a = static_cast<std::size_t>(address);
    const std::uint8_t bit = terminalBit(terminal);
    // Entry is checked first, so a bit found in both masks reads as entry.
    if ((entryMask[a] & bit) != 0)
        return 1;
    if ((exitMask[a] & bit) != 0)
        return 0;
    return 255;
}

// The order decides which result is reported when several apply: no role first, then a conflict,
// then a duplicate.
RuleCheck checkRule(const AttendanceRule& rule, const std::vector<AttendanceRule>& rules) {
    if (!rule.anyRole())
        return RuleCheck::NoPassage;
    if (rule.conflictingAddress() != 0)
        return RuleCheck::BothRoles;
    // A new rule (number 0) is compared with every stored rule. A stored rule skips itself by
    // number, so saving it unchanged is not a duplicate.
    for (const AttendanceRule& other : rules)
        if ((rule.number == 0 || other.number != rule.number) && rule.sameRoles(other))
            return RuleCheck::Duplicate;
    return RuleCheck::Ok;
}

// Stops at the first table that fails, leaving the tables already created.
bool ensureRuleTables(TFDataMod& db) {
    return db.runLockedAndRelease(kCreateTabRegUsers) && db.runLockedAndRelease(kCreateTabRegNazwy) &&
           db.runLockedAndRelease(kCreateTabRegMod);
}

std::optional<std::vector<AttendanceRule>> listRules(TFDataMod& db) {
    if (!ensureRuleTables(db))
        return std::nullopt;
    return readRules(db);
}

std::optional<AttendanceRule> findRule(const std::vector<AttendanceRule>& rules, int number) {
    for (const AttendanceRule& r : rules)
        if (r.number == number)
            return r;
    return std::nullopt;
}

int proposedRuleNumber(const std::vector<AttendanceRule>& rules) {
    // Starting from 0 makes an empty list propose 1.
    int highest = 0;
    for (const AttendanceRule& r : rules)
        highest = std::max(highest, r.number);
    return highest + 1;
}

std::string ruleNameFor(int number) { return trf(txt::kAttRuleName, {number}); }

// The tables are ensured before BEGIN, which takes the lock that the later runUnlocked calls work
// under.
RuleSave addRule(TFDataMod& db, AttendanceRule& rule) {
    if (!ensureRuleTables(db) || !db.runLocked("BEGIN TRANSACTION;"))
        return RuleSave::Failed;
    // Reading inside the transaction keeps the duplicate check and the insert on the same data.
    const auto rules = readRules(db);
    if (!rules) {
        abandon(db);
        return RuleSave::Failed;
    }
    // Works on a copy, so the caller's rule changes only when the save succeeds.
    AttendanceRule stored = rule;
    if (const RuleCheck c = checkRule(stored, *rules); c != RuleCheck::Ok) {
        abandon(db);
        return fromCheck(c);
    }
    // A requested number that already exists is reported as Duplicate even when its roles differ.
    if (stored.number != 0 && exists(*rules, stored.number)) {
        abandon(db);
        return RuleSave::Duplicate;
    }
    bool ok =
        stored.number != 0
            ? db.runUnlocked("INSERT INTO tabRegNazwy (idReg,nazwa_tx) VALUES(?,?)",
                             {std::int64_t{stored.number}, std::string_view(stored.name)})
            : db.runUnlocked("INSERT INTO tabRegNazwy (nazwa_tx) VALUES(?)", {std::string_view(stored.name)});
    // With number 0 the number comes from lastInsertRowId, and a default name can only be built
    // after that, so it is written by a second UPDATE.
    if (ok && stored.number == 0) {
        stored.number = static_cast<int>(db.lastInsertRowId());
        if (stored.name.empty()) {
            stored.name = ruleNameFor(stored.number);
            ok = db.runUnlocked("UPDATE tabRegNazwy SET nazwa_tx=? WHERE idReg=?",
                                {std::string_view(stored.name), std::int64_t{stored.number}});
        }
    }
    // Any failing step, COMMIT included, rolls back the name insert together with the roles.
    ok = ok && insertRoles(db, stored) && db.runUnlocked("COMMIT;");
    if (!ok) {
        abandon(db);
        return RuleSave::Failed;
    }
    db.finishQuery();
    // The caller's rule receives the stored number and name only here.
    rule = std::move(stored);
    return RuleSave::Saved;
}

RuleSave saveRule(TFDataMod& db, const AttendanceRule& rule) {
    if (!ensureRuleTables(db) || !db.runLocked("BEGIN TRANSACTION;"))
        return RuleSave::Failed;
    const auto rules = readRules(db);
    if (!rules) {
        abandon(db);
        return RuleSave::Failed;
    }
    // Existence is checked before validation, so a vanished rule reports Missing rather than
    // Duplicate.
    if (!exists(*rules, rule.number)) {
        abandon(db);
        return RuleSave::Missing;
    }
    if (const RuleCheck c = checkRule(rule, *rules); c != RuleCheck::Ok) {
        abandon(db);
        return fromCheck(c);
    }
    // Roles are replaced wholesale: the old rows are deleted and the current ones inserted, so
    // addresses that lost their role disappear.
    const bool ok = db.runUnlocked("UPDATE tabRegNazwy SET nazwa_tx=? WHERE idReg=?",
                                   {std::string_view(rule.name), std::int64_t{rule.number}}) &&
                    db.runUnlocked("DELETE FROM tabRegMod WHERE idReg=?", {std::int64_t{rule.number}}) &&
                    insertRoles(db, rule) && db.runUnlocked("COMMIT;");
    if (!ok) {
        abandon(db);
        return RuleSave::Failed;
    }
    db.finishQuery();
    return RuleSave::Saved;
}

RuleSave deleteRule(TFDataMod& db, int number) {
    if (!ensureRuleTables(db) || !db.runLocked("BEGIN TRANSACTION;"))
        return RuleSave::Failed;
    // The name row goes first, and changes() then tells whether the number existed.
    const bool ok = db.runUnlocked("DELETE FROM tabRegNazwy WHERE idReg=?", {std::int64_t{number}});
    const bool found = ok && db.changes() > 0;
    if (!found) {
        abandon(db);
        // A statement that ran but deleted nothing gives Missing; a failed statement gives Failed.
        return ok ? RuleSave::Missing : RuleSave::Failed;
    }
    // The role rows are deleted in the same transaction, so a successful delete leaves no roles of
    // the rule behind.
    if (!db.runUnlocked("DELETE FROM tabRegMod WHERE idReg=?", {std::int64_t{number}}) ||
        !db.runUnlocked("COMMIT;")) {
        abandon(db);
        return RuleSave::Failed;
    }
    db.finishQuery();
    return RuleSave::Saved;
}

} // namespace vorta
