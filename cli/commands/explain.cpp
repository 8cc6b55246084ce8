// vorta explain: whether a user passes a module's door at a local time, and why, rule by rule; or who
// passes (--all-users). Exit 0 granted (someone passes), 1 denied (nobody passes; also a card nobody
// holds), 2 error (also a card number that is no card).
#include <chrono>

#include "cli/commands/command.hpp"
#include "cli/commands/say.hpp"
#include "cli/commands/schedules_common.hpp"
#include "core/model/configuration.hpp"
#include "core/schedules/access_explainer.hpp"
#include "core/sys/json.hpp"
#include "core/text/ids_schedules.hpp"
#include "core/text/ids_tool.hpp"
#include "core/text/ids_users.hpp"
#include "core/users/user_csv.hpp"
#include "core/model/user_store.hpp"

namespace vorta::cli {

namespace {

constexpr const char* kName = "vorta explain";
/// A rule's name for a person (the JSON keeps accessRuleName's word).
std::string accessRuleText(AccessRule rule) {
    switch (rule) {
    case AccessRule::Module:
        return tr(txt::kToolRuleModule);
    case AccessRule::User:
        return tr(txt::kToolRuleUser);
    case AccessRule::Door:
        return tr(txt::kToolRuleDoor);
    case AccessRule::Record:
        return tr(txt::kToolRuleRecord);
    case AccessRule::State:
        return tr(txt::kToolRuleState);
    case AccessRule::Group:
        return tr(txt::kToolRuleGroup);
    case AccessRule::Limit:
        return tr(txt::kToolRuleLimit);
    case AccessRule::Weekly:
        return tr(txt::kToolRuleWeekly);
    case AccessRule::Exception:
        return tr(txt::kToolRuleException);
    case AccessRule::Day:
        return tr(txt::kToolRuleDay);
    case AccessRule::Frame:
        break;
    }
    return tr(txt::kToolRuleFrame);
}

// Accepts exactly "YYYY-MM-DD hh:mm", 16 characters long, with the year from 1970 to 2255. Seconds
// and milliseconds are set to 0.
bool parseAt(const std::string& text, LocalDateTime& at) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        return false;
    if (!parseNumber(text.substr(0, 4), 1970, 2255, y) || !parseNumber(text.substr(5, 2), 1, 12, mo) ||
        !parseNumber(text.substr(8, 2), 1, 31, d) || !parseNumber(text.substr(11, 2), 0, 23, h) ||
        !parseNumber(text.substr(14, 2), 0, 59, mi))
        return false;
    at = LocalDateTime{y, mo, d, h, mi, 0, 0};
    // The field ranges alone allow day 31 in any month, so isValidDateTime is what rejects days a
    // month does not have.
    return isValidDateTime(at);
}

} // namespace

