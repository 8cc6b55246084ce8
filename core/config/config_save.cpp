/*
 * Saves the configuration to a file by building its image under the model lock and writing it only
 * after that lock is released, all within the save mutex so that only one save runs at a time.
 */
#include "core/config/config_save.hpp"

#include <cstdint>
#include <mutex>
#include <vector>

#include "core/sys/log.hpp"

namespace vorta {

bool saveConfiguration(Configuration& config, const std::filesystem::path& path, std::string_view key,
                       const Clock& clock, const OutputOpener& openOutput, FileLock* heldLock,
                       SaveProblem* problem) {
    const std::lock_guard oneSave(config.saveMutex());
    TFileIO io(config, clock);
    io.openOutput = openOutput;
    io.heldLock = heldLock;
    auto failed = [&] {
        if (problem != nullptr)
            *problem = {io.lastWriteProblem(), io.lockHolder(), io.lastBackup()};
        return false;
    };
    std::vector<std::uint8_t> bytes;
    bool wasModified = false;
    {
        const auto lock = config.lock();
        if (!io.build(key, bytes))
            return failed(); // build() logged why
        // The flag is cleared when the image is built, not after the write, so a change that marks
        // the store modified during the write keeps its mark; a failed write restores the flag
        // only if it was set before.
        wasModified = config.store.modified();
        config.store.setModified(false);
    }
    const bool written = io.writeBytes(path, bytes);
    if (problem != nullptr)
        problem->backup = io.lastBackup();
    if (written)
        return true;
    failed();
    if (wasModified) {
        const auto lock = config.lock();
        config.store.setModified(true);
    }
    return false;
}

} // namespace vorta
