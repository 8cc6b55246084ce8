/*
 * Stands in for the module bus by implementing ModuleRequests from plain fields. Each read answers
 * kReqTimeout while its optional field is empty, and otherwise copies the field into the output.
 * Writes are recorded (cells, clock writes), and counters tally acknowledgements, applies and
 * extended status reads. Tests fill the fields before calling TKloc methods and inspect the
 * records afterwards. The module address is ignored except in the clock answer.
 */
#pragma once
// A module that answers the supervision requests from fields a test sets.
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "core/controller/module_requests.hpp"

namespace vorta::test {

struct FakeRequests : ModuleRequests {
    // The extended status answer; statusAnswer in the live-state tests builds one.
    std::optional<std::array<std::uint8_t, 41>> statusEx;
    // wrCell stores here, so a cell written earlier is read back by rdCell.
    std::map<std::pair<int, int>, std::array<std::uint8_t, 8>> cells; // (page, record) -> data
    std::optional<std::array<std::uint8_t, 8>> ident;
    std::optional<std::array<std::uint8_t, 14>> version;
    std::optional<std::array<std::uint8_t, 7>> clockBytes;
    std::optional<std::array<std::uint8_t, 9>> state;
    std::vector<LocalDateTime> clockWrites;
    // (page, record) of every write in call order, including repeats.
    std::vector<std::pair<int, int>> cellWrites;
    int acks = 0;
    int applies = 0;
    // Lets a test check whether the extended status path was used at all.
    int statusExCalls = 0;

    int rdStatusEx(int, std::array<std::uint8_t, 41>& out) override {
        ++statusExCalls;
        if (!statusEx)
            return kReqTimeout;
        out = *statusEx;
        return kReqOk;
    }
    int rdCell(int, int page, int record, std::array<std::uint8_t, 8>& out, int, int) override {
        // The buffer is filled with 0xFF before the lookup, so a timeout still leaves defined
        // bytes.
        out.fill(0xFF);
        auto it = cells.find({page, record});
        if (it == cells.end())
            return kReqTimeout;
        out = it->second;
        return kReqOk;
    }
    int wrCell(int, int page, int record, const std::array<std::uint8_t, 8>& data) override {
        cells[{page, record}] = data;
        cellWrites.emplace_back(page, record);
        return kReqOk;
    }
    int applyWrite(int) override {
        ++applies;
        return kReqOk;
    }
    int rdIdent(int, std::array<std::uint8_t, 8>& out, int, int) override {
        // Zero-filled, so a timeout leaves zeros rather than the caller's old bytes.
        out.fill(0);
        if (!ident)
            return kReqTimeout;
        out = *ident;
        return kReqOk;
    }
    int rdVersion(int, std::array<std::uint8_t, 14>& out) override {
        if (!version)
            return kReqTimeout;
        out = *version;
        return kReqOk;
    }
    int cmd1F(int, std::array<std::uint8_t, 16>& out) override {
        // Always answers sixteen 0x12 bytes; the live tests expect clockScratch[0] to be 12 after
        // conversion.
        out.fill(0x12);
        return kReqOk;
    }
    int rdClock(int address, std::array<std::uint8_t, 12>& out) override {
        if (!clockBytes)
            return kReqTimeout;
        // Builds a 12-byte frame: two 0xFF bytes, the address, 0x0A and 0x02, then the seven clock
        // bytes at offsets 5..11.
        out = {0xFF, 0xFF, static_cast<std::uint8_t>(address), 0x0A, 0x02};
        std::copy(clockBytes->begin(), clockBytes->end(), out.begin() + 5);
        return kReqOk;
    }
    int wrClock(int, const LocalDateTime& at) override {
        clockWrites.push_back(at);
        return kReqOk;
    }
    int rdState(int, std::array<std::uint8_t, 9>& out) override {
        out.fill(0);
        if (!state)
            return kReqTimeout;
        out = *state;
        return kReqOk;
    }
    // Always succeeds, so acks counts how many times a state was acknowledged.
    bool ackState(int) override {
        ++acks;
        return true;
    }
};

} // namespace vorta::test
