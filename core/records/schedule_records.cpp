/*
 * Packs and unpacks 3-byte frame values and writes entries of the time-frame and weekly images.
 * Each write marks its 9-byte cell as changed. Also builds the blank exception record.
 */
#include "core/records/schedule_records.hpp"

namespace vorta {

FrameValue readFrameValue(std::span<const std::uint8_t, 3> b) {
    const unsigned v = (static_cast<unsigned>(b[0]) << 16) | (static_cast<unsigned>(b[1]) << 8) | b[2];
    // Bits 11..21 hold the start and bits 0..10 the end. For example, bytes 0x03 0xC0 0x5A give v
    // = 245850, which is start 120 and end 90.
    return {static_cast<int>((v >> 11) & 0x7FF), static_cast<int>(v & 0x7FF)};
}

void writeFrameValue(std::span<std::uint8_t, 3> b, FrameValue v) {
    const unsigned x = (static_cast<unsigned>(v.start & 0x7FF) << 11) | static_cast<unsigned>(v.end & 0x7FF);
    b[0] = static_cast<std::uint8_t>(x >> 16);
    b[1] = static_cast<std::uint8_t>(x >> 8);
    b[2] = static_cast<std::uint8_t>(x);
}

FrameValue TimeFrameImage::slotFrame(std::size_t slot) const {
    return readFrameValue(std::span<const std::uint8_t, 3>(&m_b[offset(slot) + 1], 3));
}

void TimeFrameImage::setSlot(std::size_t slot, std::uint8_t schedule, FrameValue v) {
    const std::size_t o = offset(slot);
    m_b[o] = schedule;
    writeFrameValue(std::span<std::uint8_t, 3>(&m_b[o + 1], 3), v);
    // Two 4-byte slots share one cell, so for slot 5 the frame sits at byte 22 and byte 26 (byte 8
    // of cell 2) is marked.
    m_b[(slot / 2) * schedcell::kSize + 8] = schedcell::kChanged;
}

void WeeklyImage::setValue(int day, int weekly, std::uint8_t v) {
    const std::size_t o = offset(day, weekly);
    m_b[o] = v;
    // The mark goes to the cell holding the written byte: offset 20 lies in cell 2, so byte 26 is
    // set.
    m_b[(o / schedcell::kSize) * schedcell::kSize + 8] = schedcell::kChanged;
}

TRecWyjatek TRecWyjatek::blank() {
    TRecWyjatek r;
    // Bytes 65..68 get the -1 marker, all 0xFF in little-endian.
    rec::setU32(&r.b[65], 0xFFFFFFFFu);
    return r;
}

} // namespace vorta
