/*
 * Builds the users report as plain content and names its file. buildUserReport walks the
 * identifiers in the given order and skips unknown ones. For each user it adds the labelled fields
 * the options choose and, with the modules option, one row per module the user is present in,
 * taken from userGridRows, with A, P and K marks from rightsBit. userReportPath puts a
 * time-stamped PDF name beside the configuration file.
 */
#include "core/users/user_report.hpp"

#include <filesystem>

#include "core/model/configuration.hpp"
#include "core/sys/format.hpp"
#include "core/text/ids_users.hpp"
#include "core/users/user_edit.hpp"
#include "core/users/user_grid.hpp"

namespace vorta {

UserReport buildUserReport(const Configuration& config, const std::vector<int>& ids,
                           const UserReportOptions& options) {
    UserReport report;
    report.heading = tr(txt::kUfSystem) + ": " + config.header.name() + "   " + tr(txt::kUfHintReport);
    // Columns are filled only for the modules table, so empty columns mean no table; the order
    // here matches the row pushed below.
    if (options.modules)
        report.columns = {tr(txt::kUfName),      tr(txt::kUfColSchedule), "A", "P", "K", tr(txt::kUfColLimit),
                          tr(txt::kUfColStatus), tr(txt::kUfColAddress)};
    const TUserStore& store = config.store;
    for (int id : ids) {
        const TRecUsr* u = store.userById(id);
        if (u == nullptr)
            continue;
        UserReportEntry e;
        e.fields.emplace_back(tr(txt::kUfNameComma), u->surname() + " " + u->firstName());
        e.fields.emplace_back(tr(txt::kUfName), u->moduleName());
        e.fields.emplace_back(tr(txt::kUfId), formatText("%00000.5d", {static_cast<int>(u->id())}));
        if (options.ledger)
            e.fields.emplace_back(tr(txt::kUfLedger), u->ledger());
        if (options.description)
            e.fields.emplace_back(tr(txt::kUfDescription), u->description());
        if (options.card)
            e.fields.emplace_back(tr(txt::kUfCardOrIButton),
                                  std::string(u->isIButton() ? "*" : "") + cardToText(u->card()));
        if (options.code)
            e.fields.emplace_back(tr(txt::kUfCode),
                                  u->codeState() == TRecUsr::kCodeShown ? decodeCode(u->code()) : "******");
        if (options.modules) {
            for (const GridRow& r : userGridRows(config, id)) {
                // Rows of modules the user is absent from are left out of the table.
                if (!r.present)
                    continue;
                auto mark = [&](int column) {
                    // "+" when the column's rights bit is set, "-" otherwise; each of A, P and K
                    // is tested separately.
                    return std::string((r.rights & rightsBit(column)) != 0 ? "+" : "-");
                };
                e.modules.push_back({r.moduleName, r.scheduleText, mark(kColAdmin), mark(kColSwitch),
                                     mark(kColChangeCode), r.limitText, r.stateText,
                                     formatText("%00.2d", {r.address})});
            }
        }
        report.users.push_back(std::move(e));
    }
    return report;
}

std::string userReportPath(const std::string& configPath, const std::tm& local) {
    const std::filesystem::path p(configPath);
    const std::string stamp =
        formatText("%d_%d_%d_%d_%d_%d", {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                         local.tm_min, local.tm_sec});
    // stem drops the extension, so "site.cfg" gives "site_" followed by the stamp and ".pdf" in
    // the same folder.
    return (p.parent_path() / (p.stem().string() + "_" + stamp + ".pdf")).string();
}

} // namespace vorta
