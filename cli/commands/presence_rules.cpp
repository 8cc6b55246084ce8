// vorta presence rules: list, add, edit and remove attendance rules.
#include <cctype>

#include "cli/commands/presence_common.hpp"
#include "cli/commands/say.hpp"
#include "core/attendance/attendance_rules.hpp"
#include "core/text/ids_attendance.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {

// One terminal of a command-line role list. The address is 1 to 255, and terminal holds kTerminalA
// or kTerminalB.
struct Terminal {
    int address = 0;
    int terminal = 0;
};

/// "9A,11B" -> terminals; false for anything else.
bool parseTerminals(const std::string& text, std::vector<Terminal>& out) {
    std::size_t start = 0;
    // The loop bound is <=, so an empty text or a trailing comma yields an empty piece, which the
    // size check rejects. "9A,11b" gives {9,A} and {11,B}. "0A" and "256B" fail the address range.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string piece =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (piece.size() < 2)
            return false;
        // The last character is the terminal letter, in either case; the characters before it must
        // form the address.
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(piece.back())));
        std::int64_t address = 0;
        if ((letter != 'A' && letter != 'B') || !toNumber(piece.substr(0, piece.size() - 1), address, 1, 255))
            return false;
        out.push_back({static_cast<int>(address), letter == 'A' ? kTerminalA : kTerminalB});
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return true;
}

// Builds "9A,9B,11A" in the order of addresses(), with A before B at each address. The exit flag
// picks the exit mask instead of the entry mask, and no terminal at all gives "-".
std::string terminalsText(const AttendanceRule& r, bool exit) {
    std::string s;
    for (const int a : r.addresses()) {
        const int mask =
            exit ? r.exitMask[static_cast<std::size_t>(a)] : r.entryMask[static_cast<std::size_t>(a)];
        for (const int t : {kTerminalA, kTerminalB})
            if ((mask & t) != 0)
                s += (s.empty() ? "" : ",") + std::to_string(a) + (t == kTerminalA ? "A" : "B");
    }
    return s.empty() ? "-" : s;
}

// Each rule gives its number, its name and one object per address from addresses(), with the raw
// entry and exit masks.
Json rulesJson(const std::vector<AttendanceRule>& rules) {
    Json list = Json::array();
    for (const AttendanceRule& r : rules) {
        Json modules = Json::array();
        for (const int a : r.addresses())
            modules.push_back({{"address", a},
                               {"entryMask", r.entryMask[static_cast<std::size_t>(a)]},
                               {"exitMask", r.exitMask[static_cast<std::size_t>(a)]}});
        list.push_back({{"number", r.number}, {"name", r.name}, {"modules", std::move(modules)}});
    }
    return list;
}

/// The refusal of a save in one sentence; its exit code (1; 2 for a usage fault).
int refused(RuleSave s, int number, const TFDataMod& db, Say& say) {
    // Saved is the only case returning 0. BothRoles and Failed fall out of the switch to the
    // database's last error.
    switch (s) {
    case RuleSave::Saved:
        return 0;
    case RuleSave::NoPassage:
        say.line(tr(txt::kAttNoPassage));
        return 1;
    case RuleSave::Duplicate:
        say.line(tr(txt::kAttRuleExists));
        return 1;
    case RuleSave::Missing:
        say.line(trf(txt::kAttRuleMissing, {number}));
        return 1;
    case RuleSave::BothRoles:
    case RuleSave::Failed:
        break;
    }
    say.line(trf(txt::kAttDbFailed, {db.lastError().message}));
    return 1;
}

} // namespace

