#include "cli/commands/transfer_common.hpp"
#include "cli/commands/say.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "cli/commands/interrupt_watch.hpp"
#include "cli/commands/user_cases.hpp"
#include "core/app/jobs/jobs.hpp"
#include "core/app/jobs/poll_before_job.hpp"
#include "core/app/sync/apply_comparison.hpp"
#include "core/app/sync/compare.hpp"
#include "core/site/bus_session.hpp"
#include "core/site/site.hpp"
#include "core/sys/json.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {

/// Whether a users write (job 12, kind 6) waits in the queue.
bool usersWriteQueued(const TKolejka& queue) {
    for (const QueueItem& i : queue.items())
        if (i.type == kJobWrite && i.kind == kTransferUsers)
            return true;
    return false;
}

const char* commandName(TransferCommand which) {
    switch (which) {
    case TransferCommand::Read:
        return "read";
    case TransferCommand::Write:
        return "write";
    case TransferCommand::Register:
        return "register";
    case TransferCommand::SyncUsers:
        return "users sync";
    case TransferCommand::SettleUsers:
        break;
    }
    return "users settle";
}

/// vorta users settle: every module (or the one asked for) read for comparison, its user cases accepted
/// by the criteria, the decided ones written back; the file saved; what was decided and what is left.
int settleOutput(Site& site, int address, int criteria, KeepSide keep, bool json, std::ostream& out,
                 std::ostream& err) {
    Configuration& config = site.configuration();
    std::vector<SettleReport> reports;
    for (TKloc* m : config.modules.loadOrder()) {
        if ((address != 0 && m->address() != address) || m->removed() || site.jobList().stopRequested())
            continue;
        reports.push_back(settleModuleUsers(config, site.jobs(), *m, criteria, keep));
    }
    site.saveForJob();
    site.chn().Close();
    const JobSaves saves = site.jobSaves();
    bool failed = saves.attempted && !saves.saved;
    Json modules = Json::array();
    for (const SettleReport& r : reports) {
        failed = failed || !r.readOk || !r.writeOk;
        const char* result = !r.readOk ? "not read" : !r.writeOk ? "not written" : "settled";
        // The JSON form keeps its words; a person reads the result in the sentence's language.
        const std::string resultText = tr(!r.readOk    ? txt::kToolDlNotRead
                                          : !r.writeOk ? txt::kToolNotWritten
                                                       : txt::kToolDecisionSettled);
        if (json) {
            modules.push_back({{"address", r.address},
                               {"result", result},
                               {"written", r.written},
                               {"decided", r.decided},
                               {"left", r.left}});
            continue;
        }
        Say say(out);
        for (const std::string& line : userCaseLines(r.decided))
            say << trf(txt::kToolModuleLine, {r.address, line}) << '\n';
        for (const std::string& line : userCaseLines(r.left))
            say << trf(txt::kToolModuleLeftLine, {r.address, line}) << '\n';
        say << trf(txt::kToolModuleResult, {r.address, resultText}) << '\n';
    }
    if (json)
        out << dumpJson(Json{{"modules", std::move(modules)}, {"saved", saves.saved}}, -1) << "\n";
    if (saves.attempted && !saves.saved)
        Say(err) << "vorta users settle: " << saveFailureSentence(site.path(), saves.problem) << '\n';
    return failed ? 1 : 0;
}

} // namespace

