#pragma once
// The incremental download of every module's event memory: a DownloadState per bus address, restored
// from the database by the priming (primeDownloadState, on a one-shot thread when a database is opened),
// and download steps (downloadStep; the worker takes up to four per module and visit), each reading at
// most one page of new records, decoding them and queueing them for the import thread.
//
// Threads and locks: downloadStep runs on the worker, primeDownloadState on the priming thread (or the
// caller's); both hold m_stateMutex while they touch the states and the decoder's ordering keys, and the
// priming runs its database reads before taking it. Steps return at once while the database is not
// primed (an atomic flag). The store queue has its own lock (event_import.hpp).
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/events/event_decoding.hpp"
#include "core/events/event_import.hpp"
#include "core/events/event_index.hpp"
#include "core/events/event_link.hpp"

namespace vorta {

class Clock;
class TFDataMod;

/// Where the download of one module stands.
struct DownloadState {
    int nextIndex = -1;  ///< buffer index of the next record to read; -1 unknown
    int writeIndex = -1; ///< the controller's write position, countToIndex(N); -1 unknown
    int reserved = -1;
    int eventCount = -1; ///< N as last reported by the controller
    int lastUser = -1;   ///< typ_U of the record read last (after priming: the newest stored event); -1 none
    int lastKind = -1;
    int lastDetail = -1;
    std::int64_t lastTime = 0; ///< its time
    bool checkedSincePriming = false;
};

/// What a download step needs to know of a module (taken from its image and live state by the caller).
struct DownloadModule {
    int address = 0;
    bool infoValid = false; ///< the module's power and version information has been read
    int firmware = 0;       ///< e.g. 202 for 2.02
    bool oldYearCode = false;
    std::string name;
    int statusCount = -1; ///< N from the extended status (firmware 2.02 and later); -1 unknown
};

/// Firmware from which a page is read as two half pages, and from which the extended status keeps N.
inline constexpr int kBlockReadFirmware = 201;
inline constexpr int kStatusCounterFirmware = 202;
/// A module with more events read but not stored is not read until the import catches up.
inline constexpr int kMaxPendingEvents = 20;

/// The priming's view of a module's newest stored controller event.
struct StoredResume {
    std::int64_t row = 0; ///< its auto_inc
    int address = 0;
    int bufferIndex = -1; ///< evCntr; -1 when empty
    std::int64_t orderKey = 0;
    int kind = -1, detail = -1, user = -1;
    std::int64_t time = 0;
};

class EventDownloader {
public:
    EventDownloader(TFDataMod& db, EventLink& link, const Clock& clock);
    ~EventDownloader();
    EventDownloader(const EventDownloader&) = delete;
    EventDownloader& operator=(const EventDownloader&) = delete;

    // --- priming -------------------------------------------------------------------------------------
    /// Year correction, then every state restored from the newest stored controller event of its module.
    /// Does not set the primed flag. False when the database could not be read (states stay unknown).
    bool primeDownloadState();
    /// Marks the database not primed and every state unknown, then runs primeDownloadState on a one-shot
    /// thread (TMyThr_OPEN_DB). When it ends: program event 0 is queued with the login when the database
    /// is connected, the database counts as primed and done is called on that thread.
    void startPriming(std::string login, std::function<void(bool ok)> done = {});
    /// Waits for a priming thread to end.
    void joinPriming();
    /// The same on the caller's thread (a new configuration, tools).
    bool primeNow(std::string_view login, bool queueOpened);
    bool primed() const { return m_primed.load(); }
    /// The database is about to change: no step reads until the next priming.
    void unprime();

    // --- download ------------------------------------------------------------------------------------
    /// Reads new records of one module: true when records were read or the module is busy (its events
    /// wait to be stored), false when there was nothing to read or the module did not answer.
    bool downloadStep(const DownloadModule& module);
    /// The module is not (or no longer) ours, or was out of reach: its memory is checked again before it
    /// is read next (the record read last must still be there).
    void resetDownloadState(int address);
    /// Called (on the downloading thread, after the step, no lock held) when a module wrote over events not
    /// yet read: lost is how many the download cannot read any more. The log and a program event (kind 101,
    /// sub-code kProgramMemoryOverrun) say it as well.
    void setOnOverrun(std::function<void(int address, int lost)> f);
    DownloadState state(int address) const;
    /// Events still to read of a module (0 while unknown).
    int eventsToRead(int address) const;
    /// A module reads to its end: its next index equals its write index.
    bool upToDate(int address) const;

    // --- queues --------------------------------------------------------------------------------------
    /// Queues a program event (kind 101) straight for storing.
    void queueProgramEvent(int subCode, int address, std::string_view login);
    EventStoreQueue& storeQueue() { return m_store; }
    EventDecoder& decoder() { return m_decoder; }
    TFDataMod& database() { return m_db; }

private:
    bool setWritePosition(DownloadState& s, int address, int count);
    bool readCounter(DownloadState& s, int address);
    bool checkContinuity(const DownloadModule& m, DownloadState& s);
    /// The oldest record kept becomes the next one; true when the memory has wrapped (it is not the first).
    bool findOldestRecord(int address, DownloadState& s);
    void noteLastRead(DownloadState& s, const EventRecord& r, bool oldYearCode) const;
    void reportOverrun(int address, int lost);
    bool stepLocked(const DownloadModule& m);
    bool readPage(const DownloadModule& m, const EventPosition& at,
                  std::array<std::array<std::uint8_t, 8>, 32>& buffer);
    void moveDecoded();
    static std::vector<StoredResume> readResume(TFDataMod& db, bool& ok);

    TFDataMod& m_db;
    EventLink& m_link;
    const Clock& m_clock;
    EventDecoder m_decoder;
    EventStoreQueue m_store;

    mutable std::mutex m_stateMutex; // m_states, m_decoder's ordering keys, m_decodeQueue
    std::array<DownloadState, 256> m_states{};
    std::vector<PendingEvent> m_decodeQueue;
    std::atomic<bool> m_primed{false};
    std::thread m_priming;
    std::string m_login; ///< the program user of the program events the download makes (m_stateMutex)
    std::vector<std::pair<int, int>> m_overruns; ///< address, lost: found by the step running (m_stateMutex)
    std::mutex m_hookMutex;
    std::function<void(int, int)> m_onOverrun;
};

/// Whether the stored time and a record's own time are the same moment: equal, or both valid with the
/// same month, day, hour and minute (a year correction or a second of difference does not count).
bool sameEventMoment(std::int64_t stored, std::int64_t read);

} // namespace vorta
