/*
 * Copies one module's settings onto another module of a configuration. copyModule finds or creates
 * the target, then calls copyModuleSettings. That copies the options, the reserved block, the user
 * images and the record past its kept leading bytes under the image lock. It then marks the copied
 * options cells and the header's second and third areas as edited.
 */
#include "core/config/module_copy.hpp"

#include <algorithm>

namespace vorta {

namespace {

// This options cell keeps the mark copied from the source; every other options cell is marked
// edited.
constexpr int kKeptOptionsCell = 3;

// Writes mark into the byte at offset kCellSize - 1 of each cell of image.
void markAllCells(std::span<std::uint8_t> image, std::uint8_t mark) {
    for (std::size_t pos = kCellSize - 1; pos < image.size(); pos += kCellSize)
        image[pos] = mark;
}

// Copies as many bytes as the smaller image holds; any bytes of a longer target past that point
// stay as they were.
void copyImage(const CellImage& from, CellImage& to) {
    const auto src = from.bytes();
    const auto dst = to.bytes();
    std::copy_n(src.begin(), std::min(src.size(), dst.size()), dst.begin());
}

} // namespace

void copyModuleSettings(const TKloc& source, TKloc& target, TConfigHeader& header) {
    // A module copied onto itself is left untouched, its marks included.
    if (&source == &target)
        return;
    // Images of one configuration share its model lock, which also guards the header; images on their
    // own have one each.
    ModelLock targetLock = target.lockImage();
    ModelLock sourceLock;
    // When both images share one mutex, it is taken only once, through targetLock.
    if (&source.imageMutex() != &target.imageMutex())
        sourceLock = source.lockImage();
    {
        copyImage(source.options(), target.options());
        const auto reserved = source.reservedBlock();
        std::copy(reserved.begin(), reserved.end(), target.reservedBlock().begin());
        copyImage(source.userIndexImage(), target.userIndexImage());
        copyImage(source.userCodeImage(), target.userCodeImage());
        copyImage(source.userDescriptionImage(), target.userDescriptionImage());
        // The target keeps its own first kCopyKeptRecordBytes record bytes; only the rest comes
        // from the source.
        const auto from = source.record().bytes().subspan(kCopyKeptRecordBytes);
        std::copy(from.begin(), from.end(), target.record().bytes().begin() + kCopyKeptRecordBytes);
        CellImage& options = target.options();
        for (int cell = 0; cell < options.cellCount(); ++cell)
            if (cell != kKeptOptionsCell)
                options.setMark(cell, kMarkEdited);
    }
    // targetLock lives until the function returns, so the header marks are also written while it
    // is held.
    const auto area2 = std::span(header.b).subspan(TConfigHeader::kArea2, TimeFrameImage::kBytes);
    const auto area3 = std::span(header.b).subspan(TConfigHeader::kArea3, WeeklyImage::kBytes);
    markAllCells(area2, kMarkEdited);
    markAllCells(area3, kMarkEdited);
}

TKloc* copyModule(Configuration& config, int sourceAddress, int targetAddress) {
    TKloc* source = config.moduleByAddress(sourceAddress);
    // Refuses an unknown source, a target address outside kMinAddress..kMaxAddress and a copy onto
    // the same address. An existing target is overwritten.
    if (source == nullptr || targetAddress < kMinAddress || targetAddress > kMaxAddress ||
        targetAddress == sourceAddress)
        return nullptr;
    TKloc* target = config.moduleByAddress(targetAddress);
    if (target == nullptr) {
        // The configuration lock covers only adding the module. It is released before
        // copyModuleSettings takes the image locks.
        const auto lock = config.lock();
        target = config.addModule(targetAddress);
    }
    // addModule may give no module, and the copy is then abandoned.
    if (target == nullptr)
        return nullptr;
    copyModuleSettings(*source, *target, config.header);
    return target;
}

} // namespace vorta
