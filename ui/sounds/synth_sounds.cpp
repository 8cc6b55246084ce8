// synth_sounds OUTDIR: writes the program's built-in sounds as 16-bit PCM mono WAV files, run at build time
// (the program embeds them as Qt resources): "AL_1.wav", the alarm (two tones, 880 and 660 Hz, 0.2 s each),
// and "SYG_GONG.wav", a gong (inharmonic partials dying away in 2 s). Both loop without a click: every
// segment holds whole periods of its tones, so the sound starts and ends at zero.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "core/events/alarm_sound.hpp"

namespace {

constexpr int kRate = 22050;

std::int16_t sample(double v) {
    v = std::max(-1.0, std::min(1.0, v));
    return static_cast<std::int16_t>(std::lround(v * 32767.0));
}

// 0.2 s segments: 880 Hz gives 176 whole periods, 660 Hz 132, their third harmonics three times as many.
std::vector<std::int16_t> alarm() {
    std::vector<std::int16_t> s;
    const int segment = kRate / 5;
    for (const double f : {880.0, 660.0, 880.0, 660.0})
        for (int i = 0; i < segment; ++i) {
            const double x = 2.0 * std::numbers::pi * f * i / kRate;
            s.push_back(sample(0.55 * std::sin(x) + 0.18 * std::sin(3.0 * x)));
        }
    return s;
}

std::vector<std::int16_t> gong() {
    std::vector<std::int16_t> s;
    const int n = 2 * kRate;
    const double partials[][3] = {
        {196.0, 0.55, 2.2}, {294.5, 0.25, 3.0}, {411.0, 0.18, 4.1}, {587.5, 0.10, 5.5}};
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (const auto& p : partials)
            v += p[1] * std::exp(-p[2] * t) * std::sin(2.0 * std::numbers::pi * p[0] * t);
        const double attack = std::min(1.0, t / 0.005);                                        // from silence
        const double release = std::min(1.0, static_cast<double>(n - 1 - i) / (kRate * 0.05)); // to silence
        s.push_back(sample(v * attack * release));
    }
    return s;
}

bool write(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    const std::vector<std::uint8_t> bytes = vorta::makeWave(samples, 1, kRate);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: synth_sounds OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!write(dir / "AL_1.wav", alarm()) || !write(dir / "SYG_GONG.wav", gong())) {
        std::fprintf(stderr, "synth_sounds: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