// Runs the list, add, edit or remove operation on the rules stored in the event database. Faults
// in the command line return through usageError, and refusals of the database return 1.
int runPresenceRules(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty())
        return usageError(err, "presence");
    const std::string op = args[0];
    if (op != "list" && op != "add" && op != "edit" && op != "remove")
        return usageError(err, "presence");
    std::size_t i = 1;
    std::int64_t number = 0;
    // Edit and remove take the rule number as the second argument, before any option.
    if (op == "edit" || op == "remove") {
        if (args.size() < 2 || !toNumber(args[1], number, 1, INT32_MAX))
            return usageError(err, "presence");
        i = 2;
    }
    EventSourceOptions source;
    std::string name;
    bool hasName = false;
    std::vector<Terminal> entry, exit;
    bool hasEntry = false, hasExit = false;
    bool json = false;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (takeSourceOption(args, i, source))
            continue;
        if (a == "--json") {
            json = true;
        } else if (a == "--name" && hasValue && op != "list" && op != "remove") {
            name = args[++i];
            hasName = true;
        } else if ((a == "--entry" || a == "--exit") && hasValue && op != "list" && op != "remove") {
            std::vector<Terminal> list;
            if (!parseTerminals(args[i + 1], list))
                return usageError(err, "presence", trf(txt::kAttCmdBadTerminal, {args[i + 1]}));
            (a == "--entry" ? entry : exit) = std::move(list);
            (a == "--entry" ? hasEntry : hasExit) = true;
            ++i;
        } else {
            return usageError(err, "presence", trf(txt::kToolUnknownOrIncomplete, {a}));
        }
    }
    // A terminal in both lists is a fault of the command line, not a refusal of the rule.
    for (const Terminal& e : entry)
        for (const Terminal& x : exit)
            if (e.address == x.address && e.terminal == x.terminal)
                return usageError(err, "presence",
                                  trf(txt::kAttBothRoles, {e.terminal == kTerminalA ? "A" : "B", e.address}));
    Say say(out);
    Say sayErr(err);
    EventSource src;
    std::string error;
    // Every operation except list may create a missing database, since rules are kept there; list
    // on a missing database fails at opening.
    if (!openPresenceSource(source, op != "list", src, error)) {
        if (source.configPath.empty()) // a missing option is a usage fault: usage, exit 2
            return usageError(err, "presence", error);
        sayErr.line("vorta presence: " + error);
        return 1;
    }
    auto rules = listRules(src.db);
    if (!rules) {
        sayErr.line(trf(txt::kAttDbFailed, {src.db.lastError().message}));
        return 1;
    }
    if (op == "list") {
        if (json) {
            say.raw() << dumpJson(rulesJson(*rules)) << "\n";
            return 0;
        }
        for (const AttendanceRule& r : *rules)
            say << r.number << "  " << r.name << "  " << tr(txt::kAttEntrances) << ": "
                << terminalsText(r, false) << "  " << tr(txt::kAttExits) << ": " << terminalsText(r, true)
                << '\n';
        return 0;
    }
    if (op == "remove") {
        // deleteRule reports an unknown number as its own status, which refused turns into the
        // "missing rule" sentence.
        const RuleSave s = deleteRule(src.db, static_cast<int>(number));
        if (s != RuleSave::Saved)
            return refused(s, static_cast<int>(number), src.db, sayErr);
        say.line(trf(txt::kAttCmdRuleRemoved, {number}));
        return 0;
    }
    AttendanceRule rule;
    if (op == "edit") {
        const auto found = findRule(*rules, static_cast<int>(number));
        if (!found)
            return refused(RuleSave::Missing, static_cast<int>(number), src.db, sayErr);
        rule = *found;
        if (hasEntry || hasExit) { // the roles given replace the rule's
            // Both masks are cleared even when only one role list was given. For example, "edit 3
            // --entry 9A" leaves rule 3 with 9A as its only terminal and no exits.
            rule.entryMask.fill(0);
            rule.exitMask.fill(0);
        }
    } else {
        // A new rule gets the proposed number and its default name; --name, if given, replaces
        // that name below.
        rule.number = proposedRuleNumber(*rules);
        rule.name = ruleNameFor(rule.number);
    }
    if (hasName)
        rule.name = name;
    // Entry terminals are set before exit terminals. A terminal in both lists was already refused
    // above.
    for (const Terminal& t : entry)
        rule.set(t.address, false, t.terminal);
    for (const Terminal& t : exit)
        rule.set(t.address, true, t.terminal);
    // Add and edit save through different calls; each returns a RuleSave status that refused
    // reports.
    const RuleSave s = op == "add" ? addRule(src.db, rule) : saveRule(src.db, rule);
    if (s != RuleSave::Saved)
        return refused(s, rule.number, src.db, sayErr);
    // JSON shows the rule as saved, in a one-element list, in the same shape as list --json.
    if (json)
        say.raw() << dumpJson(rulesJson({rule})) << "\n";
    else
        say.line(trf(txt::kAttCmdRuleAdded, {rule.number}));
    return 0;
}

} // namespace vorta::cli
