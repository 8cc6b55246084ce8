/*
 * Adapts a TChn to the WorkerLink interface. The link's open and faulty state, closing,
 * reinitialising and answer bookkeeping pass straight to m_chn. Converter probing, converter
 * commands, card reading and door unblocking go through bus(). The module requests come from
 * ChnModuleRequests.
 */
#pragma once
// The worker's link on a real TChn.
#include "core/controller/chn_module_requests.hpp"
#include "core/worker/worker_link.hpp"

namespace vorta {

class ChnWorkerLink final : public ChnModuleRequests<WorkerLink> {
public:
    using ChnModuleRequests::ChnModuleRequests;

    bool isOpen() const override { return m_chn.isOpen(); }
    bool linkFaulty() const override { return m_chn.linkFaulty(); }
    void Close() override { m_chn.Close(); }
    bool init() override { return m_chn.init(); }
    std::int64_t lastAnswerTick() const override { return m_chn.lastAnswerTick(); }
    bool takeAnswered(int address) override { return m_chn.takeAnswered(address); }
    void clearCounters() override { m_chn.clearCounters(); }
    int probeConverter() override { return bus().probeConverter(); }
    // Reads a card through bus().rdCard with 0 as its first argument and the given interval and
    // total time. kind is copied out whether or not the read succeeded.
    bool converterCard(char& kind, int intervalMs, int totalMs) override {
        CardRead card;
        const bool ok = bus().rdCard(0, card, intervalMs, totalMs);
        kind = card.kind;
        return ok;
    }
    int converterCmd(const std::array<std::uint8_t, 4>& bytes) override { return bus().converterCmd(bytes); }
    int SET_DOOR_UNB_ON(int a) override { return bus().SET_DOOR_UNB_ON(a); }
    int SET_DOOR_UNB_OFF(int a) override { return bus().SET_DOOR_UNB_OFF(a); }
};

} // namespace vorta
