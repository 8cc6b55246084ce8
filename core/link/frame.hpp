#pragma once
// Frames on the bus: 00 | marker (FF FF module, DD DD converter) | address | length L | code | payload |
// 8-bit sum of every byte from the marker to the last payload byte. A frame is L + 4 bytes; valid
// frames have 2 <= L <= 254. The helpers here are pure functions over bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace vorta {

enum class Marker : std::uint8_t { Module = 0xFF, Converter = 0xDD };

inline constexpr int kMinFrameLength = 2;   // smallest valid L
inline constexpr int kMaxFrameLength = 254; // largest valid L
inline constexpr int kAccumulatorSize = 255;

/// Page 0..1023 and record or half-page index 0..63 as the two bytes on the wire.
struct RecordAddress {
    std::uint8_t lo = 0; // low 8 bits of the page
    std::uint8_t hi = 0; // page bits 8..9 times 64 plus the index
};
RecordAddress recordAddress(int page, int index);
/// Page and index of the two bytes.
int recordPage(std::uint8_t lo, std::uint8_t hi);
int recordIndex(std::uint8_t hi);

/// The bytes of a request as they go on the wire: 00, marker, body (address, length, code, payload), sum.
std::vector<std::uint8_t> buildRequest(Marker marker, std::span<const std::uint8_t> body);
/// A complete frame (no 00 in front): marker, address, length = payload + 2, code, payload, sum.
std::vector<std::uint8_t> buildFrame(Marker marker, std::uint8_t address, std::uint8_t code,
                                     std::span<const std::uint8_t> payload);
inline std::vector<std::uint8_t> buildFrame(Marker marker, std::uint8_t address, std::uint8_t code,
                                            std::initializer_list<std::uint8_t> payload) {
    return buildFrame(marker, address, code, std::span<const std::uint8_t>(payload.begin(), payload.size()));
}
inline std::vector<std::uint8_t> buildFrame(Marker marker, std::uint8_t address, std::uint8_t code,
                                            const std::vector<std::uint8_t>& payload) {
    return buildFrame(marker, address, code, std::span<const std::uint8_t>(payload));
}

/// What one look at the accumulator finds for the pending address. `start` is always the first byte
/// that may still begin the answer: the bytes before it can never be part of it and are dropped.
enum class ScanKind {
    NoMarker,   // neither FF FF A nor DD DD A: keep only a tail that may begin one (FF, FF FF, DD, DD DD)
    Incomplete, // a marker, but the frame is not complete yet: keep everything from the marker on
    BadLength,  // L < 2: empty the accumulator
    Noise,      // L = 255, or a length whose frame could never fit the accumulator: drop one byte, look again
    Frame,      // a complete frame at [start, start + size): empty the accumulator
};
struct FrameScan {
    ScanKind kind = ScanKind::NoMarker;
    int start = 0;
    int size = 0;
    Marker marker = Marker::Module;
    bool sumOk = false;
};
/// One step of the frame search over received bytes for the answer of address `address`.
FrameScan scanFrame(std::span<const std::uint8_t> bytes, std::uint8_t address);

/// The largest frame the accumulator can complete (L = 251); longer lengths count as noise.
inline constexpr int kMaxReceivableLength = kAccumulatorSize - 4;

/// The receive accumulator: at most 255 bytes not yet consumed. Fixed size, no allocation. Between
/// searches it holds only bytes that may still begin or continue the answer of the pending address, so
/// an answer handed over in pieces of any size (even byte by byte) is found when its last byte arrives.
class FrameAccumulator {
public:
    /// Appends what fits (a burst beyond the free room keeps its first bytes); the number appended.
    int append(const std::uint8_t* bytes, int count);
    /// Runs the frame search until it reports a frame or nothing more can be found. On a frame the
    /// accumulator is emptied and the frame is copied to `frame` (its size returned); otherwise 0.
    int takeFrame(std::uint8_t address, std::array<std::uint8_t, 258>& frame, Marker& marker, bool& sumOk);
    void clear() { m_size = 0; }
    int size() const { return m_size; }
    bool full() const { return m_size >= kAccumulatorSize; }
    std::span<const std::uint8_t> bytes() const { return {m_bytes.data(), static_cast<std::size_t>(m_size)}; }

private:
    void dropFront(int n);
    std::array<std::uint8_t, kAccumulatorSize> m_bytes{};
    int m_size = 0;
};

} // namespace vorta
