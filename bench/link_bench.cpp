// Link figures: back-to-back rdBlock requests against the paced simulator as a fraction of wire time, and
// the receive parser's throughput.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/link/chn.hpp"
#include "core/link/frame.hpp"
#include "sim/lib/pty_sim.hpp"

using namespace vorta;

namespace {

// Each byte takes 10 bits on the wire (start, 8 data, stop), so 38,400 / 10 = 3,840 bytes a
// second.
constexpr double kWireBytesPerSecond = 3840.0; // 38,400 baud, 8N1
constexpr int kRequestBytes = 9;               // 00 FF FF a 04 23 lo hi sum
// One exchange is 9 + 136 = 145 bytes, the figure multiplied by the exchange count below.
constexpr int kAnswerBytes = 136;              // FF FF a 84 23 lo hi 128 bytes sum

void BM_RdBlockPacedWireFraction(benchmark::State& state) {
    sim::PtyOptions o;
    o.pace = true;
    sim::SimOnPty sim({"7"}, o);
    TChn chn;
    // Short-circuit: the port is set only for a running simulator and opened only once it is set.
    if (!sim.ok() || !chn.setPort(sim.devicePath()) || !chn.init()) {
        state.SkipWithError("simulator not reachable");
        return;
    }
    std::array<std::uint8_t, 128> block{};
    std::int64_t exchanges = 0, failures = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Pages cycle through 0..1023, and the last argument alternates 0 and 1 with the
        // exchange's parity.
        const int page = static_cast<int>(exchanges % 1024);
        // A failed exchange is counted and the loop goes on, so every exchange still adds to the
        // wire time.
        if (chn.rdBlock(7, page, static_cast<int>(exchanges & 1), block) != SND_OK)
            ++failures;
        ++exchanges;
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // With 80 exchanges: 80 x 145 = 11,600 bytes, and 11,600 / 3,840 ≈ 3.02 s of wire time;
    // wire_fraction divides that by the measured span, so 1 means the bus was busy the whole time.
    const double wire = static_cast<double>(exchanges * (kRequestBytes + kAnswerBytes)) / kWireBytesPerSecond;
    state.counters["wire_fraction"] = wire / elapsed;
    state.counters["failures"] = static_cast<double>(failures);
    chn.Close();
}
BENCHMARK(BM_RdBlockPacedWireFraction)->Iterations(80)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ReceiveParserThroughput(benchmark::State& state) {
    // A stream of block answers with a little noise between them, delivered in 64-byte pieces.
    std::vector<std::uint8_t> payload(130, 0x5A);
    payload[0] = 0x10;
    payload[1] = 0x01;
    std::vector<std::uint8_t> stream;
    // 64 repetitions of one noise byte followed by one frame.
    for (int i = 0; i < 64; ++i) {
        stream.push_back(0x11);
        const auto f = buildFrame(Marker::Module, 7, 0x23, payload);
        stream.insert(stream.end(), f.begin(), f.end());
    }
    FrameAccumulator acc;
    std::array<std::uint8_t, 258> frame{};
    std::int64_t frames = 0;
    for (auto _ : state) {
        // The last piece is shorter when the stream size is not a multiple of 64, and a frame may
        // straddle two pieces.
        for (std::size_t at = 0; at < stream.size(); at += 64) {
            const int n = static_cast<int>(std::min<std::size_t>(64, stream.size() - at));
            acc.append(stream.data() + at, n);
            Marker m{};
            bool ok = false;
            // Drains every frame the appended bytes complete; only frames reported ok are counted.
            while (acc.takeFrame(7, frame, m, ok) > 0)
                frames += ok ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(frames);
    // Each iteration parses the whole stream once, so the bytes are the iterations times its size.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReceiveParserThroughput);

} // namespace

BENCHMARK_MAIN();