// Reads the options and the configuration, then either lists who passes each module at the given
// time (--all-users) or explains one user's or card's access rule by rule. The exit code follows
// the header: 0, 1 or 2.
int runExplain(const Args& args, std::ostream& out, std::ostream& err) {
    std::string path, key, card, atText;
    int user = 0, address = 0;
    bool json = false, allUsers = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        const std::string& a = args[i];
        if (a == "--config" && hasValue)
            path = args[++i];
        else if (a == "--key" && hasValue)
            key = args[++i];
        else if (a == "--user" && hasValue && parseNumber(args[i + 1], 1, 65534, user))
            ++i;
        else if (a == "--card" && hasValue)
            card = args[++i];
        else if (a == "--module" && hasValue && parseNumber(args[i + 1], 1, 255, address))
            ++i;
        else if (a == "--at" && hasValue)
            atText = args[++i];
        else if (a == "--json")
            json = true;
        else if (a == "--all-users")
            allUsers = true;
        else
            return usageError(err, "explain", trf(txt::kToolUnknownOrIncomplete, {a}));
    }
    LocalDateTime at;
    // Exactly one of --user, --card and --all-users must be given. For example, --user 5 together
    // with --card gives who = 2, which is a usage error.
    const int who = (user != 0 ? 1 : 0) + (!card.empty() ? 1 : 0) + (allUsers ? 1 : 0);
    // --module is required except with --all-users, where it narrows the answer to one module. A
    // missing or malformed --at is also a usage error.
    if (path.empty() || who != 1 || (!allUsers && address == 0) || !parseAt(atText, at))
        return usageError(err, "explain");
    Say say(out), complain(err);
    Configuration c;
    // readConfigFile writes its own error to err.
    if (!readConfigFile(kName, path, key, c, err))
        return 2;
    if (allUsers) {
        std::vector<int> modules;
        // With --module only that module is checked. Without it, every module is checked in
        // address order.
        if (address != 0)
            modules.push_back(address);
        else
            for (const TKloc* k : c.modules.byAddress())
                modules.push_back(k->record().address());
        // A requested module that does not exist ends with exit 2 before any output.
        if (address != 0 && c.moduleByAddress(address) == nullptr) {
            complain << kName << ": " << trf(txt::kExpModuleMissing, {address}) << '\n';
            return 2;
        }
        Json j = Json::array();
        bool anyone = false;
        for (int a : modules) {
            const std::vector<int> ids = whoPasses(c, a, at);
            // anyone becomes true as soon as some module has at least one user who passes.
            anyone = anyone || !ids.empty();
            if (json) {
                j.push_back({{"module", a}, {"users", ids}});
            } else {
                std::string list;
                for (int id : ids)
                    list += " " + std::to_string(id);
                // The ids are joined with spaces and substr(1) drops the leading one. An empty
                // list shows the "nobody" text instead.
                say << trf(txt::kToolModuleLine, {a, ids.empty() ? tr(txt::kToolExpNobody) : list.substr(1)})
                    << '\n';
            }
        }
        // In JSON mode an empty array is still printed when there are no modules.
        if (modules.empty() && !json)
            say << path << ": " << tr(txt::kToolNoModules) << '\n';
        if (json)
            out << dumpJson(j) << "\n";
        // Exits 0 if anyone passes at any checked module.
        return anyone ? 0 : 1;
    }
    if (!card.empty()) {
        std::string hex;
        bool ibutton = false;
        // Text that is not a card number at all is an error, exit 2. That is different from a
        // well-formed card nobody holds.
        if (!parseCardText(card, hex, ibutton)) {
            complain << kName << ": " << trf(txt::kUsrCsvCardFormat, {card}) << '\n';
            return 2;
        }
        const int index = c.store.userByCard(textToCard(hex));
        // A card held only by a deleted user record counts as held by nobody.
        if (index < 0 ||
            c.store.users()[static_cast<std::size_t>(index)].recordState() == TRecUsr::kRecordDeleted) {
            // Nobody passes with a card nobody holds: denied, and said why.
            complain << kName << ": " << trf(txt::kExpCardMissing, {card}) << '\n';
            // The JSON keeps the usual verdict shape, with card in place of user, granted false,
            // error false and no steps.
            if (json)
                out << dumpJson({{"card", card},
                                 {"module", address},
                                 {"at", atText},
                                 {"granted", false},
                                 {"error", false},
                                 {"verdict", tr(txt::kExpDenied)},
                                 {"steps", Json::array()}})
                    << "\n";
            return 1;
        }
        // From here on, the card case is explained as the user who holds the card.
        user = c.store.users()[static_cast<std::size_t>(index)].id();
    }
    const AccessVerdict v = explainAccess(c, user, address, at);
    if (json) {
        Json steps = Json::array();
        for (const AccessStep& s : v.steps)
            steps.push_back({{"rule", accessRuleName(s.rule)}, {"text", s.text}});
        out << dumpJson({{"user", user},
                         {"module", address},
                         {"at", atText},
                         {"granted", v.granted},
                         {"error", v.error},
                         {"verdict", tr(v.granted ? txt::kExpGranted : txt::kExpDenied)},
                         {"steps", steps}})
            << "\n";
    } else {
        for (const AccessStep& s : v.steps)
            say << accessRuleText(s.rule) << ": " << s.text << '\n';
        // An error verdict prints the steps but no verdict line. The reason goes to err below.
        if (!v.error)
            say << tr(txt::kToolExpVerdict) << ": " << tr(v.granted ? txt::kExpGranted : txt::kExpDenied)
                << '\n';
    }
    if (v.error) {
        // In JSON mode the error is already in the output's error field, so nothing is written to
        // err.
        if (json)
            return 2;
        // The first step carries the reason. With no steps, the message after the prefix is empty.
        complain << kName << ": " << (v.steps.empty() ? std::string() : v.steps.front().text) << '\n';
        return 2;
    }
    return v.granted ? 0 : 1;
}

} // namespace vorta::cli
