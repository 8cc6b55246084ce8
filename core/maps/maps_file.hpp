#pragma once
// The map file "maps.aps" of a configuration: its place (the folder of the configuration's event database),
// its bytes (every record enciphered in one chain, see maps_cipher.hpp) and reading and writing it.
//
// A file is taken whole or not at all: reading builds nothing unless the check value matches and the
// records fill the file exactly (each count is checked against the bytes left before anything is
// allocated). A file that fails is remembered in TMaps::damagedFile, and before the next write replaces it
// it is kept beside it as "maps-damaged-YYYYMMDD-hhmmss.aps". Writing goes through a temporary file that is
// synced and renamed over the old one, so a failure leaves the old file as it was.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/maps/maps.hpp"
#include "core/sys/local_time.hpp"

namespace vorta::maps {

/// The map file beside an event database: its folder + "maps.aps". Every place that knows the event
/// database (the open configuration, the command-line tool) goes through here.
std::filesystem::path mapsPathBeside(const std::filesystem::path& eventDatabase);
/// The map file of a configuration file (its event folder, see TFileIO::eventFolder).
std::filesystem::path mapsPathOfConfiguration(const std::filesystem::path& configPath);

/// The enciphered file of a map set (counts taken from the set).
std::vector<std::uint8_t> encodeMaps(const TMaps& maps);

enum class DecodeProblem {
    None,
    Cut,        ///< the file ends inside a record
    CheckValue, ///< another pass phrase, or not a map file at all
    BadCount,   ///< a count is negative or names more records than the bytes left hold
    ExtraBytes, ///< bytes after the last record
};
/// Deciphers a whole file into out (replaced only on success; its damagedFile is kept). Web buttons whose
/// map number matches no map are dropped and logged.
DecodeProblem decodeMaps(std::span<const std::uint8_t> bytes, TMaps& out);

enum class MapsRead { Missing, Loaded, Damaged, Unreadable };
struct MapsReadResult {
    MapsRead status = MapsRead::Missing;
    DecodeProblem problem = DecodeProblem::None;
    std::string message; ///< one sentence naming the file for Damaged and Unreadable
};
/// Empties maps and reads the file at path into it. A damaged file loads nothing and is remembered in
/// maps.damagedFile; an unreadable one (no permission, an I/O error) loads nothing and is not touched by a
/// later write either unless it was read.
MapsReadResult readMaps(const std::filesystem::path& path, TMaps& maps);

struct MapsWriteResult {
    bool ok = false;
    std::string message;          ///< one sentence naming the file when not ok
    std::filesystem::path keptAs; ///< where a damaged file was kept before this write
};
/// Writes the whole set over path (the folder made when missing). A damaged file read earlier from path is
/// kept first; when that fails nothing is written. now names the kept copy.
MapsWriteResult writeMaps(const std::filesystem::path& path, TMaps& maps,
                          const LocalDateTime& now = systemLocalNow());

/// "maps-damaged-YYYYMMDD-hhmmss.aps"
std::string damagedCopyName(const LocalDateTime& now);

} // namespace vorta::maps
