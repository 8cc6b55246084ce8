#pragma once
// The worker's link on a real TChn.
#include "core/link/chn.hpp"
#include "core/worker/worker_link.hpp"

namespace vorta {

class ChnWorkerLink final : public WorkerLink {
public:
    explicit ChnWorkerLink(TChn& chn) : m_chn(chn) {}
    TChn& chn() { return m_chn; }

    int rdStatusEx(int a, std::array<std::uint8_t, 41>& out) override { return m_chn.rdStatusEx(a, out); }
    int rdCell(int a, int page, int record, std::array<std::uint8_t, 8>& out, int intervalMs,
               int totalMs) override {
        return m_chn.rdCell(a, page, record, out, intervalMs, totalMs);
    }
    int wrCell(int a, int page, int record, const std::array<std::uint8_t, 8>& data) override {
        return m_chn.wrCell(a, page, record, data);
    }
    int applyWrite(int a) override { return m_chn.applyWrite(a); }
    int rdIdent(int a, std::array<std::uint8_t, 8>& out, int intervalMs, int totalMs) override {
        return m_chn.rdIdent(a, out, intervalMs, totalMs);
    }
    int rdVersion(int a, std::array<std::uint8_t, 14>& out) override { return m_chn.rdVersion(a, out); }
    int cmd1F(int a, std::array<std::uint8_t, 16>& out) override { return m_chn.cmd1F(a, out); }
    int rdClock(int a, std::array<std::uint8_t, 12>& out) override { return m_chn.rdClock(a, out); }
    int wrClock(int a, const LocalDateTime& at) override { return m_chn.wrClock(a, at); }
    int rdState(int a, std::array<std::uint8_t, 9>& out) override { return m_chn.rdState(a, out); }
    bool ackState(int a) override { return m_chn.ackState(a); }

    bool isOpen() const override { return m_chn.isOpen(); }
    bool linkFaulty() const override { return m_chn.linkFaulty(); }
    void Close() override { m_chn.Close(); }
    bool init() override { return m_chn.init(); }
    std::int64_t lastAnswerTick() const override { return m_chn.lastAnswerTick(); }
    bool takeAnswered(int address) override { return m_chn.takeAnswered(address); }
    void clearCounters() override { m_chn.clearCounters(); }
    int probeConverter() override { return m_chn.probeConverter(); }
    bool converterCard(char& kind, int intervalMs, int totalMs) override {
        CardRead card;
        const bool ok = m_chn.rdCard(0, card, intervalMs, totalMs);
        kind = card.kind;
        return ok;
    }
    int converterCmd(const std::array<std::uint8_t, 4>& bytes) override { return m_chn.converterCmd(bytes); }
    int SET_DOOR_UNB_ON(int a) override { return m_chn.SET_DOOR_UNB_ON(a); }
    int SET_DOOR_UNB_OFF(int a) override { return m_chn.SET_DOOR_UNB_OFF(a); }
    int cmd12(int a) override { return m_chn.cmd12(a); }
    int cmd29(int a) override { return m_chn.cmd29(a); }

private:
    TChn& m_chn;
};

} // namespace vorta
