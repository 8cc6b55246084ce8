// vorta explain: whether a user passes a module's door at a local time, and why, rule by rule; or who
// passes (--all-users). Exit 0 granted (someone passes), 1 denied (nobody passes; also a card nobody
// holds), 2 error (also a card number that is no card).
#include <chrono>

#include "cli/commands/command.hpp"
#include "cli/commands/schedules_common.hpp"
#include "cli/commands/terminal_text.hpp"
#include "core/model/configuration.hpp"
#include "core/schedules/access_explainer.hpp"
#include "core/sys/json.hpp"
#include "core/text/ids_schedules.hpp"
#include "core/text/ids_users.hpp"
#include "core/users/user_csv.hpp"
#include "core/model/user_store.hpp"

namespace vorta::cli {

namespace {

constexpr const char* kName = "vorta explain";
constexpr const char* kUsage =
    "usage: vorta explain --config F.kkd [--key K] (--user ID|--card HEX|--all-users) [--module A] "
    "--at \"YYYY-MM-DD HH:MM\" [--json]\n";

bool parseAt(const std::string& text, LocalDateTime& at) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        return false;
    if (!parseNumber(text.substr(0, 4), 1970, 2255, y) || !parseNumber(text.substr(5, 2), 1, 12, mo) ||
        !parseNumber(text.substr(8, 2), 1, 31, d) || !parseNumber(text.substr(11, 2), 0, 23, h) ||
        !parseNumber(text.substr(14, 2), 0, 59, mi))
        return false;
    at = LocalDateTime{y, mo, d, h, mi, 0, 0};
    return isValidDateTime(at);
}

} // namespace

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
        else {
            err << kName << ": unknown or incomplete option \"" << a << "\"\n" << kUsage;
            return 2;
        }
    }
    LocalDateTime at;
    const int who = (user != 0 ? 1 : 0) + (!card.empty() ? 1 : 0) + (allUsers ? 1 : 0);
    if (path.empty() || who != 1 || (!allUsers && address == 0) || !parseAt(atText, at)) {
        err << kUsage;
        return 2;
    }
    Configuration c;
    if (!readConfigFile(kName, path, key, c, err))
        return 2;
    if (allUsers) {
        std::vector<int> modules;
        if (address != 0)
            modules.push_back(address);
        else
            for (const TKloc* k : c.modules.byAddress())
                modules.push_back(k->record().address());
        if (address != 0 && c.moduleByAddress(address) == nullptr) {
            err << kName << ": " << trf(txt::kExpModuleMissing, {address}) << "\n";
            return 2;
        }
        Json j = Json::array();
        bool anyone = false;
        for (int a : modules) {
            const std::vector<int> ids = whoPasses(c, a, at);
            anyone = anyone || !ids.empty();
            if (json) {
                j.push_back({{"module", a}, {"users", ids}});
            } else {
                out << "module " << a << ":";
                for (int id : ids)
                    out << " " << id;
                out << (ids.empty() ? " nobody passes\n" : "\n");
            }
        }
        if (modules.empty() && !json)
            out << path << ": no modules in the configuration\n";
        if (json)
            out << dumpJson(j) << "\n";
        return anyone ? 0 : 1;
    }
    if (!card.empty()) {
        std::string hex;
        bool ibutton = false;
        if (!parseCardText(card, hex, ibutton)) {
            err << kName << ": " << terminalText(trf(txt::kUsrCsvCardFormat, {card})) << "\n";
            return 2;
        }
        const int index = c.store.userByCard(textToCard(hex));
        if (index < 0 ||
            c.store.users()[static_cast<std::size_t>(index)].recordState() == TRecUsr::kRecordDeleted) {
            // Nobody passes with a card nobody holds: denied, and said why.
            err << kName << ": " << terminalText(trf(txt::kExpCardMissing, {card})) << "\n";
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
            out << accessRuleName(s.rule) << ": " << terminalText(s.text) << "\n";
        if (!v.error)
            out << "verdict: " << tr(v.granted ? txt::kExpGranted : txt::kExpDenied) << "\n";
    }
    if (v.error) {
        if (json)
            return 2;
        err << kName << ": " << (v.steps.empty() ? std::string() : v.steps.front().text) << "\n";
        return 2;
    }
    return v.granted ? 0 : 1;
}

} // namespace vorta::cli
