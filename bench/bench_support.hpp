#pragma once
// Pieces the serial benchmarks share: a trace observer that counts the bytes put on the wire, a log sink
// that keeps the log quiet while measuring, and the job host of a one-module configuration.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string_view>

#include "core/app/jobs/jobs.hpp"
#include "core/model/configuration.hpp"
#include "core/link/chn.hpp"
#include "core/sys/log.hpp"

namespace vorta::bench {

struct ByteCounter : LinkTraceObserver {
    std::atomic<std::int64_t> bytes{0};
    void traceLine(std::string_view line) override {
        // "TX: 00 FF FF 05 02 0E 13 ": three characters per byte after the prefix.
        if (line.size() > 4)
            bytes += static_cast<std::int64_t>((line.size() - 4 + 1) / 3);
    }
};

struct QuietLog : LogSink {
    void write(std::string_view) override {}
};

/// The job host of a benchmark: one module, the configuration's identifier and name, no pauses.
class BenchHost final : public JobHost {
public:
    explicit BenchHost(Configuration&) {}
    void pause(int) override {}
};

} // namespace vorta::bench
