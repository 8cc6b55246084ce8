/*
 * Restores each module's download position from its newest stored controller event, then reads its
 * memory a page per step. Priming reads the database before it takes m_stateMutex; it hands the
 * newest keys to the store queue, then rebuilds the states and the decoder's ordering keys under
 * the lock. A step checks once that the record read last is still there. If it is not, the step
 * re-reads the counter, starts again at the oldest record kept and reports any lost events. It
 * then decodes new records into m_decodeQueue, which goes to the store queue however the step
 * returns. Overruns found under the lock reach the hook only after it is released.
 */
#include "core/events/event_download.hpp"

#include <algorithm>
#include <sstream>

#include "core/events/event_database.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/format.hpp"
#include "core/sys/local_time.hpp"
#include "core/sys/log.hpp"

namespace vorta {

namespace {

// findOldestRecord tries slot 0 of its page this many times before it leaves the next index
// unknown.
constexpr int kOldestRecordAttempts = 11;
// One row per module address, with program events (typ_E 101) and address 0 left out; readResume
// reads the columns by position in this order, and column 0 feeds the store's upToRow.
constexpr const char* kResumeQuery =
    "SELECT MAX(auto_inc),adres,evCntr,spec_dt,typ_E,typ_S,typ_U,data FROM tabEV "
    "Where (typ_E<>101)and(adres<>0) Group By adres";

// Every caller passes fmt with two %d; those whose text shows only the address pass 0 as the
// value.
void logAddress(const char* fmt, int address, int value) { logWrite(formatText(fmt, {address, value})); }

} // namespace

// Two zero times match through the first test, but a single zero never does; only the month, day,
// hour and minute of local time are compared.
bool sameEventMoment(std::int64_t stored, std::int64_t read) {
    if (stored == read)
        return true;
    if (stored == 0 || read == 0)
        return false;
    const LocalDateTime a = fromLocalUnix(stored);
    const LocalDateTime b = fromLocalUnix(read);
    return a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute;
}

EventDownloader::EventDownloader(TFDataMod& db, EventLink& link, const Clock& clock)
    : m_db(db), m_link(link), m_clock(clock), m_decoder(clock) {}

// The priming thread's lambda captures this, so it must have ended before the members go.
EventDownloader::~EventDownloader() { joinPriming(); }

// Addresses outside 1..255 are skipped because they index the 256-entry state array. A null or
// empty evCntr becomes -1, which the priming treats as an unknown position.
std::vector<StoredResume> EventDownloader::readResume(TFDataMod& db, bool& ok) {
    std::vector<StoredResume> rows;
    ok = db.runQuery(kResumeQuery);
    if (!ok)
        return rows;
    while (db.next()) {
        StoredResume r;
        r.row = db.int64(0);
        r.address = static_cast<int>(db.int64(1));
        if (r.address < 1 || r.address > 255)
            continue;
        r.bufferIndex = db.isNull(2) || db.text(2).empty() ? -1 : static_cast<int>(db.int64(2));
        r.orderKey = db.int64(3);
        r.kind = static_cast<int>(db.int64(4));
        r.detail = static_cast<int>(db.int64(5));
        r.user = static_cast<int>(db.int64(6));
        r.time = db.int64(7);
        rows.push_back(r);
    }
    ok = db.holdsLock(); // false when the walk failed (the lock was released with it)
    if (ok)
        db.finishQuery();
    return rows;
}

bool EventDownloader::primeDownloadState() {
    if (fixEventYears(m_db) < 0)
        logWrite("Err: TFEv.fixEventYears");
    logWrite("TFEv.ostatniePobreneZdarzenie()");
    bool ok = false;
    // With the database closed, rows stays empty and ok false, so every state stays unknown.
    const std::vector<StoredResume> rows = m_db.isOpen() ? readResume(m_db, ok) : std::vector<StoredResume>{};
    // The import's guard starts from the same newest stored events (the rows after them are looked at
    // by the import itself).
    StoredKeys keys;
    for (const StoredResume& r : rows) {
        keys.newest[static_cast<std::size_t>(r.address)] = r.orderKey;
        // upToRow is the largest auto_inc over all modules, not per module.
        keys.upToRow = std::max(keys.upToRow, r.row);
    }
    m_store.setStoredKeys(keys);
    std::lock_guard g(m_stateMutex);
    // States, the decode queue and the ordering keys are reset together under the lock, so a step
    // never sees old keys with new states.
    m_states.fill(DownloadState{});
    m_decodeQueue.clear();
    m_decoder.orderKeys().clear();
    for (const StoredResume& r : rows) {
        DownloadState& s = m_states[static_cast<std::size_t>(r.address)];
        // An index beyond the memory or on a page's last slot leaves nextIndex at -1, so the next
        // step re-reads the counter and searches for the oldest record.
        if (r.bufferIndex < 0 || r.bufferIndex > kLastEventIndex ||
            r.bufferIndex % kEventSlotsPerPage == kEventSlotsPerPage - 1) {
            s.nextIndex = -1;
            logAddress("adr=%d 2_aktualneEV=%d", r.address, r.bufferIndex);
            continue;
        }
        logAddress("adr=%d 1_aktualneEV=%d", r.address, r.bufferIndex);
        s.lastUser = r.user;
        s.lastKind = r.kind;
        s.lastDetail = r.detail;
        s.lastTime = r.time;
        // New records of this module get keys above the newest stored one.
        m_decoder.orderKeys().restore(r.address, r.orderKey);
        // Every stored index resumes at the one after it, 0 included.
        s.nextIndex = stepIndex(r.bufferIndex);
    }
    return ok;
}

void EventDownloader::unprime() {
    // Cleared before anything else, so a step starting now returns at once; downloadStep tests it
    // again under the lock.
    m_primed = false;
    m_store.setStoredKeys({});
    std::lock_guard g(m_stateMutex);
    m_states.fill(DownloadState{});
    m_decodeQueue.clear();
}

// m_primed is set only after the opening program event is queued, and only when queueOpened is
// true and the database is open.
bool EventDownloader::primeNow(std::string_view login, bool queueOpened) {
    unprime();
    {
        std::lock_guard g(m_stateMutex);
        m_login = login;
    }
    const bool ok = primeDownloadState();
    if (queueOpened && m_db.isOpen())
        queueProgramEvent(kProgramOpened, 0, login);
    m_primed = true;
    return ok;
}

void EventDownloader::startPriming(std::string login, std::function<void(bool)> done) {
    // Assigning to a joinable std::thread would terminate the program, so a previous priming
    // thread is joined first.
    joinPriming();
    unprime();
    {
        std::lock_guard g(m_stateMutex);
        m_login = login;
    }
    // m_primed is set and done is called even when the priming threw; ok is then whatever had been
    // set before the throw.
    m_priming = std::thread([this, login = std::move(login), done = std::move(done)] {
        std::ostringstream s;
        s << "TMyThr_OPEN_DB HD " << std::this_thread::get_id() << " ID " << std::this_thread::get_id();
        logWrite(s.str());
        bool ok = false;
        try {
            ok = primeDownloadState();
            if (m_db.isOpen())
                queueProgramEvent(kProgramOpened, 0, login);
        } catch (...) {
            logWrite("Err: TMyThr_OPEN_DB.Execute() ");
        }
        m_primed = true;
        if (done)
            done(ok);
    });
}

void EventDownloader::joinPriming() {
    // Called from the priming thread itself, for example inside done, it does not join, since a
    // thread cannot join itself.
    if (m_priming.joinable() && m_priming.get_id() != std::this_thread::get_id())
        m_priming.join();
}

// Only the check flag is cleared: the next step re-reads the cell before nextIndex before trusting
// the position.
void EventDownloader::resetDownloadState(int address) {
    if (address < 1 || address > 255)
        return;
    std::lock_guard g(m_stateMutex);
    m_states[static_cast<std::size_t>(address)].checkedSincePriming = false;
}

// Address 0 is accepted here and gives its (never filled) state; other out-of-range addresses give
// a default, all-unknown state.
DownloadState EventDownloader::state(int address) const {
    if (address < 0 || address > 255)
        return {};
    std::lock_guard g(m_stateMutex);
    return m_states[static_cast<std::size_t>(address)];
}

int EventDownloader::eventsToRead(int address) const {
    const DownloadState s = state(address);
    return vorta::eventsToRead(s.nextIndex, s.writeIndex);
}

bool EventDownloader::upToDate(int address) const {
    const DownloadState s = state(address);
    // Both indices equal is not enough: a known write position and nothing left in the store queue
    // for the address are needed too.
    return s.writeIndex >= 0 && s.nextIndex == s.writeIndex && m_store.pendingCount(address) == 0;
}

void EventDownloader::queueProgramEvent(int subCode, int address, std::string_view login) {
    m_store.pushProgramEvent(addProgramEvent(subCode, address, login, m_clock));
}

bool EventDownloader::setWritePosition(DownloadState& s, int address, int count) {
    // A rejected count sets writeIndex to -1, so the next step reads the counter again before
    // anything else.
    if (count < 0 || count >= kEventCounterModulus) {
        // countToIndex of such a count lies beyond the memory's last index: never walked.
        logAddress("downloadStep adr=%d counter beyond the event memory %d", address, count);
        s.writeIndex = -1;
        return false;
    }
    s.eventCount = count;
    s.writeIndex = countToIndex(count);
    return true;
}

bool EventDownloader::readCounter(DownloadState& s, int address) {
    int n = -1;
    // An unanswered request leaves the state untouched.
    if (m_link.rdEventCounter(address, n) != SND_OK)
        return false;
    return setWritePosition(s, address, n);
}

void EventDownloader::noteLastRead(DownloadState& s, const EventRecord& r, bool oldYearCode) const {
    const EventFields f = eventFields(r);
    s.lastKind = f.kind;
    s.lastDetail = f.detail;
    s.lastUser = f.user;
    // The year comes from the clock at reading time, as in checkContinuity, so the two times can
    // be compared.
    s.lastTime = eventTime(r, m_clock.localNow().year, oldYearCode);
}

bool EventDownloader::checkContinuity(const DownloadModule& m, DownloadState& s) {
    const int a = m.address;
    bool failed = false;
    // Runs once per priming or reset, even when it fails; after that only an unknown nextIndex
    // sends the step to the counter.
    if (!s.checkedSincePriming) {
        const int c = previousIndex(s.nextIndex);
        if (c >= 0) {
            std::array<std::uint8_t, 8> r{};
            const EventPosition at = splitIndex(c);
            if (m_link.rdCell(a, at.page, at.slot, r) != SND_OK)
                return false; // not answered: checked at the next turn, nothing re-read
            const EventFields f = eventFields(r);
            const std::int64_t t = eventTime(r, m_clock.localNow().year, m.oldYearCode);
            failed = !(f.kind == s.lastKind && f.detail == s.lastDetail && f.user == s.lastUser &&
                       sameEventMoment(s.lastTime, t));
        } else {
            // With no index before nextIndex there is no record to compare, so the position is
            // searched for again.
            failed = true;
        }
        s.checkedSincePriming = true;
    }
    if (s.nextIndex < 0)
        logAddress("coJestZbuforemZdzarzen-> adr=%d  aktualneEV<0", a, 0);
    else if (failed)
        logAddress("coJestZbuforemZdzarzen-> adr=%d  w=true", a, 0);
    if (s.nextIndex >= 0 && !failed)
        return true;
    // The position before the search is kept to count the lost events once the oldest record is
    // known.
    const int before = s.nextIndex;
    if (!readCounter(s, a))
        return false;
    logAddress("coJestZbuforemZdzarzen-> adr=%d  lEvCntRec.lev1=%d szukajPoczEvCounter", a, s.writeIndex);
    const bool wrapped = findOldestRecord(a, s);
    // The record read last is gone and the memory has wrapped since: the module wrote over events not yet
    // read. Those from the position the download had reached to the oldest record kept are lost.
    if (wrapped && before >= 0 && s.nextIndex >= 0) {
        const int lost = vorta::eventsToRead(before, s.nextIndex);
        if (lost > 0)
            reportOverrun(a, lost);
    }
    return true;
}

void EventDownloader::reportOverrun(int address, int lost) {
    logAddress("downloadStep adr=%d events overwritten before they were read %d", address, lost);
    m_store.pushProgramEvent(
        addProgramEvent(kProgramMemoryOverrun, address, m_login, m_clock, std::min(lost, 0xFFFF)));
    m_overruns.emplace_back(address, lost); // told once the state lock is released
}

void EventDownloader::setOnOverrun(std::function<void(int address, int lost)> f) {
    std::lock_guard g(m_hookMutex);
    m_onOverrun = std::move(f);
}

// Example: a write index on relative page 5 probes slot 0 of page kEventFirstPage + 7; a page
// number past the memory becomes kEventFirstPage. An all-0xFF slot means the memory has not
// reached that page yet, so reading starts at index 0. Otherwise it starts at that page's first
// slot. After 11 unanswered reads nextIndex stays -1 and the result is false.
bool EventDownloader::findOldestRecord(int address, DownloadState& s) {
    s.nextIndex = -1;
    int p = s.writeIndex / kEventSlotsPerPage + kEventFirstPage + 2;
    if (p >= kEventFirstPage + kEventPageCount)
        p = kEventFirstPage;
    std::array<std::uint8_t, 8> r{};
    bool read = false;
    for (int attempt = 0; attempt < kOldestRecordAttempts && !read; ++attempt)
        read = m_link.rdCell(address, p, 0, r) == SND_OK;
    if (!read)
        return false;
    bool empty = true;
    for (std::uint8_t b : r)
        empty = empty && b == 0xFF;
    s.nextIndex = empty ? 0 : (p - kEventFirstPage) * kEventSlotsPerPage;
    return !empty;
}

bool EventDownloader::readPage(const DownloadModule& m, const EventPosition& at,
                               std::array<std::array<std::uint8_t, 8>, 32>& buffer) {
    // Slots not read stay 0xFF, so they look empty to the walk.
    for (auto& r : buffer)
        r.fill(0xFF);
    // Firmware 2.01 and later reads the whole page as two 128-byte halves of 16 records, whatever
    // at.slot is; older firmware reads cell by cell from at.slot. Any failed read fails the page,
    // and the step returns false without moving nextIndex.
    if (m.firmware >= kBlockReadFirmware) {
        for (int half = 0; half < 2; ++half) {
            std::array<std::uint8_t, 128> block{};
            if (m_link.rdBlock(m.address, at.page, half, block) != SND_OK)
                return false;
            for (int j = 0; j < 16; ++j)
                std::copy_n(block.begin() + j * 8, 8,
                            buffer[static_cast<std::size_t>(half * 16 + j)].begin());
        }
        return true;
    }
    for (int j = at.slot; j < 32; ++j)
        if (m_link.rdCell(m.address, at.page, j, buffer[static_cast<std::size_t>(j)]) != SND_OK)
            return false;
    return true;
}

void EventDownloader::moveDecoded() {
    if (!m_decodeQueue.empty())
        m_store.pushModuleEvents(std::move(m_decodeQueue));
    // A moved-from vector is valid but unspecified, so it is cleared before the next step fills
    // it.
    m_decodeQueue.clear();
}

bool EventDownloader::downloadStep(const DownloadModule& m) {
    if (!m_primed || !m.infoValid || m.address < 1 || m.address > 255)
        return false;
    // Overruns are swapped out under the state lock, and the hook is copied under its own lock. It
    // is then called with no lock held, so it may use this downloader's public methods.
    std::vector<std::pair<int, int>> overruns;
    bool busy = false;
    {
        std::lock_guard g(m_stateMutex);
        busy = m_primed && stepLocked(m);
        overruns.swap(m_overruns);
    }
    if (!overruns.empty()) {
        std::function<void(int, int)> hook;
        {
            std::lock_guard g(m_hookMutex);
            hook = m_onOverrun;
        }
        for (const auto& [address, lost] : overruns)
            if (hook)
                hook(address, lost);
    }
    return busy;
}

// The order: the counter when its position is unknown, the continuity check, then at the write
// position only a refresh of it. Past the memory's end reading wraps to 0, and over
// kMaxPendingEvents the step reports busy without reading. Otherwise it reads one page from
// nextIndex's slot to the page end or the write position.
bool EventDownloader::stepLocked(const DownloadModule& m) {
    const int a = m.address;
    DownloadState& s = m_states[static_cast<std::size_t>(a)];
    struct MoveAtEnd {
        EventDownloader& d;
        // Runs on every return path, so records decoded before a failure still reach the store
        // queue.
        ~MoveAtEnd() { d.moveDecoded(); }
    } moveAtEnd{*this};

    if (s.writeIndex == -1 && !readCounter(s, a))
        return false;
    if (!checkContinuity(m, s))
        return false;
    if (s.nextIndex == s.writeIndex) {
        // With no new records, the write position is refreshed for the next step: from the
        // extended status on firmware 2.02 and later when it is known, else by reading the
        // counter.
        if (m.firmware >= kStatusCounterFirmware && m.statusCount >= 0)
            setWritePosition(s, a, m.statusCount);
        else
            readCounter(s, a);
        return false;
    }
    if (s.nextIndex > kLastEventIndex)
        s.nextIndex = 0;
    if (s.nextIndex < 0 || s.writeIndex < 0)
        return false;
    if (m_store.pendingCount(a) > kMaxPendingEvents)
        return true;

    const EventPosition at = splitIndex(s.nextIndex);
    std::array<std::array<std::uint8_t, 8>, 32> buffer{};
    if (!readPage(m, at, buffer))
        return false;
    const EventModule module{m.name, m.oldYearCode};
    for (int j = at.slot; j < 32; ++j) {
        const EventRecord& r = buffer[static_cast<std::size_t>(j)];
        // Empty slots are not decoded but still move the index on.
        if (r[0] != kEmptySlotKind) {
            if (auto e = m_decoder.prepareEvent(r, s.nextIndex, a, &module))
                m_decodeQueue.push_back(std::move(*e));
        }
        // What a later continuity check finds before the next index (an empty slot too).
        noteLastRead(s, r, m.oldYearCode);
        s.nextIndex = stepIndex(s.nextIndex);
        // The walk ends at the write position, also when the slot before it was empty.
        if (s.nextIndex == s.writeIndex) {
            // cmd1A is sent with the last counter value only when that count is above 0, and only
            // on reaching the write position.
            if (s.eventCount > 0)
                m_link.cmd1A(a, static_cast<std::uint16_t>(s.eventCount));
            break;
        }
    }
    return true;
}

} // namespace vorta
