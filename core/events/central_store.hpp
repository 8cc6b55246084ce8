#pragma once
// The central event store: the events of many sites (a PC and its bus each) in one PostgreSQL database.
//
// A local database gets a random source id at its first push (tabPush). A row is identified centrally by
// (source, auto_inc); a controller event with a date also by its natural key (site, module, time, evCntr,
// kind, user, detail), so the same event read again into another database (a PC replaced) is stored once.
// The push sends the rows above the source's mark up to the newest row at its start, in batches, each in
// one transaction that also moves the mark and the fingerprint of the row at the mark; the local database
// is never locked while the network is used.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/events/event_store.hpp"
#include "core/events/pg_connection.hpp"

namespace vorta {

class TFDataMod;

namespace central {

/// The schema version this program creates and pushes into.
inline constexpr const char* kSchemaVersion = "1";
inline constexpr std::int64_t kDefaultBatch = 10'000;
inline constexpr std::int64_t kMaxBatch = 100'000;
/// The highest data that is a date (2099-12-31 23:59:59); above it, or below 1, the row counts as
/// undated.
inline constexpr std::int64_t kLastDatedData = 4'102'444'799;

/// Whether a conninfo, URI or service line carries a password (refused: ~/.pgpass or a client certificate
/// instead). A text libpq cannot parse counts as carrying none (the connection then reports it).
bool hasPassword(std::string_view conninfo);
/// The parameters of PQconnectdbParams: verified TLS and a connect timeout first, then the conninfo
/// expanded in their place, so only the conninfo itself can weaken them (not PGSSLMODE, not a service
/// file).
std::vector<std::pair<std::string, std::string>> connectParams(std::string_view conninfo);
/// The value libpq would use for one option with these parameters (environment and service file
/// included), without connecting; empty when unset.
std::string effectiveOption(const std::vector<std::pair<std::string, std::string>>& params,
                            std::string_view option);

/// Replaces each byte that is not part of well-formed UTF-8 (overlong forms, surrogates, cut sequences,
/// bytes that never occur) and each NUL by U+FFFD; returns how many were replaced.
int repairUtf8(std::string& text);
/// The wall-clock time of a row's data ("YYYY-MM-DD hh:mm:ss"): data itself when 1 <= data <=
/// kLastDatedData, else "1970-01-01 00:00:00".
std::string localTimeText(std::int64_t data);
/// The fingerprint of a local row (SHA-256 of its fields, hex).
std::string rowFingerprint(const EventRow& row);

/// How a failure is handled.
enum class FaultAction { Retry, Fail };
/// Retried: no or lost connection, class 08, 57P01..57P03, 40001, 40P01, 55P03 and class 53.
FaultAction classifyFault(const PgError& error);

/// The PC's time zone name (TZ, /etc/timezone or the link /etc/localtime); "UTC" when none is found.
std::string localTimeZoneName();

/// The statements of `vorta central init` (owner role, one transaction, idempotent).
enum class InitOutcome { Created, AlreadyCurrent, OtherVersion, Failed };
struct InitResult {
    InitOutcome outcome = InitOutcome::Failed;
    std::string foundVersion; ///< OtherVersion: the version in vorta.meta
    PgError error;
};
InitResult initCentral(PgConnection& owner);

/// What a push did.
struct PushReport {
    std::string site;
    std::string source;
    std::int64_t sent = 0;
    std::int64_t inserted = 0;
    std::int64_t duplicates = 0;
    std::int64_t repaired = 0;
    std::int64_t mark = 0;
    std::int64_t newest = 0;
};

enum class PushOutcome { Done, Diverged, Failed, Interrupted, LocalFailed };

struct PushResult {
    PushOutcome outcome = PushOutcome::Failed;
    PushReport report;
    PgError error;
};

/// Moments of a batch a test may break (the fault seam).
enum class PushStage { AfterCopy, BeforeCommit, CommitSent };

/// Stops a push from another thread: the wait between attempts ends and the statement in progress is
/// cancelled (its transaction rolls back).
class PushControl {
public:
    void interrupt();
    bool interrupted() const { return m_stop.load(); }
    /// Waits up to ms milliseconds; false when interrupted.
    bool waitMs(int ms);
    void attach(PgConnection* connection);

private:
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex; // m_connection, the wait
    std::condition_variable m_wake;
    PgConnection* m_connection = nullptr;
};

struct PushOptions {
    std::string conninfo;
    std::int64_t batch = kDefaultBatch;
    /// 0: one attempt; else attempts with waits of 1, 2, 4 ... 30 s for this many seconds.
    int retryForSeconds = 0;
    bool newSource = false;
    std::string timeZone = localTimeZoneName();
    PushControl* control = nullptr;
    /// Test seam: called at each stage of each batch with the batch's connection.
    std::function<void(PushStage, PgConnection&)> fault;
};

/// The local database's source id; made (random) and stored when missing or when renew is set. Empty when
/// the local database cannot be read or written.
std::string localSource(TFDataMod& db, bool renew);
/// Pushes the local rows above the source's mark up to the newest row at the start.
PushResult pushEvents(TFDataMod& db, const PushOptions& options);

/// One stored row of the central store.
struct CentralRow {
    std::string site;
    std::string source;
    EventRow row;
};
struct CentralSelection {
    std::optional<std::string> site;
    std::optional<int> address;
    std::optional<std::int64_t> from;   ///< local seconds: local_time >= from
    std::optional<std::int64_t> before; ///< local seconds: local_time < before
    std::int64_t limit = 1000;
};
/// The selected rows newest first; nullopt and error when the read failed.
std::optional<std::vector<CentralRow>> readCentralRows(PgConnection& c, const CentralSelection& sel,
                                                       PgError& error);

} // namespace central
} // namespace vorta
