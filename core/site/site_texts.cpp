#include "core/site/site_texts.hpp"

#include "core/link/ports.hpp"
#include "core/site/site.hpp"

namespace vorta {

std::string readFailureSentence(int result, const ReadDetail& d, const std::string& path) {
    switch (result) {
    case kReadNoFile:
        return "cannot open the configuration file " + path + ".";
    case kReadWrongKey:
        return "the configuration file " + path + " cannot be read: wrong key or damaged file.";
    case kReadVersion:
        return "the configuration file " + path + " has a version this program does not support.";
    default:
        break;
    }
    if (d.problem == ReadDetail::Problem::TooShort)
        return "the file " + path + " has only " + std::to_string(d.fileSize) +
               " bytes, fewer than the smallest configuration (" + std::to_string(TFileIO::kMinFileSize) +
               "): it is cut short or not a configuration file.";
    if (d.problem == ReadDetail::Problem::Truncated)
        return "the configuration file " + path + " is cut short: it has " + std::to_string(d.fileSize) +
               " bytes, its header announces " + std::to_string(d.announcedSize) + ".";
    return "the file " + path + " is not a valid configuration file (damaged or of another kind).";
}

std::string lockSentence(const std::string& path, const LockHolder& h) {
    if (h.pid <= 0)
        return path + " is being saved by another program.";
    const std::string who = h.program + " (process " + std::to_string(h.pid) + ")";
    return h.use == LockHolder::Use::Open ? path + " is open in " + who + "."
                                          : path + " is being saved by " + who + ".";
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
        return "cannot write " + path + ": it is not a regular file.";
    case WriteProblem::NoFolder:
        return "cannot write " + path + ": its folder does not exist.";
    case WriteProblem::ReadOnly:
        return "cannot write " + path + ": the file is read-only, so it was left as it was.";
    case WriteProblem::Limits:
        return "cannot write " + path + ": the file format cannot hold this configuration" +
               (limits.empty() ? std::string(".") : " (" + limits + ").");
    case WriteProblem::Verify:
        return "cannot write " + path + ": the file written did not read back as the configuration, so " +
               path + " was left as it was.";
    default:
        return "cannot write " + path + "; it was left as it was.";
    }
}

std::string saveFailureSentence(const std::string& path, const SaveProblem& problem) {
    return saveFailureSentence(path, problem.problem, problem.holder);
}

std::string backupWarning(const std::string& path, const std::optional<BackupResult>& backup) {
    if (!backup || backup->made)
        return {};
    return "warning: no backup of " + path + " could be made in " + backup->folder.string() + " (" +
           backup->reason + ").";
}

std::string portOpenSentence(const std::string& port) {
    std::string s = "the serial port " + port + " cannot be opened";
    if (const std::string why = portProblemText(diagnosePort(port)); !why.empty())
        s += "\n" + why;
    return s;
}

} // namespace vorta
