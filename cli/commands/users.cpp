// vorta users list | add | remove | export | import: the users of a configuration file. Additions and
// imports go through the CSV import's planning, so the command line refuses exactly what an import
// refuses; any refusal leaves the file as it was.
#include <fstream>
#include <map>
#include <sstream>

#include "cli/commands/command.hpp"
#include "cli/commands/output_file.hpp"
#include "cli/commands/say.hpp"
#include "cli/commands/schedules_common.hpp"
#include "cli/commands/transfer_common.hpp"
#include "core/app/settings_apply.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/sys/csv.hpp"
#include "core/sys/json.hpp"
#include "core/text/ids_tool.hpp"
#include "core/text/ids_users.hpp"
#include "core/text/text.hpp"
#include "core/users/user_csv.hpp"
#include "core/app/user_import_options.hpp"

namespace vorta::cli {

namespace {

// Program name that starts every error line and is passed to the read and save helpers as the
// caller.
constexpr const char* kName = "vorta users";

// Maps each add option to the CSV column it fills. parseOptions accepts an option for add only
// when it is a key here, and runUsers turns the collected cells into a one-row CSV. So a new entry
// needs a column that planUserImport understands.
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
    // Any other value is printed by its number, for example 7, so a record with a state this
    // switch does not know still lists.
    default:
        return trf(txt::kUsrStateOther, {static_cast<int>(state)});
    }
}

/// A user's code state as its name ("ustawiony w programie", ...).
std::string codeStateName(std::uint8_t state) {
    switch (state) {
    case TRecUsr::kCodeShown:
        return tr(txt::kToolCodeShown);
    case TRecUsr::kCodeCollision:
        return tr(txt::kToolCodeCollision);
    case TRecUsr::kCodeFromModule:
        return tr(txt::kToolCodeFromModule);
    // An unknown code state is also printed by number rather than refused.
    default:
        return trf(txt::kToolCodeOther, {static_cast<int>(state)});
    }
}

/// A record's schedule: 0 access at any time, 255 no access, else the weekly schedule's number.
std::string scheduleName(std::uint8_t schedule) {
    if (schedule == 0)
        return tr(txt::kToolScheduleAlways);
    if (schedule == 255)
        return tr(txt::kToolScheduleNever);
    return trf(txt::kToolScheduleWeekly, {static_cast<int>(schedule)});
}

/// With --module A only the users A holds or is still to hold: present there, or present until the
/// removal is written.
bool shownFor(const TUserStore& store, const TRecUsr& u, int onlyModule) {
    // onlyModule stays 0 unless --module was given, because parseNumber accepts only 1–255 there.
    // So 0 shows every user.
    if (onlyModule <= 0)
        return true;
    const TRecUsrMod* r = store.userModRecord(u.id(), onlyModule);
    // A record waiting for removal still counts as held, so a user being removed from module A
    // stays listed under A until the removal is written.
    return r != nullptr && (r->present() || r->state() == TRecUsrMod::kToRemove);
}

// Builds one object per user. Its "modules" array has an entry only for each module address where
// this user has a record, filtered to onlyModule when that is positive. Modules with no record are
// left out rather than listed as absent.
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

// Writes either one JSON array or text lines. Both outputs skip user id 0 and users hidden by the
// module filter, and both return 0.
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
    Say say(out);
    for (const TRecUsr& u : store.users()) {
        if (u.id() == 0 || !shownFor(store, u, onlyModule))
            continue;
        const std::string card = cardToText(u.card());
        char id[8];
        // Zero-padded to five digits, so id 42 prints as 00042. snprintf keeps the write inside
        // the 8-byte buffer.
        std::snprintf(id, sizeof id, "%05d", u.id());
        std::string line = std::string(id) + " " + userDisplayName(u);
        if (!u.ledger().empty())
            line += ", " + trf(txt::kToolUserLedger, {u.ledger()});
        // An empty card shows as "-". An iButton card gets a "*" in front, for example "*"
        // followed by the card text.
        line += ", " + trf(txt::kToolUserCard, {card.empty() ? "-" : (u.isIButton() ? "*" : "") + card});
        line += ", " + trf(txt::kToolUserCode, {codeStateName(u.codeState())});
        line += ", " + trf(txt::kToolUserGroup, {static_cast<int>(u.group())});
        if (u.moduleGivenId() != 0)
            line += ", " + trf(txt::kToolUserModuleGivenId, {static_cast<int>(u.moduleGivenId())});
        if (u.recordState() == TRecUsr::kRecordDeleted)
            line += " " + tr(txt::kToolUserDeleted);
        if (!u.description().empty())
            line += " „" + u.description() + "”";
        say << line << '\n';
        for (int a : store.moduleAddresses()) {
            if (onlyModule > 0 && a != onlyModule)
                continue;
            const TRecUsrMod* r = store.userModRecord(u.id(), a);
            if (r == nullptr)
                continue;
            const int limit = effectiveLimit(*r);
            say << "  "
                << trf(txt::kToolUserModuleLine,
                       {a, tr(r->present() ? txt::kToolUserPresent : txt::kToolUserAbsent),
                        stateName(r->state()), r->slot(), scheduleName(r->schedule()),
                        rightsText(r->rights()) + ((r->rights() & 0x20) != 0
                                                       ? " " + tr(txt::kToolUserMustChangeCode)
                                                       : std::string()),
                        limit == 255 ? std::string("-") : std::to_string(limit)})
                << '\n';
        }
    }
    return 0;
}

