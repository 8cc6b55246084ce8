// The sound player and the WAV files it accepts.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core/events/alarm_sound.hpp"
#include "tests/core/events/fake_sound_output.hpp"
#include "tests/core/sys/temp_dir.hpp"

using namespace vorta;
using vorta::test::FakeSoundOutput;

namespace {

// A sine of amplitude 1000 stepping 0.3 radians per sample, so no two neighbouring samples are
// equal and a wrong copy shows.
std::vector<std::int16_t> tone(int frames) {
    std::vector<std::int16_t> s;
    for (int i = 0; i < frames; ++i)
        s.push_back(static_cast<std::int16_t>(std::lround(1000.0 * std::sin(i * 0.3))));
    return s;
}

// Returns the path it was given, so a test can write the file and use its name in one expression.
std::filesystem::path writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Little-endian, as WAV header fields are; used to patch single fields of a made file.
void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

} // namespace

TEST(Wave, MadeFilesReadBack) {
    const auto samples = tone(100);
    const auto bytes = makeWave(samples, 2, 22050);
    // 100 samples of 16 bits give 200 data bytes after the 44-byte header; with 2 channels they
    // make 50 frames.
    EXPECT_EQ(bytes.size(), 44u + 200u);
    const auto w = parseWave(bytes);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->channels, 2);
    EXPECT_EQ(w->sampleRate, 22050);
    EXPECT_EQ(w->bitsPerSample, 16);
    EXPECT_EQ(w->samples, samples);
    EXPECT_EQ(w->frames(), 50u);
}

TEST(Wave, FilesThatCannotPlayAreRefused) {
    const auto good = makeWave(tone(100), 1, 22050);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    // 30 bytes end before the format chunk is complete.
    cases.push_back({"cut in the header", {good.begin(), good.begin() + 30}});
    auto notRiff = good;
    notRiff[0] = 'X';
    cases.push_back({"not RIFF", notRiff});
    auto floatFormat = good;
    // Offset 20 is the format code, 22 the channel count and 34 the bits per sample.
    put16(floatFormat, 20, 3);
    cases.push_back({"IEEE float", floatFormat});
    auto sixChannels = good;
    put16(sixChannels, 22, 6);
    cases.push_back({"six channels", sixChannels});
    auto bits24 = good;
    put16(bits24, 34, 24);
    cases.push_back({"24 bits", bits24});
    // A correct header with zero data bytes is still refused.
    cases.push_back({"no data", makeWave({}, 1, 22050)});
    for (const Case& c : cases)
        EXPECT_FALSE(parseWave(c.bytes)) << c.what;
    EXPECT_TRUE(parseWave(good));
}

TEST(Wave, EightBitSamplesAreWidened) {
    auto bytes = makeWave(tone(4), 1, 8000);
    // Rewrite as 8-bit: 4 bytes of data, 128 is silence.
    put16(bytes, 34, 8);
    // Offset 32 is the block align: one byte per frame for mono 8-bit.
    put16(bytes, 32, 1);
    bytes[28] = 0x40;
    bytes[29] = 0x1F; // byte rate 8000
    // Offset 40 is the data size; the four bytes pushed below replace the eight of the 16-bit
    // samples.
    bytes[40] = 4;
    bytes.resize(44);
    for (const std::uint8_t v : {128, 255, 0, 128})
        bytes.push_back(v);
    // The RIFF size at offset 4 is the file length minus 8; it fits in the low byte, and the other
    // three stay zero from the made file.
    bytes[4] = static_cast<std::uint8_t>(bytes.size() - 8);
    const auto w = parseWave(bytes);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->bitsPerSample, 8);
    ASSERT_EQ(w->samples.size(), 4u);
    // Unsigned 8-bit samples are centred on 128, so 128 widens to 0 and the extremes 255 and 0
    // come near the ends of the 16-bit range.
    EXPECT_EQ(w->samples[0], 0);
    EXPECT_GT(w->samples[1], 32000);
    EXPECT_LT(w->samples[2], -32000);
}

// The fake output counts starts and stops and records what plays; the temporary folder holds the
// test's files.
struct SynthFixture : ::testing::Test {
    FakeSoundOutput out;
    TSynalizator synth{out};
    test::TempDir dir;
    std::string goodFile() {
        return writeFile(dir.path() / "ok.wav", makeWave(tone(100), 1, 22050)).string();
    }
};

