/*
 * Turns the outcome of reading, locking and saving a configuration file, opening the event
 * database and opening a port into one translated sentence each. Each sentence is filled in by
 * trf, or by trn with a count. Both siteOpenSentence and the Locked case of saveFailureSentence go
 * through lockSentence, so a held lock is worded the same whichever command met it.
 */
#include "core/site/site_texts.hpp"

#include <cstring>

#include "core/link/ports.hpp"
#include "core/site/site.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta {

// The three result codes with their own sentences are checked first. Any other code falls to the
// detail the read recorded, and a detail with no known problem gives the generic invalid-file
// sentence.
std::string readFailureSentence(int result, const ReadDetail& d, const std::string& path) {
    switch (result) {
    case kReadNoFile:
        return trf(txt::kToolReadNoFile, {path});
    case kReadWrongKey:
        return trf(txt::kToolReadWrongKey, {path});
    case kReadVersion:
        return trf(txt::kToolReadVersion, {path});
    default:
        break;
    }
    // The file size goes in as trn's count and again as an argument, beside the minimum size the
    // reader demands.
    if (d.problem == ReadDetail::Problem::TooShort)
        return trn(txt::kToolReadTooShort, static_cast<long long>(d.fileSize),
                   {path, static_cast<long long>(d.fileSize), static_cast<long long>(TFileIO::kMinFileSize)});
    if (d.problem == ReadDetail::Problem::Truncated)
        return trn(txt::kToolReadTruncated, static_cast<long long>(d.fileSize),
                   {path, static_cast<long long>(d.fileSize), static_cast<long long>(d.announcedSize)});
    return trf(txt::kToolReadInvalid, {path});
}

std::string lockSentence(const std::string& path, const LockHolder& h) {
    // A pid of zero or below names no holding program, so the sentence mentions none.
    if (h.pid <= 0)
        return trf(txt::kToolLockSaving, {path});
    return trf(h.use == LockHolder::Use::Open ? txt::kToolLockOpenIn : txt::kToolLockSavingBy,
               {path, h.program, static_cast<long long>(h.pid)});
}

std::string siteOpenSentence(const SiteOpened& opened, const std::string& path) {
    if (opened.failure == SiteOpened::Failure::LockHeld)
        return lockSentence(path, opened.holder);
    return readFailureSentence(opened.readResult, opened.detail, path);
}

std::string saveFailureSentence(const std::string& path, WriteProblem problem, const LockHolder& holder,
                                const std::string& limits) {
    switch (problem) {
    case WriteProblem::Locked:
        return lockSentence(path, holder);
    case WriteProblem::NotRegular:
        return trf(txt::kToolSaveNotRegular, {path});
    case WriteProblem::NoFolder:
        return trf(txt::kToolSaveNoFolder, {path});
    case WriteProblem::ReadOnly:
        return trf(txt::kToolSaveReadOnly, {path});
    case WriteProblem::Limits:
        return limits.empty() ? trf(txt::kToolSaveLimits, {path})
                              : trf(txt::kToolSaveLimitsWhy, {path, limits});
    case WriteProblem::Verify:
        return trf(txt::kToolSaveVerify, {path, path});
    default:
        return trf(txt::kToolSaveFailed, {path});
    }
}

// Leaves limits at its empty default, so a Limits problem gets the sentence without a reason.
std::string saveFailureSentence(const std::string& path, const SaveProblem& problem) {
    return saveFailureSentence(path, problem.problem, problem.holder);
}

std::string eventStoreSentence(const std::string& dbPath, const SqlError& e) {
    std::string reason = e.message;
    // An errno of 0 adds nothing; otherwise the system's text follows in parentheses.
    if (e.systemErrno != 0)
        reason += " (" + std::string(std::strerror(e.systemErrno)) + ")";
    return trf(txt::kToolEventStoreFailed, {dbPath, reason});
}

std::string backupWarning(const std::string& path, const std::optional<BackupResult>& backup) {
    // The result is empty both when no backup was due and when one was made.
    if (!backup || backup->made)
        return {};
    return trf(txt::kToolNoBackup, {path, backup->folder.string(), backup->reason});
}

std::string portOpenSentence(const std::string& port) { return portOpenError(port); }

} // namespace vorta
