/*
 * Moves a TKloc module's option, schedule and user areas between the host's CellImages and the
 * module through a TransferRequests link. readModule and writeModule run the parts a transfer kind
 * selects. writeModuleCopies writes back the module-side copies. Area I/O goes through readArea
 * and writeArea, which use single records or 16-record half pages depending on firmware. Every
 * image access happens under m_k.lockImage(), because editors change the same images during a
 * transfer. A cell's mark returns to kMarkClean only when the module accepted data still equal to
 * the image. Progress is an atomic counter that each area sets to its entry value plus its cell
 * count, whatever was actually sent.
 */
#include "core/controller/transfer/transfer.hpp"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "core/sys/format.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"

namespace vorta {

namespace {

// Total and retry-interval times passed to every rdCell call.
constexpr int kDataTotalMs = 5000;
constexpr int kDataIntervalMs = 250;
constexpr int kMaxRecordReadFailures = 3; // a 4th failure in a row ends a record read
constexpr int kMaxFailures = 10;          // an 11th failure in a row ends a block read or any write
// Bits of the record's PC change bits: set by resetToDefaults, cleared when the weekly or
// time-frame image was written with no edits in between.
constexpr std::uint8_t kPcChangedWeekly = 1;
constexpr std::uint8_t kPcChangedDaily = 2;

bool allBytes(std::span<const std::uint8_t> bytes, std::uint8_t v) {
    return std::all_of(bytes.begin(), bytes.end(), [v](std::uint8_t b) { return b == v; });
}

// A cell counts as empty only when its data and its mark are all 0xFF. A cell index without data
// gives false.
bool cellAll255(const CellImage& img, int cell) {
    const auto d = img.cellData(cell);
    return !d.empty() && allBytes(d, 0xFF) && img.mark(cell) == 0xFF;
}

/// The 16 cells of half page h of an area image: h x 16 + h / 2 + k (record 32 of every page is left out).
int halfCell(int h, int k) { return h * 16 + h / 2 + k; }

/// A CellImage copy of a span of 9-byte cells, and the way back.
CellImage imageOf(std::span<const std::uint8_t> cells) {
    // The cell count rounds down, so a trailing partial cell is dropped. Mark bytes are copied
    // along with the data.
    CellImage img(static_cast<int>(cells.size() / kCellSize));
    std::copy(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(img.bytes().size()),
              img.bytes().begin());
    return img;
}
/// After a shared image was written from its copy `written`: the cells whose data the configuration still
/// holds take the copy's marks; a cell changed meanwhile keeps its own. True when no cell changed.
bool settleShared(const CellImage& written, std::span<std::uint8_t> cells) {
    // Stops at the end of the span if the copy has more cells than the span holds. cells[off +
    // kRecordSize] is the mark byte after the record.
    bool unchanged = true;
    for (int c = 0; c < written.cellCount(); ++c) {
        const auto off = static_cast<std::size_t>(c) * kCellSize;
        if (off + kCellSize > cells.size())
            break;
        const auto d = written.cellData(c);
        if (std::equal(d.begin(), d.end(), cells.begin() + static_cast<std::ptrdiff_t>(off)))
            cells[off + kRecordSize] = written.mark(c);
        else
            unchanged = false;
    }
    return unchanged;
}

} // namespace

// Options count as one page only for kTransferOptions; kTransferAll leaves them out, and
// readOptions restores the counter after reading.
int readTotal(int kind) {
    int total = 0;
    if (kind == kTransferOptions)
        total += kRecordsPerPage;
    if (kind == kTransferSchedules || kind == kTransferAll)
        total += areaCells(kAreaTimeFrames) + areaCells(kAreaWeekly) + areaCells(kAreaExceptionFrames) +
                 areaCells(kAreaExceptions) + areaCells(kAreaExceptionValues);
    if (kind == kTransferUsers || kind == kTransferAll)
        total += areaCells(kAreaUserIndex) + areaCells(kAreaUserCode) + areaCells(kAreaUserDescription);
    return total;
}

int writeTotal(int kind) {
    // Writes of everything, and writes of the copies, add one page of options on top of the read
    // total.
    if (kind == kTransferAll || kind == kTransferCopies)
        return readTotal(kTransferAll) + kRecordsPerPage;
    return readTotal(kind);
}

// Address and firmware are captured once; every later choice between record and block transfers
// uses this firmware value.
TKlocTransfer::TKlocTransfer(TKloc& module, TransferRequests& link, TransferEnv& env,
                             TransferProgress& progress)
    : m_k(module), m_link(link), m_env(env), m_progress(progress), m_addr(module.address()),
      m_firmware(module.liveSnapshot().power.firmware) {}

// Checked at every loop step. An abort request or a removed module also cancels the link's pending
// exchange, so the caller can return at once.
bool TKlocTransfer::aborted() {
    if (!m_k.abortRequest().load() && !m_k.removed())
        return false;
    m_link.dropPending();
    return true;
}

void TKlocTransfer::advance(int n) { m_progress.count.fetch_add(n); }

// A pause function in the environment, when present, replaces the real sleep.
void TKlocTransfer::pause(int ms) {
    if (m_env.pause)
        m_env.pause(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void TKlocTransfer::setReadFlag(int index, bool value) {
    m_k.withLive([&](TKlocLive& l) { l.readFlags[static_cast<std::size_t>(index)] = value ? 1 : 0; });
}

// ---- area reads ---------------------------------------------------------------------------------------

bool TKlocTransfer::readArea(int area, CellImage& dest, bool blocks) {
    // The progress counter is pinned at entry + cells on exit, so a failed or shortened read still
    // advances progress by the area's full size.
    const AreaPages pages = areaPages(area);
    if (!pages.valid())
        return false;
    const int cells = pages.cells();
    const std::int32_t entry = m_progress.count.load();
    // A destination of the wrong size is replaced by a fresh image; one of the right size keeps
    // its initial fill where reads do not reach.
    if (dest.cellCount() != cells)
        dest = CellImage(cells);
    bool ok = true;
    if (!blocks) {
        int failures = 0;
        // Record mode stops before the final cell, which keeps its initial value. A failed read
        // retries the same cell, and the failure count resets after each success. An abort only
        // breaks out and leaves ok true, so callers check abortRequest themselves.
        for (int c = 0; c < cells - 1;) {
            if (aborted())
                break;
            std::array<std::uint8_t, 8> rec{};
            if (m_link.rdCell(m_addr, pages.first + c / kRecordsPerPage, c % kRecordsPerPage, rec,
                              kDataIntervalMs, kDataTotalMs) == kReqOk) {
                {
                    auto lock = m_k.lockImage();
                    dest.setRecord(c, rec, kMarkClean);
                }
                failures = 0;
                advance(1);
                ++c;
            } else if (++failures > kMaxRecordReadFailures) {
                ok = false;
                break;
            }
        }
    } else {
        int failures = 0;
        const int halves = pages.count * 2;
        for (int h = 0; h < halves;) {
            if (aborted())
                break;
            std::array<std::uint8_t, 128> data{};
            // A half page carries 16 records of 8 bytes; halfCell places them so that the extra
            // cell of each page is never written here.
            if (m_link.rdBlock(m_addr, pages.first + h / 2, h % 2, data) == kReqOk) {
                {
                    auto lock = m_k.lockImage();
                    for (int k = 0; k < 16; ++k)
                        dest.setRecord(
                            halfCell(h, k),
                            std::span<const std::uint8_t, 8>(&data[static_cast<std::size_t>(k) * 8], 8),
                            kMarkClean);
                }
                failures = 0;
                advance(16);
                ++h;
            } else if (++failures > kMaxFailures) {
                ok = false;
                break;
            }
        }
    }
    m_progress.count.store(entry + cells);
    return ok;
}

// ---- area writes --------------------------------------------------------------------------------------

int TKlocTransfer::writeArea(int area, CellImage& src, bool skipEmpty, bool force) {
    // Areas with no cells, or a source image smaller than the area, send nothing but still advance
    // progress by the area size.
    const std::int32_t entry = m_progress.count.load();
    const int cells = areaCells(area);
    int r = kWriteNothing;
    if (cells > 0 && src.cellCount() >= cells)
        r = writesInBlocks(m_firmware) ? writeHalves(area, src, skipEmpty, force)
                                       : writeRecords(area, src, skipEmpty, force);
    m_progress.count.store(entry + std::max(cells, 0));
    return r;
}

int TKlocTransfer::writeRecords(int area, CellImage& src, bool skipEmpty, bool force) {
    const AreaPages pages = areaPages(area);
    const int cells = pages.cells();
    // In the options page, records from kRecSystemIdA on are only marked clean, never sent.
    const bool options = area == kAreaOptions;
    int written = 0;
    int failures = 0;
    for (int c = 0; c < cells;) {
        if (aborted())
            return kWriteNothing;
        std::array<std::uint8_t, 8> rec{};
        bool write = false;
        {
            auto lock = m_k.lockImage();
            if (options && c >= kRecSystemIdA) {
                // The system identifier and the marker have their own procedures.
                src.setMark(c, kMarkClean);
            } else if (!(skipEmpty && cellAll255(src, c))) {
                // A non-empty cell is sent when it is marked or when force is set; skipEmpty skips
                // cells that are fully 0xFF.
                write = src.mark(c) != kMarkClean || force;
                rec = src.record(c);
            }
        }
        if (!write) {
            advance(1);
            ++c;
            continue;
        }
        if (m_link.wrCell(m_addr, pages.first + c / kRecordsPerPage, c % kRecordsPerPage, rec) == kReqOk) {
            {
                // A record an editor changed while it was on its way stays marked for the next write.
                auto lock = m_k.lockImage();
                // The mark is cleared only if the record still equals what was sent.
                if (src.record(c) == rec)
                    src.setMark(c, kMarkClean);
            }
            ++written;
            failures = 0;
            advance(1);
            ++c;
        } else if (++failures > kMaxFailures) {
            if (m_env.debugOutput && m_env.debugLine)
                m_env.debugLine("----------------------------- nErr>20 ----------------");
            // An abort returns kWriteNothing; 11 failed writes in a row return kWriteFailed.
            return kWriteFailed;
        }
    }
    // One below the number of cells sent: -1 when nothing went out, 0 for one record. Callers test
    // r >= 0 to learn whether anything was written.
    return written - 1;
}

int TKlocTransfer::writeHalves(int area, CellImage& src, bool skipEmpty, bool force) {
    const AreaPages pages = areaPages(area);
    const bool options = area == kAreaOptions;
    const int halves = pages.count * 2;
    int written = 0;
    int failures = 0;
    for (int h = 0; h < halves;) {
        if (aborted())
            return kWriteNothing;
        std::array<std::uint8_t, 128> data{};
        bool write = false;
        {
            auto lock = m_k.lockImage();
            // For the options page only the first half page is ever sent. The rest of the page is
            // marked clean instead, so those marks cannot trigger a block write.
            if (options && h > 0) {
                for (int c = 16; c < kPageCells; ++c) // the rest of the page, record 32 included
                    src.setMark(c, kMarkClean);
            } else {
                int marked = 0;
                bool empty = true;
                for (int k = 0; k < 16; ++k) {
                    const int c = halfCell(h, k);
                    if (src.mark(c) != kMarkClean)
                        ++marked;
                    if (!cellAll255(src, c))
                        empty = false;
                }
                // A half page goes out when any of its 16 cells is marked, or when force is set,
                // unless skipEmpty applies and all 16 are empty.
                if (!(skipEmpty && empty) && (marked > 0 || force)) {
                    write = true;
                    if (options) {
                        // Record kRecSystemIdA lies in the first half page, so its first 8 bytes
                        // are filled from the environment's system identifier before the block is
                        // built. The record keeps its mark.
                        auto id = src.record(kRecSystemIdA);
                        std::copy_n(m_env.systemId.begin(), 8, id.begin());
                        src.setRecord(kRecSystemIdA, id, src.mark(kRecSystemIdA));
                    }
                    for (int k = 0; k < 16; ++k) {
                        const auto rec = src.record(halfCell(h, k));
                        std::copy(rec.begin(), rec.end(), data.begin() + k * 8);
                    }
                }
            }
        }
        if (!write) {
            advance(16);
            ++h;
            continue;
        }
        if (m_link.wrBlock(m_addr, pages.first + h / 2, h % 2, data) == kReqOk) {
            {
                // A record an editor changed while it was on its way stays marked for the next write.
                auto lock = m_k.lockImage();
                for (int k = 0; k < 16; ++k) {
                    const auto d = src.cellData(halfCell(h, k));
                    // Marks are cleared per cell, and only for cells whose data still equals the
                    // bytes sent.
                    if (std::equal(d.begin(), d.end(), data.begin() + k * 8))
                        src.setMark(halfCell(h, k), kMarkClean);
                }
            }
            ++written;
            failures = 0;
            advance(16);
            ++h;
        } else if (++failures > kMaxFailures) {
            if (m_env.debugOutput && m_env.debugLine)
                m_env.debugLine("----------------------------- nErr>20 ----------------");
            return kWriteFailed;
        }
    }
    // Counts half pages rather than records: -1 when none went out, otherwise half pages sent
    // minus one.
    return written - 1;
}

// ---- reads --------------------------------------------------------------------------------------------

bool TKlocTransfer::readOptions() {
    // Block reads fill every cell and record reads stop before the last one, so the copy starts at
    // 0 or 0xFF to match.
    const bool blocks = readsOptionsInBlocks(m_firmware);
    CellImage copy(kPageCells, blocks ? 0 : 0xFF, kMarkClean);
    const std::int32_t entry = m_progress.count.load();
    const bool ok = readArea(kAreaOptions, copy, blocks);
    m_progress.count.store(entry); // page 0 is read but not counted
    if (!ok || m_k.abortRequest().load())
        return false;
    auto lock = m_k.lockImage();
    // The module-side options copy is replaced only after a complete, unaborted read.
    m_k.ensureModuleCopy(ModuleCopy::Options) = std::move(copy);
    lock.unlock();
    setReadFlag(kReadFlagOptions, true);
    return true;
}

bool TKlocTransfer::readSchedules() {
    // The image is replaced only after a complete, unaborted read.
    const bool blocks = readsInBlocks(m_firmware);
    const std::int32_t entry = m_progress.count.load();
    // 1. Time frames and weekly schedules.
    CellImage frames(areaCells(kAreaTimeFrames));
    if (!readArea(kAreaTimeFrames, frames, blocks))
        return false;
    CellImage weekly(areaCells(kAreaWeekly), 0xFF, kMarkClean);
    if (!blocks) {
        CellImage dir(kPageCells);
        const AreaPages dirPages = areaPages(kAreaWeeklyDirectory);
        // Each directory record is retried until it arrives; a fourth failure in a row, or an
        // abort, ends the whole schedule read.
        for (int j = 0; j < kPageCells; ++j) { // the whole directory page, record by record
            if (aborted())
                return false;
            std::array<std::uint8_t, 8> rec{};
            int failures = 0;
            while (m_link.rdCell(m_addr, dirPages.first, j, rec, kDataIntervalMs, kDataTotalMs) != kReqOk) {
                if (++failures > kMaxRecordReadFailures || aborted())
                    return false;
            }
            dir.setRecord(j, rec, kMarkClean);
        }
        // Only directory entries that are not all 0xFF are fetched, from each of the 7 day pages.
        // A day record that fails to read stays 0xFF, and progress still advances.
        for (int j = 0; j < 32; ++j) {
            if (allBytes(dir.cellData(j), 0xFF))
                continue;
            for (int day = 0; day < 7; ++day) {
                if (aborted())
                    return false;
                std::array<std::uint8_t, 8> rec{};
                if (m_link.rdCell(m_addr, areaPages(kAreaWeekly).first + day, j, rec, kDataIntervalMs,
                                  kDataTotalMs) == kReqOk)
                    weekly.setRecord(day * kPageCells + j, rec, kMarkClean);
                advance(1);
            }
        }
        // The directory itself becomes page 7 of the weekly image, where the exception-values step
        // looks it up.
        for (int j = 0; j < kPageCells; ++j)
            weekly.setRecord(7 * kPageCells + j, dir.record(j), kMarkClean);
    } else {
        CellImage scratch(kPageCells);
        // In block mode the directory is read only to pass over it; its contents are discarded,
        // and the weekly area read supplies the image.
        if (!readArea(kAreaWeeklyDirectory, scratch, true))
            return false;
        if (!readArea(kAreaWeekly, weekly, true))
            return false;
    }
    m_progress.count.store(entry + areaCells(kAreaTimeFrames) + areaCells(kAreaWeekly));
    if (m_k.abortRequest().load())
        return false;
    {
        auto lock = m_k.lockImage();
        // Time frames and weekly schedules are committed, and the read flag set, before the
        // exception parts run; a later failure does not undo them.
        m_k.moduleTimeFrames() = std::move(frames);
        m_k.moduleWeekly() = std::move(weekly);
    }
    setReadFlag(kReadFlagSchedules, true);

    // 2. Exceptional time frames.
    CellImage excFrames(areaCells(kAreaExceptionFrames), blocks ? 0 : 0xFF, kMarkClean);
    // Block reads skip record 32 of each page, so the exception areas read those records one by
    // one afterwards.
    if (!readArea(kAreaExceptionFrames, excFrames, blocks) ||
        (blocks && !readLastRecords(kAreaExceptionFrames, excFrames)) || m_k.abortRequest().load())
        return false;
    // 3. Exceptions; N = the exceptions present (the reserved empty cell is not one of them).
    CellImage exc(areaCells(kAreaExceptions), blocks ? 0 : 0xFF, kMarkClean);
    if (!readArea(kAreaExceptions, exc, blocks) || (blocks && !readLastRecords(kAreaExceptions, exc)) ||
        m_k.abortRequest().load())
        return false;
    int n = 0;
    // Counts exceptions up to the first cell whose first 6 bytes are all 0xFF, stepping over cell
    // 33. Example: cells 0..4 filled and cell 5 empty give n = 5. The result is capped at the
    // number of value pages.
    for (int i = 0;; ++i) {
        const int cell = exceptionCellOf(i);
        if (cell >= exc.cellCount() || allBytes(exc.cellData(cell).first(6), 0xFF))
            break;
        ++n;
    }
    n = std::min(n, areaPages(kAreaExceptionValues).count);
    // 4. Exception values: one page per exception.
    const std::int32_t valuesEntry = m_progress.count.load();
    CellImage values(areaCells(kAreaExceptionValues), 0xFF, kMarkClean);
    std::array<bool, 32> weeklyUsed{}; // the weekly schedules the directory lists
    {
        auto lock = m_k.lockImage();
        // Page 7 of the module weekly image holds the directory; a non-blank entry j means weekly
        // schedule j exists.
        for (int j = 0; j < 32; ++j)
            weeklyUsed[static_cast<std::size_t>(j)] =
                !allBytes(m_k.moduleWeekly().cellData(7 * kPageCells + j), 0xFF);
    }
    const int firstValuesPage = areaPages(kAreaExceptionValues).first;
    for (int p = 0; p < n; ++p) {
        // Block mode reads both halves of each page that belongs to an exception. Record mode
        // reads only the records of weekly schedules that the directory lists.
        if (blocks) {
            int failures = 0;
            for (int half = 0; half < 2;) {
                if (aborted())
                    return false;
                std::array<std::uint8_t, 128> data{};
                if (m_link.rdBlock(m_addr, firstValuesPage + p, half, data) == kReqOk) {
                    for (int k = 0; k < 16; ++k)
                        values.setRecord(
                            p * kPageCells + half * 16 + k,
                            std::span<const std::uint8_t, 8>(&data[static_cast<std::size_t>(k) * 8], 8),
                            kMarkClean);
                    advance(16);
                    failures = 0;
                    ++half;
                } else if (++failures > kMaxFailures) {
                    return false;
                }
            }
        } else {
            for (int j = 0; j < 32; ++j) {
                if (!weeklyUsed[static_cast<std::size_t>(j)])
                    continue;
                if (aborted())
                    return false;
                std::array<std::uint8_t, 8> rec{};
                int failures = 0;
                while (m_link.rdCell(m_addr, firstValuesPage + p, j, rec, kDataIntervalMs, kDataTotalMs) !=
                       kReqOk) {
                    if (++failures > kMaxRecordReadFailures || aborted())
                        return false;
                }
                values.setRecord(p * kPageCells + j, rec, kMarkClean);
                advance(1);
            }
        }
    }
    // All three exception copies are committed together, and only when the whole step succeeded.
    m_progress.count.store(valuesEntry + areaCells(kAreaExceptionValues));
    auto lock = m_k.lockImage();
    m_k.ensureModuleCopy(ModuleCopy::ExceptionFrames) = std::move(excFrames);
    m_k.ensureModuleCopy(ModuleCopy::Exceptions) = std::move(exc);
    m_k.ensureModuleCopy(ModuleCopy::ExceptionValues) = std::move(values);
    return true;
}

bool TKlocTransfer::readModule(int kind) {
    // Clears any earlier abort request. Each part's read flag is cleared before that part runs, so
    // a failed part leaves its flag false.
    m_k.abortRequest().store(false);
    m_progress.count.store(0);
    m_progress.total.store(readTotal(kind));
    if (kind == kTransferOptions || kind == kTransferAll) {
        setReadFlag(kReadFlagOptions, false);
        if (!readOptions())
            return false;
    }
    if (m_k.abortRequest().load())
        return false;
    if (kind == kTransferSchedules || kind == kTransferAll) {
        setReadFlag(kReadFlagSchedules, false);
        if (!readSchedules())
            return false;
    }
    if (m_k.abortRequest().load())
        return false;
    if (kind == kTransferUsers || kind == kTransferAll) {
        setReadFlag(kReadFlagUsers, false);
        // The user-read method depends on firmware.
        const bool ok = readsUsersPerUser(m_firmware) ? readUsersByIndex() : readUsersByRecords();
        if (!ok)
            return false;
    }
    return !m_k.abortRequest().load();
}

// ---- writes -------------------------------------------------------------------------------------------

bool TKlocTransfer::eraseAndWrite(int area, CellImage& image, int pages) {
    // cmd16 is sent for each of the first `pages` pages of the area, and its answers are ignored.
    // The write is unforced, so only the cells the image marks (kMarkBuilt in built images) are
    // sent.
    const int first = areaPages(area).first;
    for (int p = 0; p < pages; ++p) {
        if (aborted())
            return false;
        m_link.cmd16(m_addr, static_cast<std::uint16_t>(first + p));
    }
    if (writeArea(area, image, false, false) == kWriteFailed)
        return false;
    // In block mode, record 32 of every page follows separately.
    return !writesInBlocks(m_firmware) || writeLastRecords(area, image);
}

bool TKlocTransfer::writeLastRecords(int area, const CellImage& image) {
    // Half pages never carry record 32 of a page; the exception areas hold list entries there (the 33rd
    // exception, the 65th and 66th exceptional frames), so those records go one by one.
    if (area != kAreaExceptionFrames && area != kAreaExceptions)
        return true;
    const AreaPages pages = areaPages(area);
    for (int p = 0; p < pages.count; ++p) {
        // Record 32 of page p. Empty records are skipped, and each one that is sent may fail up to
        // 10 times.
        const int cell = p * kRecordsPerPage + 32;
        std::array<std::uint8_t, 8> rec{};
        {
            auto lock = m_k.lockImage();
            if (cellAll255(image, cell))
                continue;
            rec = image.record(cell);
        }
        int failures = 0;
        while (m_link.wrCell(m_addr, pages.first + p, 32, rec) != kReqOk) {
            if (++failures > kMaxFailures || aborted())
                return false;
        }
    }
    return true;
}

bool TKlocTransfer::readLastRecords(int area, CellImage& dest) {
    if (area != kAreaExceptionFrames && area != kAreaExceptions)
        return true;
    const AreaPages pages = areaPages(area);
    for (int p = 0; p < pages.count; ++p) {
        std::array<std::uint8_t, 8> rec{};
        int failures = 0;
        while (m_link.rdCell(m_addr, pages.first + p, 32, rec, kDataIntervalMs, kDataTotalMs) != kReqOk) {
            if (++failures > kMaxRecordReadFailures || aborted())
                return false;
        }
        auto lock = m_k.lockImage();
        dest.setRecord(p * kRecordsPerPage + 32, rec, kMarkClean);
    }
    return true;
}

// A write of options needs the module to answer cmd12 before applyWrite; a schedule-only write
// sends cmd29 and ignores its answer.
bool TKlocTransfer::takeOver(bool optionsWritten, bool schedulesWritten) {
    if (optionsWritten) {
        if (m_link.cmd12(m_addr) != kReqOk) {
            logWrite("TKloc.writeModule: 02 12 no answer");
            return false;
        }
        m_link.applyWrite(m_addr);
    } else if (schedulesWritten) {
        m_link.cmd29(m_addr);
    }
    return true;
}

bool TKlocTransfer::writeModule(int kind) {
    m_k.abortRequest().store(false);
    m_progress.count.store(0);
    m_progress.total.store(writeTotal(kind));
    m_optionsWritten = false;
    bool schedulesRan = false;
    if (kind == kTransferOptions || kind == kTransferAll) {
        // Options are forced unless the environment asks for changed records only.
        const int r = writeArea(kAreaOptions, m_k.options(), false, !m_env.writeOnlyChanges);
        if (r == kWriteFailed)
            return false;
        m_optionsWritten = r >= 0;
    }
    if (m_k.abortRequest().load())
        return false;
    if (kind == kTransferSchedules || kind == kTransferAll) {
        schedulesRan = true;
        // The shared images are written from a copy; what an editor changes meanwhile stays marked (and the
        // module's change bit stays set) for the next write.
        const auto writeShared = [this](int area, std::span<std::uint8_t> shared, std::uint8_t changeBit) {
            // The shared span is copied under the lock, then written unlocked and forced, so every
            // cell goes out. The change bit is cleared only when no cell was edited during the
            // write.
            CellImage copy;
            {
                auto lock = m_k.lockImage();
                copy = imageOf(shared);
            }
            if (writeArea(area, copy, false, true) == kWriteFailed)
                return false;
            auto lock = m_k.lockImage();
            if (settleShared(copy, shared))
                m_k.record().setPcChangeBits(m_k.record().pcChangeBits() & ~changeBit);
            return true;
        };
        // Time frames clear the daily change bit; weekly schedules clear the weekly one.
        if (!writeShared(kAreaTimeFrames, m_env.sharedTimeFrames, kPcChangedDaily))
            return false;
        if (!writeShared(kAreaWeekly, m_env.sharedWeekly, kPcChangedWeekly))
            return false;
        if (m_k.abortRequest().load())
            return false;
        // Exception areas are rebuilt from the environment lists on every schedule write.
        CellImage a11 = buildExceptionFrameArea(m_env.excFrames);
        if (!eraseAndWrite(kAreaExceptionFrames, a11, areaPages(kAreaExceptionFrames).count))
            return false;
        CellImage a12 = buildExceptionArea(m_env.exceptions);
        if (!eraseAndWrite(kAreaExceptions, a12, areaPages(kAreaExceptions).count))
            return false;
        CellImage a13 = buildExceptionValueArea(m_env.excValues);
        // Only the pages of existing exceptions are passed to cmd16; with no exceptions none are,
        // and only the built cells are written.
        const int valuePages =
            std::min(static_cast<int>(m_env.exceptions.size()), areaPages(kAreaExceptionValues).count);
        if (!eraseAndWrite(kAreaExceptionValues, a13, valuePages))
            return false;
    }
    if (m_k.abortRequest().load())
        return false;
    if (kind == kTransferUsers || kind == kTransferAll) {
        if (!writeUsers())
            return false;
    }
    if (m_k.abortRequest().load())
        return false;
    // A write of the options alone always ends with the options' take-over, even with nothing to write.
    return takeOver(m_optionsWritten || kind == kTransferOptions, schedulesRan);
}

bool TKlocTransfer::writeModuleCopies() {
    m_k.abortRequest().store(false);
    m_progress.count.store(0);
    m_progress.total.store(writeTotal(kTransferCopies));
    m_optionsWritten = false;
    // The copies are taken together at the start and shared for the length of the write: the out-of-step
    // list may release them meanwhile.
    std::array<std::shared_ptr<CellImage>, kModuleCopyKinds> copies;
    {
        auto lock = m_k.lockImage();
        for (int i = 0; i < kModuleCopyKinds; ++i)
            copies[static_cast<std::size_t>(i)] = m_k.shareModuleCopy(static_cast<ModuleCopy>(i));
    }
    const auto shared = [&copies](ModuleCopy which) { return copies[static_cast<std::size_t>(which)]; };
    if (const auto index = shared(ModuleCopy::UserIndex)) {
        for (int s = 0; s < index->cellCount(); ++s) {
            if (!isUsableSlot(s))
                continue;
            std::uint8_t mark = 0;
            std::uint16_t id = 0;
            {
                auto lock = m_k.lockImage();
                mark = index->mark(s);
                // Only index marks 4, 5, 6 and 10 lead to a user command; the others are skipped.
                // The id is big-endian: bytes 0x01, 0x2C give 300. A deletion also blanks those
                // two bytes in the copy.
                if (mark != 4 && mark != 5 && mark != 6 && mark != 10)
                    continue;
                const auto d = index->cellData(s);
                id = static_cast<std::uint16_t>((d[0] << 8) | d[1]);
                if (mark == 4) {
                    d[0] = 0xFF;
                    d[1] = 0xFF;
                }
            }
            if (aborted())
                return false;
            if (mark == 4) {
                // Mark 4 deletes, 5 changes, 6 adds, and 10 sends a change followed by a release.
                // Answers are not checked, and each command is followed by a 10 ms pause.
                m_link.cmd11(m_addr, kUserOpDelete, id);
            } else if (mark == 5) {
                m_link.cmd11(m_addr, kUserOpChange, id);
            } else if (mark == 6) {
                m_link.cmd11(m_addr, kUserOpAdd, id);
            } else {
                m_link.cmd11(m_addr, kUserOpChange, id);
                m_link.cmd11(m_addr, kUserOpRelease, id);
            }
            pause(10);
        }
    }
    if (const auto opts = shared(ModuleCopy::Options)) {
        // Unforced writes: only cells marked in the copies are sent.
        const int r = writeArea(kAreaOptions, *opts, false, false);
        if (r == kWriteFailed)
            return false;
        m_optionsWritten = r >= 0;
    }
    // Both schedule images of the module are written forced, every cell.
    if (writeArea(kAreaTimeFrames, m_k.moduleTimeFrames(), false, true) == kWriteFailed)
        return false;
    if (writeArea(kAreaWeekly, m_k.moduleWeekly(), false, true) == kWriteFailed)
        return false;
    static constexpr std::pair<ModuleCopy, int> kUserCopies[] = {
        {ModuleCopy::UserIndex, kAreaUserIndex},
        {ModuleCopy::UserCode, kAreaUserCode},
        {ModuleCopy::UserDescription, kAreaUserDescription}};
    for (const auto& [which, area] : kUserCopies)
        if (const auto copy = shared(which))
            if (writeArea(area, *copy, false, false) == kWriteFailed)
                return false;
    bool exceptionsWritten = false;
    static constexpr std::pair<ModuleCopy, int> kExcCopies[] = {
        {ModuleCopy::ExceptionFrames, kAreaExceptionFrames},
        {ModuleCopy::Exceptions, kAreaExceptions},
        {ModuleCopy::ExceptionValues, kAreaExceptionValues}};
    for (const auto& [which, area] : kExcCopies) {
        const auto copy = shared(which);
        if (copy == nullptr)
            continue;
        bool marked = false;
        int pages = areaPages(area).count;
        {
            auto lock = m_k.lockImage();
            for (int c = 0; c < copy->cellCount() && !marked; ++c)
                marked = copy->mark(c) != kMarkClean;
            // The value area's page count comes from the exceptions present in the module-side
            // copy, with at least one page. Example: 0 exceptions still cover 1 page, 40 are
            // capped at the area's page count.
            if (area == kAreaExceptionValues) {
                // The pages of the exceptions present in the module-side exception copy.
                const CellImage* exc = shared(ModuleCopy::Exceptions).get();
                int n = 0;
                while (exc != nullptr && exceptionCellOf(n) < exc->cellCount() &&
                       !allBytes(exc->cellData(exceptionCellOf(n)).first(6), 0xFF))
                    ++n;
                pages = std::min(std::max(n, 1), pages);
            }
        }
        // A copy without any marked cell is neither passed to cmd16 nor written.
        if (!marked)
            continue;
        if (!eraseAndWrite(area, *copy, pages))
            return false;
        exceptionsWritten = true;
    }
    if (m_k.abortRequest().load())
        return false;
    return takeOver(m_optionsWritten, exceptionsWritten);
}

// ---- registration, defaults and markers ---------------------------------------------------------------

bool TKlocTransfer::wrSerial2FL() {
    // Needs a positive address. Waits a second, reads the module's 8 identity bytes, and puts them
    // into the record identity with a 0 after them.
    if (m_addr <= 0) {
        logWrite("wrSerial2FL err adr<0");
        return false;
    }
    pause(1000);
    std::array<std::uint8_t, 8> ident{};
    if (m_link.rdIdent(m_addr, ident, 100, 3000) != kReqOk) {
        logWrite("wrSerial2FL err <>SND_OK");
        return false;
    }
    {
        auto lock = m_k.lockImage();
        auto id = m_k.record().identity();
        std::copy(ident.begin(), ident.end(), id.begin());
        id[8] = 0;
    }
    char serial[16];
    // The serial shows the first 4 identity bytes in hex: 0x12, 0xAB, 0x00, 0x7F give "12AB007F".
    std::snprintf(serial, sizeof serial, "%02X%02X%02X%02X", ident[0], ident[1], ident[2], ident[3]);
    logWrite(formatText("wrSerial2FL %s adr=%d", {std::string(serial), m_addr}));
    m_k.withLive([](TKlocLive& l) {
        l.registration = kRegOwn;
        l.identity = kIdMatches;
    });
    return true;
}

bool TKlocTransfer::writeSystemIdentifier(const std::array<std::uint8_t, kSystemIdSize>& id) {
    if (m_addr <= 0)
        return false;
    bool answered = false;
    // The module must answer an identity read within 4 tries before anything is written.
    for (int i = 0; i < 4 && !answered; ++i) {
        std::array<std::uint8_t, 8> ident{};
        answered = m_link.rdIdent(m_addr, ident, 200, 600) == kReqOk;
    }
    if (!answered)
        return false;
    // Record A takes identifier bytes 0..7; record B takes bytes 8 and 9, padded with 0xFF.
    const std::array<std::uint8_t, 8> recA{id[0], id[1], id[2], id[3], id[4], id[5], id[6], id[7]};
    const std::array<std::uint8_t, 8> recB{id[8], id[9], 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const std::pair<int, std::array<std::uint8_t, 8>> recs[] = {{kRecSystemIdA, recA}, {kRecSystemIdB, recB}};
    for (const auto& [record, data] : recs) {
        bool verified = false;
        // Each record is written, read back after 20 ms and compared, for up to 5 rounds; one
        // record that never matches fails the whole call.
        for (int round = 0; round < 5 && !verified; ++round) {
            if (aborted())
                return false;
            m_link.wrCell(m_addr, 0, record, data);
            pause(20);
            std::array<std::uint8_t, 8> back{};
            verified = m_link.rdCell(m_addr, 0, record, back, kDataIntervalMs, kDataTotalMs) == kReqOk &&
                       back == data;
        }
        if (!verified)
            return false;
    }
    auto lock = m_k.lockImage();
    // The host's identifier is stored as clean only after both records are verified.
    m_k.setSystemId(id, kMarkClean);
    return true;
}

bool TKlocTransfer::resetToDefaults() {
    // Runs only while a reset is pending. Options cells 0..5 and both change bits are marked
    // first, so the next write sends everything again.
    if (m_k.liveSnapshot().resetPending == 0)
        return false;
    {
        auto lock = m_k.lockImage();
        for (int c = 0; c <= 5; ++c)
            m_k.options().setMark(c, kMarkEdited);
        m_k.record().setPcChangeBits(m_k.record().pcChangeBits() | kPcChangedDaily | kPcChangedWeekly);
    }
    std::array<std::uint8_t, 8> ff{};
    ff.fill(0xFF);
    // Record 4 of page 0 is filled with 0xFF, then applyWrite runs. The module must answer an
    // identity read within 10 s before the pending reset is cleared.
    if (m_link.wrCell(m_addr, 0, 4, ff) != kReqOk)
        return false;
    m_link.applyWrite(m_addr);
    std::array<std::uint8_t, 8> ident{};
    if (m_link.rdIdent(m_addr, ident, 100, 10000) != kReqOk)
        return false;
    m_k.withLive([](TKlocLive& l) { l.resetPending = 0; });
    return true;
}

// After `attempts` failed reads the marker is filled with 0xFF, so callers always get a full
// record.
bool TKlocTransfer::readMarker(std::array<std::uint8_t, 8>& out, int attempts) {
    for (int i = 0; i < attempts; ++i)
        if (m_link.rdCell(m_addr, 0, kRecSyncMarker, out, kDataIntervalMs, kDataTotalMs) == kReqOk)
            return true;
    out.fill(0xFF);
    return false;
}

bool TKlocTransfer::markSynchronised(int operation, std::uint8_t categories, bool force,
                                     const std::function<bool()>& stillDiffers) {
    // Unless forced, nothing is marked while the live change summary is nonzero and stillDiffers
    // reports a difference.
    if (!force && m_k.liveSnapshot().changeSummary != 0 && stillDiffers && stillDiffers())
        return false;
    const std::int64_t t = m_k.clock().localUnixNow();
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (attempt > 0)
            pause(500);
        std::array<std::uint8_t, 8> marker{};
        readMarker(marker, 4);
        // Byte 0 collects category bits with OR. A marker that could not be read starts as 0xFF
        // and stays 0xFF.
        if (categories != 0)
            marker[0] = static_cast<std::uint8_t>(marker[0] | categories);
        // Bytes 1..6 hold the low 6 bytes of t, least significant first: t = 0x01020304 gives 04
        // 03 02 01 00 00. Byte 7 holds the operation.
        for (int i = 0; i < 6; ++i)
            marker[static_cast<std::size_t>(1 + i)] = static_cast<std::uint8_t>(t >> (8 * i));
        marker[7] = static_cast<std::uint8_t>(operation);
        bool written = false;
        // Up to 4 rounds of up to 4 writes each, with a 500 ms pause between rounds. The time is
        // stored in the record, the live state and the settings only after a write is accepted.
        for (int i = 0; i < 4 && !written; ++i)
            written = m_link.wrCell(m_addr, 0, kRecSyncMarker, marker) == kReqOk;
        if (!written)
            continue;
        {
            auto lock = m_k.lockImage();
            m_k.record().setLastWrite(t);
        }
        m_k.withLive([&](TKlocLive& l) {
            l.moduleLastPcWrite = t;
            l.moduleLastPcWriteCopy = t;
        });
        wrSetting("Syg\\" + m_env.configName + "\\" + std::to_string(m_addr), "dtKKD", std::to_string(t));
        pause(50);
        return true;
    }
    return false;
}

bool TKlocTransfer::sendUserPairs() {
    // Both members or none; a pair not sent stays queued for the next write.
    std::vector<TKloc::UserPair> pairs;
    {
        auto lock = m_k.lockImage();
        // The queue is emptied under the lock. When a pair fails, it and every pair after it are
        // queued again, even if the pair's first command was already sent.
        pairs = m_k.takeUserPairs();
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (aborted() || m_link.cmd11(m_addr, kUserOpPairFirst, pairs[i].first) != kReqOk ||
            m_link.cmd11(m_addr, kUserOpPairSecond, pairs[i].second) != kReqOk) {
            auto lock = m_k.lockImage();
            for (std::size_t j = i; j < pairs.size(); ++j)
                m_k.queueUserPair(pairs[j].first, pairs[j].second);
            return false;
        }
        pause(10);
    }
    return true;
}

bool TKlocTransfer::markComparison(const std::function<std::uint8_t()>& differenceMask) {
    // A nonzero mask marks a comparison as running, clears those category bits in the marker when
    // it can be read, and sets the change summary to pending.
    const std::uint8_t mask = differenceMask ? differenceMask() : 0;
    bool differs = false;
    if (mask != 0) {
        m_k.withLive([](TKlocLive& l) { l.comparisonActive = 1; });
        std::array<std::uint8_t, 8> marker{};
        if (readMarker(marker, 1)) {
            marker[0] = static_cast<std::uint8_t>(marker[0] & ~mask);
            m_link.wrCell(m_addr, 0, kRecSyncMarker, marker);
        }
        m_k.withLive([](TKlocLive& l) { l.changeSummary = kSumComparePending; });
        differs = true;
    } else {
        // With no difference, a running comparison resets marker byte 0 to 0xFF. cmd16 is then
        // sent for the slot bitmap page, and the three user copies are released.
        if (m_k.liveSnapshot().comparisonActive != 0) {
            std::array<std::uint8_t, 8> marker{};
            if (readMarker(marker, 1)) {
                marker[0] = 0xFF;
                m_link.wrCell(m_addr, 0, kRecSyncMarker, marker);
            }
        }
        m_link.cmd16(m_addr, static_cast<std::uint16_t>(areaPages(kAreaSlotBitmap).first));
        m_k.withLive([](TKlocLive& l) { l.comparisonActive = 0; });
        auto lock = m_k.lockImage();
        m_k.releaseModuleCopy(ModuleCopy::UserIndex);
        m_k.releaseModuleCopy(ModuleCopy::UserCode);
        m_k.releaseModuleCopy(ModuleCopy::UserDescription);
    }
    // The comparison request is cleared on both paths.
    m_k.withLive([](TKlocLive& l) { l.comparisonRequested = 0; });
    return differs;
}

} // namespace vorta
