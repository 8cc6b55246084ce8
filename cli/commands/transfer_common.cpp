#include "cli/commands/transfer_common.hpp"

#include <cstdio>
#include <sstream>

#include "core/app/jobs/jobs.hpp"
#include "core/app/sync/compare.hpp"
#include "core/config/file_io.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/link/ports.hpp"
#include "core/worker/bus_session.hpp"

namespace vorta::cli {

namespace {

class CliHost final : public JobHost {
public:
    CliHost(Configuration& config, const std::string& path, const std::string& key, bool onlyChanges)
        : m_config(config), m_path(path), m_key(key), m_woc(onlyChanges) {}
    bool saveConfiguration() override {
        TFileIO io(m_config);
        saved = io.write(m_path, m_key);
        return saved;
    }
    bool writeOnlyChanges() override { return m_woc; }
    SupervisionContext context() override {
        SupervisionContext ctx;
        ctx.moduleCount = m_config.modules.count();
        std::copy(m_config.header.systemId().begin(), m_config.header.systemId().end(), ctx.systemId.begin());
        ctx.configName = m_config.header.name();
        ctx.writeOnlyChanged = m_woc;
        return ctx;
    }
    bool saved = false;

private:
    Configuration& m_config;
    std::string m_path;
    std::string m_key;
    bool m_woc;
};

std::string jsonText(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

const char* commandName(TransferCommand which) {
    return which == TransferCommand::Read ? "read" : which == TransferCommand::Write ? "write" : "register";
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
    int kind = kTransferAll;
    bool onlyChanges = false;
    bool json = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--json") {
            json = true;
        } else if (rest[i] == "--only-changes") {
            onlyChanges = true;
        } else if (rest[i] == "--module" && i + 1 < rest.size()) {
            std::istringstream in(rest[++i]);
            if (!(in >> address) || address < 1 || address > 255) {
                err << name << ": --module takes an address 1..255\n";
                return 2;
            }
        } else if (rest[i] == "--kind" && i + 1 < rest.size()) {
            const std::string k = rest[++i];
            kind = k == "options"     ? kTransferOptions
                   : k == "schedules" ? kTransferSchedules
                   : k == "users"     ? kTransferUsers
                   : k == "all"       ? kTransferAll
                                      : -1;
            if (kind < 0) {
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
    TChn chn;
    if (!chn.setPort(options.port) || !chn.init()) {
        err << name << ": the serial port " << options.port << " cannot be opened\n";
        if (const std::string why = portProblemText(diagnosePort(options.port)); !why.empty())
            err << why << "\n";
        return 1;
    }
    ChnTransferRequests link(chn);
    JobList list;
    if (!json)
        list.onLine = [&out](const JobLine& l) {
            if (l.address != 0)
                out << l.address << ": ";
            out << l.text << "\n" << std::flush;
        };
    CliHost host(config, options.configPath, key, onlyChanges);
    TransferJobs jobs(config, link, list, host);
    QueueItem item;
    item.key = address;
    item.kind = kind;
    item.module = address != 0 ? config.moduleByAddress(address) : nullptr;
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
    }
    // After a read, what differs between the PC and each module.
    std::vector<std::pair<int, std::vector<CompareRow>>> comparison;
    if (which == TransferCommand::Read) {
        for (TKloc* m : config.modules.byAddress()) {
            if (address != 0 && m->address() != address)
                continue;
            if (!comparable(*m))
                continue;
            std::vector<CompareRow> rows = optionRows(*m, compareOptions(*m));
            for (auto& r : scheduleRows(*m, jobs.env(), compareSchedules(*m, jobs.env())))
                rows.push_back(std::move(r));
            comparison.emplace_back(m->address(), std::move(rows));
        }
    }
    chn.Close();
    const bool failed = list.anyError() || !host.saved;
    if (json) {
        out << "{\"title\":" << jsonText(list.title()) << ",\"lines\":[";
        bool first = true;
        for (const auto& l : list.lines()) {
            out << (first ? "" : ",") << "{\"text\":" << jsonText(l.text) << ",\"module\":" << l.address
                << ",\"status\":" << static_cast<int>(l.status) << "}";
            first = false;
        }
        out << "],\"saved\":" << (host.saved ? "true" : "false");
        if (which == TransferCommand::Read) {
            out << ",\"differences\":[";
            bool firstModule = true;
            for (const auto& [a, rows] : comparison) {
                out << (firstModule ? "" : ",") << "{\"module\":" << a << ",\"rows\":[";
                bool firstRow = true;
                for (const auto& r : rows) {
                    out << (firstRow ? "" : ",") << "{\"caption\":" << jsonText(r.caption)
                        << ",\"program\":" << jsonText(r.pcText) << ",\"module\":" << jsonText(r.moduleText)
                        << "}";
                    firstRow = false;
                }
                out << "]}";
                firstModule = false;
            }
            out << "]";
        }
        out << "}\n";
    } else {
        for (const auto& [a, rows] : comparison)
            for (const auto& r : rows)
                out << "module " << a << " differs: " << r.caption << "\n";
    }
    if (!host.saved)
        err << name << ": the configuration could not be saved\n";
    return failed ? 1 : 0;
}

} // namespace vorta::cli
