/*
 * Holds the area page table, the user-slot arithmetic and CellImage, a flat byte vector of 9-byte
 * cells. Data positions map to a cell and an offset, and every write also sets that cell's mark
 * byte. Slot numbering leaves record 32 of each page unused, so the slot, user-index and
 * description conversions all work in steps of 33.
 */
#include "core/controller/cell_image.hpp"

#include <algorithm>

namespace vorta {

namespace {
struct AreaRow {
    int first;
    int last;
};
// Indexed by area - 1. Pages are not in area order: area 4 is area 3's last page (12), areas
// 11..13 lie in pages 188..251, and area 10 sits at 253.
constexpr AreaRow kAreas[13] = {
    {0, 0},      // 1 options page
    {1, 4},      // 2 time frames
    {5, 12},     // 3 weekly schedules (its last page is area 4)
    {12, 12},    // 4 weekly directory
    {13, 20},    // 5 not transferred
    {21, 52},    // 6 user index
    {53, 84},    // 7 user codes
    {85, 187},   // 8 user descriptions
    {256, 1023}, // 9 not transferred
    {253, 253},  // 10 slot bitmap
    {188, 189},  // 11 exceptional time frames
    {190, 191},  // 12 exceptions
    {192, 251},  // 13 exception values
};
} // namespace

AreaPages areaPages(int area) {
    if (area < 1 || area > 13)
        return {};
    const AreaRow& r = kAreas[area - 1];
    // count includes both ends, so area 6 gives 52 - 21 + 1 = 32 pages, i.e. 1056 cells.
    return {r.first, r.last, r.last - r.first + 1};
}

int areaCells(int area) { return areaPages(area).cells(); }

int slotOfUserIndex(int userIndex) {
    if (userIndex < 0 || userIndex >= kMaxUsers)
        return -1;
    // 32 users fill each 33-record page: user 40 is page 1, record 8, slot 1*33 + 8 = 41.
    return (userIndex / 32) * kRecordsPerPage + userIndex % 32;
}

bool isUsableSlot(int slot) { return slot >= 0 && slot < kSlotCount && slot % kRecordsPerPage != 32; }

int userIndexOfSlot(int slot) {
    if (!isUsableSlot(slot))
        return -1;
    // One skipped record is subtracted per full page, so slot 41 gives 41 - 1 = 40, the inverse of
    // slotOfUserIndex.
    return slot - slot / kRecordsPerPage;
}

int descriptionRecordOfSlot(int slot) {
    const int u = userIndexOfSlot(slot);
    if (u < 0)
        return -1;
    // Descriptions take ten users per page, three records each (30 of 33): user 40 gives 4*33 + 0
    // = 132.
    return (u / 10) * kRecordsPerPage + (u % 10) * 3;
}

int firstFreeSlot(std::span<const int> usedSlots) {
    // A flag per slot makes duplicate or out-of-range entries harmless.
    std::vector<bool> used(kSlotCount, false);
    for (int s : usedSlots)
        if (s >= 0 && s < kSlotCount)
            used[static_cast<std::size_t>(s)] = true;
    for (int s = 0; s < kSlotCount; ++s)
        if (isUsableSlot(s) && !used[static_cast<std::size_t>(s)])
            return s;
    return kNoFreeSlot;
}

CellImage::CellImage(int cells, std::uint8_t data, std::uint8_t mark)
    : m_bytes(static_cast<std::size_t>(std::max(cells, 0)) * kCellSize, data) {
    fillMarks(mark);
}

std::span<std::uint8_t> CellImage::cellData(int cell) {
    if (!validCell(cell))
        return {};
    // The span covers only the 8 data bytes; the mark byte at offset 8 is left out.
    return std::span<std::uint8_t>(m_bytes).subspan(static_cast<std::size_t>(cell) * kCellSize, kRecordSize);
}

std::span<const std::uint8_t> CellImage::cellData(int cell) const {
    if (!validCell(cell))
        return {};
    return std::span<const std::uint8_t>(m_bytes).subspan(static_cast<std::size_t>(cell) * kCellSize,
                                                          kRecordSize);
}

std::array<std::uint8_t, kRecordSize> CellImage::record(int cell) const {
    std::array<std::uint8_t, kRecordSize> r{};
    auto d = cellData(cell);
    std::copy(d.begin(), d.end(), r.begin());
    return r;
}

void CellImage::setRecord(int cell, std::span<const std::uint8_t, kRecordSize> data, std::uint8_t mark) {
    if (!validCell(cell))
        return;
    std::copy(data.begin(), data.end(), cellData(cell).begin());
    setMark(cell, mark);
}

std::uint8_t CellImage::mark(int cell) const {
    return validCell(cell) ? m_bytes[static_cast<std::size_t>(cell) * kCellSize + kRecordSize] : 0;
}

void CellImage::setMark(int cell, std::uint8_t mark) {
    if (validCell(cell))
        m_bytes[static_cast<std::size_t>(cell) * kCellSize + kRecordSize] = mark;
}

std::uint8_t CellImage::byteAt(int position) const {
    // Positions count data bytes only, 8 per cell, so position 20 is cell 2, byte 4.
    if (position < 0 || !validCell(position / kRecordSize))
        return 0;
    return cellData(position / kRecordSize)[static_cast<std::size_t>(position % kRecordSize)];
}

void CellImage::setByteAt(int position, std::uint8_t value, std::uint8_t mark) {
    if (position < 0 || !validCell(position / kRecordSize))
        return;
    cellData(position / kRecordSize)[static_cast<std::size_t>(position % kRecordSize)] = value;
    setMark(position / kRecordSize, mark);
}

void CellImage::fill(std::uint8_t data, std::uint8_t mark) {
    std::fill(m_bytes.begin(), m_bytes.end(), data);
    fillMarks(mark);
}

void CellImage::fillMarks(std::uint8_t mark) {
    // Mark bytes sit at offset 8 of each 9-byte cell: indexes 8, 17, 26, and so on.
    for (std::size_t i = kRecordSize; i < m_bytes.size(); i += kCellSize)
        m_bytes[i] = mark;
}

} // namespace vorta
