/*
 * Reads and writes PCM WAV data and drives a looping sound player. parseWave walks the RIFF
 * chunks, validates the fmt chunk and widens the data chunk to 16-bit interleaved samples.
 * readWaveFile feeds it a file's bytes, and makeWave does the reverse, writing a 44-byte header
 * plus the samples. TSynalizator::playSound uses readWaveFile to vet the operator's file before
 * the output plays it, falls back to the named built-in sound, and records the started pair so
 * that a repeated request does nothing until stopSound clears it.
 */
#include "core/events/alarm_sound.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/sys/log.hpp"

namespace vorta {

namespace {

std::uint32_t u32le(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t u16le(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Compares four bytes at the offset with the tag's first four characters; every caller here has
// already checked that at + 4 fits in the buffer.
bool tagAt(std::span<const std::uint8_t> b, std::size_t at, const char (&tag)[5]) {
    for (std::size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<std::uint8_t>(tag[i]))
            return false;
    return true;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (std::size_t i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::optional<WaveInfo> parseWave(std::span<const std::uint8_t> b) {
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE"))
        return std::nullopt;
    WaveInfo w;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = u32le(b, at + 4);
        const std::size_t body = at + 8;
        // Written as a subtraction because body never exceeds the buffer size here (at + 8 <=
        // size), so it cannot wrap, while body + size could.
        if (size > b.size() - body)
            return std::nullopt; // a chunk cut short
        if (tagAt(b, at, "fmt ")) {
            if (size < 16)
                return std::nullopt;
            const std::uint16_t format = u16le(b, body);
            w.channels = u16le(b, body + 2);
            w.sampleRate = static_cast<int>(u32le(b, body + 4));
            const std::uint16_t blockAlign = u16le(b, body + 12);
            w.bitsPerSample = u16le(b, body + 14);
            // Block align must equal the frame size, e.g. 2 channels of 16 bits gives 4; any other
            // combination is refused.
            if (format != 1 || w.channels < 1 || w.channels > 2 || w.sampleRate < 8000 ||
                w.sampleRate > 96000 || (w.bitsPerSample != 8 && w.bitsPerSample != 16) ||
                blockAlign != w.channels * w.bitsPerSample / 8)
                return std::nullopt;
            haveFormat = true;
        } else if (tagAt(b, at, "data")) {
            // A data chunk met before any fmt chunk is refused, since its sample width is not yet
            // known.
            if (!haveFormat)
                return std::nullopt;
            const std::size_t bytesPerSample = static_cast<std::size_t>(w.bitsPerSample / 8);
            // An odd byte left over by 16-bit samples is dropped by the integer division.
            const std::size_t count = size / bytesPerSample;
            if (count < static_cast<std::size_t>(w.channels))
                return std::nullopt; // not one frame
            w.samples.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t p = body + i * bytesPerSample;
                // The 8-bit branch maps 128 to 0, 255 to 32512 and 0 to -32768.
                if (bytesPerSample == 2)
                    w.samples.push_back(static_cast<std::int16_t>(u16le(b, p)));
                else // 8-bit samples are unsigned around 128
                    w.samples.push_back(static_cast<std::int16_t>((static_cast<int>(b[p]) - 128) * 256));
            }
            // Trims a partial last frame: 5 samples of a stereo file become 4.
            w.samples.resize(w.samples.size() - w.samples.size() % static_cast<std::size_t>(w.channels));
            return w;
        }
        // A chunk of size 7 is followed by one pad byte, so the next chunk starts at body + 8.
        at = body + size + (size & 1); // chunks are padded to an even size
    }
    return std::nullopt;
}

std::optional<WaveInfo> readWaveFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A WAV an alarm plays in a loop is small; a huge file is not read into memory for the check.
    if (ec || !std::filesystem::is_regular_file(path, ec) || size > 64u * 1024u * 1024u)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parseWave(bytes);
}

std::vector<std::uint8_t> makeWave(std::span<const std::int16_t> samples, int channels, int sampleRate) {
    std::vector<std::uint8_t> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Byte rate and block align assume 16 bits: mono at 8000 Hz gives 16000 bytes per second and 2
    // bytes per frame.
    put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (const std::int16_t s : samples)
        put16(out, static_cast<std::uint16_t>(s));
    return out;
}

TSynalizator::Start TSynalizator::playSound(const std::string& file, const std::string& resource) {
    // The same pair returns Current without touching the output, so repeated calls do not restart
    // the loop.
    if (m_current && m_current->file == file && m_current->resource == resource)
        return Start::Current;
    // The previous sound is stopped before any check, so a NoDevice or Failed result also leaves
    // nothing playing and no current pair.
    stopSound();
    if (!m_output.deviceAvailable())
        return Start::NoDevice;
    Start started = Start::Failed;
    std::error_code ec;
    if (!file.empty() && std::filesystem::exists(file, ec)) {
        // The file is parsed first so that a file the output might reject is logged and handled
        // like a missing one, falling back to the resource.
        if (readWaveFile(file) && m_output.playFile(file))
            started = Start::File;
        else
            logWrite("TSynalizator: " + file + " cannot be played");
    }
    if (started == Start::Failed && !resource.empty() && m_output.playResource(resource))
        started = Start::Resource;
    if (started == Start::Failed) {
        logWrite("TSynalizator: no sound started");
        return started;
    }
    m_current = Pair{file, resource};
    m_lastStart = started;
    return started;
}

void TSynalizator::stopSound() {
    if (!m_current)
        return;
    m_output.stop();
    m_current.reset();
}

const std::string& TSynalizator::currentFile() const {
    // A static empty string gives the returned reference a lifetime beyond the call when nothing
    // plays.
    static const std::string kNone;
    return m_current ? m_current->file : kNone;
}

const std::string& TSynalizator::currentResource() const {
    static const std::string kNone;
    return m_current ? m_current->resource : kNone;
}

} // namespace vorta
