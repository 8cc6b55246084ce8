/*
 * Reads and saves configuration files for the schedule commands, and checks number and time
 * arguments. Reading and saving both go through a TFileIO bound to the caller's Configuration. An
 * empty key falls back to kFixedKey. Each failure becomes a single line on err, prefixed with the
 * command name.
 */
#include "cli/commands/schedules_common.hpp"

#include <charconv>

#include "cli/commands/command.hpp"
#include "cli/commands/say.hpp"
#include "core/app/option_rules.hpp"
#include "core/config/block.hpp"
#include "core/config/file_io.hpp"

namespace vorta::cli {

bool readConfigFile(const std::string& command, const std::string& path, const std::string& key,
                    Configuration& config, std::ostream& err) {
    TFileIO io(config);
    // Any result other than kReadOk is a failure; the code and the reader's detail are turned into
    // one sentence naming the path.
    const int r = io.read(path, key.empty() ? std::string(kFixedKey) : key);
    if (r == kReadOk)
        return true;
    Say(err) << command << ": " << readFailureSentence(r, io.lastReadDetail(), path) << '\n';
    return false;
}

bool saveConfigFile(const std::string& command, const std::string& path, const std::string& key,
                    Configuration& config, FileLock& lock, std::ostream& err) {
    TFileIO io(config);
    // The write runs under the lock the caller already holds, so that lock must stay held until
    // write returns.
    io.heldLock = &lock;
    if (io.write(path, key.empty() ? std::string(kFixedKey) : key)) {
        // The backup warning is checked only after a write that succeeded; a failed write reports
        // its own problem instead.
        warnMissingBackup(command, path, io, err);
        return true;
    }
    Say(err) << command << ": "
             << saveFailureSentence(path, io.lastWriteProblem(), io.lockHolder(), io.checkWritable()) << '\n';
    return false;
}

void warnMissingBackup(const std::string& command, const std::string& path, const TFileIO& io,
                       std::ostream& err) {
    if (const std::string warning = backupWarning(path, io.lastBackup()); !warning.empty())
        Say(err) << command << ": " << warning << '\n';
}

int parseMinutes(const std::string& text) { return timeOfDayParsed(text); }

bool parseNumber(const std::string& text, int lo, int hi, int& out) {
    int v = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, v);
    // from_chars accepts no leading spaces or '+', and p != end rejects trailing text. For example
    // "12a" and "" fail, as does "70" when hi is 60. On failure out is left unchanged.
    if (ec != std::errc() || p != end || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

} // namespace vorta::cli
