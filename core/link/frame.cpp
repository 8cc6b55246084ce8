/*
 * Builds request bytes and frames with their 8-bit sums, converts a page and index to the two wire
 * bytes and back, and finds the answer of one address in received bytes. scanFrame looks at the
 * current bytes once and reports what kind of data starts where. FrameAccumulator::takeFrame acts
 * on that report by dropping bytes, emptying the buffer or copying out a frame. It scans again
 * only after noise, so a partial answer stays buffered until more bytes are appended.
 */
#include "core/link/frame.hpp"

#include <algorithm>
#include <cstring>

#include "core/sys/hex.hpp"

namespace vorta {

RecordAddress recordAddress(int page, int index) {
    RecordAddress ra;
    ra.lo = static_cast<std::uint8_t>(page & 0xFF);
    // Page bits 8..9 go into the top two bits of hi. For example, page 300 and index 5 give lo =
    // 44 and hi = 1 * 64 + 5 = 69.
    ra.hi = static_cast<std::uint8_t>(((page >> 8) & 0x03) * 64 + (index & 0x3F));
    return ra;
}

// Reverses recordAddress: lo 44 and hi 69 give page 1 * 256 + 44 = 300, and recordIndex gives 69 %
// 64 = 5.
int recordPage(std::uint8_t lo, std::uint8_t hi) { return (hi / 64) * 256 + lo; }
int recordIndex(std::uint8_t hi) { return hi % 64; }

std::vector<std::uint8_t> buildRequest(Marker marker, std::span<const std::uint8_t> body) {
    std::vector<std::uint8_t> out;
    out.reserve(body.size() + 4);
    out.push_back(0x00);
    out.push_back(static_cast<std::uint8_t>(marker));
    out.push_back(static_cast<std::uint8_t>(marker));
    out.insert(out.end(), body.begin(), body.end());
    // The sum starts at the marker, so the leading 00 is left out of it.
    out.push_back(sum8(std::span<const std::uint8_t>(out).subspan(1)));
    return out;
}

std::vector<std::uint8_t> buildFrame(Marker marker, std::uint8_t address, std::uint8_t code,
                                     std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> out;
    out.reserve(payload.size() + 6);
    out.push_back(static_cast<std::uint8_t>(marker));
    out.push_back(static_cast<std::uint8_t>(marker));
    out.push_back(address);
    // L counts the code and the sum besides the payload. An empty payload gives L = 2 and a 6-byte
    // frame, which is L + 4.
    out.push_back(static_cast<std::uint8_t>(payload.size() + 2));
    out.push_back(code);
    out.insert(out.end(), payload.begin(), payload.end());
    out.push_back(sum8(out));
    return out;
}

namespace {
int findMarker(std::span<const std::uint8_t> b, std::uint8_t m, std::uint8_t address) {
    // The marker must be followed by the pending address, so frames for other addresses are never
    // matched.
    for (std::size_t i = 0; i + 2 < b.size(); ++i)
        if (b[i] == m && b[i + 1] == m && b[i + 2] == address)
            return static_cast<int>(i);
    return -1;
}

// How many of the last bytes may be the beginning of a marker still to be completed: FF or DD, FF FF or
// DD DD. (The address byte would complete it, so a full marker is never a tail here.)
int markerTail(std::span<const std::uint8_t> b) {
    const std::size_t n = b.size();
    const auto isMarkerByte = [](std::uint8_t c) { return c == 0xFF || c == 0xDD; };
    // A tail such as FF FF counts as 2, while DD FF counts only as 1.
    if (n >= 2 && isMarkerByte(b[n - 1]) && b[n - 2] == b[n - 1])
        return 2;
    if (n >= 1 && isMarkerByte(b[n - 1]))
        return 1;
    return 0;
}
} // namespace

FrameScan scanFrame(std::span<const std::uint8_t> bytes, std::uint8_t address) {
    FrameScan r;
    const int ff = findMarker(bytes, 0xFF, address);
    const int dd = findMarker(bytes, 0xDD, address);
    if (ff < 0 && dd < 0) {
        // For 10 bytes ending in FF FF, start is 8, so only those two bytes are kept.
        r.start = static_cast<int>(bytes.size()) - markerTail(bytes);
        return r; // NoMarker
    }
    // When both markers are present, the earlier one wins.
    const bool useDd = ff < 0 || (dd >= 0 && dd < ff);
    r.start = useDd ? dd : ff;
    r.marker = useDd ? Marker::Converter : Marker::Module;
    const int avail = static_cast<int>(bytes.size()) - r.start;
    // 6 bytes is the smallest possible frame (L = 2).
    if (avail < 6) {
        r.kind = ScanKind::Incomplete;
        return r;
    }
    const int len = bytes[static_cast<std::size_t>(r.start) + 3];
    if (len < kMinFrameLength) {
        r.kind = ScanKind::BadLength;
        return r;
    }
    if (len > kMaxReceivableLength) {
        // 255 is noise by definition; 252..254 could never complete in the accumulator and would block it.
        r.kind = ScanKind::Noise;
        return r;
    }
    // For example, L = 10 needs 14 bytes from the marker on.
    if (avail < len + 4) {
        r.kind = ScanKind::Incomplete;
        return r;
    }
    r.kind = ScanKind::Frame;
    r.size = len + 4;
    // A frame with a wrong sum is still reported; the caller decides what to do through sumOk.
    r.sumOk = checkSum8(bytes.data() + r.start, r.size);
    return r;
}

int FrameAccumulator::append(const std::uint8_t* bytes, int count) {
    // The free room is 255 minus the bytes already held, and anything past it is lost.
    const int n = std::min(kAccumulatorSize - m_size, count);
    if (n <= 0)
        return 0;
    std::memcpy(m_bytes.data() + m_size, bytes, static_cast<std::size_t>(n));
    m_size += n;
    return n;
}

void FrameAccumulator::dropFront(int n) {
    n = std::clamp(n, 0, m_size);
    if (n == 0)
        return;
    // memmove is used because the source and destination ranges overlap.
    std::memmove(m_bytes.data(), m_bytes.data() + n, static_cast<std::size_t>(m_size - n));
    m_size -= n;
}

int FrameAccumulator::takeFrame(std::uint8_t address, std::array<std::uint8_t, 258>& frame, Marker& marker,
                                bool& sumOk) {
    for (;;) {
        const FrameScan r = scanFrame(bytes(), address);
        switch (r.kind) {
        case ScanKind::NoMarker:
        case ScanKind::Incomplete:
            // Everything before the first byte that may begin the answer goes; the rest waits for more.
            dropFront(r.start);
            return 0;
        case ScanKind::BadLength:
            m_size = 0;
            return 0;
        case ScanKind::Noise:
            // Dropping only the first marker byte lets the next scan find a later marker inside
            // the same bytes.
            dropFront(r.start + 1);
            continue;
        case ScanKind::Frame:
            std::memcpy(frame.data(), m_bytes.data() + r.start, static_cast<std::size_t>(r.size));
            marker = r.marker;
            sumOk = r.sumOk;
            // Any bytes received after the frame are discarded along with it.
            m_size = 0;
            return r.size;
        }
    }
}

} // namespace vorta