// Reads the whole file as raw bytes. Returns false when the file cannot be opened, or when the
// input stream is left in a failed state other than end of file.
bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return static_cast<bool>(in) || in.eof();
}

// Holds the options of every operation. An option not allowed for the current operation never
// reaches its field, so the field keeps its default. A module or id of 0 means the option was not
// given.
struct Options {
    std::string key, output, csv, encoding;
    bool json = false, withCodes = false, dryRun = false;
    int module = 0, id = 0;
    std::map<std::string, std::string> cells; ///< add: column -> value
};

/// Parses the options after F.kkd; false with a message and the usage on err.
bool parseOptions(const std::string& op, const Args& args, std::size_t i, Options& o, std::ostream& err) {
    // Prints the usage error and yields false, so each branch can return it directly.
    const auto refuse = [&](const std::string& sentence) {
        usageError(err, "users", sentence);
        return false;
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        // When an option that needs a value is the last argument, its branch fails and falls
        // through to the unknown-option refusal. For example, a trailing "--key" is refused.
        const bool hasValue = i + 1 < args.size();
        if (a == "--key" && hasValue) {
            o.key = args[++i];
        } else if (a == "--json" && (op == "list" || op == "import")) {
            o.json = true;
        } else if (a == "--module" && hasValue && op == "list") {
            if (!parseNumber(args[++i], 1, 255, o.module))
                return refuse(tr(txt::kToolModuleRange));
        } else if (a == "--id" && hasValue && op == "remove") {
            if (!parseNumber(args[++i], 1, 65534, o.id))
                return refuse(tr(txt::kToolIdRange));
        } else if (a == "-o" && hasValue && op == "export") {
            o.output = args[++i];
        } else if (a == "--with-codes" && op == "export") {
            o.withCodes = true;
        } else if (a == "--dry-run" && op == "import") {
            o.dryRun = true;
        } else if (a == "--encoding" && hasValue && op == "import") {
            o.encoding = args[++i];
            if (o.encoding != "cp1250" && o.encoding != "utf-8" && o.encoding != "utf8")
                return refuse(tr(txt::kToolEncodingWords));
        } else if (op == "add" && hasValue && addOptions().count(a) != 0) {
            o.cells[addOptions().at(a)] = args[++i];
        } else if (op == "import" && o.csv.empty() && !a.starts_with("-")) {
            o.csv = a;
        } else {
            return refuse(trf(txt::kToolUnknownOption, {a}));
        }
    }
    return true;
}

