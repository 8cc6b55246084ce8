/*
 * Every request method goes through answer. answer logs "code@address", runs the onRequest hook
 * and returns the scripted FakeModule only when the port is open and the address is known and
 * present. The method then fills its output from that module or returns kReqTimeout. Clock writes
 * and door-unblocking commands change the module, so later reads return what the worker wrote.
 * Tests steer the bus through its public fields and inspect log, signals, inits and closes
 * afterwards.
 */
#pragma once
// A scripted bus for worker tests: modules with a system identifier, serial, status bytes, clock and
// module information; a converter that may be missing; a port that can close or fail.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/controller/model_lock.hpp"
#include "core/controller/module_state.hpp"
#include "core/worker/worker_link.hpp"

namespace vorta::test {

struct FakeModule {
    // false makes every request to the address time out while the entry stays in modules.
    bool present = true;
    std::array<std::uint8_t, 10> systemId{};
    std::array<std::uint8_t, 4> serial{};
    std::array<std::uint8_t, 10> status{};
    std::array<std::uint8_t, 14> version = {0x33, '0', '1', '2', '0', '1', '6',
                                            '0',  '8', '0', '5', 'K', 'K', 'D'};
    // Holds the encoded form rdClock returns and wrClock overwrites.
    std::array<std::uint8_t, 7> clock = encodeClockBytes({2026, 1, 1, 12, 0, 0});
};

struct FakeBus : WorkerLink {
    std::map<int, FakeModule> modules;
    bool open = true;
    bool faulty = false;
    bool initResult = true;
    int inits = 0;
    int closes = 0;
    bool converterPresent = true;
    char converterKind = 'U';
    // One entry per converter command, recorded even when no converter is present.
    std::vector<std::array<std::uint8_t, 4>> signals;
    std::vector<std::string> log; // "code@address"
    // Indexed by address 0 to 255; answer sets a flag and takeAnswered reads and clears it.
    std::array<bool, 256> answered{};
    std::int64_t lastAnswer = 0;
    // Without a clock lastAnswer stays 0.
    const Clock* clock = nullptr;
    // Runs for every request before the module lookup, so tests can advance time or queue jobs
    // even for silent addresses.
    std::function<void(const std::string&)> onRequest;

