// vorta users list | add | remove | export | import: the users of a configuration file. Additions and
// imports go through the CSV import's planning, so the command line refuses exactly what an import
// refuses; any refusal leaves the file as it was.
#include <fstream>
#include <map>
#include <sstream>

#include "cli/commands/command.hpp"
#include "cli/commands/output_file.hpp"
#include "cli/commands/schedules_common.hpp"
#include "cli/commands/terminal_text.hpp"
#include "cli/commands/transfer_common.hpp"
#include "core/app/settings_apply.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/sys/csv.hpp"
#include "core/sys/json.hpp"
#include "core/text/ids_users.hpp"
#include "core/text/text.hpp"
#include "core/users/user_csv.hpp"

namespace vorta::cli {

namespace {

constexpr const char* kName = "vorta users";
constexpr const char* kUsage =
    "usage: vorta users list F.kkd [--key K] [--module A] [--json]\n"
    "       vorta users add F.kkd [--key K] [--id N] [--surname S] [--first-name F] [--name N] [--ledger L]\n"
    "                   [--description D] [--card [*]HEX10] [--code DIGITS] [--group G] [--modules all|\"1 2 "
    "5\"]\n"
    "                   [--schedule W] [--rights APK] [--limit N]\n"
    "       vorta users remove F.kkd [--key K] --id N\n"
    "       vorta users export F.kkd [--key K] [-o F.csv] [--with-codes]\n"
    "       vorta users import F.kkd F.csv [--key K] [--dry-run] [--encoding cp1250] [--json]\n"
    "       vorta users sync F.kkd [--key K] --port P [--module A] [--json]\n"
    "                   (takes the users changed at the modules' keypads into the file)\n"
    "       vorta users settle --config F.kkd [--key K] --port P [--module A] --accept presence,card,code "
    "[--keep program|module] [--json]\n"
    "                   (reads the modules' users for comparison, settles the cases the criteria cover)\n";

constexpr int kUsageError = 2;

const std::map<std::string, std::string>& addOptions() {
    static const std::map<std::string, std::string> kOptions = {
        {"--id", "id"},           {"--surname", "surname"},   {"--first-name", "first_name"},
        {"--name", "name"},       {"--ledger", "ledger"},     {"--description", "description"},
        {"--card", "card"},       {"--code", "code"},         {"--group", "group"},
        {"--modules", "modules"}, {"--schedule", "schedule"}, {"--rights", "rights"},
        {"--limit", "limit"}};
    return kOptions;
}

/// A record state as its name ("do dodania", ...).
std::string stateName(std::uint8_t state) {
    switch (state) {
    case TRecUsrMod::kSynced:
        return tr(txt::kUsrStateSynced);
    case TRecUsrMod::kToAdd:
        return tr(txt::kUsrStateToAdd);
    case TRecUsrMod::kEdit:
        return tr(txt::kUsrStateEdit);
    case TRecUsrMod::kToRemove:
        return tr(txt::kUsrStateToRemove);
    case TRecUsrMod::kWithdrawn:
        return tr(txt::kUsrStateWithdrawn);
    default:
        return trf(txt::kUsrStateOther, {static_cast<int>(state)});
    }
}

/// With --module A only the users A holds or is still to hold: present there, or present until the
/// removal is written.
bool shownFor(const TUserStore& store, const TRecUsr& u, int onlyModule) {
    if (onlyModule <= 0)
        return true;
    const TRecUsrMod* r = store.userModRecord(u.id(), onlyModule);
    return r != nullptr && (r->present() || r->state() == TRecUsrMod::kToRemove);
}

Json userJson(const TUserStore& store, const TRecUsr& u, int onlyModule) {
    const std::string card = cardToText(u.card());
    Json mods = Json::array();
    for (int a : store.moduleAddresses()) {
        if (onlyModule > 0 && a != onlyModule)
            continue;
        const TRecUsrMod* r = store.userModRecord(u.id(), a);
        if (r == nullptr)
            continue;
        mods.push_back({{"address", a},
                        {"present", r->present()},
                        {"state", r->state()},
                        {"stateName", stateName(r->state())},
                        {"slot", r->slot()},
                        {"schedule", r->schedule()},
                        {"rights", rightsText(r->rights())},
                        {"mustChangeCode", (r->rights() & 0x20) != 0},
                        {"limit", effectiveLimit(*r)},
                        {"group", r->group()}});
    }
    return {{"id", u.id()},
            {"surname", u.surname()},
            {"firstName", u.firstName()},
            {"name", u.moduleName()},
            {"ledger", u.ledger()},
            {"description", u.description()},
            {"card", card},
            {"iButton", !card.empty() && u.isIButton()},
            {"codeState", u.codeState()},
            {"moduleGivenId", u.moduleGivenId()},
            {"group", u.group()},
            {"deleted", u.recordState() == TRecUsr::kRecordDeleted},
            {"modules", mods}};
}

int list(const Configuration& c, int onlyModule, bool json, std::ostream& out) {
    const TUserStore& store = c.store;
    if (json) {
        Json a = Json::array();
        for (const TRecUsr& u : store.users())
            if (u.id() != 0 && shownFor(store, u, onlyModule))
                a.push_back(userJson(store, u, onlyModule));
        out << dumpJson(a) << "\n";
        return 0;
    }
    for (const TRecUsr& u : store.users()) {
        if (u.id() == 0 || !shownFor(store, u, onlyModule))
            continue;
        const std::string card = cardToText(u.card());
        char id[8];
        std::snprintf(id, sizeof id, "%05d", u.id());
        out << id << " " << terminalText(userDisplayName(u));
        if (!u.ledger().empty())
            out << " ledger " << terminalText(u.ledger());
        out << " card " << (card.empty() ? "-" : (u.isIButton() ? "*" : "") + card) << " code state "
            << static_cast<int>(u.codeState()) << " group " << static_cast<int>(u.group());
        if (u.moduleGivenId() != 0)
            out << " module-given id " << u.moduleGivenId();
        if (u.recordState() == TRecUsr::kRecordDeleted)
            out << " (deleted, withdrawn at the next write)";
        if (!u.description().empty())
            out << " \"" << terminalText(u.description()) << "\"";
        out << "\n";
        for (int a : store.moduleAddresses()) {
            if (onlyModule > 0 && a != onlyModule)
                continue;
            const TRecUsrMod* r = store.userModRecord(u.id(), a);
            if (r == nullptr)
                continue;
            out << "  module " << a << ": " << (r->present() ? "present" : "absent") << ", state "
                << terminalText(stateName(r->state())) << ", slot " << r->slot() << ", schedule "
                << static_cast<int>(r->schedule()) << ", rights " << rightsText(r->rights())
                << ((r->rights() & 0x20) != 0 ? " (must change code)" : "") << ", limit "
                << (effectiveLimit(*r) == 255 ? std::string("-") : std::to_string(effectiveLimit(*r)))
                << "\n";
        }
    }
    return 0;
}

UserCsvOptions importOptions(const Configuration& c) {
    UserCsvOptions o;
    o.weeklyExists = [&c](int n) { return weeklyExists(c, n); };
    o.uniqueLedger = (c.header.u16(TConfigHeader::kFlags) & kFlagUniqueLedger) != 0;
    return o;
}

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return static_cast<bool>(in) || in.eof();
}

struct Options {
    std::string key, output, csv, encoding;
    bool json = false, withCodes = false, dryRun = false;
    int module = 0, id = 0;
    std::map<std::string, std::string> cells; ///< add: column -> value
};

/// Parses the options after F.kkd; false with a message on err.
bool parseOptions(const std::string& op, const Args& args, std::size_t i, Options& o, std::ostream& err) {
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--key" && hasValue) {
            o.key = args[++i];
        } else if (a == "--json" && (op == "list" || op == "import")) {
            o.json = true;
        } else if (a == "--module" && hasValue && op == "list") {
            if (!parseNumber(args[++i], 1, 255, o.module)) {
                err << kName << ": --module takes an address 1..255\n";
                return false;
            }
        } else if (a == "--id" && hasValue && op == "remove") {
            if (!parseNumber(args[++i], 1, 65534, o.id)) {
                err << kName << ": --id takes a user identifier 1..65534\n";
                return false;
            }
        } else if (a == "-o" && hasValue && op == "export") {
            o.output = args[++i];
        } else if (a == "--with-codes" && op == "export") {
            o.withCodes = true;
        } else if (a == "--dry-run" && op == "import") {
            o.dryRun = true;
        } else if (a == "--encoding" && hasValue && op == "import") {
            o.encoding = args[++i];
            if (o.encoding != "cp1250" && o.encoding != "utf-8" && o.encoding != "utf8") {
                err << kName << ": --encoding takes utf-8 or cp1250\n";
                return false;
            }
        } else if (op == "add" && hasValue && addOptions().count(a) != 0) {
            o.cells[addOptions().at(a)] = args[++i];
        } else if (op == "import" && o.csv.empty() && !a.starts_with("-")) {
            o.csv = a;
        } else {
            err << kName << ": unknown option \"" << a << "\"\n" << kUsage;
            return false;
        }
    }
    return true;
}

