/*
 * Implements TransferRequests for a real TChn. Each block, page-command and user request is passed
 * unchanged to bus() and its result code is returned, so TKlocTransfer drives a live channel
 * through the same interface it uses elsewhere.
 */
#pragma once
// The transfer requests on a real TChn.
#include "core/controller/transfer/transfer_link.hpp"
#include "core/controller/chn_module_requests.hpp"

namespace vorta {

class ChnTransferRequests final : public ChnModuleRequests<TransferRequests> {
public:
    using ChnModuleRequests::ChnModuleRequests;

    int rdBlock(int a, int page, int half, std::array<std::uint8_t, 128>& out) override {
        return bus().rdBlock(a, page, half, out);
    }
    int wrBlock(int a, int page, int half, const std::array<std::uint8_t, 128>& data) override {
        return bus().wrBlock(a, page, half, data);
    }
    int cmd16(int a, std::uint16_t page) override { return bus().cmd16(a, page); }
    int rdUser(int a, std::uint16_t index, std::array<std::uint8_t, 38>& out) override {
        return bus().rdUser(a, index, out);
    }
    int wrUser(int a, std::uint16_t index, const std::array<std::uint8_t, 38>& record,
               std::uint8_t& sequenceFlag) override {
        return bus().wrUser(a, index, record, sequenceFlag);
    }
    int rdUserMap(int a, std::uint8_t slice, std::array<std::uint8_t, 16>& out) override {
        return bus().rdUserMap(a, slice, out);
    }
    int cmd11(int a, std::uint8_t kind, std::uint16_t value) override { return bus().cmd11(a, kind, value); }
    // Dropping pending work aborts the channel's current exchange directly instead of going
    // through bus().
    void dropPending() override { m_chn.abortExchange(); }
};

} // namespace vorta
