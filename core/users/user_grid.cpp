/*
 * Turns a user's or a group's per-module records into plain grid rows with display texts, and
 * supplies the schedule, limit and state texts and the schedule list that those rows and the
 * grid's lists use. rowOf fills one row from one record and looks the module up by address for its
 * name and reader kind. userGridRows follows the store's module addresses. groupGridRows filters
 * the group records and sorts them by address. The reader kind is read from terminal A's
 * transmission format option.
 */
#include "core/users/user_grid.hpp"

#include <algorithm>

#include "core/model/configuration.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/sys/format.hpp"
#include "core/text/ids_users.hpp"

namespace vorta {

namespace {

/// Option identifier of terminal A's transmission format and its value for an iButton (Dallas) reader.
constexpr int kOptFormatTerminalA = 94;
constexpr std::uint8_t kFormatDallas = 2;

GridRow rowOf(const Configuration& config, const TRecUsrMod& r) {
    GridRow row;
    row.address = r.address();
    // When no module has this address, the row keeps an empty module name and iButtonReader false.
    const TKloc* k = config.moduleByAddress(r.address());
    if (k != nullptr) {
        row.iButtonReader = moduleReadsIButtons(*k);
        row.moduleName = k->record().name();
    }
    row.present = r.present();
    row.schedule = r.schedule();
    row.scheduleText = scheduleChoiceText(config, r.schedule());
    row.rights = r.rights();
    row.limit = r.entriesLimit();
    row.limitText = limitText(r.entriesLimit());
    row.stateText = stateText(r.state());
    return row;
}

} // namespace

std::vector<GridRow> userGridRows(const Configuration& config, int userId) {
    std::vector<GridRow> rows;
    // A module where the user has no record gives no row, so the rows follow moduleAddresses'
    // order.
    for (int address : config.store.moduleAddresses())
        if (const TRecUsrMod* r = config.store.userModRecord(userId, address))
            rows.push_back(rowOf(config, *r));
    return rows;
}

std::vector<GridRow> groupGridRows(const Configuration& config, int group) {
    std::vector<GridRow> rows;
    for (const TRecUsrMod& r : config.store.groupMods())
        if (r.group() == group)
            rows.push_back(rowOf(config, r));
    // Group records may come in any order; stable_sort orders them by address and keeps the
    // store's order among records with equal addresses.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GridRow& a, const GridRow& b) { return a.address < b.address; });
    return rows;
}

std::string scheduleChoiceText(const Configuration& config, std::uint8_t schedule) {
    if (schedule == 0)
        return tr(txt::kUfAccess);
    // 0 and 255 are the two fixed choices, and every other value names a weekly schedule by
    // number.
    if (schedule == 255)
        return tr(txt::kUfNoAccess);
    return formatText("%000.3d:%s", {static_cast<int>(schedule), weeklyName(config, schedule)});
}

std::string limitText(std::uint8_t limit) {
    // 0 and 255 are the special limits, and 1..254 print as the plain number, e.g. 12 gives "12".
    if (limit == 0)
        return tr(txt::kUfNoAccess);
    if (limit == 255)
        return tr(txt::kUfLimitOff);
    return std::to_string(limit);
}

std::string stateText(std::uint8_t state) {
    switch (state) {
    case TRecUsrMod::kToAdd:
        return tr(txt::kUfStateToAdd);
    case TRecUsrMod::kEdit:
        return tr(txt::kUfStateEdit);
    case TRecUsrMod::kToRemove:
        return tr(txt::kUfStateToRemove);
    default:
        return {};
    }
}

std::vector<std::pair<std::uint8_t, std::string>> scheduleChoices(const Configuration& config) {
    std::vector<std::pair<std::uint8_t, std::string>> out;
    out.emplace_back(0, tr(txt::kUfAccess));
    out.emplace_back(255, tr(txt::kUfNoAccess));
    // Weekly schedules that any module names for door unblocking or blocking are left out of the
    // list; access and no access always lead it.
    for (const WeeklyEntry& w : weeklyList(config))
        if (!anyDoorOptionNames(config, w.number))
            out.emplace_back(static_cast<std::uint8_t>(w.number),
                             scheduleChoiceText(config, static_cast<std::uint8_t>(w.number)));
    return out;
}

bool moduleReadsIButtons(const TKloc& module) {
    // Only the exact option value for Dallas counts as an iButton reader.
    return module.optionBits(kOptFormatTerminalA) == kFormatDallas;
}

bool moduleReadsIButtons(const Configuration& config, int address) {
    const TKloc* k = config.moduleByAddress(address);
    return k != nullptr && moduleReadsIButtons(*k);
}

} // namespace vorta
