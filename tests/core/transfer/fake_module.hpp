/*
 * FakeModule answers every TransferRequests call at once from in-memory state: a flat byte array
 * addressed by page and 8-byte record, and an array of 38-byte user records. Every request first
 * passes through note, which checks the model lock, appends it to log, runs the onRequest hook and
 * asks fail whether to answer kReqTimeout. Writes change memory only after note succeeds, so a
 * hook sees the state from before the request. FakeBus routes each call by address to a FakeModule
 * in its map and records the address even when no module answers.
 */
#pragma once
// A module for the transfer tests: controller memory (1024 pages of 264 bytes), the users by index and
// their presence map, answering the transfer requests at once and noting every request. Failures are
// scripted per request.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/controller/model_lock.hpp"
#include "core/controller/transfer/transfer_link.hpp"

namespace vorta::test {

// Fields a request does not carry stay at -1.
struct Request {
    std::string op;
    int page = -1;
    int record = -1; // record, half, user index or sub-code
    int value = -1;
};

class FakeModule final : public TransferRequests {
public:
    // Memory and users start erased at 0xFF. An erased user record has identifier 0xFFFF, so
    // userPresent is false until a record is written.
    FakeModule() {
        memory.assign(1024 * 264, 0xFF);
        for (auto& u : users)
            u.fill(0xFF);
    }

    std::vector<std::uint8_t> memory;
    std::array<std::array<std::uint8_t, 38>, 1024> users{};
    // rdIdent answers these four bytes followed by their complements, for example 0x12 then 0xED.
    std::array<std::uint8_t, 4> serial{0x12, 0x34, 0x56, 0x78};
    std::vector<Request> log;
    /// User indexes the presence map shows whatever their records hold.
    std::set<int> alsoInMap;
    /// Return true to make the request fail (no answer).
    std::function<bool(const Request&)> fail;
    /// Called for every request, before it is answered.
    std::function<void(const Request&)> onRequest;

    // Counts failed requests too, because note logs a request before fail decides its answer.
    int count(const std::string& op) const {
        int n = 0;
        for (const auto& r : log)
            n += r.op == op ? 1 : 0;
        return n;
    }
    // A page spans 264 bytes, which is 33 records of 8. For example, page 2 record 3 starts at 528
    // + 24 = 552.
    std::uint8_t* at(int page, int record) {
        return &memory[static_cast<std::size_t>(page * 264 + record * 8)];
    }
    std::array<std::uint8_t, 8> recordAt(int page, int record) {
        std::array<std::uint8_t, 8> r{};
        std::copy_n(at(page, record), 8, r.begin());
        return r;
    }
    void setRecordAt(int page, int record, const std::array<std::uint8_t, 8>& r) {
        std::copy(r.begin(), r.end(), at(page, record));
    }
    // The identifier is bytes 6 and 7, read big-endian. Both 0 and the erased 0xFFFF mean an empty
    // slot.
    bool userPresent(int index) const {
        const auto& u = users[static_cast<std::size_t>(index)];
        const int id = (u[6] << 8) | u[7];
        return id != 0 && id != 0xFFFF;
    }

    int rdStatusEx(int, std::array<std::uint8_t, 41>&) override { return note({"rdStatusEx"}); }
    int rdCell(int, int page, int record, std::array<std::uint8_t, 8>& out, int, int) override {
        // Filled before note, so a failed read hands back erased bytes rather than whatever the
        // caller's buffer held.
        out.fill(0xFF);
        if (const int r = note({"rdCell", page, record}); r != kReqOk)
            return r;
        out = recordAt(page, record);
        return kReqOk;
    }
    int wrCell(int, int page, int record, const std::array<std::uint8_t, 8>& data) override {
        if (const int r = note({"wrCell", page, record}); r != kReqOk)
            return r;
        setRecordAt(page, record, data);
        return kReqOk;
    }
    int applyWrite(int) override { return note({"applyWrite"}); }
    int rdIdent(int, std::array<std::uint8_t, 8>& out, int, int) override {
        if (const int r = note({"rdIdent"}); r != kReqOk)
            return r;
        for (int i = 0; i < 4; ++i) {
            out[static_cast<std::size_t>(i)] = serial[static_cast<std::size_t>(i)];
            out[static_cast<std::size_t>(i + 4)] =
                static_cast<std::uint8_t>(~serial[static_cast<std::size_t>(i)]);
        }
        return kReqOk;
    }
    int rdVersion(int, std::array<std::uint8_t, 14>&) override { return note({"rdVersion"}); }
    int cmd1F(int, std::array<std::uint8_t, 16>&) override { return note({"cmd1F"}); }
    int rdClock(int, std::array<std::uint8_t, 12>&) override { return note({"rdClock"}); }
    int wrClock(int, const LocalDateTime&) override { return note({"wrClock"}); }
    int rdState(int, std::array<std::uint8_t, 9>&) override { return note({"rdState"}); }
    bool ackState(int) override { return note({"ackState"}) == kReqOk; }

