/*
 * Turns the settings window's values into decisions and header edits. checkApply screens the
 * entered identifier, and finishApply compares the window values with the stored ones to plan the
 * follow-up work. valuesFromHeader and storeValues convert between SettingsValues and the
 * configuration header's bytes. The remaining functions change the open configuration, each under
 * its own model lock held until it returns.
 */
#include "core/app/settings_apply.hpp"

#include <algorithm>

#include "core/app/settings_rules.hpp"
#include "core/app/worker_values.hpp"
#include "core/model/configuration.hpp"

namespace vorta {

// Only a changed identifier with at least one silent module asks; when modulesWithoutLink is 0 or
// -1 the change goes on without a question.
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
    // A No answer makes the new identifier count as unchanged for every field derived below.
    p.identifierChanged = w.identifier != stored.identifier && identifierConfirmed;
    // Unlike checkApply this tests != 0, so -1 (link closed or no modules) also resets identities
    // when the identifier changes.
    p.resetIdentities = p.identifierChanged && modulesWithoutLink != 0;
    // Only the new-only export bit (32) is compared, so switching it either way restarts the
    // export progress.
    p.resetExportProgress = (w.flags & kFlagExportNewOnly) != (stored.flags & kFlagExportNewOnly);
    // 128|64|32|16|8 = 0xF8: only these flag bits count as window changes, and bits 0-2 and those
    // above bit 7 are ignored.
    constexpr int kWindowFlags =
        kFlagUserSync | kFlagTimeSync | kFlagExportNewOnly | kFlagExportExcel | kFlagUniqueLedger;
    // saveOnlyChanges is not compared, so toggling only it does not enable saving.
    p.modified = p.identifierChanged || w.description != stored.description ||
                 w.portName != stored.portName || w.autoDownload != stored.autoDownload ||
                 w.autoArchive != stored.autoArchive || w.dailyTime != stored.dailyTime ||
                 w.hours != stored.hours || w.interval != stored.interval || w.monthDay != stored.monthDay ||
                 w.weekday != stored.weekday || w.archivePeriod != stored.archivePeriod ||
                 w.linesLimit != stored.linesLimit || w.linesPerFile != stored.linesPerFile ||
                 (w.flags & kWindowFlags) != (stored.flags & kWindowFlags);
    p.reopenLink = linkOpen && w.portName != stored.portName;
    p.queueIdentifierJob = p.identifierChanged && linkOpen;
    // Set whenever automatic archiving is on, whether or not anything changed.
    p.scheduleExport = w.autoArchive;
    return p;
}

SettingsValues valuesFromHeader(const TConfigHeader& h, bool saveOnlyChanges) {
    SettingsValues v;
    v.description = h.description();
    v.identifier = identifierText(h.systemId());
    v.portName = h.portName();
    v.flags = h.u16(TConfigHeader::kFlags);
    v.autoDownload = h.b[TConfigHeader::kAutoDownload] != 0;
    v.autoArchive = h.b[TConfigHeader::kAutoArchive] != 0;
    v.archivePeriod = h.b[TConfigHeader::kArchivePeriod];
    // Only bit 0 of the export flags is the line limit.
    v.linesLimit = (h.u16(TConfigHeader::kExportFlags) & 1) != 0;
    v.linesPerFile = static_cast<int>(h.u32(TConfigHeader::kLinesPerFile));
    v.dailyTime = h.archiveTime();
    v.weekday = h.b[TConfigHeader::kArchiveWeekday];
    v.monthDay = h.b[TConfigHeader::kArchiveDay];
    // The period byte splits as in periodSetting: 0x86 gives hours 6 with the interval set.
    v.hours = h.b[TConfigHeader::kPeriod] & 0x7F;
    v.interval = (h.b[TConfigHeader::kPeriod] & 0x80) != 0;
    v.saveOnlyChanges = saveOnlyChanges;
    return v;
}

void storeValues(TConfigHeader& h, const SettingsValues& v, bool storeIdentifier) {
    h.b[TConfigHeader::kAutoDownload] = v.autoDownload ? 1 : 0;
    h.b[TConfigHeader::kAutoArchive] = v.autoArchive ? 1 : 0;
    h.b[TConfigHeader::kArchivePeriod] = static_cast<std::uint8_t>(v.archivePeriod);
    // Read-modify-write keeps the export flag bits other than bit 0.
    const std::uint16_t exportFlags = h.u16(TConfigHeader::kExportFlags);
    h.setU16(TConfigHeader::kExportFlags,
             static_cast<std::uint16_t>(v.linesLimit ? (exportFlags | 1) : (exportFlags & ~1)));
    h.setU32(TConfigHeader::kLinesPerFile, static_cast<std::uint32_t>(v.linesPerFile));
    constexpr int kWindowFlags =
        kFlagUserSync | kFlagTimeSync | kFlagExportNewOnly | kFlagExportExcel | kFlagUniqueLedger;
    // Header flags 0x0103 with window flags 0x00A0 give 0x01A3: bits outside 0xF8 survive from the
    // header, and the window's bits replace the rest.
    const int flags = (h.u16(TConfigHeader::kFlags) & ~kWindowFlags) | (v.flags & kWindowFlags);
    h.setU16(TConfigHeader::kFlags, static_cast<std::uint16_t>(flags));
    h.b[TConfigHeader::kArchiveWeekday] = static_cast<std::uint8_t>(v.weekday);
    h.setArchiveTime(v.dailyTime);
    h.b[TConfigHeader::kArchiveDay] = static_cast<std::uint8_t>(v.monthDay);
    h.b[TConfigHeader::kPeriod] = static_cast<std::uint8_t>(v.periodSetting());
    h.setDescription(v.description);
    h.setPortName(v.portName);
    if (storeIdentifier) {
        const auto id = identifierBytes(v.identifier);
        // The identifier is written into the header's system identifier bytes in place; without
        // storeIdentifier those bytes stay as they were.
        std::copy(id.begin(), id.end(), h.systemId().begin());
    }
}

// 500 becomes 1000; larger values pass unchanged.
int clampLines(int lines) { return std::max(lines, 1000); }

void applySettings(Configuration& config, const SettingsValues& v, bool storeIdentifier,
                   bool markIdentifierJob) {
    // The lock is held until return, so the module marks and the new header values reach the
    // worker together.
    const ModelLock lock = config.lock();
    if (markIdentifierJob)
        markForNewIdentifier(config.modules);
    storeValues(config.header, v, storeIdentifier);
}

void setInformationName(Configuration& config, int index, std::string_view name) {
    const ModelLock lock = config.lock();
    config.infoNames.setName(index, name);
}

void clearConfigurationNames(Configuration& config) {
    const ModelLock lock = config.lock();
    for (int i = 0; i < 5; ++i)
        config.infoNames.setName(i, "");
    config.header.setName("");
    config.header.setDescription("");
}

void setAutoDownload(Configuration& config, bool on) {
    const ModelLock lock = config.lock();
    config.header.b[TConfigHeader::kAutoDownload] = on ? 1 : 0;
}

void storeSelectedModule(Configuration& config, int address) {
    const ModelLock lock = config.lock();
    config.header.setSelectedModule(address);
}

} // namespace vorta
