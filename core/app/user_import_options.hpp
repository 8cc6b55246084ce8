#pragma once
// The options a CSV import of users is planned with for an open configuration: its weekly schedules and
// whether it keeps ledger numbers unique. The window and `vorta users import` plan with the same ones.
#include "core/users/user_csv.hpp"

namespace vorta {

class Configuration;

/// The caller holds the model lock while planning; the options read the configuration then.
UserCsvOptions userImportOptions(const Configuration& config);

} // namespace vorta
