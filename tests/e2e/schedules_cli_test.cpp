// Schedules against the simulator on a real pseudo-terminal: "vorta write --kind schedules" puts 70 daily
// frames, 40 exceptions and 70 exceptional frames into the module's memory; "vorta read --kind schedules"
// then lists no difference; one frame changed at the module gives exactly one readable row, which the read
// takes into the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/config/block.hpp"
#include "core/model/configuration.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/controller/transfer/exception_areas.hpp"
#include "core/sys/hex.hpp"
#include "core/sys/json.hpp"
#include "sim/lib/control.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/core/schedules/big_schedules.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using namespace vorta;

// Each test starts from a configuration file for module 11, filled with the large schedule set and
// written with kFixedKey.
class SchedulesCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.ok()) << sim.error();
        std::filesystem::create_directories(dir);
        Configuration cfg;
        cfg.makeNew("site", "test", "COM1", identifierBytes("ABCD000001"), {11});
        // Fills the configuration with the daily frames, exceptions and exceptional frames that
        // the test then looks for in the module.
        ASSERT_TRUE(test::fillBigSchedules(cfg));
        TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, kFixedKey));
        setenv("VORTA_SETTINGS", (dir / "settings").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    test::RunResult vorta(const std::string& command, std::vector<std::string> more = {}) {
        std::vector<std::string> a = {command, "--port", sim.devicePath(), "--config", file.string()};
        a.insert(a.end(), more.begin(), more.end());
        return test::runVorta(a);
    }
    // Copies one 8-byte record under the bus lock, so the simulator cannot change it halfway
    // through the copy.
    std::array<std::uint8_t, 8> record(int page, int rec) {
        return sim.bus().locked([&] {
            std::array<std::uint8_t, 8> out{};
            const std::uint8_t* r = sim.bus().module(11)->record(page, rec);
            std::copy(r, r + 8, out.begin());
            return out;
        });
    }
    // Failures here are EXPECTs, so a bad run still returns a Json, which the caller's assertions
    // then reject.
    Json readJson(std::vector<std::string> more) {
        more.insert(more.begin(), {"--kind", "schedules", "--json"});
        const test::RunResult r = vorta("read", more);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        Json j;
        std::string err;
        EXPECT_TRUE(parseJson(r.out, j, err)) << err << r.out;
        return j;
    }

    sim::SimOnPty sim{{"11"}};
    // A separate injector, used only for the "poke" command below.
    sim::FaultInjector faults;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorta_sch_" + std::to_string(getpid()));
    std::filesystem::path file = dir / "site.kkd";
};

TEST_F(SchedulesCli, WrittenSchedulesAreInTheModuleReadBackEqualAndOneChangedFrameIsOneRow) {
    // The module must be registered in the file before the write can address it.
    ASSERT_EQ(vorta("register").exitCode, 0);
    const test::RunResult w = vorta("write", {"--kind", "schedules"});
    ASSERT_EQ(w.exitCode, 0) << w.out;

    Configuration cfg;
    TFileIO io(cfg);
    ASSERT_EQ(io.read(file, std::string(kFixedKey)), kReadOk);
    // Every time-frame record but record 32 of a page, as the program holds it.
    for (int c = 0; c < 132; ++c) {
        if (c % 33 == 32)
            continue;
        std::array<std::uint8_t, 8> pc{};
        std::copy_n(cfg.header.b.begin() + static_cast<std::ptrdiff_t>(TConfigHeader::kArea2 + c * 9), 8,
                    pc.begin());
        EXPECT_EQ(record(1 + c / 33, c % 33), pc) << "time-frame record " << c;
    }
    // The exceptions, the 33rd in record 32 of page 190 and the 34th after the empty record 33.
    std::vector<std::array<std::uint8_t, 96>> exc;
    for (const auto& e : cfg.exceptions)
        exc.push_back(e.b);
    // Exception records 0 to 40 run over pages 190 and 191; c = 33 is page 191, record 0.
    const CellImage a12 = buildExceptionArea(exc);
    for (int c = 0; c <= 40; ++c)
        EXPECT_EQ(record(190 + c / 33, c % 33), a12.record(c)) << "exception record " << c;
    // That record 0 of page 191 stays erased, all 0xFF.
    EXPECT_EQ(record(191, 0), (std::array<std::uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    std::vector<std::array<std::uint8_t, 4>> frames;
    for (const auto& f : cfg.excFrames)
        frames.push_back(f.b);
    // Exceptional-frame records 0 to 35 run over pages 188 and 189.
    const CellImage a11 = buildExceptionFrameArea(frames);
    for (int c = 0; c <= 35; ++c)
        EXPECT_EQ(record(188 + c / 33, c % 33), a11.record(c)) << "exceptional frame record " << c;
    // Pages 192 to 231 hold one page per exception; bytes 1 to 3 are compared, and exceptions are
    // numbered from 1.
    for (int i = 0; i < 40; ++i)
        for (int wk = 1; wk <= 3; ++wk)
            EXPECT_EQ(sim.bus().locked(
                          [&] { return sim.bus().module(11)->page(192 + i)[static_cast<std::size_t>(wk)]; }),
                      exceptionValue(cfg, wk, i + 1));

    // --compare-only lists differences without taking anything into the file.
    Json j = readJson({"--compare-only"});
    EXPECT_TRUE(j["differences"].empty()) << j.dump();

    // One frame changed at the module: its end one minute later.
    auto rec = record(1, 0);
    // Byte 0 of the record is the schedule number used in the row's caption; bytes 1 to 3 hold the
    // frame value.
    FrameValue f = readFrameValue(std::span<const std::uint8_t, 3>(&rec[1], 3));
    const int schedule = rec[0];
    const FrameValue before = f;
    f.end += 1;
    writeFrameValue(std::span<std::uint8_t, 3>(&rec[1], 3), f);
    // The spaces are removed so the hex forms one argument: poke writes module 11, page 1, record
    // 0.
    std::string hex = bytesToHexText(rec.data(), 8);
    std::erase(hex, ' ');
    EXPECT_EQ(sim::controlCommand(sim.bus(), faults, nullptr, "poke 11 1 0 " + hex), "ok");
    j = readJson({"--compare-only"});
    // Exactly one differing area, with exactly one row for the changed frame.
    ASSERT_EQ(j["differences"].size(), 1u) << j.dump();
    const Json& rows = j["differences"][0]["rows"];
    ASSERT_EQ(rows.size(), 1u) << j.dump();
    EXPECT_EQ(rows[0]["caption"], "Sch. dzienny " + std::to_string(schedule));
    EXPECT_NE(
        rows[0]["program"].get<std::string>().find(minuteText(before.start) + "-" + minuteText(before.end)),
        std::string::npos);
    EXPECT_NE(rows[0]["module"].get<std::string>().find(minuteText(f.start) + "-" + minuteText(f.end)),
              std::string::npos);

    // Without --compare-only the read takes the module's value into the file and reports it under
    // "taken".
    j = readJson({});
    ASSERT_EQ(j["taken"].size(), 1u) << j.dump();
    Configuration after;
    TFileIO io2(after);
    ASSERT_EQ(io2.read(file, std::string(kFixedKey)), kReadOk);
    bool found = false;
    // The changed value must now be one of that schedule's frames in the file read again.
    for (const FrameEntry& e : frameList(after, schedule))
        found = found || e.value == f;
    EXPECT_TRUE(found);
    // After the take, program and module agree again.
    j = readJson({"--compare-only"});
    EXPECT_TRUE(j["differences"].empty()) << j.dump();
}

} // namespace
