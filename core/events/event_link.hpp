#pragma once
// The requests the event download sends: one record, a half page of 16 records, the event counter and
// cmd1A. ChnEventLink puts the program's TChn behind it; unit tests answer from a memory.
#include <array>
#include <cstdint>

#include "core/controller/model_lock.hpp"
#include "core/link/chn.hpp"

namespace vorta {

class EventLink {
public:
    virtual ~EventLink() = default;
    /// One 8-byte record (limits 250 / 5,000 ms); exchange result.
    virtual int rdCell(int address, int page, int slot, std::array<std::uint8_t, 8>& out) = 0;
    /// Half page 0 (slots 0..15) or 1 (slots 16..31) of a page; exchange result.
    virtual int rdBlock(int address, int page, int half, std::array<std::uint8_t, 128>& out) = 0;
    /// The controller's event count N; exchange result.
    virtual int rdEventCounter(int address, int& count) = 0;
    virtual int cmd1A(int address, std::uint16_t value) = 0;
};

class ChnEventLink final : public EventLink {
public:
    explicit ChnEventLink(TChn& chn) : m_chn(chn) {}
    int rdCell(int a, int page, int slot, std::array<std::uint8_t, 8>& out) override {
        return bus().rdCell(a, page, slot, out, 250, 5000);
    }
    int rdBlock(int a, int page, int half, std::array<std::uint8_t, 128>& out) override {
        return bus().rdBlock(a, page, half, out);
    }
    int rdEventCounter(int a, int& count) override {
        EventCounter c;
        const int r = bus().rdEventCounter(a, c);
        count = c.count;
        return r;
    }
    int cmd1A(int a, std::uint16_t value) override { return bus().cmd1A(a, value); }

private:
    TChn& bus() {
        ModelLock::checkNotHeldForRequest();
        return m_chn;
    }
    TChn& m_chn;
};

} // namespace vorta