TEST_F(SynthFixture, TheSamePairStartsOnceAndStopForgetsIt) {
    EXPECT_EQ(synth.playSound("", kAlarmSoundResource), TSynalizator::Start::Resource);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(synth.playSound("", kAlarmSoundResource), TSynalizator::Start::Current);
    EXPECT_EQ(out.starts, 1);
    EXPECT_EQ(out.playing, "resource:AL_1");
    EXPECT_TRUE(synth.playing());

    // Another pair replaces the sound: one stop, one start.
    EXPECT_EQ(synth.playSound("", kGongSoundResource), TSynalizator::Start::Resource);
    EXPECT_EQ(out.starts, 2);
    EXPECT_EQ(out.stops, 1);

    synth.stopSound();
    // stopSound with nothing playing does not reach the output, so the stop count stays at 2.
    synth.stopSound(); // nothing plays: no second stop
    EXPECT_EQ(out.stops, 2);
    EXPECT_FALSE(synth.playing());
    // After a stop the same pair is no longer current and starts again.
    EXPECT_EQ(synth.playSound("", kGongSoundResource), TSynalizator::Start::Resource);
    EXPECT_EQ(out.starts, 3);
}

TEST_F(SynthFixture, TheFilePlaysWhenItCanElseTheBuiltInSound) {
    const std::string good = goodFile();
    const std::string missing = (dir.path() / "missing.wav").string();
    const std::string text = writeFile(dir.path() / "text.wav", {'h', 'e', 'l', 'l', 'o'}).string();
    struct Case {
        std::string file;
        TSynalizator::Start start;
        std::string playing;
    };
    const Case cases[] = {
        {good, TSynalizator::Start::File, "file:" + good},
        {missing, TSynalizator::Start::Resource, "resource:AL_1"},
        {text, TSynalizator::Start::Resource,
         "resource:AL_1"}, // an unplayable WAV falls back like a missing one
        {dir.path().string(), TSynalizator::Start::Resource, "resource:AL_1"}, // a folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(synth.playSound(c.file, kAlarmSoundResource), c.start);
        EXPECT_EQ(out.playing, c.playing);
        EXPECT_EQ(synth.lastStart(), c.start);
        // currentFile reports the requested file even when the built-in sound played instead.
        EXPECT_EQ(synth.currentFile(), c.file);
        synth.stopSound();
    }
    // The output refuses the file: the built-in sound.
    out.filesPlay = false;
    // A file the parser accepts still falls back to the resource when the output will not play
    // files.
    EXPECT_EQ(synth.playSound(good, kAlarmSoundResource), TSynalizator::Start::Resource);
}

TEST_F(SynthFixture, AFailedStartIsNotCurrentSoTheNextRequestTriesAgain) {
    // With no resources the output cannot start the built-in sound, and the request reports
    // Failed.
    out.resources.clear();
    EXPECT_EQ(synth.playSound("", kAlarmSoundResource), TSynalizator::Start::Failed);
    EXPECT_FALSE(synth.playing());
    out.resources = {kAlarmSoundResource};
    EXPECT_EQ(synth.playSound("", kAlarmSoundResource), TSynalizator::Start::Resource);
    // The failed attempt did not count as a start.
    EXPECT_EQ(out.starts, 1);
}

TEST_F(SynthFixture, WithoutADeviceNothingStartsAndEachRequestSaysSo) {
    out.device = false;
    // Without a device the file is not tried either, and nothing is started.
    EXPECT_EQ(synth.playSound(goodFile(), kAlarmSoundResource), TSynalizator::Start::NoDevice);
    EXPECT_EQ(synth.playSound("", kAlarmSoundResource), TSynalizator::Start::NoDevice);
    EXPECT_FALSE(synth.playing());
    EXPECT_EQ(out.starts, 0);
    // A device plugged in later is used.
    out.device = true;
    EXPECT_EQ(synth.playSound("", kAlarmSoundResource), TSynalizator::Start::Resource);
}

TEST_F(SynthFixture, TheSoundStopsWithThePlayer) {
    {
        // Destroying the player stops its sound and leaves the output silent.
        TSynalizator other(out);
        other.playSound("", kAlarmSoundResource);
    }
    EXPECT_EQ(out.stops, 1);
    EXPECT_EQ(out.playing, "");
}
