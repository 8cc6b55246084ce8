// Site maps: reading and writing a large map file, and one tick of a map window (every point evaluated and
// the sound decided). Targets: read plus write of 20 maps, 255 points and 100 web buttons under 10 ms;
// 255 points and the sound under 0.5 ms a tick.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "core/maps/maps_file.hpp"
#include "core/maps/map_state.hpp"

using namespace vorta;
using namespace vorta::maps;

namespace {

// The 255 points go to map p % 20, so maps 0..14 get 13 points and maps 15..19 get 12 (255 = 20 x
// 12 + 15).
TMaps largeSet() {
    TMaps maps;
    for (int m = 0; m < 20; ++m)
        maps.addMap("Mapa nr " + std::to_string(m + 1), "", "/plany/plan" + std::to_string(m) + ".png");
    for (int p = 0; p < 255; ++p) {
        TMapa& m = *maps.maps[static_cast<std::size_t>(p % 20)];
        // The last serial byte is p, 0..254, so every point has its own serial.
        const std::array<std::uint8_t, 4> serial{1, 2, 3, static_cast<std::uint8_t>(p)};
        auto point = std::make_unique<TAL_Pnt>();
        point->rec = doorPointAt(serial, m.number(), 20 + p, 40 + p);
        m.points.push_back(std::move(point));
    }
    // Buttons go to map b % 20, five per map, each with its own link.
    for (int b = 0; b < 100; ++b) {
        auto button = std::make_unique<TWeb_Button>();
        button->rec.setLeft(50 + b);
        button->rec.setTop(50);
        button->rec.setLink("http://kamera" + std::to_string(b) + ".local/view");
        maps.maps[static_cast<std::size_t>(b % 20)]->buttons.push_back(std::move(button));
    }
    return maps;
}

void BM_MapsWriteAndRead(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("vorta-maps-bench-" + std::to_string(getpid()));
    const auto path = dir / "maps.aps";
    TMaps maps = largeSet();
    // Each iteration writes the file and reads it back, so the figure covers both directions.
    for (auto _ : state) {
        if (!writeMaps(path, maps).ok)
            state.SkipWithError("write failed");
        TMaps back;
        if (readMaps(path, back).status != MapsRead::Loaded)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(back.maps.size());
    }
    // The pid-named folder is removed after the last iteration.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MapsWriteAndRead)->Unit(benchmark::kMillisecond);

// The same round trip in memory, without the file system.
void BM_MapsEncodeDecode(benchmark::State& state) {
    const TMaps maps = largeSet();
    for (auto _ : state) {
        const auto bytes = encodeMaps(maps);
        TMaps back;
        benchmark::DoNotOptimize(decodeMaps(bytes, back));
    }
}
BENCHMARK(BM_MapsEncodeDecode)->Unit(benchmark::kMillisecond);

void BM_MapTick255Points(benchmark::State& state) {
    TMaps maps = largeSet();
    std::vector<TKlocLive> lives(255);
    // Point i gets alarm entry i % 21 in state 1 or 2 by parity, and every third point is
    // unblocked: i = 0 sets entry 0 to 1 and unblocks, i = 22 sets entry 1 to 1 and stays blocked.
    for (std::size_t i = 0; i < lives.size(); ++i) {
        lives[i].alarmTable[i % 21].state = static_cast<std::uint8_t>(1 + i % 2);
        lives[i].doorUnblocked = static_cast<std::uint8_t>(i % 3 == 0);
    }
    std::vector<TAL_Pnt*> points;
    // Points are collected map by map, so lives[1] pairs with the point added as p = 20, not p =
    // 1.
    for (const auto& m : maps.maps)
        for (const auto& p : m->points)
            points.push_back(p.get());
    MapSound sound = MapSound::Off;
    for (auto _ : state) {
        bool alarm = false, gong = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            TAL_Pnt& p = *points[i];
            // The previous state is passed back in, so each tick evaluates from the last tick's
            // result.
            p.state = evaluatePoint(lives[i], p.rec, p.state, true);
            alarm = alarm || p.state.alarm;
            gong = gong || p.state.gong;
        }
        // The sound is carried across ticks the same way; alarm and gong are true if any point set
        // them in this tick.
        sound = decideSound(false, alarm, gong, sound).now;
        benchmark::DoNotOptimize(sound);
    }
}
BENCHMARK(BM_MapTick255Points)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
