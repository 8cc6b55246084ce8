#pragma once
// What the commands of the central store share: the conninfo check and a server error as one sentence.
#include <ostream>
#include <string>

#include "core/events/pg_connection.hpp"

namespace vorta::cli {

/// A conninfo with a password is refused before any connection (exit 2): ~/.pgpass or a client
/// certificate instead. False after printing why.
bool checkConninfo(const std::string& conninfo, const char* command, std::ostream& err);
/// "SQLSTATE: message", or the message of a failed connection.
std::string pgErrorText(const PgError& error);
/// Connects with the verified-TLS defaults; false after printing why.
bool connectCentral(PgConnection& c, const std::string& conninfo, const char* command, std::ostream& err);

} // namespace vorta::cli
