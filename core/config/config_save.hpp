#pragma once
// Saving the open configuration from any thread: the windows' save and the worker's save at the end of a
// job go through here. One save runs at a time (the configuration's save lock, held to the end of the
// file write); the file image is built under the model lock, so nothing changes while it is serialised and
// every block's check matches its bytes; the file itself is written after the model lock is released, so
// neither the worker nor a window waits for the disk, only for the build.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/model/configuration.hpp"
#include "core/config/file_io.hpp"

namespace vorta {

/// Creates the output file of a save (tests inject failing or slow ones); empty: a real file.
using OutputOpener = std::function<std::unique_ptr<OutputFile>(const std::filesystem::path&)>;

/// What a save that failed found (the holder when another writer holds the file), and the backup of the
/// replaced file (also after a save that succeeded).
struct SaveProblem {
    WriteProblem problem = WriteProblem::None;
    LockHolder holder;
    std::optional<BackupResult> backup;
};

/// True when the file was replaced by the configuration as it was when the save built it. heldLock: the
/// lock the caller holds for the file (the program holds the open configuration's), else the save takes
/// the file's lock for its write. A failed save fills problem when given; its backup is filled after
/// every save.
bool saveConfiguration(Configuration& config, const std::filesystem::path& path, std::string_view key,
                       const Clock& clock, const OutputOpener& openOutput = {}, FileLock* heldLock = nullptr,
                       SaveProblem* problem = nullptr);

} // namespace vorta
