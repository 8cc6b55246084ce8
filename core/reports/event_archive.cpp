/*
 * Builds an archive job from an open configuration and runs it. archiveJobOf copies what the run
 * needs, with the flags read by archiveSettingsOf. runArchive takes the lock file and reads the
 * stored "lastAutoInc" from the configuration's section. It streams event batches into one
 * EventExport, and only after every part is committed does it store the batches' bound as the new
 * "lastAutoInc". Every outcome except Busy ends in finishTimes, which stores now and the next
 * export time.
 */
#include "core/reports/event_archive.hpp"

#include <charconv>
#include <map>
#include <memory>

#include "core/app/settings_apply.hpp"
#include "core/events/event_batches.hpp"
#include "core/events/event_database.hpp"
#include "core/model/config_header.hpp"
#include "core/model/configuration.hpp"
#include "core/reports/report_names.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/my_thr.hpp"

namespace vorta {

namespace fs = std::filesystem;

namespace {

// Accepts an optional leading plus, then only a whole int64 with nothing after it; "", "+", "12x"
// and out-of-range text give nullopt. A minus sign passes here and is rejected by the caller.
std::optional<std::int64_t> number(std::string_view s) {
    std::int64_t v = 0;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    if (b != e && *b == '+')
        ++b;
    const auto r = std::from_chars(b, e, v);
    if (b == e || r.ec != std::errc() || r.ptr != e)
        return std::nullopt;
    return v;
}

} // namespace

ArchiveSettings archiveSettingsOf(const TConfigHeader& h) {
    ArchiveSettings s;
    const int flags = h.u16(TConfigHeader::kFlags);
    s.sylk = (flags & kFlagExportExcel) != 0;
    s.newOnly = (flags & kFlagExportNewOnly) != 0;
    // Lines per file stays 0, one file, unless bit 0 of the export flags is set.
    if ((h.u16(TConfigHeader::kExportFlags) & 1) != 0)
        s.linesPerFile = h.u32(TConfigHeader::kLinesPerFile);
    s.schedule.autoExport = h.b[TConfigHeader::kAutoArchive] != 0;
    s.schedule.period = h.b[TConfigHeader::kArchivePeriod];
    s.schedule.dailyTime = h.archiveTime();
    s.schedule.periodSetting = h.b[TConfigHeader::kPeriod];
    s.schedule.weekday = h.b[TConfigHeader::kArchiveWeekday];
    s.schedule.monthDay = h.b[TConfigHeader::kArchiveDay];
    return s;
}

ArchiveJob archiveJobOf(const Configuration& config, const fs::path& configPath, TFDataMod& db,
                        Settings& store, const Clock& clock) {
    ArchiveJob job;
    job.db = &db;
    job.databasePath = db.path();
    job.configName = config.header.name();
    job.baseName = configBaseName(configPath);
    job.folder = exportFolder(store, job.baseName, job.databasePath);
    job.settings = archiveSettingsOf(config.header);
    job.store = &store;
    job.clock = &clock;
    job.names = eventGridNamesOf(config);
    return job;
}

fs::path archiveLockPath(const fs::path& databasePath) { return databasePath.string() + ".arch"; }

std::string archiveSection(const std::string& configName) { return "Arch\\" + configName; }

ArchiveResult runArchive(const ArchiveJob& job) {
    ArchiveResult result;
    // Without any of the three pointers nothing can be read or stored, so the result keeps its
    // default Failed outcome and no time is written.
    if (job.db == nullptr || job.store == nullptr || job.clock == nullptr) {
        result.error = "no database";
        return result;
    }
    Settings& store = *job.store;
    const std::string section = archiveSection(job.configName);
    FileLock lock;
    // Busy returns before any setting is written, so a second archive of the same database leaves
    // progress and times untouched.
    switch (lock.take(archiveLockPath(job.databasePath), LockHolder::Use::Save)) {
    case FileLock::Result::Taken:
        break;
    case FileLock::Result::Held:
        result.outcome = ArchiveResult::Outcome::Busy;
        result.holder = lock.holder();
        logWrite("Export arch busy: pid " + std::to_string(result.holder.pid) + " " + result.holder.program);
        return result;
    case FileLock::Result::Failed:
        // A folder where no lock file can be made: the archive runs without one (as a configuration opens).
        logWrite("Export arch: no lock file beside " + job.databasePath.string());
        break;
    }
    logWrite("Export arch dir=" + job.folder.string());

    // now is read once, so lastDtArch and the next export time come from the same instant.
    const std::int64_t now = job.clock->localUnixNow();
    const std::string storedText = store.rdTxReg(section, "lastAutoInc", "");
    std::int64_t stored = 0;
    // A negative number is handled like text: stored stays 0, so with newOnly the whole table is
    // archived.
    if (!storedText.empty()) {
        if (const auto v = number(storedText); v && *v >= 0) {
            stored = *v;
        } else {
            logWrite("Export arch: lastAutoInc \"" + storedText + "\" is not a number, taken as 0");
        }
    }
    result.lastAutoInc = stored;

    // Called on the Failed, NothingNew and Written paths; the "arch"/"arch" value is written only
    // when automatic export is on.
    const auto finishTimes = [&] {
        result.lastDtArch = now;
        store.wrTxReg(section, "lastDtArch", std::to_string(now));
        if (job.settings.schedule.autoExport) {
            result.nextTime = nextExportTime(job.settings.schedule, now);
            if (result.nextTime) {
                store.wrTxReg("arch", "arch", std::to_string(*result.nextTime));
            } else {
                store.wrTxReg("arch", "arch", std::to_string(kNoExportTime));
                logWrite("Export arch: no next export time in the settings; automatic export waits for them");
            }
        }
    };

    SqlCondition condition;
    // The stored bound goes in as a bound parameter, not as text in the condition.
    if (job.settings.newOnly)
        condition.add("auto_inc>?", {stored});
    EventBatches batches(*job.db, condition, job.batchRows);
    const ExportFormat format = job.settings.sylk ? ExportFormat::Sylk : ExportFormat::Csv;
    std::optional<EventExport> out;
    bool ok = batches.start(false);
    if (!ok)
        result.error = "the events cannot be read";
    while (ok) {
        // keepGoing is optional; an empty function never stops the loop.
        if (job.keepGoing && !job.keepGoing()) {
            result.error = "stopped";
            ok = false;
            break;
        }
        const auto rows = batches.next();
        if (!rows) {
            result.error = "the events cannot be read";
            ok = false;
            break;
        }
        // An empty batch marks the end of the rows.
        if (rows->empty())
            break;
        // The file and its timestamped name are made only at the first non-empty batch, so a run
        // with no rows leaves out unset and ends as NothingNew.
        if (!out) {
            const fs::path path =
                stampedReportPath(job.folder, job.clock->localNow(), job.baseName, exportExtension(format));
            out.emplace(format, path, job.settings.linesPerFile, job.codePage);
        }
        // The break leaves only this for loop; ok being false then ends the while loop.
        for (const EventRow& r : *rows)
            if (!out->add(r, job.names)) {
                result.error = out->error();
                ok = false;
                break;
            }
    }
    if (ok && out && !out->finish()) {
        result.error = out->error();
        ok = false;
    }
    if (!ok) {
        out.reset(); // the temporary files go
        result.outcome = ArchiveResult::Outcome::Failed;
        logWrite("Export arch failed: " + result.error + "; lastAutoInc stays " + std::to_string(stored));
        finishTimes();
        return result;
    }
    if (!out) {
        result.outcome = ArchiveResult::Outcome::NothingNew;
        logWrite("Export arch: no new events");
        finishTimes();
        return result;
    }
    result.files = out->files();
    result.rows = out->rows();
    // lastAutoInc moves only after finish() renamed every part, and takes the batches' bound
    // rather than anything counted from the rows.
    result.lastAutoInc = batches.bound();
    store.wrTxReg(section, "lastAutoInc", std::to_string(batches.bound()));
    result.outcome = ArchiveResult::Outcome::Written;
    logWrite("Export arch: " + std::to_string(result.rows) + " events, lastAutoInc " +
             std::to_string(result.lastAutoInc));
    finishTimes();
    return result;
}

} // namespace vorta
