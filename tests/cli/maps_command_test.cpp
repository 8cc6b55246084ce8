// vorta maps: list, export and import of a configuration's map file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/config/file_io.hpp"
#include "core/maps/maps_file.hpp"
#include "core/model/configuration.hpp"
#include "core/sys/file_lock.hpp"
#include "core/sys/json.hpp"
#include "tests/cli/cli_run.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {
using test::fileText;
using test::run;

// Each test gets its own temporary folder with a configuration of modules 1 and 3, where module 3
// carries serial 0A0B0C0D, plus an import file in.json with two maps; TearDown removes the whole
// folder.
class MapsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/vorta_cli_maps_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        cfg = (dir / "Biuro.kkd").string();
        // The configuration is created through the CLI itself, so the file read back below has
        // exactly the layout the command writes.
        ASSERT_EQ(run({"config", "new", cfg, "--name", "Biuro", "--id", "0a1b", "--modules", "1,3"}).code, 0);
        // Module 3 is registered: it has its identity serial.
        Configuration c;
        TFileIO io(c);
        // Reading and writing back with kFixedKey stores the serial in the file; the export below
        // shows the point with serial "0a0b0c0d" tied to module 3, and the point with "01020304"
        // tied to no module.
        ASSERT_EQ(io.read(cfg, std::string(kFixedKey)), kReadOk);
        const std::array<std::uint8_t, 4> serial{0x0A, 0x0B, 0x0C, 0x0D};
        c.moduleByAddress(3)->record().setSerial(serial);
        ASSERT_TRUE(io.write(cfg, std::string(kFixedKey)));
        // The second map has no number, and the export shows it with number 3; the first point's
        // "reserved" value of 7 must also survive the round trip.
        std::ofstream(dir / "in.json") << R"({"gongSound": "/snd/gong.wav", "maps": [
            {"name": "Parter", "number": 2, "picture": "/plany/parter.png", "points": [
              {"serial": "0a0b0c0d", "kind": 4, "icon": [100, 80], "end1": [85, 60], "end2": [85, 100],
               "userWindow": [160, 110], "size": [60, 80], "options": [1,1,0,1,0,1,1,1,1,1,0,0],
               "reserved": 7},
              {"serial": "01020304", "kind": 4, "icon": [200, 80], "end1": [185, 60], "end2": [185, 100],
               "userWindow": [260, 110], "size": [60, 80], "options": [1,1,1,1,0,1,1,1,1,0,0,0]}],
             "webButtons": [{"left": 50, "top": 50, "link": "kamera.local"}]},
            {"name": "Piętro", "points": []}]})";
    }
    void TearDown() override { fs::remove_all(dir); }
    // The maps file's place is derived from the configuration path; the first test expects
    // Biuro/maps.aps beside Biuro.kkd.
    fs::path mapsFile() const { return maps::mapsPathOfConfiguration(cfg); }

    fs::path dir;
    std::string cfg;
};

} // namespace

// Round trip: list, import, list, export, then import of the export after deleting the maps file
// must rebuild the first file byte for byte.
TEST_F(MapsCommand, ImportListExportAndAnImportOfTheExportWritesTheSameBytes) {
    // Before any import, list still exits 0 and only reports that there is no maps file.
    auto r = run({"maps", "list", "--config", cfg});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, mapsFile().string() + ": brak pliku map\n");

    r = run({"maps", "import", (dir / "in.json").string(), "--config", cfg});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(mapsFile(), dir / "Biuro" / "maps.aps");
    const std::string written = fileText(mapsFile());
    // The exact byte count ties the test to the binary layout, so a change in the size of any
    // written record fails here.
    EXPECT_EQ(written.size(), 4650u + 2 * 1607 + 2 * 322 + 788);

    r = run({"maps", "list", "--config", cfg});
    ASSERT_EQ(r.code, 0) << r.err;
    // The list uses Polish plural forms that depend on the count: 2 points, 1 button, 0 points, 0
    // buttons.
    EXPECT_EQ(r.out, "mapa 2 „Parter”: 2 punkty, 1 przycisk\nmapa 3 „Piętro”: 0 punktów, 0 przycisków\n");

    r = run({"maps", "export", "--config", cfg, "-o", (dir / "out.json").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const Json j = Json::parse(fileText(dir / "out.json"));
    EXPECT_EQ(j["maps"][0]["points"][0]["module"], 3);
    EXPECT_TRUE(j["maps"][0]["points"][1]["module"].is_null());
    EXPECT_EQ(j["maps"][0]["points"][0]["reserved"], 7);
    EXPECT_EQ(j["maps"][1]["number"], 3);

    // Removing the file first shows that the exported JSON alone carries everything needed to
    // rebuild it.
    fs::remove(mapsFile());
    r = run({"maps", "import", (dir / "out.json").string(), "--config", cfg});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(fileText(mapsFile()), written);
}

// A maps file of 5000 'x' bytes cannot be read as maps; list, export and import must each exit 1,
// print nothing on stdout, name the file as damaged and leave its bytes untouched.
TEST_F(MapsCommand, ADamagedFileIsNamedAndLeftAsItIs) {
    fs::create_directories(mapsFile().parent_path());
    std::ofstream(mapsFile()) << std::string(5000, 'x');
    const std::string before = fileText(mapsFile());
    for (const cli::Args& args :
         {cli::Args{"maps", "list", "--config", cfg}, cli::Args{"maps", "export", "--config", cfg},
          cli::Args{"maps", "import", (dir / "in.json").string(), "--config", cfg}}) {
        SCOPED_TRACE(args[1]);
        const auto r = run(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(mapsFile().string() + " jest uszkodzony"), std::string::npos) << r.err;
        // Exactly one newline on stderr means the damage report is the only message.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        EXPECT_EQ(fileText(mapsFile()), before);
    }
}

// While a lock is held with Use::Open, import exits 1 and names the holder. After release, the
// second attempt fails on a repeated map number instead. Neither attempt creates the maps file.
TEST_F(MapsCommand, ImportIsRefusedWhileTheConfigurationIsOpenAndForABadValue) {
    FileLock window; // as VortaLight holds the configuration it has open
    ASSERT_EQ(window.take(cfg, LockHolder::Use::Open, "VortaLight"), FileLock::Result::Taken);
    auto r = run({"maps", "import", (dir / "in.json").string(), "--config", cfg});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("VortaLight"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(mapsFile()));
    window.release();

    std::ofstream(dir / "bad.json") << R"({"maps": [{"name": "a", "number": 1, "points": []},
                                                    {"name": "b", "number": 1, "points": []}]})";
    r = run({"maps", "import", (dir / "bad.json").string(), "--config", cfg});
    EXPECT_EQ(r.code, 1);
    // The path maps[1].number points at the second entry, the one that repeats number 1.
    EXPECT_NE(r.err.find("maps[1].number: numer mapy 1 występuje dwa razy"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(mapsFile()));
}
