/*
 * Reads and writes the map file. encodeMaps lays out the header, then each map followed by its
 * points, then every web button, and enciphers each record with one MapsCipher, so decodeMaps must
 * take records in exactly that order. decodeMaps checks the bytes left before each allocation and
 * builds into a local TMaps that replaces out only on success. readMaps and writeMaps add file
 * access, logging and damaged-file handling: a decode failure stores the path in damagedFile, and
 * the next writeMaps to that same file first copies it aside.
 */
#include "core/maps/maps_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "core/config/file_io.hpp"
#include "core/maps/maps_cipher.hpp"
#include "core/sys/log.hpp"
#include "core/sys/safe_file.hpp"
#include "core/text/ids_maps.hpp"

namespace fs = std::filesystem;

namespace vorta::maps {

namespace {

/// The bytes after a short string's length are not significant: they are kept as zero, so a record read
/// and written again gives the same bytes.
void zeroAfterLength(std::span<std::uint8_t> field) {
    // field[0] is the length, clamped to the field's capacity. With a length of 3 in a 65-byte
    // field, bytes 4..64 are zeroed; a length above 64 zeroes nothing.
    const std::size_t n = std::min<std::size_t>(field[0], field.size() - 1);
    std::fill(field.begin() + 1 + static_cast<std::ptrdiff_t>(n), field.end(), std::uint8_t{0});
}

// Any problem without its own text, such as a write failure, gets the generic write reason.
std::string problemText(ReplaceProblem p) {
    switch (p) {
    case ReplaceProblem::Create:
        return tr(txt::kMapsReasonCreate);
    case ReplaceProblem::Replace:
        return tr(txt::kMapsReasonReplace);
    case ReplaceProblem::NoFolder:
        return tr(txt::kMapsReasonFolder);
    default:
        return tr(txt::kMapsReasonWrite);
    }
}

bool readWhole(const fs::path& path, std::vector<std::uint8_t>& out, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // On an open failure, why carries the system error text for the user message.
        why = std::strerror(errno);
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 when the size cannot be found.
    if (size < 0) {
        why = tr(txt::kMapsReasonWrite);
        return false;
    }
    out.resize(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        // errno can be 0 after a stream read failure; EIO is used then so why is never empty.
        why = std::strerror(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

/// Keeps the damaged file beside it under a name of its own; the kept path, empty on failure.
fs::path keepDamaged(const fs::path& damaged, const LocalDateTime& now, std::string& why) {
    std::vector<std::uint8_t> bytes;
    if (!readWhole(damaged, bytes, why))
        return {};
    // The copy goes in the damaged file's own folder.
    const std::string name = damagedCopyName(now);
    fs::path kept = damaged.parent_path() / name;
    // Two damaged files in one second do not overwrite each other.
    for (int i = 2; fs::exists(kept) && i < 100; ++i)
        kept = damaged.parent_path() / (name.substr(0, name.size() - 4) + "-" + std::to_string(i) + ".aps");
    // Only a copy is written; the damaged file stays until the caller's write replaces it.
    const ReplaceProblem p = replaceFileContents(
        kept, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (p != ReplaceProblem::None) {
        why = problemText(p);
        return {};
    }
    return kept;
}

} // namespace

// Used where only the event database path is known.
fs::path mapsPathBeside(const fs::path& eventDatabase) { return eventDatabase.parent_path() / "maps.aps"; }

fs::path mapsPathOfConfiguration(const fs::path& configPath) {
    return TFileIO::eventFolder(configPath) / "maps.aps";
}

std::string damagedCopyName(const LocalDateTime& now) {
    char buf[64];
    // Every field is zero-padded to a fixed width, so names sort by time.
    std::snprintf(buf, sizeof buf, "maps-damaged-%04d%02d%02d-%02d%02d%02d.aps", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return buf;
}

std::vector<std::uint8_t> encodeMaps(const TMaps& maps) {
    // The exact size is summed first so out is allocated once.
    std::size_t size = kHeaderSize;
    for (const auto& m : maps.maps)
        size += kMapSize + m->points.size() * kPointSize + m->buttons.size() * kButtonSize;
    std::vector<std::uint8_t> out;
    out.reserve(size);
    MapsCipher cipher(kPassPhrase);
    // rec is taken by value, so enciphering in place never changes the set's own records. The
    // order of the put calls is the chain order.
    auto put = [&](auto rec) { // a copy: enciphered in place
        cipher.encipher(rec.b);
        out.insert(out.end(), rec.b.begin(), rec.b.end());
    };
    // Counts in the stored header are not trusted; they are recomputed from the set below.
    HeaderRecord h = maps.header;
    h.setMapCount(static_cast<std::int32_t>(maps.maps.size()));
    std::fill_n(h.b.begin() + 4, 4, std::uint8_t{0});
    h.setVersion(kVersion);
    // The check value is set after the version and before the button count; decodeMaps tests it
    // right after deciphering the header.
    h.setCheckValue();
    // mapsFromJson caps the total number of buttons at 65535, so the count fits this 16-bit field.
    h.setButtonCount(static_cast<std::uint16_t>(maps.buttonCount()));
    std::fill(h.b.begin() + HeaderRecord::kOffTail, h.b.end(), std::uint8_t{0});
    put(h);
    for (const auto& m : maps.maps) {
        MapRecord r = m->rec;
        // The point count comes from the vector, so the stored count always matches the point
        // records that follow.
        r.setPointCount(static_cast<std::uint16_t>(m->points.size()));
        put(r);
        for (const auto& p : m->points)
            put(p->rec);
    }
    // Buttons follow all maps. Each is stamped with its map's current number so the reader can
    // attach it again.
    for (const auto& m : maps.maps)
        for (const auto& b : m->buttons) {
            ButtonRecord r = b->rec;
            r.setMapNumber(m->number());
            put(r);
        }
    return out;
}

DecodeProblem decodeMaps(std::span<const std::uint8_t> bytes, TMaps& out) {
    MapsCipher cipher(kPassPhrase);
    std::size_t at = 0;
    // take does no bounds check; every call below is preceded by a check of left().
    auto take = [&](auto& rec) {
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), rec.b.size(), rec.b.begin());
        at += rec.b.size();
        cipher.decipher(rec.b);
    };
    auto left = [&] { return bytes.size() - at; };

    TMaps maps;
    if (left() < kHeaderSize)
        return DecodeProblem::Cut;
    take(maps.header);
    // A mismatch stops the read before any count is trusted.
    if (!maps.header.checkValueMatches())
        return DecodeProblem::CheckValue;
    const std::int32_t mapCount = maps.header.mapCount();
    // The product is computed in 64 bits, so a huge count cannot wrap. With 1,000,000 maps and 10
    // KB left, the result is BadCount before reserve runs.
    if (mapCount < 0 || static_cast<std::uint64_t>(mapCount) * kMapSize > left())
        return DecodeProblem::BadCount;
    maps.maps.reserve(static_cast<std::size_t>(mapCount));
    for (std::int32_t i = 0; i < mapCount; ++i) {
        if (left() < kMapSize)
            return DecodeProblem::Cut;
        auto m = std::make_unique<TMapa>();
        take(m->rec);
        zeroAfterLength(std::span(m->rec.b).subspan(MapRecord::kOffName, kNameChars + 1));
        zeroAfterLength(std::span(m->rec.b).subspan(MapRecord::kOffText, kTextChars + 1));
        zeroAfterLength(std::span(m->rec.b).subspan(MapRecord::kOffPicture, kPictureChars + 1));
        // Points are checked against the bytes left before reserve, for the same reason as the map
        // count.
        const std::size_t points = m->rec.pointCount();
        if (points * kPointSize > left())
            return DecodeProblem::BadCount;
        m->points.reserve(points);
        for (std::size_t p = 0; p < points; ++p) {
            auto point = std::make_unique<TAL_Pnt>();
            take(point->rec);
            m->points.push_back(std::move(point));
        }
        maps.maps.push_back(std::move(m));
    }
    const std::size_t buttons = maps.header.buttonCount();
    if (buttons * kButtonSize > left())
        return DecodeProblem::BadCount;
    // The records must fill the file exactly; one leftover byte makes it ExtraBytes.
    if (buttons * kButtonSize < left())
        return DecodeProblem::ExtraBytes;
    for (std::size_t i = 0; i < buttons; ++i) {
        auto b = std::make_unique<TWeb_Button>();
        take(b->rec);
        // mapByNumber returns the last map with that number, so with duplicate numbers the button
        // goes to the later map.
        if (TMapa* m = maps.mapByNumber(b->rec.mapNumber()))
            m->buttons.push_back(std::move(b));
        else
            logWrite("Maps: web button of map " + std::to_string(b->rec.mapNumber()) +
                     " dropped (no such map)");
    }
    // The local set starts with an empty damagedFile, so out's value is carried over.
    maps.damagedFile = out.damagedFile;
    out = std::move(maps);
    return DecodeProblem::None;
}

MapsReadResult readMaps(const fs::path& path, TMaps& maps) {
    // Cleared first, so every return except Loaded leaves an empty set.
    maps.clearMaps();
    logWrite("rd Maps=" + path.string());
    MapsReadResult r;
    std::error_code ec;
    // An error while checking existence is also reported as Missing, and then damagedFile is not
    // set.
    if (!fs::exists(path, ec)) {
        r.status = MapsRead::Missing;
        return r;
    }
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!readWhole(path, bytes, why)) {
        r.status = MapsRead::Unreadable;
        r.message = trf(txt::kMapsUnreadable, {path.string(), why});
        logWrite("Maps: cannot read " + path.string());
        return r;
    }
    r.problem = decodeMaps(bytes, maps);
    if (r.problem != DecodeProblem::None) {
        maps.clearMaps();
        // Remembered so the next writeMaps to this path keeps a copy before overwriting.
        maps.damagedFile = path;
        r.status = MapsRead::Damaged;
        r.message = trf(txt::kMapsDamaged, {path.string()});
        logWrite("Maps: damaged file " + path.string() + " not loaded");
        return r;
    }
    r.status = MapsRead::Loaded;
    return r;
}

MapsWriteResult writeMaps(const fs::path& path, TMaps& maps, const LocalDateTime& now) {
    logWrite("wr Maps=" + path.string());
    MapsWriteResult r;
    std::error_code ec;
    // Errors are ignored here; a folder that is still missing shows up as a replaceFileContents
    // problem.
    fs::create_directories(path.parent_path(), ec);
    // The copy is made only when writing over the very file that failed; writing elsewhere leaves
    // damagedFile set.
    if (!maps.damagedFile.empty() && sameFile(maps.damagedFile, path)) {
        std::string why;
        r.keptAs = keepDamaged(path, now, why);
        // Nothing is written, so the damaged file is never replaced without a copy.
        if (r.keptAs.empty()) {
            r.message = trf(txt::kMapsKeepFailed, {path.string(), damagedCopyName(now), why});
            logWrite("Maps: damaged file not kept, nothing written");
            return r;
        }
        logWrite("Maps: damaged file kept as " + r.keptAs.string());
    }
    // Kept, or no longer there: nothing of it is left to keep.
    if (!r.keptAs.empty() || (!maps.damagedFile.empty() && !fs::exists(maps.damagedFile, ec)))
        maps.damagedFile.clear();
    const std::vector<std::uint8_t> bytes = encodeMaps(maps);
    // When this fails after a copy was kept, damagedFile is already cleared and the copy remains.
    const ReplaceProblem p = replaceFileContents(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (p != ReplaceProblem::None) {
        r.message = trf(txt::kMapsWriteFailed, {path.string(), problemText(p)});
        logWrite("Maps: write failed, old file kept");
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace vorta::maps
