#pragma once
// The users report laid out on A4 pages by TPdfWriter.
#include <string>

#include "core/users/user_report.hpp"

namespace vorta {

/// Writes the report; false when the PDF could not be made or saved.
bool writeUsersReportPdf(const UserReport& report, const std::string& path, const std::string& fontPath = {});

} // namespace vorta
