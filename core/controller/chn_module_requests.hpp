#pragma once
// The module requests answered by a real TChn, as a base that the worker's link and the transfer link
// both build on, so each request is forwarded in one place. Every request goes through bus(), which checks
// that the calling thread holds no model lock (a window must never wait for an exchange).
#include "core/controller/model_lock.hpp"
#include "core/controller/module_requests.hpp"
#include "core/link/chn.hpp"

namespace vorta {

template <class Interface> class ChnModuleRequests : public Interface {
public:
    explicit ChnModuleRequests(TChn& chn) : m_chn(chn) {}
    TChn& chn() { return m_chn; }

    int rdStatusEx(int a, std::array<std::uint8_t, 41>& out) override { return bus().rdStatusEx(a, out); }
    int rdCell(int a, int page, int record, std::array<std::uint8_t, 8>& out, int intervalMs,
               int totalMs) override {
        return bus().rdCell(a, page, record, out, intervalMs, totalMs);
    }
    int wrCell(int a, int page, int record, const std::array<std::uint8_t, 8>& data) override {
        return bus().wrCell(a, page, record, data);
    }
    int applyWrite(int a) override { return bus().applyWrite(a); }
    int rdIdent(int a, std::array<std::uint8_t, 8>& out, int intervalMs, int totalMs) override {
        return bus().rdIdent(a, out, intervalMs, totalMs);
    }
    int rdVersion(int a, std::array<std::uint8_t, 14>& out) override { return bus().rdVersion(a, out); }
    int cmd1F(int a, std::array<std::uint8_t, 16>& out) override { return bus().cmd1F(a, out); }
    int rdClock(int a, std::array<std::uint8_t, 12>& out) override { return bus().rdClock(a, out); }
    int wrClock(int a, const LocalDateTime& at) override { return bus().wrClock(a, at); }
    int rdState(int a, std::array<std::uint8_t, 9>& out) override { return bus().rdState(a, out); }
    bool ackState(int a) override { return bus().ackState(a); }
    int cmd12(int a) override { return bus().cmd12(a); }
    int cmd29(int a) override { return bus().cmd29(a); }

protected:
    /// The link for one request.
    TChn& bus() {
        ModelLock::checkNotHeldForRequest();
        return m_chn;
    }
    TChn& m_chn;
};

} // namespace vorta
