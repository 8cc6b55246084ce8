#include "core/app/settings_apply.hpp"

#include <algorithm>

#include "core/app/settings_rules.hpp"

namespace vorta {

ApplyCheck checkApply(const SettingsValues& stored, const SettingsValues& window, int modulesWithoutLink) {
    if (!identifierAccepted(window.identifier))
        return ApplyCheck::Refused;
    if (window.identifier != stored.identifier && modulesWithoutLink > 0)
        return ApplyCheck::AskIdentifier;
    return ApplyCheck::Ok;
}

ApplyPlan finishApply(const SettingsValues& stored, const SettingsValues& w, int modulesWithoutLink,
                      bool identifierConfirmed, bool linkOpen) {
    ApplyPlan p;
    p.identifierChanged = w.identifier != stored.identifier && identifierConfirmed;
    p.resetIdentities = p.identifierChanged && modulesWithoutLink != 0;
    p.resetExportProgress = (w.flags & kFlagExportNewOnly) != (stored.flags & kFlagExportNewOnly);
    constexpr int kWindowFlags =
        kFlagUserSync | kFlagTimeSync | kFlagExportNewOnly | kFlagExportExcel | kFlagUniqueLedger;
    p.modified = p.identifierChanged || w.description != stored.description ||
                 w.portName != stored.portName || w.autoDownload != stored.autoDownload ||
                 w.autoArchive != stored.autoArchive || w.dailyTime != stored.dailyTime ||
                 w.hours != stored.hours || w.interval != stored.interval || w.monthDay != stored.monthDay ||
                 w.weekday != stored.weekday || w.archivePeriod != stored.archivePeriod ||
                 w.linesLimit != stored.linesLimit || w.linesPerFile != stored.linesPerFile ||
                 (w.flags & kWindowFlags) != (stored.flags & kWindowFlags);
    p.reopenLink = linkOpen && w.portName != stored.portName;
    p.queueIdentifierJob = p.identifierChanged && linkOpen;
    p.scheduleExport = w.autoArchive;
    return p;
}

int clampLines(int lines) { return std::max(lines, 1000); }

} // namespace vorta