int printPlan(const UserCsvPlan& plan, bool json, std::ostream& out, std::ostream& err) {
    if (json) {
        Json rows = Json::array();
        for (const UserCsvRow& r : plan.rows) {
            static const char* kKinds[] = {"add", "update", "unchanged", "error"};
            Json changes = Json::array();
            for (const UserCsvChange& c : r.changes)
                changes.push_back({{"field", c.field}, {"before", c.before}, {"after", c.after}});
            rows.push_back({{"line", r.line},
                            {"kind", kKinds[static_cast<int>(r.kind)]},
                            {"id", r.id},
                            {"changes", changes},
                            {"reason", r.reason}});
        }
        out << dumpJson(Json{{"rows", rows},
                             {"adds", plan.adds},
                             {"updates", plan.updates},
                             {"unchanged", plan.unchanged},
                             {"errors", plan.errors}})
            << "\n";
        return 0;
    }
    for (const UserCsvRow& r : plan.rows)
        (r.kind == UserCsvRow::Kind::Error ? err : out) << terminalText(previewLine(r)) << "\n";
    return 0;
}

} // namespace

int runUsers(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() >= 2 && args[0] == "sync") {
        Args a = {"--config", args[1]};
        a.insert(a.end(), args.begin() + 2, args.end());
        return runTransferCommand(TransferCommand::SyncUsers, a, out, err);
    }
    if (!args.empty() && args[0] == "settle")
        return runTransferCommand(TransferCommand::SettleUsers, Args(args.begin() + 1, args.end()), out, err);
    static const char* kOps[] = {"list", "add", "remove", "export", "import"};
    if (args.size() < 2 || std::find(std::begin(kOps), std::end(kOps), args[0]) == std::end(kOps)) {
        err << kUsage;
        return kUsageError;
    }
    const std::string op = args[0];
    const std::string path = args[1];
    Options o;
    if (!parseOptions(op, args, 2, o, err))
        return kUsageError;
    if (op == "remove" && o.id == 0) {
        err << kName << ": remove needs --id N\n";
        return kUsageError;
    }
    if (op == "import" && o.csv.empty()) {
        err << kName << ": import needs a CSV file\n" << kUsage;
        return kUsageError;
    }

    if (op == "list" || op == "export" || (op == "import" && o.dryRun)) {
        Configuration c;
        if (!readConfigFile(kName, path, o.key, c, err))
            return 1;
        auto modelLock = c.lock();
        if (op == "list")
            return list(c, o.module, o.json, out);
        if (op == "export") {
            const std::string text = exportUsersCsv(c.store, o.withCodes);
            if (o.output.empty()) {
                out << text;
                return 0;
            }
            const std::filesystem::path inputs[] = {path};
            if (const ReplaceProblem p = replaceFileContents(o.output, text, inputs);
                p != ReplaceProblem::None) {
                err << kName << ": " << outputRefusal(o.output, p) << "\n";
                return 1;
            }
            return 0;
        }
    }

    FileLock lock;
    if (!o.dryRun && lock.take(path, LockHolder::Use::Save) == FileLock::Result::Held) {
        err << kName << ": " << lockSentence(path, lock.holder()) << "\n";
        return 1;
    }
    Configuration c;
    if (!readConfigFile(kName, path, o.key, c, err))
        return 1;
    std::string done;
    {
        auto modelLock = c.lock();
        TUserStore& store = c.store;
        if (op == "remove") {
            if (o.id == 1) {
                err << kName << ": " << terminalText(tr(txt::kUsrCliAdminKept)) << "\n";
                return 1;
            }
            const TRecUsr* u = store.userById(o.id);
            if (u == nullptr || u->recordState() == TRecUsr::kRecordDeleted) {
                err << kName << ": " << terminalText(trf(txt::kUsrCliNoUser, {o.id})) << "\n";
                return 1;
            }
            store.markUserDeleted(o.id);
            done = trf(store.userById(o.id) == nullptr ? txt::kUsrCliRemoved : txt::kUsrCliWithdrawn, {o.id});
        } else {
            std::string bytes;
            if (op == "add") {
                if (o.cells.empty())
                    o.cells["surname"] = "-";
                std::string header, row;
                for (const auto& [col, value] : o.cells) {
                    header += (header.empty() ? "" : ",") + col;
                    row += (row.empty() ? "" : ",") + csvCell(value.empty() ? "-" : value);
                }
                bytes = header + "\n" + row + "\n";
            } else if (!readFile(o.csv, bytes)) {
                err << kName << ": cannot read " << o.csv << "\n";
                return 1;
            }
            UserCsvOptions opt = importOptions(c);
            opt.utf8 = o.encoding != "cp1250";
            UserCsvPlan plan = planUserImport(store, bytes, opt);
            if (op == "add") {
                if (!plan.ok() || plan.rows.size() != 1 || plan.rows[0].kind != UserCsvRow::Kind::Add) {
                    for (const UserCsvRow& r : plan.rows)
                        err << kName << ": "
                            << terminalText(r.kind == UserCsvRow::Kind::Error
                                                ? r.reason
                                                : trf(txt::kUsrCliIdTaken, {r.id}))
                            << "\n";
                    return 1;
                }
            } else {
                printPlan(plan, o.json, out, err);
                if (!plan.ok()) {
                    err << kName << ": " << terminalText(trf(txt::kUsrCliImportRefused, {plan.errors}))
                        << "\n";
                    return 1;
                }
                if (o.dryRun) {
                    if (!o.json)
                        out << terminalText(
                                   trf(txt::kUsrCliDryRun, {plan.adds, plan.updates, plan.unchanged}))
                            << "\n";
                    return 0;
                }
            }
            modelLock.unlock(); // the import takes the model lock itself
            if (!applyUserImport(store, plan)) {
                err << kName << ": " << terminalText(tr(txt::kUsrCsvListFull)) << "\n";
                return 1;
            }
            done = op == "add" ? trf(txt::kUsrCliAdded, {plan.rows.front().id})
                               : trf(txt::kUsrCliImported, {plan.adds, plan.updates, plan.unchanged});
            if (op == "import" && plan.adds == 0 && plan.updates == 0) {
                if (!o.json)
                    out << terminalText(done) << "\n";
                return 0; // nothing to save: the file stays byte for byte
            }
        }
    }
    if (!saveConfigFile(kName, path, o.key, c, lock, err))
        return 1;
    if (!o.json)
        out << path << ": " << terminalText(done) << "\n";
    return 0;
}

} // namespace vorta::cli