    int rdBlock(int, int page, int half, std::array<std::uint8_t, 128>& out) override {
        if (const int r = note({"rdBlock", page, half}); r != kReqOk)
            return r;
        // Half h starts at record h*16, which is byte h*128. The two halves cover 256 bytes, so
        // block requests never touch the page's last 8 bytes.
        std::copy_n(at(page, half * 16), 128, out.begin());
        return kReqOk;
    }
    int wrBlock(int, int page, int half, const std::array<std::uint8_t, 128>& data) override {
        if (const int r = note({"wrBlock", page, half}); r != kReqOk)
            return r;
        std::copy(data.begin(), data.end(), at(page, half * 16));
        return kReqOk;
    }
    int cmd16(int, std::uint16_t page) override {
        if (const int r = note({"cmd16", page}); r != kReqOk)
            return r;
        // cmd16 erases all 264 bytes of the page, not just the two halves.
        std::fill_n(at(page, 0), 264, 0xFF);
        return kReqOk;
    }
    int rdUser(int, std::uint16_t index, std::array<std::uint8_t, 38>& out) override {
        out.fill(0xFF);
        if (const int r = note({"rdUser", -1, index}); r != kReqOk)
            return r;
        out = users[index];
        return kReqOk;
    }
    int wrUser(int, std::uint16_t index, const std::array<std::uint8_t, 38>& rec,
               std::uint8_t& seq) override {
        // The log keeps the low bit of seq as it arrived. A successful write sets that bit in the
        // caller's seq.
        if (const int r = note({"wrUser", -1, index, seq & 1}); r != kReqOk)
            return r;
        users[index] = rec;
        seq = static_cast<std::uint8_t>(seq | 1);
        return kReqOk;
    }
    // Each slice covers 128 users. Byte b holds users slice*128 + (15-b)*8 up to 7 more, with bit
    // t for the t-th of them, so the last byte holds the slice's lowest users. For example, slice
    // 1, byte 15, bit 0 is user 128. Users in alsoInMap are set whatever their records hold.
    int rdUserMap(int, std::uint8_t slice, std::array<std::uint8_t, 16>& out) override {
        if (const int r = note({"rdUserMap", -1, slice}); r != kReqOk)
            return r;
        out.fill(0);
        for (int b = 0; b < 16; ++b)
            for (int t = 0; t < 8; ++t)
                if (const int u = slice * 128 + (15 - b) * 8 + t; userPresent(u) || alsoInMap.count(u) != 0)
                    out[static_cast<std::size_t>(b)] =
                        static_cast<std::uint8_t>(out[static_cast<std::size_t>(b)] | (1 << t));
        return kReqOk;
    }
    int cmd11(int, std::uint8_t kind, std::uint16_t value) override {
        return note({"cmd11", -1, kind, value});
    }
    int cmd12(int) override { return note({"cmd12"}); }
    int cmd29(int) override { return note({"cmd29"}); }

private:
    // The hook runs even for a request that will fail. It runs before any data changes, so a test
    // can edit the shared model while a request is on its way.
    int note(const Request& r) {
        // A request waits for the bus: nobody may hold the model lock meanwhile.
        EXPECT_FALSE(ModelLock::heldByThisThread()) << "request " << r.op << " with the model lock held";
        log.push_back(r);
        if (onRequest)
            onRequest(r);
        // A failing request returns kReqTimeout and leaves memory and users unchanged.
        return fail && fail(r) ? kReqTimeout : kReqOk;
    }
};

} // namespace vorta::test

