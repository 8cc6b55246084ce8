#pragma once
// A controller's event memory for the download tests: records written as a module writes them, answers
// from memory, and switches for requests that are not answered.
#include <array>
#include <cstdint>
#include <vector>

#include "core/events/event_index.hpp"
#include "core/events/event_link.hpp"
#include "core/sys/local_time.hpp"

namespace vorta::test {

using Record = std::array<std::uint8_t, 8>;

/// A record of a kind at a local time (year code = year mod 4), with user and detail byte.
inline Record eventAt(int kind, std::int64_t when, int user = 0, int detail = 0) {
    const LocalDateTime dt = fromLocalUnix(when);
    const int minute = dt.hour * 60 + dt.minute;
    return {static_cast<std::uint8_t>(kind),
            static_cast<std::uint8_t>((dt.year % 4) << 4 | dt.month),
            static_cast<std::uint8_t>(dt.day << 3 | minute >> 8),
            static_cast<std::uint8_t>(minute & 0xFF),
            static_cast<std::uint8_t>(dt.second),
            static_cast<std::uint8_t>(user >> 8),
            static_cast<std::uint8_t>(user & 0xFF),
            static_cast<std::uint8_t>(detail)};
}

class MemoryEventLink final : public EventLink {
public:
    MemoryEventLink() { erase(); }

    /// Writes a record at the write position; the counter grows modulo 24,576.
    void add(const Record& r) {
        m_memory[static_cast<std::size_t>(countToIndex(count))] = r;
        count = (count + 1) % kEventCounterModulus;
    }
    void erase() {
        for (auto& r : m_memory)
            r.fill(0xFF);
        count = 0;
    }
    Record& at(int index) { return m_memory[static_cast<std::size_t>(index)]; }

    int rdCell(int, int page, int slot, Record& out) override {
        ++cellReads;
        if (!answers || failCells > 0) {
            failCells = failCells > 0 ? failCells - 1 : 0;
            out.fill(0xFF);
            return 2;
        }
        out = at((page - kEventFirstPage) * kEventSlotsPerPage + slot);
        return 0;
    }
    int rdBlock(int, int page, int half, std::array<std::uint8_t, 128>& out) override {
        ++blockReads;
        if (!answers)
            return 2;
        for (int j = 0; j < 16; ++j) {
            const Record& r = at((page - kEventFirstPage) * kEventSlotsPerPage + half * 16 + j);
            std::copy(r.begin(), r.end(), out.begin() + j * 8);
        }
        return 0;
    }
    int rdEventCounter(int, int& n) override {
        ++counterReads;
        if (!answers)
            return 2;
        n = reportedCount >= 0 ? reportedCount : count;
        return 0;
    }
    int cmd1A(int, std::uint16_t value) override {
        cmd1a.push_back(value);
        return answers ? 0 : 2;
    }
    int requests() const { return cellReads + blockReads + counterReads + static_cast<int>(cmd1a.size()); }

    int count = 0;
    int reportedCount = -1; ///< a counter value reported instead of the real one
    bool answers = true;
    int failCells = 0; ///< rdCell requests still to go unanswered
    int cellReads = 0, blockReads = 0, counterReads = 0;
    std::vector<std::uint16_t> cmd1a;

private:
    std::array<Record, kEventPageCount * kEventSlotsPerPage> m_memory{};
};

} // namespace vorta::test
