#pragma once
// Attendance rules: which terminal (A, B) of which module counts as an entry and which as an exit. Kept in
// the event database (tabRegNazwy: number and name; tabRegMod: one row per module with a role). No Qt.
//
// A terminal is never in both masks of one module: setting it in one clears it in the other. A rule is
// saved only when some module has a role and no other rule has the same roles (modules without a role
// compare as equal). A save is one transaction (name and roles together); a new rule's number is the one
// its insert gave (or the one asked for).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorta {

class TFDataMod;

inline constexpr int kTerminalA = 1;
inline constexpr int kTerminalB = 2;

struct AttendanceRule {
    int number = 0; ///< idReg; 0: not stored yet
    std::string name;
    std::array<std::uint8_t, 256> entryMask{}; ///< per address: bit 1 terminal A, bit 2 terminal B
    std::array<std::uint8_t, 256> exitMask{};

    /// Toggles a terminal in the entry (exit false) or exit mask of a module and removes it from the other
    /// mask: the editor's click on an A/B cell.
    void toggle(int address, bool exit, int terminal);
    /// Puts a terminal into one mask (and out of the other).
    void set(int address, bool exit, int terminal);
    bool hasRole(int address) const;
    bool anyRole() const;
    /// The addresses with a role, ascending.
    std::vector<int> addresses() const;
    /// Whether both rules give every module the same masks.
    bool sameRoles(const AttendanceRule& other) const;
    /// The first address with a terminal in both masks (only a rule built by hand has one), 0 for none.
    int conflictingAddress() const;
    /// 1 entry, 0 exit, 255 neither, for a passage through a terminal (kTerminalA/B) of a module.
    int direction(int address, int terminal) const;
};

enum class RuleCheck { Ok, NoPassage, Duplicate, BothRoles };
/// The validation before a save: some role; no terminal in both masks; no other rule (another number)
/// with the same roles.
RuleCheck checkRule(const AttendanceRule& rule, const std::vector<AttendanceRule>& rules);

/// Creates tabRegNazwy, tabRegMod and tabRegUsers when missing.
bool ensureRuleTables(TFDataMod& db);
/// Every rule by number with its roles; nullopt when the read failed.
std::optional<std::vector<AttendanceRule>> listRules(TFDataMod& db);
std::optional<AttendanceRule> findRule(const std::vector<AttendanceRule>& rules, int number);

/// The number "Dodaj" proposes: the highest listed + 1, at least 1.
int proposedRuleNumber(const std::vector<AttendanceRule>& rules);
/// "Reguła nr %d".
std::string ruleNameFor(int number);

enum class RuleSave { Saved, NoPassage, Duplicate, BothRoles, Missing, Failed };
/// Adds a rule (validated against the stored rules inside the transaction). number 0 takes the number
/// the insert gives; an empty name becomes "Reguła nr <number>". On Saved rule.number is the stored one.
RuleSave addRule(TFDataMod& db, AttendanceRule& rule);
/// Replaces the name and roles of a stored rule in one transaction; Missing when there is no such rule.
RuleSave saveRule(TFDataMod& db, const AttendanceRule& rule);
/// Deletes a rule and its roles in one transaction; Missing when there is no such rule.
RuleSave deleteRule(TFDataMod& db, int number);

} // namespace vorta
