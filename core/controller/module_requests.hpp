#pragma once
// The requests the supervision of a module sends, as an interface: the link object answers them on the
// bus (ChnModuleRequests in chn_module_requests.hpp), unit tests answer them from a script. Results are the
// exchange results (0 answered, 1 abandoned, 2 no valid answer).
#include <array>
#include <cstdint>

#include "core/sys/local_time.hpp"

namespace vorta {

inline constexpr int kReqOk = 0;
inline constexpr int kReqBreak = 1;
inline constexpr int kReqTimeout = 2;

class ModuleRequests {
public:
    virtual ~ModuleRequests() = default;
    /// The 41-byte extended status answer.
    virtual int rdStatusEx(int address, std::array<std::uint8_t, 41>& out) = 0;
    /// One record (8 bytes); on failure out is all 0xFF.
    virtual int rdCell(int address, int page, int record, std::array<std::uint8_t, 8>& out, int intervalMs,
                       int totalMs) = 0;
    virtual int wrCell(int address, int page, int record, const std::array<std::uint8_t, 8>& data) = 0;
    virtual int applyWrite(int address) = 0;
    /// The four serial bytes and their complements.
    virtual int rdIdent(int address, std::array<std::uint8_t, 8>& out, int intervalMs, int totalMs) = 0;
    /// The 14-byte module information.
    virtual int rdVersion(int address, std::array<std::uint8_t, 14>& out) = 0;
    virtual int cmd1F(int address, std::array<std::uint8_t, 16>& out) = 0;
    /// Marker, address, length, code and the seven clock bytes.
    virtual int rdClock(int address, std::array<std::uint8_t, 12>& out) = 0;
    virtual int wrClock(int address, const LocalDateTime& at) = 0;
    /// Nine status bytes.
    virtual int rdState(int address, std::array<std::uint8_t, 9>& out) = 0;
    virtual bool ackState(int address) = 0;
};

} // namespace vorta
