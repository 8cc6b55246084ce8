/*
 * Provides helpers shared by the event subcommands. openEventSource builds an EventSource from
 * exactly one of a configuration file or a database path; with a configuration it reads the file,
 * copies the info input names and derives the database path, and then opens the database.
 * eventDatabaseFailure turns a failed open into a sentence, naming the process holding a lock when
 * processLocking can find it. The remaining functions check numbers and days given as text, and
 * format event rows as time text or JSON. State is shared only through the EventSource the caller
 * owns.
 */
#include "cli/commands/events_common.hpp"

#include <charconv>

#include <cstdio>

#include "cli/commands/terminal_text.hpp"
#include "core/config/block.hpp"
#include "core/config/file_io.hpp"
#include "core/site/site_texts.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_tool.hpp"
#include "core/sys/proc_locks.hpp"

namespace vorta::cli {

namespace fs = std::filesystem;

std::string EventSource::moduleName(int address) const {
    // Empty for a source opened with --db (no configuration), for an address below 1, and for an
    // address with no module.
    if (!config || address < 1)
        return {};
    const TKloc* k = config->moduleByAddress(address);
    return k != nullptr ? k->record().name() : std::string();
}

bool takeSourceOption(const Args& args, std::size_t& i, EventSourceOptions& o) {
    // Each of these options takes a value. On false, i is left unchanged so the caller can try
    // other options.
    if (i + 1 >= args.size())
        return false;
    if (args[i] == "--config")
        o.configPath = args[++i];
    else if (args[i] == "--key")
        o.key = args[++i];
    else if (args[i] == "--db")
        o.dbPath = args[++i];
    else
        return false;
    return true;
}

bool openEventSource(const EventSourceOptions& o, EventSource& source, std::string& error) {
    // Both given, or neither, fails with the same sentence.
    if (o.configPath.empty() == o.dbPath.empty()) {
        error = tr(txt::kToolConfigOrDb);
        return false;
    }
    std::error_code ec;
    if (!o.configPath.empty()) {
        source.config = std::make_unique<Configuration>();
        TFileIO io(*source.config);
        // An empty key falls back to the fixed key.
        const std::string key = o.key.empty() ? std::string(kFixedKey) : o.key;
        const int r = io.read(o.configPath, key);
        if (r != kReadOk) {
            error = readFailureSentence(r, io.lastReadDetail(), o.configPath);
            return false;
        }
        for (int i = 0; i < 4; ++i)
            source.names.infoInputs[static_cast<std::size_t>(i)] = source.config->infoNames.name(i);
        const fs::path config(o.configPath);
        const std::string base = configBaseName(config);
        // With base B from configBaseName, the database is <config folder>/B/B.s3db.
        source.path = config.parent_path() / base / (base + ".s3db");
    } else {
        source.path = o.dbPath;
    }
    // A missing path, or one that is not a regular file, gets its own sentence before any open is
    // tried.
    if (!fs::is_regular_file(source.path, ec)) {
        error = trf(txt::kToolNoEventDb, {source.path.string()});
        return false;
    }
    if (!source.db.openDatabase(source.path)) {
        error = eventDatabaseFailure(source.path, source.db);
        return false;
    }
    return true;
}

std::string eventDatabaseFailure(const std::filesystem::path& path, const TFDataMod& db) {
    // Only a failure caused by a lock leads to a lookup of the holder. If no holder is found, or
    // the holder has no name, "another program" is used, and the process id is added whenever a
    // holder is found.
    if (!db.lastFailureLocked())
        return trf(txt::kToolEventDbNotOpened, {path.string()});
    const auto holder = processLocking(path, true);
    if (!holder)
        return trf(txt::kToolEventDbLocked, {path.string(), tr(txt::kToolAnotherProgram)});
    const std::string who = holder->name.empty() ? tr(txt::kToolAnotherProgram) : holder->name;
    return trf(txt::kToolEventDbLocked,
               {path.string(), trf(txt::kToolProgramProcess, {who, static_cast<long long>(holder->pid)})});
}

bool toNumber(const std::string& s, std::int64_t& v, std::int64_t lo, std::int64_t hi) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number within [lo, hi]: "", "12 " and "+5" all fail.
    return ec == std::errc() && p == s.data() + s.size() && v >= lo && v <= hi;
}

bool parseDay(const std::string& text, std::int64_t& out) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The text must be exactly 10 characters matching %4d-%2d-%2d; any trailing character would be
    // read by %c and make the count 4, not 3.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3)
        return false;
    const LocalDateTime dt{y, m, d, 0, 0, 0, 0};
    if (!isValidDateTime(dt))
        return false;
    // The result is the local-time Unix value of that day's midnight.
    out = toLocalUnix(dt);
    return true;
}

std::string eventTimeText(std::int64_t data) {
    const LocalDateTime dt = fromLocalUnix(data);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", dt.year, dt.month, dt.day, dt.hour,
                  dt.minute, dt.second);
    return buf;
}

Json eventJson(const EventRow& row, const std::string& moduleName, const EventTexts& texts) {
    Json j;
    j["autoInc"] = row.autoInc;
    j["time"] = eventTimeText(row.data);
    j["data"] = row.data;
    j["address"] = row.address;
    j["moduleName"] = moduleName;
    j["user"] = row.userText;
    j["nks"] = row.payroll;
    j["kind"] = row.kind;
    j["userNumber"] = row.user;
    j["detail"] = row.detail;
    j["orderKey"] = row.orderKey;
    // A negative buffer index is written as JSON null.
    j["bufferIndex"] = row.bufferIndex < 0 ? Json(nullptr) : Json(row.bufferIndex);
    j["description"] = texts.description;
    j["details"] = texts.details;
    return j;
}

} // namespace vorta::cli