    FakeModule* answer(int address, const char* code) {
        const std::string entry = std::string(code) + "@" + std::to_string(address);
        // A request waits for the bus: nobody may hold the model lock meanwhile.
        EXPECT_FALSE(ModelLock::heldByThisThread()) << "request " << entry << " with the model lock held";
        log.push_back(entry);
        if (onRequest)
            onRequest(entry);
        auto it = modules.find(address);
        if (!open || it == modules.end() || !it->second.present)
            return nullptr;
        answered[static_cast<std::size_t>(address)] = true;
        if (clock != nullptr)
            lastAnswer = clock->tickMs();
        return &it->second;
    }
    // Counts exact matches only, so "27@1" does not count "27@12".
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log)
            n += e == entry ? 1 : 0;
        return n;
    }

    // The 41-byte reply has '&' at byte 3, the serial at 5 to 8, the system id at 9 to 18, bytes
    // 19 to 26 set to 255 and the ten status bytes at 31 to 40; every other byte is 0.
    int rdStatusEx(int a, std::array<std::uint8_t, 41>& out) override {
        FakeModule* m = answer(a, "27");
        if (m == nullptr)
            return kReqTimeout;
        out.fill(0);
        out[3] = '&';
        std::copy(m->serial.begin(), m->serial.end(), out.begin() + 5);
        std::copy(m->systemId.begin(), m->systemId.end(), out.begin() + 9);
        std::fill(out.begin() + 19, out.begin() + 27, 255);
        std::copy(m->status.begin(), m->status.end(), out.begin() + 31);
        return kReqOk;
    }
    // out is filled with 0xFF first, so a timeout or any other record leaves it that way. Only
    // page 0 answers: record 15 carries the first eight system-id bytes and record 16 the last
    // two.
    int rdCell(int a, int page, int record, std::array<std::uint8_t, 8>& out, int, int) override {
        out.fill(0xFF);
        FakeModule* m = answer(a, "0A");
        if (m == nullptr || page != 0)
            return kReqTimeout;
        if (record == 15)
            std::copy_n(m->systemId.begin(), 8, out.begin());
        if (record == 16) {
            out[0] = m->systemId[8];
            out[1] = m->systemId[9];
        }
        return kReqOk;
    }
    int wrCell(int a, int, int, const std::array<std::uint8_t, 8>&) override {
        return answer(a, "0B") ? kReqOk : kReqTimeout;
    }
    int applyWrite(int a) override { return answer(a, "04") ? kReqOk : kReqTimeout; }
    // Each serial byte is followed four places later by its complement; serial {1,2,3,4} gives
    // {1,2,3,4,254,253,252,251}.
    int rdIdent(int a, std::array<std::uint8_t, 8>& out, int, int) override {
        out.fill(0);
        FakeModule* m = answer(a, "05");
        if (m == nullptr)
            return kReqTimeout;
        for (int i = 0; i < 4; ++i) {
            out[static_cast<std::size_t>(i)] = m->serial[static_cast<std::size_t>(i)];
            out[static_cast<std::size_t>(i + 4)] =
                static_cast<std::uint8_t>(255 - m->serial[static_cast<std::size_t>(i)]);
        }
        return kReqOk;
    }
    int rdVersion(int a, std::array<std::uint8_t, 14>& out) override {
        FakeModule* m = answer(a, "1C");
        if (m == nullptr)
            return kReqTimeout;
        out = m->version;
        return kReqOk;
    }
    int cmd1F(int a, std::array<std::uint8_t, 16>& out) override {
        out.fill(0);
        return answer(a, "1F") ? kReqOk : kReqTimeout;
    }
    int rdClock(int a, std::array<std::uint8_t, 12>& out) override {
        FakeModule* m = answer(a, "02");
        if (m == nullptr)
            return kReqTimeout;
        // A fixed five-byte header with the address in byte 2, then the seven clock bytes at 5 to
        // 11.
        out = {0xFF, 0xFF, static_cast<std::uint8_t>(a), 0x0A, 0x02};
        std::copy(m->clock.begin(), m->clock.end(), out.begin() + 5);
        return kReqOk;
    }
    int wrClock(int a, const LocalDateTime& at) override {
        FakeModule* m = answer(a, "03");
        if (m == nullptr)
            return kReqTimeout;
        // Storing the encoded time makes the next rdClock report the time just written.
        m->clock = encodeClockBytes(at);
        return kReqOk;
    }
    int rdState(int a, std::array<std::uint8_t, 9>& out) override {
        out.fill(0);
        FakeModule* m = answer(a, "19");
        if (m == nullptr)
            return kReqTimeout;
        // Only the first nine of the ten status bytes go into the state reply.
        std::copy_n(m->status.begin(), 9, out.begin());
        return kReqOk;
    }
    bool ackState(int a) override { return answer(a, "1B") != nullptr; }

    bool isOpen() const override { return open; }
    bool linkFaulty() const override { return faulty; }
    void Close() override {
        ++closes;
        open = false;
    }
    // inits counts every attempt; the port opens only when initResult is true, and only a
    // successful open clears faulty.
    bool init() override {
        ++inits;
        open = initResult;
        if (open)
            faulty = false;
        return open;
    }
    std::int64_t lastAnswerTick() const override { return lastAnswer; }
    bool takeAnswered(int address) override {
        const bool was = answered[static_cast<std::size_t>(address)];
        answered[static_cast<std::size_t>(address)] = false;
        return was;
    }
    void clearCounters() override {}
    int probeConverter() override {
        // Logged directly rather than through answer, so onRequest and the model-lock check do not
        // see the probe.
        log.push_back("DD05");
        return open && converterPresent ? kReqOk : kReqTimeout;
    }
    bool converterCard(char& kind, int, int) override {
        if (!open || !converterPresent)
            return false;
        kind = converterKind;
        return true;
    }
    int converterCmd(const std::array<std::uint8_t, 4>& bytes) override {
        signals.push_back(bytes);
        return converterPresent ? kReqOk : kReqTimeout;
    }
    int SET_DOOR_UNB_ON(int a) override {
        FakeModule* m = answer(a, "0F");
        if (m == nullptr)
            return kReqTimeout;
        // Door unblocking sets bit 32 of status[6] and SET_DOOR_UNB_OFF clears it, so the next
        // status read reflects the command.
        m->status[6] |= 32;
        return kReqOk;
    }
    int SET_DOOR_UNB_OFF(int a) override {
        FakeModule* m = answer(a, "10");
        if (m == nullptr)
            return kReqTimeout;
        m->status[6] &= static_cast<std::uint8_t>(~32);
        return kReqOk;
    }
    int cmd12(int a) override { return answer(a, "12") ? kReqOk : kReqTimeout; }
    int cmd29(int a) override { return answer(a, "29") ? kReqOk : kReqTimeout; }
};

} // namespace vorta::test