int runTransferCommand(TransferCommand which, const Args& args, std::ostream& out, std::ostream& err) {
    const std::string name = std::string("vorta ") + commandName(which);
    // The usage shown on a wrong option: the command's own (users sync and settle are forms of users).
    const char* usageOf = which == TransferCommand::SyncUsers || which == TransferCommand::SettleUsers
                              ? "users"
                              : commandName(which);
    const auto usage = [&](const std::string& sentence) {
        Say(err) << name << ": " << sentence << '\n';
        return usageError(err, usageOf);
    };
    Say complain(err);
    BusSessionOptions options;
    std::string error;
    int address = 0;
    TransferKind kind = kTransferAll;
    bool onlyChanges = false;
    bool json = false;
    bool compareOnly = false;
    int criteria = 0;
    KeepSide keep = KeepSide::None;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // These commands work on a configuration file, never on a bare list of modules.
        if (args[i] == "--modules" || args[i] == "--system-id")
            return usage(trf(txt::kToolUnknownOption, {args[i]}));
        if (const BusOption b = takeBusOption(args, i, options, error); b != BusOption::NotMine) {
            if (b == BusOption::Bad)
                return usage(error);
        } else if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--accept" && i + 1 < args.size() && which == TransferCommand::SettleUsers) {
            criteria = parseAcceptCriteria(args[++i]);
            if (criteria < 0)
                return usage(tr(txt::kToolAcceptWords));
        } else if (args[i] == "--keep" && i + 1 < args.size() && which == TransferCommand::SettleUsers) {
            ++i;
            if (args[i] != "program" && args[i] != "module")
                return usage(tr(txt::kToolKeepWords));
            keep = args[i] == "program" ? KeepSide::Program : KeepSide::Module;
        } else if (args[i] == "--compare-only" && which == TransferCommand::Read) {
            compareOnly = true;
        } else if (args[i] == "--only-changes" && which != TransferCommand::SyncUsers &&
                   which != TransferCommand::SettleUsers) {
            onlyChanges = true;
        } else if (args[i] == "--module" && i + 1 < args.size()) {
            std::istringstream in(args[++i]);
            if (!(in >> address) || address < 1 || address > 255)
                return usage(tr(txt::kToolModuleRange));
        } else if (args[i] == "--kind" && i + 1 < args.size() && which != TransferCommand::SyncUsers &&
                   which != TransferCommand::SettleUsers) {
            const std::string k = args[++i];
            kind = k == "options"     ? kTransferOptions
                   : k == "schedules" ? kTransferSchedules
                   : k == "users"     ? kTransferUsers
                   : k == "all"       ? kTransferAll
                                      : kTransferNone;
            if (kind == kTransferNone)
                return usage(tr(txt::kToolKindWords));
        } else {
            return usage(trf(txt::kToolUnknownOrIncomplete, {args[i]}));
        }
    }
    if (options.port.empty() || options.configPath.empty())
        return usage(tr(txt::kToolPortConfigRequired));
    Site site;
    site.setKey(options.key.empty() ? std::string(kFixedKey) : options.key);
    site.setWriteOnlyChanges(onlyChanges);
    // The file's lock is held from the read to the save, so a job never runs on a file another program
    // holds (its result could not be saved) and no other save falls between.
    if (const SiteOpened opened = site.open(options.configPath, SiteLock::Save); !opened) {
        complain << name << ": " << siteOpenSentence(opened, options.configPath) << '\n';
        return 1;
    }
    Configuration& config = site.configuration();
    if (address != 0 && config.moduleByAddress(address) == nullptr)
        return usage(trf(txt::kToolNoSuchModule, {address}));
    JobList& list = site.jobList();
    // Created before the link's reader thread, so Ctrl+C reaches only the watcher: the job then stops
    // after the request in progress, saves and says what it did.
    InterruptWatch interrupts([&list] { list.requestAbort(); });
    site.setPortName(options.port);
    if (!site.openPort()) {
        complain << name << ": ";
        complain.lines(portOpenSentence(options.port));
        return 1;
    }
    // The states the program's polling would have given the modules.
    if (!pollBeforeJob(config.modules, site.workerLink(), site.supervision()))
        complain << name << ": " << trf(txt::kToolPortClosedWhilePolling, {options.port}) << '\n';
    if (!json)
        list.onLine = [&out](const JobLine& l) {
            // A job line names modules and users: shown escaped, as every text from outside.
            Say say(out);
            if (l.address != 0)
                say << l.address << ": ";
            say << l.text << '\n';
            say.flush();
        };
    TransferJobs& jobs = site.jobs();
    QueueItem item;
    item.key = address;
    item.kind = kind;
    item.module = address != 0 ? config.moduleByAddress(address) : nullptr;
    std::vector<ModuleResult> syncOutcomes; // a users sync: what the import did, before the follow-up write
    switch (which) {
    case TransferCommand::Read:
        item.type = kJobReadAll;
        jobs.readJob(item);
        break;
    case TransferCommand::Write:
        item.type = kJobWrite;
        jobs.writeJob(item);
        break;
    case TransferCommand::Register:
        item.type = address != 0 ? kJobRegister : kJobRegisterAll;
        if (address != 0)
            jobs.registerModule(item);
        else
            jobs.registerAll(item);
        break;
    case TransferCommand::SettleUsers:
        break; // below, module by module
    case TransferCommand::SyncUsers:
        // Job 14 per module; a known user that changed is then written to every module (job 12, kind 6,
        // only the changes), as the program queues it.
        item.type = kJobSync;
        site.deferJobSaves(true);
        for (TKloc* m : config.modules.loadOrder()) {
            if ((address != 0 && m->address() != address) || list.stopRequested())
                continue;
            item.key = m->address();
            item.module = m;
            jobs.syncJob(item);
        }
        site.deferJobSaves(false);
        site.saveDeferred();
        syncOutcomes = list.outcomes();
        // The users write the import asked for (queued as the program queues it) runs here.
        if (usersWriteQueued(site.queue()) && !list.stopRequested()) {
            site.queue().clear();
            site.setWriteOnlyChanges(true);
            QueueItem write;
            write.type = kJobWrite;
            write.kind = kTransferUsers;
            jobs.writeJob(write);
        }
        break;
    }
    if (which == TransferCommand::SettleUsers)
        return settleOutput(site, address, criteria, keep, json, out, err);
    // After a read, the module's data are taken into the file where they differ (what the comparison's
    // "to the program" does for every row that may go there); the rest is listed as differing.
    std::vector<std::pair<int, std::vector<CompareRow>>> taken, differing;
    std::map<int, Json> usersOf;
    if (which == TransferCommand::Read) {
        bool tookAny = false;
        for (TKloc* m : config.modules.byAddress()) {
            if (address != 0 && m->address() != address)
                continue;
            if (!comparable(*m))
                continue;
            std::vector<CompareRow> rows = optionRows(*m, compareOptions(*m));
            for (auto& r : scheduleRows(*m, jobs.env(), compareSchedules(*m, jobs.env())))
                rows.push_back(std::move(r));
            std::vector<CompareRow> take, keep;
            for (auto& r : rows)
                (!compareOnly && mayGoToProgram(r) ? take : keep).push_back(std::move(r));
            if (!take.empty()) {
                const std::vector<Decision> decisions(take.size(), Decision::ToProgram);
                const DecidedBits bits = collectDecisions(take, decisions);
                applyDecisions(*m, jobs.env(), bits.optionsToProgram, 0, bits.schedulesToProgram, 0);
                jobs.markComparison(*m, jobs.userCases(*m));
                tookAny = true;
                taken.emplace_back(m->address(), std::move(take));
            }
            if (!keep.empty())
                differing.emplace_back(m->address(), std::move(keep));
        }
        if (tookAny)
            site.saveForJob();
        // The user cases, listed without changing the store (the comparison window applies agreements).
        if (kind == kTransferUsers || kind == kTransferAll) {
            const auto lock = config.lock();
            for (TKloc* m : config.modules.byAddress()) {
                if (address != 0 && m->address() != address)
                    continue;
                const UserMatch match = matchModuleUsers(config.store, *m);
                if (match.compared)
                    usersOf[m->address()] = userCasesJson(config.store, match.cases, match.related);
            }
        }
    }
    site.chn().Close();

    // Every module of the job ends with what happened to it; one the job did not reach was interrupted.
    const std::vector<ModuleResult> recorded = list.outcomes();
    std::vector<ModuleResult> results;
    for (TKloc* m : config.modules.loadOrder()) {
        if (address != 0 && m->address() != address)
            continue;
        ModuleResult r{m->address(), ModuleOutcome::Interrupted};
        for (const auto& rec : recorded)
            if (rec.address == m->address())
                r = rec;
        // After a users sync a module the follow-up write handled well closes with what the import did.
        if (outcomeSucceeded(r.outcome))
            for (const auto& rec : syncOutcomes)
                if (rec.address == m->address())
                    r = rec;
        results.push_back(r);
    }
    const bool allHandled = std::all_of(results.begin(), results.end(),
                                        [](const ModuleResult& r) { return outcomeSucceeded(r.outcome); });
    const JobSaves saves = site.jobSaves();
    const bool saveFailed = saves.attempted && !saves.saved;
    // The command may run several jobs (a users sync: one per module); an error line of any of them counts.
    const std::vector<JobLine> allLines = list.lines();
    const bool anyLineFailed = std::any_of(allLines.begin(), allLines.end(),
                                           [](const JobLine& l) { return l.status == kLineError; });
    const bool failed = !allHandled || anyLineFailed || saveFailed;
    if (json) {
        Json j = Json::object();
        j["title"] = list.title();
        Json lines = Json::array();
        for (const auto& l : list.lines())
            lines.push_back({{"text", l.text}, {"module", l.address}, {"status", l.status}});
        j["lines"] = std::move(lines);
        Json modules = Json::array();
        for (const auto& r : results) {
            Json texts = Json::array();
            for (const auto& l : list.lines())
                if (l.address == r.address)
                    texts.push_back(l.text);
            Json mod = {{"address", r.address}, {"result", outcomeName(r.outcome)}, {"lines", texts}};
            if (const auto u = usersOf.find(r.address); u != usersOf.end())
                mod["users"] = u->second;
            modules.push_back(std::move(mod));
        }
        j["modules"] = std::move(modules);
        j["saved"] = saves.saved;
        if (which == TransferCommand::Read) {
            auto rowsJson = [](const std::vector<std::pair<int, std::vector<CompareRow>>>& list) {
                Json a = Json::array();
                for (const auto& [m, rows] : list) {
                    Json rs = Json::array();
                    for (const auto& r : rows)
                        rs.push_back(
                            {{"caption", r.caption}, {"program", r.pcText}, {"module", r.moduleText}});
                    a.push_back({{"module", m}, {"rows", std::move(rs)}});
                }
                return a;
            };
            j["taken"] = rowsJson(taken);
            j["differences"] = rowsJson(differing);
        }
        out << dumpJson(j, -1) << "\n";
    } else {
        // Both sides of a row on one line: "(program: 08:00-16:00 | moduł: 08:00-16:05)".
        const auto sides = [](const CompareRow& r) {
            auto oneLine = [](std::string t) {
                for (std::size_t p = t.find('\n'); p != std::string::npos; p = t.find('\n', p))
                    t.replace(p, 1, "; ");
                return t;
            };
            if (r.pcText.empty() && r.moduleText.empty())
                return std::string();
            return " " + trf(txt::kToolBothSides, {oneLine(r.pcText), oneLine(r.moduleText)});
        };
        Say say(out);
        for (const auto& [a, rows] : taken)
            for (const auto& r : rows)
                say << trf(txt::kToolTakenLine, {a, r.caption + sides(r)}) << '\n';
        for (const auto& [a, rows] : differing)
            for (const auto& r : rows)
                say << trf(txt::kToolDiffersLine, {a, r.caption + sides(r)}) << '\n';
        for (const auto& [a, cases] : usersOf)
            for (const std::string& line : userCaseLines(cases))
                say << trf(txt::kToolModuleLine, {a, line}) << '\n';
        for (const auto& r : results)
            say << trf(txt::kToolModuleResult, {r.address, outcomeText(r.outcome)}) << '\n';
    }
    if (saveFailed)
        complain << name << ": " << saveFailureSentence(site.path(), saves.problem) << '\n';
    else if (const std::string warning = backupWarning(site.path(), saves.problem.backup); !warning.empty())
        complain << name << ": " << warning << '\n';
    return failed ? 1 : 0;
}

} // namespace vorta::cli