// In JSON mode, writes every row and the totals to out. In text mode, writes one preview line per
// row, error rows to err and the others to out. Always returns 0; runUsers decides the refusal
// from plan.ok().
int printPlan(const UserCsvPlan& plan, bool json, std::ostream& out, std::ostream& err) {
    if (json) {
        Json rows = Json::array();
        for (const UserCsvRow& r : plan.rows) {
            // The name is picked by the kind's integer value, so these strings must follow the
            // declaration order of UserCsvRow::Kind.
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
    Say say(out), complain(err);
    for (const UserCsvRow& r : plan.rows)
        (r.kind == UserCsvRow::Kind::Error ? complain : say) << previewLine(r) << '\n';
    return 0;
}

} // namespace

// Forwards sync and settle to the transfer commands. The other operations need an operation name
// and a configuration path, for example "list f.kkd --json". Option errors return 2, and refusals,
// read failures and save failures return 1. Nothing is saved unless the whole operation succeeds.
int runUsers(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() >= 2 && args[0] == "sync") {
        // The second argument becomes a --config option. For example, "sync f.kkd --x" is passed
        // on as "--config f.kkd --x".
        Args a = {"--config", args[1]};
        a.insert(a.end(), args.begin() + 2, args.end());
        return runTransferCommand(TransferCommand::SyncUsers, a, out, err);
    }
    if (!args.empty() && args[0] == "settle")
        return runTransferCommand(TransferCommand::SettleUsers, Args(args.begin() + 1, args.end()), out, err);
    static const char* kOps[] = {"list", "add", "remove", "export", "import"};
    if (args.size() < 2 || std::find(std::begin(kOps), std::end(kOps), args[0]) == std::end(kOps))
        return usageError(err, "users");
    const std::string op = args[0];
    const std::string path = args[1];
    Options o;
    if (!parseOptions(op, args, 2, o, err))
        return 2;
    // --id accepts only 1–65534, so an id still at 0 means the option was missing.
    if (op == "remove" && o.id == 0)
        return usageError(err, "users", tr(txt::kToolRemoveNeedsId));
    if (op == "import" && o.csv.empty())
        return usageError(err, "users", tr(txt::kToolImportNeedsCsv));
    Say say(out), complain(err);

    // list and export only read the file and return inside this block without the file lock. A
    // dry-run import passes through this block and continues below, where it takes no save lock.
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
                complain << kName << ": " << outputRefusal(o.output, p) << '\n';
                return 1;
            }
            return 0;
        }
    }

    FileLock lock;
    // The save lock is taken before the read, so the file cannot change between this read and the
    // save. A dry run never saves and takes no lock. Only a Held result refuses.
    if (!o.dryRun && lock.take(path, LockHolder::Use::Save) == FileLock::Result::Held) {
        complain << kName << ": " << lockSentence(path, lock.holder()) << '\n';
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
            // User 1 can never be removed.
            if (o.id == 1) {
                complain << kName << ": " << tr(txt::kUsrCliAdminKept) << '\n';
                return 1;
            }
            const TRecUsr* u = store.userById(o.id);
            if (u == nullptr || u->recordState() == TRecUsr::kRecordDeleted) {
                complain << kName << ": " << trf(txt::kUsrCliNoUser, {o.id}) << '\n';
                return 1;
            }
            store.markUserDeleted(o.id);
            // The message depends on whether the id can still be found after markUserDeleted:
            // Removed when it is gone, Withdrawn when it is still there.
            done = trf(store.userById(o.id) == nullptr ? txt::kUsrCliRemoved : txt::kUsrCliWithdrawn, {o.id});
        } else {
            std::string bytes;
            if (op == "add") {
                // Fills surname with "-" when add has no options, so the CSV still has one column
                // and one row.
                if (o.cells.empty())
                    o.cells["surname"] = "-";
                std::string header, row;
                // The map walks columns in key order, so header and row stay aligned, and empty
                // values become "-". For example, "--surname Abc --card 12" gives
                // "card,surname\n12,Abc\n".
                for (const auto& [col, value] : o.cells) {
                    header += (header.empty() ? "" : ",") + col;
                    row += (row.empty() ? "" : ",") + csvCell(value.empty() ? "-" : value);
                }
                bytes = header + "\n" + row + "\n";
            } else if (!readFile(o.csv, bytes)) {
                complain << kName << ": " << trf(txt::kToolCannotRead, {o.csv}) << '\n';
                return 1;
            }
            UserCsvOptions opt = userImportOptions(c);
            // Every encoding except "cp1250" is read as UTF-8, including an empty encoding when
            // --encoding is absent.
            opt.utf8 = o.encoding != "cp1250";
            UserCsvPlan plan = planUserImport(store, bytes, opt);
            if (op == "add") {
                // An add must plan as exactly one Add row. If the id already exists, the row plans
                // as an update or as unchanged and is reported as a taken id. Error rows print
                // their own reason.
                if (!plan.ok() || plan.rows.size() != 1 || plan.rows[0].kind != UserCsvRow::Kind::Add) {
                    for (const UserCsvRow& r : plan.rows)
                        complain << kName << ": "
                                 << (r.kind == UserCsvRow::Kind::Error ? r.reason
                                                                       : trf(txt::kUsrCliIdTaken, {r.id}))
                                 << '\n';
                    return 1;
                }
            } else {
                // The plan is printed before the refusal check, so every error row is shown, not
                // only the first.
                printPlan(plan, o.json, out, err);
                if (!plan.ok()) {
                    complain << kName << ": " << trn(txt::kUsrCliImportRefused, plan.errors, {plan.errors})
                             << '\n';
                    return 1;
                }
                if (o.dryRun) {
                    if (!o.json)
                        say << trf(txt::kUsrCliDryRun, {plan.adds, plan.updates, plan.unchanged}) << '\n';
                    return 0;
                }
            }
            modelLock.unlock(); // the import takes the model lock itself
            // A false result is reported as a full user list. The function returns before saving,
            // so the file keeps its contents.
            if (!applyUserImport(store, plan)) {
                complain << kName << ": " << tr(txt::kUsrCsvListFull) << '\n';
                return 1;
            }
            done = op == "add" ? trf(txt::kUsrCliAdded, {plan.rows.front().id})
                               : trf(txt::kUsrCliImported, {plan.adds, plan.updates, plan.unchanged});
            // Returns before saving, so an import with no adds and no updates never rewrites the
            // file.
            if (op == "import" && plan.adds == 0 && plan.updates == 0) {
                if (!o.json)
                    say << done << '\n';
                return 0; // nothing to save: the file stays byte for byte
            }
        }
    }
    // The save runs after the model-lock scope has closed, and it reuses the file lock taken
    // above.
    if (!saveConfigFile(kName, path, o.key, c, lock, err))
        return 1;
    if (!o.json)
        say << path << ": " << done << '\n';
    return 0;
}

} // namespace vorta::cli
