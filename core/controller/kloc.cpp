/*
 * TKloc builds an image blank, as a new module or from stored blocks, and serves option lookups,
 * on-demand module-side copies, free user slots and queued user pairs. createModule and loadStored
 * both end in resetLiveState(true), so live timers restart whenever the image is rebuilt. The live
 * state is guarded by its own mutex in every method here that touches it. statusTable supplies the
 * 21 fixed status rows whose identifiers seed the live alarm table.
 */
#include "core/controller/kloc.hpp"

#include <algorithm>

#include "core/text/ids_app.hpp"
#include "core/text/ids_controller.hpp"

namespace vorta {

namespace {
// Cells per ModuleCopy in enum order: 33 for the options page, then 33 times the page counts of
// areas 6, 7, 8, 11, 12 and 13 (32, 32, 103, 2, 2, 60).
constexpr int kCopyCells[kModuleCopyKinds] = {33, 1056, 1056, 3399, 66, 66, 1980};
} // namespace

int moduleCopyCells(ModuleCopy which) {
    const int i = static_cast<int>(which);
    return i >= 0 && i < kModuleCopyKinds ? kCopyCells[i] : 0;
}

const std::array<StatusEntry, kStatusEntries>& statusTable() {
    // Same row order as alarmEntries; each last field is copied into the live alarm table's text
    // by resetLiveState, and rows 10/19 and 11/20 share identifiers.
    static const std::array<StatusEntry, kStatusEntries> kTable = {{
        {1, 1, StatusKind::None, "ST_OtwarteDrzwi"},
        {2, 1, StatusKind::State, "ST_buf50"},
        {2, 4, StatusKind::Alarm, "ST_buf90"},
        {2, 64, StatusKind::Alarm, "ST_AwZegar"},
        {5, 0, StatusKind::Alarm, "LabNapNaZacisk12V"},
        {6, 1, StatusKind::State, "ST_Serwis"},
        {6, 4, StatusKind::State, "ST_DlugoOtwarteDrzwi"},
        {6, 8, StatusKind::Alarm, "ST_SiloweWej"},
        {6, 16, StatusKind::Alarm, "ST_Skan"},
        {6, 32, StatusKind::State, "ST_drzwiOdblok"},
        {6, 64, StatusKind::State, "ST_ZablokDrzwi"},
        {6, 128, StatusKind::Alarm, "ST_sabotKKD"},
        {7, 4, StatusKind::Alarm, "ST_brakA"},
        {7, 8, StatusKind::Alarm, "ST_brakB"},
        {7, 64, StatusKind::Alarm, "ST_lowAKU"},
        {7, 32, StatusKind::Alarm, "ST_brakAKU"},
        {7, 128, StatusKind::Alarm, "ST_saboA"},
        {8, 1, StatusKind::Alarm, "ST_saboB"},
        {8, 2, StatusKind::State, "ST_drzwiOdblok"},
        {8, 4, StatusKind::State, "ST_ZablokDrzwi"},
        {8, 8, StatusKind::Alarm, "ST_awariaAC"},
    }};
    return kTable;
}

TKloc::TKloc(const Clock& clock)
    : m_clock(&clock), m_options(kPageCells), m_userIndex(areaCells(kAreaUserIndex)),
      m_userCode(areaCells(kAreaUserCode)), m_userDescription(areaCells(kAreaUserDescription)),
      m_copyArea2(areaCells(kAreaTimeFrames)), m_copyArea3(areaCells(kAreaWeekly)) {
    resetLiveState(true);
}

bool TKloc::createModule(int address, std::string_view name, std::string_view description) {
    if (address < kMinAddress || address > kMaxAddress)
        return false;
    // The options are refilled with 255 before setDefaultOptions(false) writes defaults with clean
    // marks, and the record is zeroed before the address, name and description go in.
    m_options.fill(255, kMarkClean);
    m_record.b.fill(0);
    m_record.clearIdentity();
    m_record.setAddress(address);
    m_record.setLastWrite(0);
    m_record.setName(name);
    m_record.setDescription(description);
    m_record.setRecordState(TRecKloc::kStateNamed);
    resetLiveState(true);
    setDefaultOptions(false);
    return true;
}

bool TKloc::loadStored(std::span<const std::uint8_t> record, std::span<const std::uint8_t> optionsPage,
                       std::span<const std::uint8_t> reservedBlock) {
    // Every check, including the address check on a temporary record, runs before any member
    // changes, so a rejected load leaves the image untouched.
    if (record.size() != TRecKloc::kSize || optionsPage.size() != static_cast<std::size_t>(kPageImageSize) ||
        (!reservedBlock.empty() && reservedBlock.size() != kReservedBlockSize))
        return false;
    TRecKloc r;
    std::copy(record.begin(), record.end(), r.b.begin());
    if (r.address() < kMinAddress || r.address() > kMaxAddress)
        return false;
    m_record = r;
    std::copy(optionsPage.begin(), optionsPage.end(), m_options.bytes().begin());
    if (reservedBlock.empty())
        m_reserved.fill(0);
    else
        std::copy(reservedBlock.begin(), reservedBlock.end(), m_reserved.begin());
    resetLiveState(true);
    return true;
}

std::uint8_t TKloc::optionBits(int identifier, bool fromModuleCopy) const {
    // Without a read copy this returns 0 instead of falling back to the options page.
    if (!fromModuleCopy)
        return vorta::optionBits(m_options, identifier);
    const CellImage* copy = moduleCopy(ModuleCopy::Options);
    return copy != nullptr ? vorta::optionBits(*copy, identifier) : 0;
}

std::array<std::uint8_t, kSystemIdSize> TKloc::systemId() const {
    std::array<std::uint8_t, kSystemIdSize> id{};
    for (int i = 0; i < kSystemIdSize; ++i)
        id[static_cast<std::size_t>(i)] = m_options.byteAt(kPosSystemId + i);
    return id;
}

void TKloc::setSystemId(std::span<const std::uint8_t, kSystemIdSize> id, std::uint8_t mark) {
    for (int i = 0; i < kSystemIdSize; ++i)
        m_options.setByteAt(kPosSystemId + i, id[static_cast<std::size_t>(i)], mark);
}

CellImage* TKloc::moduleCopy(ModuleCopy which) {
    const int i = static_cast<int>(which);
    return i >= 0 && i < kModuleCopyKinds ? m_copies[static_cast<std::size_t>(i)].get() : nullptr;
}

const CellImage* TKloc::moduleCopy(ModuleCopy which) const {
    const int i = static_cast<int>(which);
    return i >= 0 && i < kModuleCopyKinds ? m_copies[static_cast<std::size_t>(i)].get() : nullptr;
}

std::shared_ptr<CellImage> TKloc::shareModuleCopy(ModuleCopy which) {
    const int i = static_cast<int>(which);
    return i >= 0 && i < kModuleCopyKinds ? m_copies[static_cast<std::size_t>(i)] : nullptr;
}

CellImage& TKloc::ensureModuleCopy(ModuleCopy which) {
    // Unlike moduleCopy there is no range check here, so which must be one of the seven kinds.
    auto& slot = m_copies[static_cast<std::size_t>(which)];
    if (!slot)
        slot = std::make_shared<CellImage>(moduleCopyCells(which));
    return *slot;
}

void TKloc::releaseModuleCopy(ModuleCopy which) { m_copies[static_cast<std::size_t>(which)].reset(); }

bool TKloc::queueUserPair(std::uint16_t first, std::uint16_t second) {
    // Zero stands for a missing user, and a user paired with itself is refused; duplicates are
    // refused in either order, so after (3,7), queuing (7,3) returns false.
    if (first == 0 || second == 0 || first == second)
        return false;
    for (const UserPair& p : m_userPairs)
        if ((p.first == first && p.second == second) || (p.first == second && p.second == first))
            return false;
    m_userPairs.push_back({first, second});
    return true;
}

int TKloc::freeSlot() const {
    std::vector<int> used;
    used.reserve(m_users.size());
    for (const TRecUsrMod* r : m_users) {
        if (r == nullptr)
            continue;
        // Bytes 4 and 5 hold the slot little-endian, read as signed 16-bit, so 0xFFFF becomes -1,
        // which firstFreeSlot ignores.
        const auto slot = static_cast<std::int16_t>(r->b[4] | (r->b[5] << 8));
        used.push_back(slot);
    }
    return firstFreeSlot(used);
}

TKlocLive TKloc::liveSnapshot() const {
    std::lock_guard lock(m_liveMutex);
    return m_live;
}

void TKloc::withLive(const std::function<void(TKlocLive&)>& fn) {
    std::lock_guard lock(m_liveMutex);
    fn(m_live);
}

void TKloc::resetLiveState(bool alsoLink) {
    std::lock_guard lock(m_liveMutex);
    // The link fields are saved before the reset so that a reset without alsoLink can restore
    // them.
    const std::uint8_t link = m_live.link;
    const std::uint8_t prevLink = m_live.prevLink;
    m_live = TKlocLive{};
    if (!alsoLink) {
        m_live.link = link;
        m_live.prevLink = prevLink;
    }
    // All six timers take the same current tick, so every elapsed time is measured from this
    // reset.
    const std::int64_t now = m_clock->tickMs();
    m_live.lastLinkCheck = now;
    m_live.lastSyncRequest = now;
    m_live.lastAnswer = now;
    m_live.lastPollDecision = now;
    m_live.lastConnection = now;
    m_live.lastClockRead = now;
    m_live.power.listText = tr(txt::kModulesList);
    // power and its previous copy start out equal.
    m_live.prevPower = m_live.power;
    for (int i = 0; i < kStatusEntries; ++i)
        m_live.alarmTable[static_cast<std::size_t>(i)].text =
            statusTable()[static_cast<std::size_t>(i)].identifier;
    // Any abort requested before the reset is dropped.
    m_abort = false;
}

} // namespace vorta
