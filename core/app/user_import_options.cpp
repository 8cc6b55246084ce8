/*
 * Builds the user CSV import options from a configuration: a weekly-schedule lookup and the
 * unique-ledger header flag.
 */
#include "core/app/user_import_options.hpp"

#include "core/app/settings_apply.hpp"
#include "core/model/configuration.hpp"
#include "core/schedules/weekly_schedules.hpp"

namespace vorta {

UserCsvOptions userImportOptions(const Configuration& config) {
    UserCsvOptions o;
    // The lambda holds a reference to config, so the options must not outlive it.
    o.weeklyExists = [&config](int n) { return weeklyExists(config, n); };
    o.uniqueLedger = (config.header.u16(TConfigHeader::kFlags) & kFlagUniqueLedger) != 0;
    return o;
}

} // namespace vorta
