#pragma once
// The transfer requests on a real TChn.
#include "core/controller/transfer/transfer_link.hpp"
#include "core/link/chn.hpp"

namespace vorta {

class ChnTransferRequests final : public TransferRequests {
public:
    explicit ChnTransferRequests(TChn& chn) : m_chn(chn) {}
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

    int rdBlock(int a, int page, int half, std::array<std::uint8_t, 128>& out) override {
        return m_chn.rdBlock(a, page, half, out);
    }
    int wrBlock(int a, int page, int half, const std::array<std::uint8_t, 128>& data) override {
        return m_chn.wrBlock(a, page, half, data);
    }
    int cmd16(int a, std::uint16_t page) override { return m_chn.cmd16(a, page); }
    int rdUser(int a, std::uint16_t index, std::array<std::uint8_t, 38>& out) override {
        return m_chn.rdUser(a, index, out);
    }
    int wrUser(int a, std::uint16_t index, const std::array<std::uint8_t, 38>& record,
               std::uint8_t& sequenceFlag) override {
        return m_chn.wrUser(a, index, record, sequenceFlag);
    }
    int rdUserMap(int a, std::uint8_t slice, std::array<std::uint8_t, 16>& out) override {
        return m_chn.rdUserMap(a, slice, out);
    }
    int cmd11(int a, std::uint8_t kind, std::uint16_t value) override { return m_chn.cmd11(a, kind, value); }
    int cmd12(int a) override { return m_chn.cmd12(a); }
    int cmd29(int a) override { return m_chn.cmd29(a); }
    void dropPending() override { m_chn.abortExchange(); }

private:
    TChn& m_chn;
};

} // namespace vorta
