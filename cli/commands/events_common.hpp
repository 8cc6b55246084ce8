#pragma once
// The common part of "vorta events list", "export" and "decode": where the events come from (a
// configuration's database or a database file), day bounds, and one event as a JSON object.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "cli/commands/command.hpp"
#include "core/model/configuration.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/events/event_texts.hpp"
#include "core/sys/json.hpp"
#include "core/sys/local_time.hpp"

namespace vorta::cli {

int runEventsList(const Args& args, std::ostream& out, std::ostream& err);
int runEventsExport(const Args& args, std::ostream& out, std::ostream& err);
int runEventsDecode(const Args& args, std::ostream& out, std::ostream& err);
int runEventsDownload(const Args& args, std::ostream& out, std::ostream& err);
int runEventsFilters(const Args& args, std::ostream& out, std::ostream& err);
int runEventsReport(const Args& args, std::ostream& out, std::ostream& err);
int runEventsArchive(const Args& args, std::ostream& out, std::ostream& err);
int runEventsPush(const Args& args, std::ostream& out, std::ostream& err);

/// --config F.kkd [--key K] | --db F.s3db
struct EventSourceOptions {
    std::string configPath;
    std::string key;
    std::string dbPath;
};

/// An open event database with what its rows need from the configuration (module names, information
/// input names); without a configuration the names are empty.
struct EventSource {
    TFDataMod db;
    std::unique_ptr<Configuration> config;
    EventNames names;
    std::filesystem::path path;
    std::string moduleName(int address) const;
};

/// Takes "--config", "--key" and "--db" with their values; false when args[i] is none of them.
bool takeSourceOption(const Args& args, std::size_t& i, EventSourceOptions& o);
/// Opens the database (which must exist); false with one sentence in error.
bool openEventSource(const EventSourceOptions& o, EventSource& source, std::string& error);

/// Why the event database did not open, in one sentence: locked by another program (named when the
/// kernel's lock list names it), or cannot be opened.
std::string eventDatabaseFailure(const std::filesystem::path& path, const TFDataMod& db);

/// A day "YYYY-MM-DD" as local seconds of its midnight.
bool parseDay(const std::string& text, std::int64_t& out);

/// A whole decimal number in [lo, hi] (an option's value); false for anything else.
bool toNumber(const std::string& s, std::int64_t& v, std::int64_t lo, std::int64_t hi);
/// A day of a report: "YYYY-MM-DD", "today", "yesterday" or "-N" (N days before today; nothing a crontab
/// would take for a special character), as local seconds of its midnight.
bool parseReportDay(const std::string& text, const LocalDateTime& today, std::int64_t& out);
/// "YYYY-MM-DD hh:mm:ss" of local seconds.
std::string eventTimeText(std::int64_t data);

/// One event as the tool prints it: autoInc, time, data, address, moduleName, user, nks, kind,
/// userNumber, detail, orderKey, bufferIndex, description, details.
Json eventJson(const EventRow& row, const std::string& moduleName, const EventTexts& texts);

} // namespace vorta::cli
