#pragma once
// Controller memory as the PC keeps it: 1024 pages of 33 eight-byte records, each record held as a 9-byte
// cell (8 data bytes + a mark byte, 255 = clean). The 13 memory areas, the user-slot numbering and the
// CellImage that every area image, module-side copy and options page is made of.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vorta {

inline constexpr int kPageCount = 1024;
inline constexpr int kRecordsPerPage = 33;
inline constexpr int kRecordSize = 8;
inline constexpr int kPageSize = kRecordsPerPage * kRecordSize; // 264
inline constexpr int kCellSize = kRecordSize + 1;               // 8 data bytes + mark byte
inline constexpr int kPageCells = kRecordsPerPage;
inline constexpr int kPageImageSize = kPageCells * kCellSize; // 297

/// Mark byte values.
inline constexpr std::uint8_t kMarkClean = 255;
inline constexpr std::uint8_t kMarkEdited = 1; // an editor changed the cell
inline constexpr std::uint8_t kMarkBuilt = 2;  // built from scratch for an area that is rewritten

/// Area numbers.
enum Area : int {
    kAreaOptions = 1,
    kAreaTimeFrames = 2,
    kAreaWeekly = 3,
    kAreaWeeklyDirectory = 4,
    kAreaUnused5 = 5,
    kAreaUserIndex = 6,
    kAreaUserCode = 7,
    kAreaUserDescription = 8,
    kAreaUnused9 = 9,
    kAreaSlotBitmap = 10,
    kAreaExceptionFrames = 11,
    kAreaExceptions = 12,
    kAreaExceptionValues = 13,
};

struct AreaPages {
    int first = -1;
    int last = -1;
    int count = -1; // pages
    bool valid() const { return count > 0; }
    int cells() const { return valid() ? count * kRecordsPerPage : -1; }
    friend bool operator==(const AreaPages&, const AreaPages&) = default;
};

/// First page, last page and number of pages of an area 1..13; (-1, -1, -1) for any other number.
AreaPages areaPages(int area);
/// Number of cells of an area (pages x 33), -1 for an unknown area.
int areaCells(int area);

/// User slots 0..1055 of the index and code areas; slot s with s mod 33 == 32 is never used.
inline constexpr int kSlotCount = 1056;
inline constexpr int kMaxUsers = 1024;
inline constexpr int kNoFreeSlot = 65535;
/// The slot of user index 0..1023, or -1.
int slotOfUserIndex(int userIndex);
/// The user index of a usable slot, or -1 (out of range or a page's last record).
int userIndexOfSlot(int slot);
/// The first of the three description records (cells of the description area) of a usable slot, or -1.
int descriptionRecordOfSlot(int slot);
/// Whether a slot can hold a user (0..1055 and not the last record of a page).
bool isUsableSlot(int slot);
/// The lowest usable slot not in usedSlots (values outside 0..1055 are ignored), or kNoFreeSlot.
int firstFreeSlot(std::span<const int> usedSlots);

/// A run of cells: the image of an area (or of one page) exactly as it is stored, 9 bytes per cell.
/// Out-of-range cells and positions do nothing and read 0.
class CellImage {
public:
    CellImage() = default;
    explicit CellImage(int cells, std::uint8_t data = 255, std::uint8_t mark = kMarkClean);

    int cellCount() const { return static_cast<int>(m_bytes.size() / kCellSize); }
    bool empty() const { return m_bytes.empty(); }

    /// The stored bytes, cell after cell (9 x cellCount()).
    std::span<std::uint8_t> bytes() { return m_bytes; }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }

    /// The 8 data bytes of a cell (empty span for an out-of-range cell).
    std::span<std::uint8_t> cellData(int cell);
    std::span<const std::uint8_t> cellData(int cell) const;
    /// Copies the 8 data bytes of a cell out (zeros for an out-of-range cell).
    std::array<std::uint8_t, kRecordSize> record(int cell) const;
    /// Stores 8 data bytes into a cell and sets its mark byte.
    void setRecord(int cell, std::span<const std::uint8_t, kRecordSize> data, std::uint8_t mark);

    std::uint8_t mark(int cell) const;
    void setMark(int cell, std::uint8_t mark);
    bool isClean(int cell) const { return mark(cell) == kMarkClean; }

    /// Byte at an area position (page offset x 264 + record x 8 + byte).
    std::uint8_t byteAt(int position) const;
    /// Stores a byte at an area position and sets the mark byte of its cell.
    void setByteAt(int position, std::uint8_t value, std::uint8_t mark);

    /// Every data byte := data, every mark byte := mark.
    void fill(std::uint8_t data, std::uint8_t mark);
    /// Every mark byte := mark.
    void fillMarks(std::uint8_t mark);

    friend bool operator==(const CellImage&, const CellImage&) = default;

private:
    bool validCell(int cell) const { return cell >= 0 && cell < cellCount(); }
    std::vector<std::uint8_t> m_bytes;
};

} // namespace vorta
