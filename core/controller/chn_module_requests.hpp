#pragma once
// The module requests answered by a real TChn, as a base that the worker's link and the transfer link
// both build on, so each request is forwarded in one place.
#include "core/controller/module_requests.hpp"
#include "core/link/chn.hpp"

namespace vorta {

template <class Interface> class ChnModuleRequests : public Interface {
public:
    explicit ChnModuleRequests(TChn& chn) : m_chn(chn) {}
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
    int cmd12(int a) override { return m_chn.cmd12(a); }
    int cmd29(int a) override { return m_chn.cmd29(a); }

protected:
    TChn& m_chn;
};

} // namespace vorta
