// The user steps of the transfers: reading the user areas (records) or the users by index, preparing the
// slots, writing the user areas (older firmware) or the users one by one, and reading users for import.
#include <algorithm>
#include <set>

#include "core/controller/transfer/transfer.hpp"
#include "core/sys/format.hpp"
#include "core/sys/log.hpp"

namespace vorta {

namespace {

// The interval and the total time, in milliseconds, that every record read here passes to rdCell;
// readUsersIntoPC passes the same values as literals.
constexpr int kDataTotalMs = 5000;
constexpr int kDataIntervalMs = 250;

using R = TRecUsrMod;

/// The user operation that follows the write of a record in this state; 0 for none.
std::uint8_t userOpOf(std::uint8_t state) {
    // Only these three states lead to a cmd11 after the write. Every other state gives 0:
    // writeUsersByArea then leaves the user untouched, while writeUsersByIndex settles it without
    // sending an operation.
    switch (state) {
    case R::kToRemove:
        return kUserOpDelete;
    case R::kEdit:
        return kUserOpChange;
    case R::kToAdd:
        return kUserOpAdd;
    default:
        return 0;
    }
}

/// A record whose user went out (op: the operation that followed, 0 for none): a removal is withdrawn,
/// anything else synchronised; the must-change-code bit is cleared, after an operation the reserved 0x40 too.
void settleWritten(R& a, std::uint8_t op) {
    a.setState(op == kUserOpDelete ? R::kWithdrawn : R::kSynced);
    // op is 0 only on the per-user path, for a state that maps to no operation; in that case the
    // reserved 0x40 right is kept and only kMustChangeCode is dropped.
    const int cleared = op == 0 ? R::kMustChangeCode : R::kMustChangeCode | R::kReservedRight40;
    a.setRights(static_cast<std::uint8_t>(a.rights() & ~cleared));
}

// The identifier is big-endian in the first two bytes of the slot's cell: bytes 0x01 0x2C give
// 300. A cell with no data reads as 0, which usedIdentifier treats as unused.
std::uint16_t slotIdentifier(const CellImage& index, int slot) {
    const auto d = index.cellData(slot);
    if (d.empty())
        return 0;
    return static_cast<std::uint16_t>((d[0] << 8) | d[1]);
}
// Both 0 and 0xFFFF (the bytes of a cleared record) mark a slot as unused.
bool usedIdentifier(std::uint16_t id) { return id != 0 && id != 0xFFFF; }

} // namespace

// Older read path: the whole index area is read first, then each used slot's code record and three
// description records. They go into local images that replace the module copies only after every
// slot was read.
bool TKlocTransfer::readUsersByRecords() {
    logWrite("readProcUsr->begin");
    const std::int32_t entry = m_progress.count.load();
    CellImage index(areaCells(kAreaUserIndex));
    CellImage code(areaCells(kAreaUserCode));
    CellImage desc(areaCells(kAreaUserDescription));
    logWrite("readProcMem->begin");
    if (!readArea(kAreaUserIndex, index, false)) {
        logWrite("readProcMem->break");
        return false;
    }
    // readArea also returns true on an abort, so the abort is tested again before its possibly
    // partial index is used.
    if (m_k.abortRequest().load())
        return false;
    logWrite("readProcMem->end");
    // A later slot with the identifier of an earlier one is a stale duplicate.
    for (int s = 0; s < kSlotCount; ++s) {
        const std::uint16_t id = slotIdentifier(index, s);
        if (!isUsableSlot(s) || !usedIdentifier(id))
            continue;
        for (int t = s + 1; t < kSlotCount; ++t)
            if (isUsableSlot(t) && slotIdentifier(index, t) == id)
                index.setRecord(t,
                                std::array<std::uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                kMarkClean);
    }
    int failures = 0;
    // s only moves on once a slot was fully read, so a failed request retries the same slot.
    for (int s = 0; s < kSlotCount;) {
        if (!isUsableSlot(s) || !usedIdentifier(slotIdentifier(index, s))) {
            ++s;
            continue;
        }
        if (aborted())
            return false;
        // failures counts failures in a row and is reset after each read slot. The eleventh
        // failure in a row ends the read with false.
        auto retry = [&]() {
            if (++failures > 10) {
                logWrite("readProcMem-> nErr>10 ");
                return false;
            }
            return true;
        };
        std::array<std::uint8_t, 8> rec{};
        // A slot's code record has the same position as its index record: page first + s /
        // kRecordsPerPage, record s % kRecordsPerPage.
        if (m_link.rdCell(m_addr, areaPages(kAreaUserCode).first + s / kRecordsPerPage, s % kRecordsPerPage,
                          rec, kDataIntervalMs, kDataTotalMs) != kReqOk) {
            logWrite("readProcMem-> not : odczyt usr_psw ");
            if (!retry())
                return false;
            continue;
        }
        code.setRecord(s, rec, kMarkClean);
        const int r = descriptionRecordOfSlot(s);
        bool ok = true;
        // The three description records of a slot are requested only when the first one's position
        // in its page is below 30. Otherwise the slot counts as read after its code record alone.
        if (r % kRecordsPerPage < 30) {
            for (int i = 0; i < 3 && ok; ++i) {
                const int cell = r + i;
                if (m_link.rdCell(m_addr, areaPages(kAreaUserDescription).first + cell / kRecordsPerPage,
                                  cell % kRecordsPerPage, rec, kDataIntervalMs, kDataTotalMs) != kReqOk) {
                    if (i == 0)
                        logWrite("readProcMem-> not : odczyt usr_opis ");
                    ok = false;
                } else {
                    desc.setRecord(cell, rec, kMarkClean);
                }
            }
        }
        if (!ok) {
            if (!retry())
                return false;
            continue;
        }
        failures = 0;
        advance(1);
        ++s;
    }
    // However many slots were used, the step leaves the counter at its entry value plus the kind's
    // read total.
    m_progress.count.store(entry + readTotal(kTransferUsers));
    // The local images replace the module copies under the image lock. An abort or failure returns
    // before this point, so the previous copies stay as they were.
    auto lock = m_k.lockImage();
    m_k.ensureModuleCopy(ModuleCopy::UserIndex) = std::move(index);
    m_k.ensureModuleCopy(ModuleCopy::UserCode) = std::move(code);
    m_k.ensureModuleCopy(ModuleCopy::UserDescription) = std::move(desc);
    lock.unlock();
    setReadFlag(kReadFlagUsers, true);
    return true;
}

// Newer read path: the presence map is read in eight slices, then each present user by index. Its
// 38-byte record is split into the index, code and description records of its slot.
bool TKlocTransfer::readUsersByIndex() {
    const std::int32_t entry = m_progress.count.load();
    std::vector<int> present;
    for (int i = 0; i < 8; ++i) {
        if (aborted())
            return false;
        std::array<std::uint8_t, 16> map{};
        int failures = 0;
        // Each slice is retried until it answers. More than 10 failures in a row, or an abort,
        // ends the read with false.
        while (m_link.rdUserMap(m_addr, static_cast<std::uint8_t>(i), map) != kReqOk) {
            if (++failures > 10 || aborted())
                return false;
        }
        // Bit t of byte b in slice i stands for user index i * 128 + (15 - b) * 8 + t, so the last
        // byte holds the lowest indexes. Slice 1, byte 15, bit 2 gives 130; slice 0, byte 0, bit 7
        // gives 127.
        for (int b = 0; b < 16; ++b)
            for (int t = 0; t < 8; ++t)
                if ((map[static_cast<std::size_t>(b)] >> t) & 1)
                    present.push_back(i * 128 + (15 - b) * 8 + t);
    }
    // Sorting makes the users go out in rising index order, so the counter set from each index
    // below only rises.
    std::sort(present.begin(), present.end());
    logWrite("readProcUsrByIndex->begin");
    CellImage index(areaCells(kAreaUserIndex));
    CellImage code(areaCells(kAreaUserCode));
    CellImage desc(areaCells(kAreaUserDescription));
    int failures = 0;
    for (std::size_t i = 0; i < present.size();) {
        if (aborted())
            return false;
        const int u = present[i];
        std::array<std::uint8_t, 38> a{};
        // A failed user is retried once; a second failure in a row ends the read with false.
        if (m_link.rdUser(m_addr, static_cast<std::uint16_t>(u), a) != kReqOk) {
            if (++failures >= 2)
                return false;
            continue;
        }
        failures = 0;
        const auto id = static_cast<std::uint16_t>((a[6] << 8) | a[7]);
        // The identifier is bytes 6 and 7, big-endian. A record with an unused identifier adds
        // nothing to the local images.
        if (usedIdentifier(id)) {
            const int s = slotOfUserIndex(u);
            // The index record takes the identifier, bytes 0..4 and byte 37. The code record holds
            // 0xFF, 0xFF and then bytes 8..13. The description records take byte 5 with bytes
            // 14..20, then bytes 21..28 and 29..36.
            index.setRecord(s, std::array<std::uint8_t, 8>{a[6], a[7], a[0], a[1], a[2], a[3], a[4], a[37]},
                            kMarkClean);
            code.setRecord(s, std::array<std::uint8_t, 8>{0xFF, 0xFF, a[8], a[9], a[10], a[11], a[12], a[13]},
                           kMarkClean);
            const int r = descriptionRecordOfSlot(s);
            desc.setRecord(r,
                           std::array<std::uint8_t, 8>{a[5], a[14], a[15], a[16], a[17], a[18], a[19], a[20]},
                           kMarkClean);
            desc.setRecord(r + 1, std::span<const std::uint8_t, 8>(&a[21], 8), kMarkClean);
            desc.setRecord(r + 2, std::span<const std::uint8_t, 8>(&a[29], 8), kMarkClean);
            // Byte 15 also becomes the entries limit of every assignment of this user; this is
            // done under the image lock.
            auto lock = m_k.lockImage();
            for (TRecUsrMod* m : m_k.userRecords())
                if (m != nullptr && m->userId() == id)
                    m->setEntriesLimit(a[15]);
        }
        // The counter follows the user index at three units per index, so user 130 leaves it at
        // entry + 390.
        m_progress.count.store(entry + u * 3);
        ++i;
    }
    m_progress.count.store(entry + readTotal(kTransferUsers));
    auto lock = m_k.lockImage();
    m_k.ensureModuleCopy(ModuleCopy::UserIndex) = std::move(index);
    m_k.ensureModuleCopy(ModuleCopy::UserCode) = std::move(code);
    m_k.ensureModuleCopy(ModuleCopy::UserDescription) = std::move(desc);
    lock.unlock();
    setReadFlag(kReadFlagUsers, true);
    return true;
}

// This runs only when writing changes only and the live state flags a change by another PC or by
// the module. The module's index is then read back so that the slots of the assignments match what
// the module holds.
void TKlocTransfer::prepareSlots() {
    if (!m_env.writeOnlyChanges || (m_k.liveSnapshot().changeFlags & (kChgOtherPc | kChgModule)) == 0)
        return;
    const std::int32_t entry = m_progress.count.load();
    CellImage index(areaCells(kAreaUserIndex));
    const bool ok = readArea(kAreaUserIndex, index, false);
    // The index read's progress is undone, so prepareSlots leaves the counter where the write step
    // found it.
    m_progress.count.store(entry);
    if (!ok || m_k.abortRequest().load())
        return;
    auto lock = m_k.lockImage();
    std::vector<int> used;
    for (int s = 0; s < kSlotCount; ++s)
        if (isUsableSlot(s) && usedIdentifier(slotIdentifier(index, s)))
            used.push_back(s);
    // An assignment keeps the used slot that holds its identifier. Otherwise it takes
    // firstFreeSlot of the used list, and that slot is added to the list so no later assignment
    // takes it. With no free slot it gets -1.
    for (TRecUsrMod* a : m_k.userRecords()) {
        if (a == nullptr)
            continue;
        int found = -1;
        for (int s : used)
            if (slotIdentifier(index, s) == a->userId()) {
                found = s;
                break;
            }
        if (found < 0) {
            found = firstFreeSlot(used);
            if (found != kNoFreeSlot)
                used.push_back(found);
        }
        a->setSlot(found == kNoFreeSlot ? -1 : found);
    }
    lock.unlock();
    // A page of 0xFF cells marked edited is forced into the slot bitmap area, and the progress of
    // that write is undone as well.
    CellImage bitmap(kPageCells, 0xFF, kMarkEdited);
    const std::int32_t before = m_progress.count.load();
    writeArea(kAreaSlotBitmap, bitmap, false, true);
    m_progress.count.store(before);
}

// The slots are settled before either write path reads them, and an abort during that stops the
// write.
bool TKlocTransfer::writeUsers() {
    prepareSlots();
    if (m_k.abortRequest().load())
        return false;
    return writesUsersPerUser(m_firmware) ? writeUsersByIndex() : writeUsersByArea();
}

TRecUsrMod* TKlocTransfer::assignmentOf(std::uint16_t id) {
    for (TRecUsrMod* a : m_k.userRecords())
        if (a != nullptr && a->userId() == id)
            return a;
    return nullptr;
}

// This takes the image lock itself, so callers must not hold it. The copied identifiers let the
// loops below release the lock between requests.
std::vector<std::uint16_t> TKlocTransfer::assignedUsers() {
    std::vector<std::uint16_t> ids;
    auto lock = m_k.lockImage();
    ids.reserve(m_k.userRecords().size());
    for (const TRecUsrMod* a : m_k.userRecords())
        if (a != nullptr)
            ids.push_back(a->userId());
    return ids;
}

// Older write path. A full write first erases every page from the first user-index page to the
// last user-description page; each page is retried until more than 10 failures in a row end the
// write with false.
bool TKlocTransfer::writeUsersByArea() {
    const std::int32_t entry = m_progress.count.load();
    if (!m_env.writeOnlyChanges) {
        int failures = 0;
        for (int p = areaPages(kAreaUserIndex).first; p <= areaPages(kAreaUserDescription).last;) {
            if (aborted())
                return false;
            if (m_link.cmd16(m_addr, static_cast<std::uint16_t>(p)) == kReqOk) {
                failures = 0;
                ++p;
            } else if (++failures > 10) {
                return false;
            }
        }
    }
    if (m_env.users != nullptr) {
        auto lock = m_k.lockImage();
        // The three area images are rebuilt from the assignments under the lock before they are
        // written.
        m_env.users->rebuildUserAreas(m_k);
    }
    // A full write forces every record; otherwise the change marks decide. Empty records are
    // skipped either way. The areas go out as description, code, then index, and the first -2 ends
    // the write with false.
    const bool force = !m_env.writeOnlyChanges;
    if (writeArea(kAreaUserDescription, m_k.userDescriptionImage(), true, force) == kWriteFailed ||
        writeArea(kAreaUserCode, m_k.userCodeImage(), true, force) == kWriteFailed ||
        writeArea(kAreaUserIndex, m_k.userIndexImage(), true, force) == kWriteFailed)
        return false;
    // Assignments are looked up by user at every step: records may be added or removed between requests
    // (a module removed, a user purged), and one that is gone is skipped.
    std::vector<std::uint16_t> removed;
    for (const std::uint16_t id : assignedUsers()) {
        std::uint8_t op = 0;
        std::uint8_t state = 0;
        {
            auto lock = m_k.lockImage();
            TRecUsrMod* a = assignmentOf(id);
            if (a == nullptr)
                continue;
            state = a->state();
            op = userOpOf(state);
            // An add is announced only for a present assignment; any other is left with its state.
            if (op == kUserOpAdd && !a->present())
                op = 0;
        }
        if (op == 0)
            continue;
        // The lock is released while the operation is sent. Afterwards the assignment is settled
        // only if it still exists with the state read before the request.
        m_link.cmd11(m_addr, op, id);
        auto lock = m_k.lockImage();
        TRecUsrMod* a = assignmentOf(id);
        if (a == nullptr || a->state() != state)
            continue; // gone, or changed again meanwhile: left for the next write
        settleWritten(*a, op);
        if (op == kUserOpDelete)
            removed.push_back(id);
    }
    // Users whose removal went out are handed to the store, which drops those that no module holds
    // any more.
    if (!removed.empty() && m_env.users != nullptr) {
        auto lock = m_k.lockImage();
        m_env.users->removeUnheldUsers(removed);
    }
    m_progress.count.store(entry + readTotal(kTransferUsers));
    return true;
}

// Newer write path: each user goes out with wrUser at the user index of its slot, followed by its
// operation.
bool TKlocTransfer::writeUsersByIndex() {
    const std::int32_t entry = m_progress.count.load();
    const std::vector<std::uint16_t> ids = assignedUsers();
    logWrite(formatText("LstUsr.Count=%d  adr=%d", {static_cast<int>(ids.size()), m_addr}));
    // A full write renumbers every assignment's slot from 0 and erases the user pages. A page that
    // fails four times in a row ends the erasing, and the user writes follow.
    if (!m_env.writeOnlyChanges) {
        if (m_env.users != nullptr) {
            auto lock = m_k.lockImage();
            m_env.users->renumberSlots(m_k);
        }
        for (int p = areaPages(kAreaUserIndex).first; p <= areaPages(kAreaUserDescription).last; ++p) {
            if (aborted())
                return false;
            int failures = 0;
            while (m_link.cmd16(m_addr, static_cast<std::uint16_t>(p)) != kReqOk && ++failures < 4) {
            }
            if (failures >= 4)
                break;
        }
    }
    // The users to send, in list order. Each step looks its assignment up again (records may be added or
    // removed between requests) and builds the record as it is then.
    std::vector<std::uint16_t> list;
    {
        auto lock = m_k.lockImage();
        for (const std::uint16_t id : ids) {
            TRecUsrMod* a = assignmentOf(id);
            if (a == nullptr || m_env.users == nullptr || !m_env.users->userExists(id) ||
                userIndexOfSlot(a->slot()) < 0)
                continue;
            // A removal is always listed. A present assignment is listed when its state is 1 to 3,
            // kEdit or kToAdd, or always on a full write, and then only if the store yields its
            // record.
            const std::uint8_t st = a->state();
            if (st == R::kToRemove)
                list.push_back(id);
            else if (!a->present())
                continue; // an assignment that is not present is never written as a user
            else if (((st >= 1 && st <= 3) || st == R::kEdit || st == R::kToAdd || !m_env.writeOnlyChanges) &&
                     m_env.users->moduleRecord(*a))
                list.push_back(id);
        }
    }
    logWrite(formatText("lstUser2Wr.Count=%d adr=%d", {static_cast<int>(list.size()), m_addr}));
    // What one user's step sends; nothing when its assignment is gone or no longer sent.
    const auto prepare = [this](std::uint16_t id, std::array<std::uint8_t, 38>& record, int& userIndex,
                                std::uint8_t& sequence, std::uint8_t& state) {
        TRecUsrMod* a = assignmentOf(id);
        if (a == nullptr || m_env.users == nullptr)
            return false;
        userIndex = userIndexOfSlot(a->slot());
        state = a->state();
        sequence = a->limitFlags(); // bit 0 picks the user write's code; a confirmed write sets it
        if (userIndex < 0)
            return false;
        // A removal is sent as a record with 0xFF in all 38 bytes.
        if (state == R::kToRemove) {
            record.fill(0xFF);
            return true;
        }
        if (!a->present())
            return false;
        const auto rec = m_env.users->moduleRecord(*a);
        if (!rec)
            return false;
        record = rec->b;
        return true;
    };
    std::vector<std::uint16_t> removed;
    for (const std::uint16_t id : list) {
        if (aborted())
            return false;
        std::array<std::uint8_t, 38> record{};
        int userIndex = -1;
        std::uint8_t sequence = 0;
        std::uint8_t state = 0;
        bool send = false;
        {
            auto lock = m_k.lockImage();
            send = prepare(id, record, userIndex, sequence, state);
        }
        if (!send) {
            advance(5);
            continue;
        }
        bool ok = false;
        // There are up to three attempts. wrUser may change sequence, and the new value is stored
        // back below even when every attempt failed.
        for (int attempt = 0; attempt < 3 && !ok; ++attempt)
            ok = m_link.wrUser(m_addr, static_cast<std::uint16_t>(userIndex), record, sequence) == kReqOk;
        bool current = false; // the assignment still holds what was sent
        {
            auto lock = m_k.lockImage();
            if (TRecUsrMod* a = assignmentOf(id)) {
                a->setLimitFlags(sequence);
                if (ok) {
                    // After a confirmed write the code mark is cleared. The record is then rebuilt
                    // and compared, to see whether the assignment changed while the request was
                    // out.
                    a->setCodeMark(0);
                    std::array<std::uint8_t, 38> now{};
                    int nowIndex = -1;
                    std::uint8_t nowSequence = 0, nowState = 0;
                    current = prepare(id, now, nowIndex, nowSequence, nowState) && now == record &&
                              nowIndex == userIndex && nowState == state;
                }
            }
        }
        // Five units count for each listed user, whether it was sent or skipped.
        advance(5);
        // A user that could not be written ends the step. The counter jumps to the step's total,
        // and the rest of the list stays unsent.
        if (!ok) {
            m_progress.count.store(entry + readTotal(kTransferUsers));
            return false;
        }
        if (!current)
            continue; // gone, or changed while on its way: left for the next write
        // A state without an operation is still settled here, unlike on the area path.
        const std::uint8_t op = userOpOf(state);
        if (op != 0)
            m_link.cmd11(m_addr, op, id);
        auto lock = m_k.lockImage();
        TRecUsrMod* a = assignmentOf(id);
        if (a == nullptr || a->state() != state)
            continue;
        settleWritten(*a, op);
        if (op == kUserOpDelete)
            removed.push_back(id);
    }
    if (!removed.empty() && m_env.users != nullptr) {
        auto lock = m_k.lockImage();
        m_env.users->removeUnheldUsers(removed);
    }
    m_progress.count.store(entry + readTotal(kTransferUsers));
    return true;
}

// The slot bitmap page is read first, then every slot whose bit is clear. The result is one import
// entry per used slot, in rising user index.
bool TKlocTransfer::readUsersIntoPC(std::vector<UserImportEntry>& out,
                                    const std::function<bool(std::uint16_t)>& knownOnPc) {
    out.clear();
    const int bitmapPage = areaPages(kAreaSlotBitmap).first;
    std::array<std::uint8_t, kPageSize> bitmap{};
    bitmap.fill(0xFF);
    // Firmware up to 200 reads the bitmap record by record, 8 bytes each; newer firmware reads it
    // as two half pages.
    if (!writesInBlocks(m_firmware)) {
        for (int r = 0; r < kRecordsPerPage; ++r) {
            if (aborted())
                return false;
            std::array<std::uint8_t, 8> rec{};
            if (m_link.rdCell(m_addr, bitmapPage, r, rec, kDataIntervalMs, kDataTotalMs) != kReqOk)
                return false;
            std::copy(rec.begin(), rec.end(), bitmap.begin() + r * 8);
        }
    } else {
        for (int h = 0; h < 2; ++h) {
            if (aborted())
                return false;
            std::array<std::uint8_t, 128> data{};
            if (m_link.rdBlock(m_addr, bitmapPage, h, data) != kReqOk)
                return false;
            std::copy(data.begin(), data.end(), bitmap.begin() + h * 128);
        }
    }
    // Two maps of 128 bytes, one bit per user index; a clear bit marks a slot in use.
    const int mapOffset = writesInBlocks(m_firmware) ? 0 : 128;
    // Newer firmware reads the map from byte 0 and older from byte 128. User u is bit u % 8 of
    // byte mapOffset + u / 8, so user 10 on older firmware is bit 2 of byte 129.
    for (int u = 0; u < kMaxUsers; ++u) {
        if (((bitmap[static_cast<std::size_t>(mapOffset + u / 8)] >> (u % 8)) & 1) != 0)
            continue;
        if (aborted())
            return false;
        const int s = slotOfUserIndex(u);
        UserImportEntry e;
        e.address = m_addr;
        e.slot = s;
        std::array<std::uint8_t, 38> a{};
        a.fill(0xFF);
        // Newer firmware reads the user's 38-byte record directly.
        if (writesInBlocks(m_firmware)) {
            if (m_link.rdUser(m_addr, static_cast<std::uint16_t>(u), a) != kReqOk)
                return false;
        } else {
            // Older firmware reads the slot's five records and rebuilds the layout that rdUser
            // returns. The order is card from index bytes 2..6, schedule from description byte 0,
            // identifier from index bytes 0 and 1, and code from code bytes 2..7. The rest of the
            // description follows, with index byte 7 at position 37.
            std::array<std::uint8_t, 8> idx{}, cod{}, d0{}, d1{}, d2{};
            const int r = descriptionRecordOfSlot(s);
            const int d = areaPages(kAreaUserDescription).first;
            // Here every record is located with 33 records per page.
            if (m_link.rdCell(m_addr, areaPages(kAreaUserIndex).first + s / 33, s % 33, idx, 250, 5000) !=
                    kReqOk ||
                m_link.rdCell(m_addr, areaPages(kAreaUserCode).first + s / 33, s % 33, cod, 250, 5000) !=
                    kReqOk ||
                m_link.rdCell(m_addr, d + r / 33, r % 33, d0, 250, 5000) != kReqOk ||
                m_link.rdCell(m_addr, d + (r + 1) / 33, (r + 1) % 33, d1, 250, 5000) != kReqOk ||
                m_link.rdCell(m_addr, d + (r + 2) / 33, (r + 2) % 33, d2, 250, 5000) != kReqOk)
                return false;
            a = {idx[2], idx[3], idx[4], idx[5], idx[6], d0[0], idx[0], idx[1], cod[2], cod[3], cod[4],
                 cod[5], cod[6], cod[7], d0[1],  d0[2],  d0[3], d0[4],  d0[5],  d0[6],  d0[7]};
            std::copy(d1.begin(), d1.end(), a.begin() + 21);
            std::copy(d2.begin(), d2.end(), a.begin() + 29);
            a[37] = idx[7];
        }
        e.identifier = static_cast<std::uint16_t>((a[6] << 8) | a[7]);
        // An unused identifier is reported as 0xFFFF with kind 3. Otherwise the kind is 1 when
        // knownOnPc confirms the identifier, and 2 when it does not or was not given.
        if (!usedIdentifier(e.identifier)) {
            e.identifier = 0xFFFF;
            e.kind = 3;
        } else {
            e.kind = knownOnPc && knownOnPc(e.identifier) ? 1 : 2;
        }
        std::copy_n(a.begin(), 5, e.card.begin());
        e.schedule = a[5];
        std::copy_n(a.begin() + 8, 6, e.code.begin());
        e.rights = a[14];
        // The name is bytes 21..36, as the module holds them.
        e.name.assign(a.begin() + 21, a.begin() + 37);
        e.cardFlags = a[37];
        out.push_back(std::move(e));
    }
    return true;
}

} // namespace vorta
