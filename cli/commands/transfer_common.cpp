#include "cli/commands/transfer_common.hpp"
#include "cli/commands/terminal_text.hpp"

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
#include "core/config/file_io.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/sys/json.hpp"
#include "core/link/ports.hpp"
#include "core/sys/file_lock.hpp"
#include "core/worker/bus_session.hpp"
#include "core/worker/chn_link.hpp"

namespace vorta::cli {

namespace {

class CliHost final : public JobHost {
public:
    CliHost(Configuration& config, const std::string& path, const std::string& key, bool onlyChanges,
            FileLock& lock)
        : m_config(config), m_path(path), m_key(key), m_woc(onlyChanges), m_lock(lock) {}
    bool saveConfiguration() override {
        if (deferSaves) {
            savePending = true; // saved once after the last module
            return true;
        }
        savePending = false;
        TFileIO io(m_config);
        io.heldLock = &m_lock;
        attempted = true;
        saved = io.write(m_path, m_key);
        if (!saved && io.lastWriteProblem() == WriteProblem::Locked)
            problem = lockSentence(m_path, io.lockHolder());
        return saved;
    }
    bool writeOnlyChanges() override { return m_woc; }
    void setWriteOnlyChanges(bool on) override { m_woc = on; }
    void queueUsersWrite() override { usersWriteWanted = true; }
    SupervisionContext context() override {
        SupervisionContext ctx;
        ctx.moduleCount = m_config.modules.count();
        std::copy(m_config.header.systemId().begin(), m_config.header.systemId().end(), ctx.systemId.begin());
        ctx.configName = m_config.header.name();
        ctx.writeOnlyChanged = m_woc;
        return ctx;
    }
    bool attempted = false;
    bool saved = false;
    bool usersWriteWanted = false; ///< a known user changed in a users import
    bool deferSaves = false;       ///< jobs on several modules in a row: one save after them
    bool savePending = false;
    std::string problem; ///< why the save did not happen, when it says more than "not saved"

private:
    Configuration& m_config;
    std::string m_path;
    std::string m_key;
    bool m_woc;
    FileLock& m_lock;
};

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
int settleOutput(Configuration& config, TransferJobs& jobs, JobList& list, CliHost& host, int address,
                 int criteria, KeepSide keep, bool json, TChn& chn, std::ostream& out, std::ostream& err) {
    std::vector<SettleReport> reports;
    for (TKloc* m : config.modules.loadOrder()) {
        if ((address != 0 && m->address() != address) || m->removed() || list.stopRequested())
            continue;
        reports.push_back(settleModuleUsers(config, jobs, *m, criteria, keep));
    }
    host.saveConfiguration();
    chn.Close();
    bool failed = host.attempted && !host.saved;
    Json modules = Json::array();
    for (const SettleReport& r : reports) {
        failed = failed || !r.readOk || !r.writeOk;
        const char* result = !r.readOk ? "not read" : !r.writeOk ? "not written" : "settled";
        if (json) {
            modules.push_back({{"address", r.address},
                               {"result", result},
                               {"written", r.written},
                               {"decided", r.decided},
                               {"left", r.left}});
            continue;
        }
        for (const std::string& line : userCaseLines(r.decided))
            out << "module " << r.address << " " << terminalText(line) << "\n";
        for (const std::string& line : userCaseLines(r.left))
            out << "module " << r.address << " left: " << terminalText(line) << "\n";
        out << "module " << r.address << ": " << result << "\n";
    }
    if (json)
        out << dumpJson(Json{{"modules", std::move(modules)}, {"saved", host.saved}}, -1) << "\n";
    if (host.attempted && !host.saved)
        err << "vorta users settle: the configuration could not be saved"
            << (host.problem.empty() ? "" : ": ") << host.problem << "\n";
    return failed ? 1 : 0;
}

} // namespace

int runTransferCommand(TransferCommand which, const Args& args, std::ostream& out, std::ostream& err) {
    const std::string name = std::string("vorta ") + commandName(which);
    BusSessionOptions options;
    std::vector<std::string> rest;
    std::string error;
    if (!parseBusOptions(args, options, rest, error)) {
        err << name << ": " << error << "\n";
        return 2;
    }
    int address = 0;
    TransferKind kind = kTransferAll;
    bool onlyChanges = false;
    bool json = false;
    bool compareOnly = false;
    int criteria = 0;
    KeepSide keep = KeepSide::None;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--json") {
            json = true;
        } else if (rest[i] == "--accept" && i + 1 < rest.size() && which == TransferCommand::SettleUsers) {
            criteria = parseAcceptCriteria(rest[++i]);
            if (criteria < 0) {
                err << name << ": --accept takes presence, card and code, separated by commas\n";
                return 2;
            }
        } else if (rest[i] == "--keep" && i + 1 < rest.size() && which == TransferCommand::SettleUsers) {
            ++i;
            if (rest[i] != "program" && rest[i] != "module") {
                err << name << ": --keep takes program or module\n";
                return 2;
            }
            keep = rest[i] == "program" ? KeepSide::Program : KeepSide::Module;
        } else if (rest[i] == "--compare-only" && which == TransferCommand::Read) {
            compareOnly = true;
        } else if (rest[i] == "--only-changes" && which != TransferCommand::SyncUsers &&
                   which != TransferCommand::SettleUsers) {
            onlyChanges = true;
        } else if (rest[i] == "--module" && i + 1 < rest.size()) {
            std::istringstream in(rest[++i]);
            if (!(in >> address) || address < 1 || address > 255) {
                err << name << ": --module takes an address 1..255\n";
                return 2;
            }
        } else if (rest[i] == "--kind" && i + 1 < rest.size() && which != TransferCommand::SyncUsers &&
                   which != TransferCommand::SettleUsers) {
            const std::string k = rest[++i];
            kind = k == "options"     ? kTransferOptions
                   : k == "schedules" ? kTransferSchedules
                   : k == "users"     ? kTransferUsers
                   : k == "all"       ? kTransferAll
                                      : kTransferNone;
            if (kind == kTransferNone) {
                err << name << ": --kind takes options, schedules, users or all\n";
                return 2;
            }
        } else {
            err << name << ": unknown option \"" << rest[i] << "\"\n";
            return 2;
        }
    }
    if (options.port.empty() || options.configPath.empty()) {
        err << name << ": --port and --config are required\n";
        return 2;
    }
    const std::string key = options.key.empty() ? std::string(kFixedKey) : options.key;
    // The file's lock is held from the read to the save, so a job never runs on a file another program
    // holds (its result could not be saved) and no other save falls between.
    FileLock lock;
    if (lock.take(options.configPath, LockHolder::Use::Save) == FileLock::Result::Held) {
        err << name << ": " << lockSentence(options.configPath, lock.holder()) << "\n";
        return 1;
    }
    Configuration config;
    {
        TFileIO io(config);
        if (io.read(options.configPath, key) != kReadOk) {
            err << name << ": the configuration file cannot be read\n";
            return 1;
        }
    }
    if (address != 0 && config.moduleByAddress(address) == nullptr) {
        err << name << ": the configuration has no module " << address << "\n";
        return 2;
    }
    JobList list;
    // Created before the link's reader thread, so Ctrl+C reaches only the watcher: the job then stops
    // after the request in progress, saves and says what it did.
    InterruptWatch interrupts([&list] { list.requestAbort(); });
    TChn chn;
    if (!chn.setPort(options.port) || !chn.init()) {
        err << name << ": the serial port " << options.port << " cannot be opened\n";
        if (const std::string why = portProblemText(diagnosePort(options.port)); !why.empty())
            err << why << "\n";
        return 1;
    }
    CliHost host(config, options.configPath, key, onlyChanges, lock);
    {
        // The states the program's polling would have given the modules.
        ChnWorkerLink pollLink(chn);
        SupervisionContext ctx = host.context();
        if (!pollBeforeJob(config.modules, pollLink, ctx))
            err << name << ": the serial port " << options.port << " closed while the modules were polled\n";
    }
    ChnTransferRequests link(chn);
    if (!json)
        list.onLine = [&out](const JobLine& l) {
            if (l.address != 0)
                out << l.address << ": ";
            out << l.text << "\n" << std::flush;
        };
    TransferJobs jobs(config, link, list, host);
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
        host.deferSaves = true;
        for (TKloc* m : config.modules.loadOrder()) {
            if ((address != 0 && m->address() != address) || list.stopRequested())
                continue;
            item.key = m->address();
            item.module = m;
            jobs.syncJob(item);
        }
        host.deferSaves = false;
        if (host.savePending)
            host.saveConfiguration();
        syncOutcomes = list.outcomes();
        if (host.usersWriteWanted && !list.stopRequested()) {
            host.setWriteOnlyChanges(true);
            QueueItem write;
            write.type = kJobWrite;
            write.kind = kTransferUsers;
            jobs.writeJob(write);
        }
        break;
    }
    if (which == TransferCommand::SettleUsers)
        return settleOutput(config, jobs, list, host, address, criteria, keep, json, chn, out, err);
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
            host.saveConfiguration();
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
    chn.Close();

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
    const bool saveFailed = host.attempted && !host.saved;
    const bool failed = !allHandled || list.anyError() || saveFailed;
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
        j["saved"] = host.saved;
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
        // Both sides of a row on one line: "(program: 08:00-16:00 | module: 08:00-16:05)".
        const auto sides = [](const CompareRow& r) {
            auto oneLine = [](std::string t) {
                for (std::size_t p = t.find('\n'); p != std::string::npos; p = t.find('\n', p))
                    t.replace(p, 1, "; ");
                return terminalText(t);
            };
            if (r.pcText.empty() && r.moduleText.empty())
                return std::string();
            return " (program: " + oneLine(r.pcText) + " | module: " + oneLine(r.moduleText) + ")";
        };
        for (const auto& [a, rows] : taken)
            for (const auto& r : rows)
                out << "module " << a << " taken into the file: " << r.caption << sides(r) << "\n";
        for (const auto& [a, rows] : differing)
            for (const auto& r : rows)
                out << "module " << a << " differs: " << r.caption << sides(r) << "\n";
        for (const auto& [a, cases] : usersOf)
            for (const std::string& line : userCaseLines(cases))
                out << "module " << a << " " << terminalText(line) << "\n";
        for (const auto& r : results)
            out << "module " << r.address << ": " << outcomeName(r.outcome) << "\n";
    }
    if (saveFailed)
        err << name << ": the configuration could not be saved" << (host.problem.empty() ? "" : ": ")
            << host.problem << "\n";
    return failed ? 1 : 0;
}

} // namespace vorta::cli
