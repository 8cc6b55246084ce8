#pragma once
// The common part of "vorta presence rules", "report" and "now": the configuration with its event database
// (made when missing: rules are kept there) and what the presence report needs of the configuration.
#include <filesystem>
#include <memory>
#include <string>

#include "cli/commands/command.hpp"
#include "cli/commands/events_common.hpp"
#include "core/attendance/presence_report.hpp"

namespace vorta::cli {

int runPresenceRules(const Args& args, std::ostream& out, std::ostream& err);
int runPresenceReport(const Args& args, std::ostream& out, std::ostream& err);
int runPresenceNow(const Args& args, std::ostream& out, std::ostream& err);

/// Opens the configuration and its event database; with create, a missing database is made. False with
/// one sentence in error.
bool openPresenceSource(const EventSourceOptions& o, bool create, EventSource& source, std::string& error);

/// "HH:MM" as seconds of the day.
bool parseClock(const std::string& text, int& seconds);

} // namespace vorta::cli