namespace vorta::test {

/// Several fake modules on one bus, by address; requests to an address without a module fail.
class FakeBus final : public TransferRequests {
public:
    std::map<int, FakeModule> modules;
    // Each call is recorded here before the lookup, including calls to addresses with no module.
    std::vector<int> addresses; // the address of every request, in order

    int rdStatusEx(int a, std::array<std::uint8_t, 41>& o) override {
        return to(a, [&](auto& m) { return m.rdStatusEx(a, o); });
    }
    int rdCell(int a, int p, int r, std::array<std::uint8_t, 8>& o, int i, int t) override {
        // Erased before dispatch, so an address without a module also yields 0xFF bytes.
        o.fill(0xFF);
        return to(a, [&](auto& m) { return m.rdCell(a, p, r, o, i, t); });
    }
    int wrCell(int a, int p, int r, const std::array<std::uint8_t, 8>& d) override {
        return to(a, [&](auto& m) { return m.wrCell(a, p, r, d); });
    }
    int applyWrite(int a) override {
        return to(a, [&](auto& m) { return m.applyWrite(a); });
    }
    int rdIdent(int a, std::array<std::uint8_t, 8>& o, int i, int t) override {
        return to(a, [&](auto& m) { return m.rdIdent(a, o, i, t); });
    }
    int rdVersion(int a, std::array<std::uint8_t, 14>& o) override {
        return to(a, [&](auto& m) { return m.rdVersion(a, o); });
    }
    int cmd1F(int a, std::array<std::uint8_t, 16>& o) override {
        return to(a, [&](auto& m) { return m.cmd1F(a, o); });
    }
    int rdClock(int a, std::array<std::uint8_t, 12>& o) override {
        return to(a, [&](auto& m) { return m.rdClock(a, o); });
    }
    int wrClock(int a, const LocalDateTime& d) override {
        return to(a, [&](auto& m) { return m.wrClock(a, d); });
    }
    int rdState(int a, std::array<std::uint8_t, 9>& o) override {
        return to(a, [&](auto& m) { return m.rdState(a, o); });
    }
    bool ackState(int a) override {
        // The module's bool is mapped to request codes so it can pass through to, then turned back
        // into a bool.
        return to(a, [&](auto& m) { return m.ackState(a) ? kReqOk : kReqTimeout; }) == kReqOk;
    }
    int rdBlock(int a, int p, int h, std::array<std::uint8_t, 128>& o) override {
        return to(a, [&](auto& m) { return m.rdBlock(a, p, h, o); });
    }
    int wrBlock(int a, int p, int h, const std::array<std::uint8_t, 128>& d) override {
        return to(a, [&](auto& m) { return m.wrBlock(a, p, h, d); });
    }
    int cmd16(int a, std::uint16_t p) override {
        return to(a, [&](auto& m) { return m.cmd16(a, p); });
    }
    int rdUser(int a, std::uint16_t i, std::array<std::uint8_t, 38>& o) override {
        o.fill(0xFF);
        return to(a, [&](auto& m) { return m.rdUser(a, i, o); });
    }
    int wrUser(int a, std::uint16_t i, const std::array<std::uint8_t, 38>& r, std::uint8_t& s) override {
        return to(a, [&](auto& m) { return m.wrUser(a, i, r, s); });
    }
    int rdUserMap(int a, std::uint8_t s, std::array<std::uint8_t, 16>& o) override {
        return to(a, [&](auto& m) { return m.rdUserMap(a, s, o); });
    }
    int cmd11(int a, std::uint8_t k, std::uint16_t v) override {
        return to(a, [&](auto& m) { return m.cmd11(a, k, v); });
    }
    int cmd12(int a) override {
        return to(a, [&](auto& m) { return m.cmd12(a); });
    }
    int cmd29(int a) override {
        return to(a, [&](auto& m) { return m.cmd29(a); });
    }

private:
    // Every bus call goes through here. A missing address answers kReqTimeout, and no module logs
    // that request.
    template <typename F> int to(int a, F f) {
        addresses.push_back(a);
        auto it = modules.find(a);
        return it == modules.end() ? kReqTimeout : f(it->second);
    }
};

} // namespace vorta::test
