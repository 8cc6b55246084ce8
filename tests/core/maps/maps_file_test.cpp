// The map file: the cipher against fixed vectors, round trips, and damaged files that load nothing and are
// kept before the next write.
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sys/resource.h>

#include "core/controller/module_set.hpp"
#include "core/maps/maps_cipher.hpp"
#include "core/maps/maps_file.hpp"
#include "core/sys/log.hpp"
#include "tests/core/sys/temp_dir.hpp"

using namespace vorta;
using namespace vorta::maps;

namespace {

// Copies the bytes one for one into a std::string, zero bytes included, so they can be compared
// with what test::writeFile wrote and test::readFile returns.
std::string textOf(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

// Builds lowercase hex with two digits per byte, so {0x0A, 0xFF} gives "0aff"; buf holds the two
// digits and snprintf's terminating zero.
std::string hex(std::span<const std::uint8_t> b) {
    std::string s;
    char buf[4];
    for (const auto v : b) {
        std::snprintf(buf, sizeof buf, "%02x", v);
        s += buf;
    }
    return s;
}

/// A set of a map without points followed by one with three, and two buttons on the second.
TMaps sampleSet(bool buttons) {
    // The points differ only where i is used: serial last byte 0, 1, 2, x at 100, 140, 180, y at
    // 50, 51, 52. Reversed is set only on point 1 and unblock only on point 2.
    TMaps maps;
    maps.header.setGongSound("/snd/gong.wav");
    maps.header.setAlarmSound("/snd/alarm ąę.wav");
    maps.addMap("Parter", "", "/plany/parter.png");
    TMapa* m = maps.addMap("Piętro", "drugi tekst", "/plany/pietro.svg");
    for (int i = 0; i < 3; ++i) {
        const std::array<std::uint8_t, 4> serial{0x0A, 0x0B, 0x0C, static_cast<std::uint8_t>(i)};
        auto p = std::make_unique<TAL_Pnt>();
        // The point gets the number addMap gave its own map, so every point names the map it sits
        // on.
        p->rec = doorPointAt(serial, m->number(), 100 + i * 40, 50 + i);
        p->rec.setOption(kOptReversed, i == 1);
        p->rec.setOption(kOptUnblock, i == 2);
        // Each point gets a distinct reserved value, so the round trip can show an unused field
        // survives: point 1 carries 0xBEF0.
        p->rec.setReserved16(static_cast<std::uint16_t>(0xBEEF + i));
        m->points.push_back(std::move(p));
    }
    // With no buttons the file ends after the last point record, which the round-trip test checks
    // by size.
    if (buttons)
        for (int i = 0; i < 2; ++i) {
            auto b = std::make_unique<TWeb_Button>();
            b->rec.setLeft(50 + 10 * i);
            b->rec.setTop(60);
            // The links differ, so after one button is sent to a missing map the test can tell
            // which one stayed.
            b->rec.setLink("kamera" + std::to_string(i) + ".local");
            m->buttons.push_back(std::move(b));
        }
    return maps;
}

/// Enciphers records in one chain under a pass phrase (to make files the writer never makes).
std::vector<std::uint8_t> encipherAll(std::string_view phrase,
                                      std::vector<std::vector<std::uint8_t>> records) {
    // One cipher object serves every record, so the chain runs on from record to record. The
    // records are taken by value, so enciphering in place leaves the caller's vectors as they
    // were.
    MapsCipher c(phrase);
    std::vector<std::uint8_t> out;
    for (auto& r : records) {
        c.encipher(r);
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

/// Deciphers a file written by encodeMaps record by record (sizes given).
std::vector<std::vector<std::uint8_t>> decipherAll(std::span<const std::uint8_t> file,
                                                   std::initializer_list<std::size_t> sizes) {
    // Uses one cipher for all records, so records must be listed in file order from the start.
    // Listing fewer sizes deciphers only the leading records. The sizes must not add up past
    // file.size(), because the iterators are built without a check.
    MapsCipher c(kPassPhrase);
    std::vector<std::vector<std::uint8_t>> out;
    std::size_t at = 0;
    for (const std::size_t n : sizes) {
        std::vector<std::uint8_t> r(file.begin() + static_cast<std::ptrdiff_t>(at),
                                    file.begin() + static_cast<std::ptrdiff_t>(at + n));
        c.decipher(r);
        out.push_back(r);
        at += n;
    }
    return out;
}

} // namespace

// The fixed vectors pin the key and starting chain made from the pass phrase, and the bytes of the
// smallest file the writer can make.
TEST(MapsCipher, KeyChainStartAndTheEmptySet) {
    const MapsCipher c(kPassPhrase);
    EXPECT_EQ(hex(c.key()), "288ed683c818a913");
    EXPECT_EQ(hex(c.chain()), "5f101e9f11f4b172");
    // An empty TMaps encodes to the header record alone: no map, point or button records follow.
    const auto file = encodeMaps(TMaps{});
    ASSERT_EQ(file.size(), kHeaderSize);
    // The first eight and last two bytes are checked, so both the start and the end of the
    // enciphered header are fixed.
    EXPECT_EQ(hex(std::span(file).first(8)), "e96132adb1e1ef7d");
    EXPECT_EQ(hex(std::span(file).last(2)), "fba2");
}

// Records a and b are equal, so only the running chain can make their enciphered forms differ.
TEST(MapsCipher, TheTailRuleAndOneChainAcrossRecords) {
    // Every record size leaves a tail; a reader that restarts the chain or keeps it over a tail fails from
    // the second record on.
    for (const std::size_t size : {kHeaderSize, kMapSize, kPointSize, kButtonSize}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> a(size), b(size);
        // The bytes i * 7, cut to one byte, vary along the record, so a slip at any offset changes
        // the result.
        for (std::size_t i = 0; i < size; ++i)
            a[i] = b[i] = static_cast<std::uint8_t>(i * 7);
        const auto file = encipherAll(kPassPhrase, {a, b});
        const auto back = decipherAll(file, {size, size});
        EXPECT_EQ(back[0], a);
        EXPECT_EQ(back[1], b);
        // The same record twice enciphers differently: the chain goes on.
        EXPECT_NE(std::vector(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size)),
                  std::vector(file.begin() + static_cast<std::ptrdiff_t>(size), file.end()));
    }
}

TEST(MapsFile, RoundTripKeepsEveryValueAndTheLayout) {
    const TMaps maps = sampleSet(false);
    const auto file = encodeMaps(maps);
    // No buttons: the file ends after the last point; the second map record follows the first directly.
    ASSERT_EQ(file.size(), kHeaderSize + 2 * kMapSize + 3 * kPointSize);
    // Only the header, both maps and the first point are deciphered. The chain runs through every
    // earlier record, so the second map record can only be read after the header and first map are
    // deciphered.
    const auto recs = decipherAll(file, {kHeaderSize, kMapSize, kMapSize, kPointSize});
    MapRecord second;
    // The deciphered bytes are copied into a MapRecord, so its accessors can read the name and
    // point count at their offsets.
    std::copy(recs[2].begin(), recs[2].end(), second.b.begin());
    EXPECT_EQ(second.name(), "Piętro");
    EXPECT_EQ(second.pointCount(), 3);

    TMaps back;
    ASSERT_EQ(decodeMaps(file, back), DecodeProblem::None);
    ASSERT_EQ(back.maps.size(), 2u);
    EXPECT_EQ(back.header.gongSound(), "/snd/gong.wav");
    EXPECT_EQ(back.header.alarmSound(), "/snd/alarm ąę.wav");
    EXPECT_EQ(back.maps[0]->points.size(), 0u);
    EXPECT_EQ(back.maps[1]->rec.text(), "drugi tekst");
    EXPECT_EQ(back.maps[1]->rec.picture(), "/plany/pietro.svg");
    // Whole point records are compared byte by byte, so option bits and the reserved field count
    // too, not just the coordinates.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(back.maps[1]->points[i]->rec.b, maps.maps[1]->points[i]->rec.b) << i;
    EXPECT_EQ(back.maps[1]->points[1]->rec.reserved16(), 0xBEF0);
    // Re-encoding the decoded set gives the same file, so decodeMaps drops nothing that encodeMaps
    // writes.
    EXPECT_EQ(encodeMaps(back), file);
}

TEST(MapsFile, AnotherVersionIsReadAndButtonsOfNoMapAreDroppedAndLogged) {
    TMaps maps = sampleSet(true);
    const auto good = encodeMaps(maps);
    // The eight records are the layout of sampleSet(true): header, two maps, three points, two
    // buttons.
    auto recs = decipherAll(good, {kHeaderSize, kMapSize, kMapSize, kPointSize, kPointSize, kPointSize,
                                   kButtonSize, kButtonSize});
    HeaderRecord h;
    std::copy(recs[0].begin(), recs[0].end(), h.b.begin());
    // The decoder accepts and keeps a header version set here, different from the writer's.
    h.setVersion(1.2);
    recs[0].assign(h.b.begin(), h.b.end());
    ButtonRecord b;
    std::copy(recs[7].begin(), recs[7].end(), b.b.begin());
    b.setMapNumber(77); // no such map
    recs[7].assign(b.b.begin(), b.b.end());
    MemoryLog log;
    // For the life of scope, log output goes to log, so the drop message can be looked for.
    ScopedLogSink scope(&log);
    TMaps back;
    // Re-enciphering the edited records in one chain makes a well-formed file. A dropped button is
    // logged but is not a DecodeProblem.
    ASSERT_EQ(decodeMaps(encipherAll(kPassPhrase, recs), back), DecodeProblem::None);
    EXPECT_EQ(back.header.version(), 1.2);
    // Only button 7 was moved, so button 6 stays on map 1.
    ASSERT_EQ(back.maps[1]->buttons.size(), 1u);
    EXPECT_EQ(back.maps[1]->buttons[0]->rec.link(), "kamera0.local");
    EXPECT_TRUE(log.contains("Maps: web button of map 77 dropped"));
}

TEST(MapsFile, APointOfAModuleNotInTheConfigurationIsKeptWithoutState) {
    ManualClock clock;
    TModuleSet set(clock);
    TKloc* known = set.createModule(3, "Wejście", "");
    const std::array<std::uint8_t, 4> serial{0x0A, 0x0B, 0x0C, 0x01};
    // The serial equals that of point 1 (last byte 1), so point 1 is the only point bindModules
    // can match to this module.
    known->record().setSerial(serial);
    set.createModule(4, "Bez numeru", ""); // no serial: never matches
    TMaps maps = sampleSet(false);
    maps.bindModules(set);
    // A point with no matching module stays on its map with a null module instead of being
    // removed.
    EXPECT_EQ(maps.maps[1]->points[0]->module, nullptr);
    EXPECT_EQ(maps.maps[1]->points[1]->module, known);
    EXPECT_EQ(maps.maps[1]->points[2]->module, nullptr);
    EXPECT_TRUE(maps.modulePlaced(*known));
    // Module 4 has no serial, so no point binds to it and it counts as placed on no map.
    EXPECT_FALSE(maps.modulePlaced(*set.moduleByAddress(4)));
    TMaps back;
    ASSERT_EQ(decodeMaps(encodeMaps(maps), back), DecodeProblem::None);
    // An unbound point's record bytes survive encode and decode unchanged.
    EXPECT_EQ(back.maps[1]->points[0]->rec.b, maps.maps[1]->points[0]->rec.b);
}

TEST(MapsFile, BrokenFilesLoadNothingStayAsTheyAreAndAreKeptAtTheNextWrite) {
    const auto good = encodeMaps(sampleSet(true));
    // Byte offsets of record boundaries in good, used to cut the file at and inside records.
    const std::size_t afterHeader = kHeaderSize, afterMap = kHeaderSize + kMapSize;
    // Deciphers the good file, lets the case change header fields, and re-enciphers all eight
    // records in one chain. Only the changed header fields differ from a file the writer could
    // make.
    auto withHeader = [&](auto change) {
        auto recs = decipherAll(good, {kHeaderSize, kMapSize, kMapSize, kPointSize, kPointSize, kPointSize,
                                       kButtonSize, kButtonSize});
        HeaderRecord h;
        std::copy(recs[0].begin(), recs[0].end(), h.b.begin());
        change(h);
        recs[0].assign(h.b.begin(), h.b.end());
        return encipherAll(kPassPhrase, recs);
    };
    // A prefix of the good file, n bytes long.
    auto cut = [&](std::size_t n) {
        return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    };
    // One zero byte after the last record is enough for ExtraBytes.
    auto other = good;
    other.push_back(0);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        DecodeProblem problem;
    };
    // Cut is given only when the header is incomplete. Once a whole header is there, any shortfall
    // is BadCount, even when the cut falls inside a map, point or button.
    const Case cases[] = {
        {"empty", {}, DecodeProblem::Cut},
        {"inside the header", cut(100), DecodeProblem::Cut},
        {"after the header", cut(afterHeader), DecodeProblem::BadCount},
        {"inside a map record", cut(afterHeader + 500), DecodeProblem::BadCount},
        {"after a map record", cut(afterMap), DecodeProblem::BadCount},
        {"inside a point", cut(afterMap + kMapSize + 100), DecodeProblem::BadCount},
        {"inside a button", cut(good.size() - 10), DecodeProblem::BadCount},
        {"extra bytes", other, DecodeProblem::ExtraBytes},
        {"map count beyond the file", withHeader([](HeaderRecord& h) { h.setMapCount(1000); }),
         DecodeProblem::BadCount},
        {"negative map count", withHeader([](HeaderRecord& h) { h.setMapCount(-1); }),
         DecodeProblem::BadCount},
        {"button count beyond the file", withHeader([](HeaderRecord& h) { h.setButtonCount(65535); }),
         DecodeProblem::BadCount},
        {"another pass phrase",
         [&] {
             // A fresh header enciphered under another phrase has the right size, so the only
             // problem left is CheckValue.
             HeaderRecord h = HeaderRecord::fresh();
             return encipherAll("Inne_haslo", {std::vector<std::uint8_t>(h.b.begin(), h.b.end())});
         }(),
         DecodeProblem::CheckValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so a file kept by one case cannot satisfy or disturb the
        // next.
        test::TempDir dir;
        const auto path = dir.path() / "maps.aps";
        test::writeFile(path, textOf(c.bytes));
        // A set is loaded before the read, so the test shows that a failed readMaps empties it,
        // not just that it adds nothing.
        TMaps maps = sampleSet(false); // what was loaded before goes
        const MapsReadResult r = readMaps(path, maps);
        EXPECT_EQ(r.status, MapsRead::Damaged);
        EXPECT_EQ(r.problem, c.problem);
        // The message names the file's path.
        EXPECT_NE(r.message.find(path.string()), std::string::npos);
        EXPECT_TRUE(maps.maps.empty());
        // Reading a damaged file leaves it byte for byte as it was.
        EXPECT_EQ(test::readFile(path), textOf(c.bytes));

        maps.addMap("Nowa", "", "");
        const LocalDateTime now{2026, 12, 14, 1, 2, 3};
        // The first write after a damaged read copies the damaged file aside before putting the
        // new one in its place.
        const MapsWriteResult w = writeMaps(path, maps, now);
        ASSERT_TRUE(w.ok) << w.message;
        // The kept name carries the time passed to writeMaps, down to the second.
        EXPECT_EQ(w.keptAs, dir.path() / "maps-damaged-20261214-010203.aps");
        EXPECT_EQ(test::readFile(w.keptAs), textOf(c.bytes));
        TMaps again;
        // The new file reads back Loaded, with the one map added after the failed read.
        ASSERT_EQ(readMaps(path, again).status, MapsRead::Loaded);
        EXPECT_EQ(again.maps.size(), 1u);
        // Kept once: the next write replaces the good file without another copy.
        EXPECT_TRUE(writeMaps(path, again, LocalDateTime{2026, 12, 14, 1, 2, 4}).ok);
        // A later second would give a new kept name, so no file by that name shows that no second
        // copy was made.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "maps-damaged-20261214-010204.aps"));
    }
}

// A missing file gives Missing with an empty message, unlike Damaged, which names the path.
TEST(MapsFile, AMissingFileLoadsNothingQuietlyAndWriteMakesTheFolder) {
    test::TempDir dir;
    // The folder does not exist yet, so writeMaps has to create it before writing.
    const auto path = dir.path() / "Biuro" / "maps.aps";
    TMaps maps;
    const MapsReadResult r = readMaps(path, maps);
    EXPECT_EQ(r.status, MapsRead::Missing);
    EXPECT_TRUE(r.message.empty());
    maps.addMap("A", "", "");
    EXPECT_TRUE(writeMaps(path, maps).ok);
    // One map with no points or buttons writes the header and one map record.
    EXPECT_EQ(test::readFile(path).size(), kHeaderSize + kMapSize);
}

TEST(MapsFile, AWriterThatFailsAfterSomeBytesLeavesTheOldFileAndSaysSo) {
    test::TempDir dir;
    const auto path = dir.path() / "maps.aps";
    TMaps small;
    small.addMap("A", "", "");
    ASSERT_TRUE(writeMaps(path, small).ok);
    const std::string old = test::readFile(path);
    TMaps big = sampleSet(true);
    // The file size limit makes the write fail after 6000 bytes (EFBIG instead of the signal).
    rlimit saved{};
    // The current limits are saved, so they can be restored exactly after the write.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The previous handler is kept, so it can be put back after the write.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Only the soft limit is lowered, so the later setrlimit can raise it back to the saved value.
    limit.rlim_cur = 6000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const MapsWriteResult w = writeMaps(path, big);
    // The limit and handler are restored before any assertion, so a failure cannot leave later
    // tests under the 6000-byte limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.message.find(path.string()), std::string::npos);
    EXPECT_NE(w.message.find("poprzedni plik pozostał bez zmian"), std::string::npos);
    // The failed write leaves the file from the earlier small write exactly as it was.
    EXPECT_EQ(test::readFile(path), old);
    // No temporary file is left behind.
    int files = 0;
    // Every folder entry is counted: anything beyond maps.aps would be a leftover file from the
    // failed write.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(MapNumbers, HighestPlusOneTheLowestFreeAtTheTopAndNeverTwice) {
    TMaps maps;
    // Explicit numbers may be given out of order. With 2 and 1 taken, the highest is 2.
    maps.addMap("b", "", "", 2);
    maps.addMap("a", "", "", 1);
    // Highest plus one: 2 + 1 = 3.
    EXPECT_EQ(maps.addMap("c", "", "")->number(), 3);
    maps.removeMap(maps.mapByNumber(3));
    maps.removeMap(maps.mapByNumber(1));
    // With 3 and 1 removed, only 2 is left, so highest plus one gives 3 again.
    EXPECT_EQ(maps.addMap("d", "", "")->number(), 3);
    maps.addMap("top", "", "", 65535);
    // With 65535 taken there is nothing above the highest, so the lowest free number is used: 1.
    EXPECT_EQ(maps.addMap("e", "", "")->number(), 1);
    // 1, 2, 3 are taken and 65535 is the top, so the lowest free number is 4.
    EXPECT_EQ(maps.addMap("f", "", "")->number(), 4);
    // No two maps in the set may share a number.
    std::set<int> seen;
    for (const auto& m : maps.maps)
        EXPECT_TRUE(seen.insert(m->number()).second) << m->number();
    EXPECT_EQ(maps.mapByNumber(65535)->name(), "top");
    EXPECT_EQ(maps.mapByNumber(9), nullptr);
}

TEST(MapNumbers, NamesAndPathsAreCutToTheirCapacity) {
    TMaps maps;
    // Over-long values are cut silently, not refused: 70, 300 and 300 characters become 64, 255
    // and 255.
    TMapa* m = maps.addMap(std::string(70, 'n'), std::string(300, 't'), std::string(300, 'p'));
    EXPECT_EQ(m->name().size(), 64u);
    EXPECT_EQ(m->rec.text().size(), 255u);
    EXPECT_EQ(m->rec.picture().size(), 255u);
}
