/*
 * Builds the images of areas 11, 12 and 13 from the host's exception lists. Each builder starts
 * from an all-0xFF image with clean marks and marks what it stores with kMarkBuilt, so an unforced
 * write sends only those cells. Entries that would land past the image's last cell end the loop
 * (areas 11 and 12) or are skipped (area 13).
 */
#include "core/controller/transfer/exception_areas.hpp"

namespace vorta {

CellImage buildExceptionFrameArea(std::span<const std::array<std::uint8_t, 4>> frames) {
    CellImage img(areaCells(kAreaExceptionFrames), 0xFF, kMarkClean);
    const int cells = img.cellCount();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Two frames share a cell: frame i goes to list slot i / 2, at byte (i % 2) x 4. Example:
        // frame 65 goes to slot 32, cell 32, second half; frame 66 goes to slot 33, which maps to
        // cell 34.
        const int cell = exceptionCellOf(static_cast<int>(i / 2));
        if (cell >= cells)
            break;
        auto rec = img.record(cell);
        for (int k = 0; k < 4; ++k)
            rec[static_cast<std::size_t>((i % 2) * 4 + static_cast<std::size_t>(k))] =
                frames[i][static_cast<std::size_t>(k)];
        img.setRecord(cell, rec, kMarkBuilt);
    }
    return img;
}

CellImage buildExceptionArea(std::span<const std::array<std::uint8_t, 96>> exceptions) {
    CellImage img(areaCells(kAreaExceptions), 0xFF, kMarkClean);
    const int cells = img.cellCount();
    for (std::size_t i = 0; i < exceptions.size(); ++i) {
        const int cell = exceptionCellOf(static_cast<int>(i));
        if (cell >= cells)
            break;
        const auto& e = exceptions[i];
        // Bytes 73..78 hold the start and end dates. A one-day exception copies its start into its
        // end, and an every-year one then has its end year code replaced by 0xFF.
        const bool oneDay = e[71] == 1;
        const bool everyYear = e[72] == 1;
        std::array<std::uint8_t, 8> rec{e[73], e[74], e[75], e[76], e[77], e[78], 0xFF, 0xFF};
        if (oneDay) {
            rec[3] = rec[0];
            rec[4] = rec[1];
            rec[5] = rec[2];
        }
        if (everyYear)
            rec[5] = 0xFF;
        img.setRecord(cell, rec, kMarkBuilt);
    }
    return img;
}

CellImage buildExceptionValueArea(std::span<const std::array<std::uint8_t, 4>> values) {
    CellImage img(areaCells(kAreaExceptionValues), 0xFF, kMarkClean);
    const int pages = areaPages(kAreaExceptionValues).count;
    for (const auto& v : values) {
        // v[1] is a 1-based page; a page of 0 or one beyond the area skips the value.
        const int page = static_cast<int>(v[1]) - 1;
        if (page < 0 || page >= pages)
            continue;
        img.setByteAt(page * kPageSize + v[0], v[3], kMarkBuilt);
    }
    return img;
}

} // namespace vorta
