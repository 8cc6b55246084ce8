#pragma once
// The small sound player of the alarm signalling and the site maps (TSynalizator) over a sound output
// (SoundOutput: Qt Multimedia in the program, a fake in tests), and the WAV files it plays: the built-in
// sounds "AL_1" (alarm) and "SYG_GONG" (gong), made by our synthesiser at build time, and the operator's
// file, checked here before it is handed to the output so that an unplayable file falls back like a missing
// one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vorta {

/// The built-in sounds.
inline constexpr const char* kAlarmSoundResource = "AL_1";
inline constexpr const char* kGongSoundResource = "SYG_GONG";

/// A PCM WAV file as read: its format and its 16-bit samples (8-bit samples are widened).
struct WaveInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples; ///< interleaved
    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};

/// Reads a RIFF/WAVE of uncompressed PCM (format 1, 8 or 16 bits, 1 or 2 channels, 8..96 kHz) with a data
/// chunk of at least one frame; anything else (another format, a cut file, no data) gives nothing.
std::optional<WaveInfo> parseWave(std::span<const std::uint8_t> bytes);
/// The same from a file; nothing when it cannot be read or is not such a WAV.
std::optional<WaveInfo> readWaveFile(const std::filesystem::path& path);
/// A 16-bit PCM WAV file of the samples (interleaved).
std::vector<std::uint8_t> makeWave(std::span<const std::int16_t> samples, int channels, int sampleRate);

/// Where a sound plays. Every call comes from the owner's thread.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    /// An output device is there.
    virtual bool deviceAvailable() const = 0;
    /// Starts a WAV file (checked by the caller), looping and asynchronously; false when it does not start.
    virtual bool playFile(const std::filesystem::path& path) = 0;
    /// Starts a built-in sound by name, looping and asynchronously; false when there is no such sound or it
    /// does not start.
    virtual bool playResource(const std::string& name) = 0;
    /// Stops whatever plays.
    virtual void stop() = 0;
};

/// An output without a device (a program built without Qt Multimedia).
class NoSoundOutput final : public SoundOutput {
public:
    bool deviceAvailable() const override { return false; }
    bool playFile(const std::filesystem::path&) override { return false; }
    bool playResource(const std::string&) override { return false; }
    void stop() override {}
};

/// The sound player. It remembers the pair (file, resource) it started last: asked for the same pair again
/// it does nothing, so a sound asked for at every update starts once. A start that failed is not current, so
/// the next request tries again.
class TSynalizator {
public:
    enum class Start {
        Current,  ///< the same pair plays already: nothing done
        File,     ///< the file plays
        Resource, ///< the built-in sound plays (no file given, the file is missing or cannot be played)
        NoDevice, ///< there is no output device: nothing plays
        Failed,   ///< neither the file nor the built-in sound started
    };

    explicit TSynalizator(SoundOutput& output) : m_output(output) {}
    ~TSynalizator() { stopSound(); }
    TSynalizator(const TSynalizator&) = delete;
    TSynalizator& operator=(const TSynalizator&) = delete;

    /// Plays the file when it exists and is a playable WAV, else the built-in sound of that name, looping.
    Start playSound(const std::string& file, const std::string& resource);
    /// Stops the sound started here, if any, and forgets the current pair.
    void stopSound();
    /// A sound started here plays.
    bool playing() const { return m_current.has_value(); }
    const std::string& currentFile() const;
    const std::string& currentResource() const;
    /// What the last start played (File or Resource) while a sound plays.
    Start lastStart() const { return m_lastStart; }

private:
    struct Pair {
        std::string file;
        std::string resource;
    };
    SoundOutput& m_output;
    std::optional<Pair> m_current;
    Start m_lastStart = Start::Failed;
};

} // namespace vorta
