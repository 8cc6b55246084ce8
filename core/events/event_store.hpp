#pragma once
// Rows of tabEV: the one prepared INSERT that stores a batch in one transaction, and the reads the
// command-line tool and the windows use.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorta {

class TFDataMod;

/// One row of tabEV.
struct EventRow {
    std::int64_t autoInc = 0;  ///< auto_inc: assigned by SQLite when stored
    std::int64_t data = 0;     ///< event time, local seconds since 1970 (0: invalid date)
    std::string userText;      ///< user_tx
    int address = 0;           ///< adres (0: program events)
    std::string payroll;       ///< nks
    int kind = 0;              ///< typ_E
    int user = 0;              ///< typ_U
    int detail = 0;            ///< typ_S
    std::int64_t orderKey = 0; ///< spec_dt
    int bufferIndex = 0;       ///< evCntr; -1 when the column is empty
    friend bool operator==(const EventRow&, const EventRow&) = default;
};

inline constexpr const char* kInsertEvent =
    "INSERT INTO tabEV(data,user_tx,adres,nks,typ_E,typ_U,typ_S,spec_dt,evCntr) VALUES (?,?,?,?,?,?,?,?,?);";

/// The same INSERT of kRowsPerInsert rows at once (a batch takes its rows eight at a time: a third less
/// work for SQLite than one at a time).
inline constexpr std::size_t kRowsPerInsert = 8;
const std::string& insertEventsText();

/// Stores the rows in one transaction ("BEGIN TRANSACTION;", the prepared INSERT of eight rows and for the
/// rest the one of a row, "COMMIT;") under the database lock. True only when COMMIT succeeded: then every row
/// is stored. On false nothing of the batch is stored (rolled back), the lock is released, and the caller
/// keeps the rows to store them again later. The import takes at most kMaxBatchRows rows per call.
bool storeEventRows(TFDataMod& db, std::span<const EventRow> rows);
inline constexpr std::size_t kMaxBatchRows = 10'000;

/// What the database holds of each module's controller events: the ordering key of the newest stored one
/// (a module's keys grow with every event its download reads), known for the rows up to upToRow.
struct StoredKeys {
    std::array<std::int64_t, 256> newest{}; ///< per address; 0: none
    std::int64_t upToRow = 0;               ///< the rows above it are not looked at yet
};

/// storeEventRows that never stores a module's event twice: inside the transaction the controller events
/// stored since keys.upToRow (by another downloader) move the keys on, and a controller event whose key is
/// not above its module's newest is left out: it is stored already. After COMMIT keys cover the rows
/// stored; leftOut gets the number of rows left out. On false nothing is stored and keys stay.
bool storeNewEventRows(TFDataMod& db, std::span<const EventRow> rows, StoredKeys& keys,
                       std::size_t* leftOut = nullptr);

/// A value a condition owns.
using SqlBound = std::variant<std::int64_t, double, std::string>;

/// A condition on tabEV with its values: the text holds one "?" per value, in order.
struct SqlCondition {
    std::string text; ///< empty: no condition
    std::vector<SqlBound> values;
    bool empty() const { return text.empty(); }
    /// Adds a condition in its own parentheses, joined with " AND ".
    void add(std::string_view part, std::initializer_list<SqlBound> partValues);
    void add(const SqlCondition& other);
    /// The values as bound parameters (views into this object).
    std::vector<std::variant<std::nullptr_t, std::int64_t, double, std::string_view>> params() const;
    friend bool operator==(const SqlCondition&, const SqlCondition&) = default;
};

/// Which rows to read.
struct EventSelection {
    SqlCondition condition{};                   ///< any further condition (a filter)
    std::optional<int> address{};               ///< one module (0: program events)
    std::optional<std::int64_t> from{};         ///< data >= from
    std::optional<std::int64_t> before{};       ///< data < before
    std::optional<std::int64_t> afterAutoInc{}; ///< auto_inc > afterAutoInc
    bool newestFirst = true; ///< data, spec_dt, auto_inc descending; else auto_inc ascending
    std::int64_t limit = 0;  ///< 0: every row
};

/// The columns of a row as every read of rows selects them, and the row at the current result.
inline constexpr const char* kEventColumns =
    "data,user_tx,adres,nks,typ_E,typ_U,typ_S,spec_dt,evCntr,auto_inc";
EventRow currentEventRow(const TFDataMod& db);

/// Reads the selected rows (one lock, released before returning); nullopt when the read failed.
std::optional<std::vector<EventRow>> readEventRows(TFDataMod& db, const EventSelection& selection);
/// "SELECT Count() From tabEV"; -1 when the count failed.
std::int64_t countEvents(TFDataMod& db);
/// The rows stored of one module; -1 when the count failed.
std::int64_t countModuleEvents(TFDataMod& db, int address);

} // namespace vorta
