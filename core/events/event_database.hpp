#pragma once
// The event database of a configuration file: one SQLite file in a folder beside the configuration, owned
// by TFDataMod (one connection, one current result) and guarded by the named lock CMutex, which
// serialises the program's threads and every process that opens the same database.
//
// Locking discipline:
//   runQuery / runLocked take one level of the lock and keep it until finishQuery (a read walks its rows
//   in between; a write batch runs "BEGIN TRANSACTION;" with runLocked, its statements with runUnlocked
//   and "COMMIT;" with runUnlocked, then finishQuery). runLockedAndRelease takes and releases its own
//   level. runUnlocked refuses to run on a thread that does not hold the lock through this module.
//   A statement that fails is logged, ends any open transaction (ROLLBACK) and releases every level the
//   thread holds through this module, so the database stays usable for the other threads; a later
//   finishQuery on that thread does nothing.
// Every value reaches SQLite as a bound parameter ("?" in the statement text); no value is ever pasted
// into a statement. SQLite is called only on the thread that holds the lock (the connection is opened
// without SQLite's own mutex, and the memory statistics are off: both cost the import a tenth of its time).
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "core/events/cmutex.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace vorta {

/// A bound value: NULL, an integer, a real or a UTF-8 text. A text is a view: it must live until the call
/// that binds it returns (SQLite copies it).
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string_view>;
using SqlParams = std::vector<SqlValue>;
using SqlValues = std::span<const SqlValue>;

// The schema. These texts are part of the file format (other copies of the program open the same files)
// and are issued exactly as they stand.
inline constexpr const char* kCreateTabEV =
    "CREATE TABLE IF NOT EXISTS [tabEV] ([data] FLOAT  NULL,[user_tx] VARCHAR(128)  NULL,[adres] INTEGER "
    "DEFAULT  NULL,[nks] VARCHAR(16) DEFAULT  NULL,[typ_E] INTEGER DEFAULT  NULL,[typ_U] INTEGER DEFAULT  "
    "NULL,[typ_S] INTEGER DEFAULT  NULL,[spec_dt] FLOAT  NULL,[evCntr] Integer  NULL,[auto_inc] INTEGER  "
    "PRIMARY KEY NOT NULL);";
inline constexpr const char* kCreateIndexTabEV =
    "CREATE INDEX IF NOT EXISTS [IDX_TABEV_] ON [tabEV]([data]  DESC, [spec_dt]  DESC, [adres]  ASC);";
inline constexpr const char* kCreateTabFilters =
    "CREATE TABLE IF NOT EXISTS [tabFilters] ([idFiltr] INTEGER  PRIMARY KEY NOT NULL,[nazwa_tx] "
    "VARCHAR(128)  NULL,[dataOD] FLOAT DEFAULT  0,[dataDO] FLOAT DEFAULT  0,[dataOD_FL] BOOLEAN DEFAULT  "
    "FALSE,[dataDO_FL] BOOLEAN DEFAULT  FALSE,[chBoxSekcja1] VARCHAR(16)  ,[chBoxSekcja2] VARCHAR(16)  "
    ",[chBoxSekcja3] VARCHAR(16)  ,[chBoxSekcja4] VARCHAR(16)  ,[adresy] VARCHAR(1024)  NULL,[users_tx] "
    "VARCHAR(1024)  NULL);";
inline constexpr const char* kCreateTabUsersFiltr =
    "CREATE TABLE IF NOT EXISTS [tabUsersFiltr] ([idFiltr] INTEGER NOT NULL,[idUser_Gr] INTEGER NOT NULL);";
/// Created by the presence control window when it first needs it.
inline constexpr const char* kCreateTabAofPUsers =
    "CREATE TABLE IF NOT EXISTS [tabA_of_P_Users]  ([typ]     INTEGER DEFAULT  0,[id]      INTEGER DEFAULT  "
    "0,[grp]     INTEGER DEFAULT  0,[regula]  INTEGER DEFAULT  0,[typCzas] INTEGER DEFAULT  0,[schemat] "
    "INTEGER DEFAULT  0,[opcje]   INTEGER DEFAULT  0,[dtLogOut] FLOAT DEFAULT (0),[dtLogOutTyp] INTEGER "
    "DEFAULT  0 ,[ggIN] FLOAT ,[vis] INTEGER DEFAULT  0 ,[ggOUT] FLOAT );";
/// The working copy and its index: one text with two statements.
inline constexpr const char* kCreateTabAofPUsersTmp =
    "CREATE TABLE IF NOT EXISTS [tabA_of_P_Users_TMP] ([typ]     INTEGER DEFAULT  0,[id]      INTEGER "
    "DEFAULT  0,[grp]     INTEGER DEFAULT  0,[regula]  INTEGER DEFAULT  0,[typCzas] INTEGER DEFAULT  "
    "0,[schemat] INTEGER DEFAULT  0,[opcje]   INTEGER DEFAULT  0,[dtLogOut] FLOAT DEFAULT "
    "(0),[dtLogOutTyp] INTEGER DEFAULT  0 ,[ggIN] FLOAT ,[ggOUT] FLOAT );CREATE UNIQUE INDEX IF NOT EXISTS "
    "[IDX_TABA_OF_P_USERS_TMP_] ON [tabA_of_P_Users_TMP]([id]  ASC)";
inline constexpr const char* kCreateTabRegNazwy =
    "CREATE TABLE IF NOT EXISTS [tabRegNazwy] ([idReg] INTEGER  PRIMARY KEY NOT NULL,[nazwa_tx] "
    "VARCHAR(128)  NULL,[ggPocz] INTEGER DEFAULT  NULL,[ggKon] INTEGER DEFAULT  NULL)";
inline constexpr const char* kCreateTabRegMod =
    "CREATE TABLE IF NOT EXISTS [tabRegMod] ([idReg]  INTEGER DEFAULT  NULL,[adr]    INTEGER DEFAULT  "
    "NULL,[termA_IN_OUT] INTEGER DEFAULT  NULL,[termB_IN_OUT] INTEGER DEFAULT  NULL);";
inline constexpr const char* kCreateTabRegUsers =
    "CREATE TABLE IF NOT EXISTS [tabRegUsers] ([idReg] INTEGER DEFAULT  NULL,[user_tx] VARCHAR(128)  "
    "NULL,[typUsr] INTEGER DEFAULT  NULL,[idUsr] INTEGER DEFAULT  NULL,[typ_S] INTEGER DEFAULT  NULL);";

/// Why a statement failed.
struct SqlError {
    int code = 0;         ///< SQLite's primary result code (0: none)
    int extendedCode = 0; ///< SQLite's extended result code
    int systemErrno = 0;  ///< the system's error behind an I/O error (0: none)
    std::string message;  ///< SQLite's own words
};

class TFDataMod {
public:
    explicit TFDataMod(std::string mutexName = kEventMutexName, int lockRoundMs = CMutex::kRoundMs);
    ~TFDataMod();
    TFDataMod(const TFDataMod&) = delete;
    TFDataMod& operator=(const TFDataMod&) = delete;

    /// Connects to the file (created when missing, with its folder) and creates tabEV, IDX_TABEV_,
    /// tabFilters and tabUsersFiltr when they are missing. True when connected; already open: true.
    bool openDatabase(const std::filesystem::path& path);
    /// Disconnects (waiting for the lock, so no other thread is inside a statement) and clears the path.
    void closeDatabase();
    bool isOpen() const { return m_open.load(); }
    std::filesystem::path path() const;
    /// The text of the last statement handed to any operation.
    std::string lastStatement() const;

    /// A SELECT: takes the lock and keeps its result as the current one until finishQuery.
    bool runQuery(std::string_view sql, SqlValues params = {});
    bool runQuery(std::string_view sql, std::initializer_list<SqlValue> params) {
        return runQuery(sql, SqlValues(params.begin(), params.size()));
    }
    /// A statement that leaves the lock held until finishQuery (opens a write batch).
    bool runLocked(std::string_view sql, SqlValues params = {});
    bool runLocked(std::string_view sql, std::initializer_list<SqlValue> params) {
        return runLocked(sql, SqlValues(params.begin(), params.size()));
    }
    /// A self-contained statement: lock, run, unlock.
    bool runLockedAndRelease(std::string_view sql, SqlValues params = {});
    bool runLockedAndRelease(std::string_view sql, std::initializer_list<SqlValue> params) {
        return runLockedAndRelease(sql, SqlValues(params.begin(), params.size()));
    }
    /// A statement inside a batch whose lock this thread already holds; false on any other thread.
    bool runUnlocked(std::string_view sql, SqlValues params = {});
    bool runUnlocked(std::string_view sql, std::initializer_list<SqlValue> params) {
        return runUnlocked(sql, SqlValues(params.begin(), params.size()));
    }
    /// The lean form for statements run many times in a batch (the import's INSERT): the statement of a
    /// text, prepared once and kept (kept()), then run to its end with runUnlocked(statement, values): no
    /// look-up by text, texts bound without a copy (they must live until the call returns). Both only on
    /// the thread that holds the batch; a failure is handled as any (logged, rolled back, every level
    /// released) and kept() then gives nullptr.
    sqlite3_stmt* kept(std::string_view sql);
    bool runUnlocked(sqlite3_stmt* statement, SqlValues params);
    /// Runs the current query of runQuery again with other values (look-ups one after the other under one
    /// level of the lock); false when it failed (then handled as any failure).
    bool rerunQuery(SqlValues params);
    bool rerunQuery(std::initializer_list<SqlValue> params) {
        return rerunQuery(SqlValues(params.begin(), params.size()));
    }
    /// Closes the current result and releases one level of the lock.
    void finishQuery();

    // The current result of runQuery (only on the thread that holds the lock).
    /// Moves to the next row; false at the end (or when the step failed: then the lock is released).
    bool next();
    int columnIndex(std::string_view name) const;
    bool isNull(int column) const;
    std::int64_t int64(int column) const;
    double real(int column) const;
    std::string text(int column) const;

    /// Whether the last failure was another connection's lock that outlasted the busy wait (SQLITE_BUSY or
    /// SQLITE_LOCKED): the database is locked by another program, not unusable.
    bool lastFailureLocked() const;
    /// Milliseconds SQLite waits for another connection's lock before a statement fails (default 2000).
    void setBusyTimeout(int ms);
    /// Whether this thread holds the lock through this module.
    bool holdsLock() const;
    /// The lock (tests).
    CMutex& mutex() { return m_mutex; }
    /// Whether a transaction is open on the connection.
    bool inTransaction();
    /// Rows changed by the last write statement.
    std::int64_t changes();
    /// The row number the last INSERT on this connection gave (read inside the batch that inserted).
    std::int64_t lastInsertRowId();
    /// Why the last statement failed (a failure of any thread: the thread whose statement failed reads it
    /// right after).
    SqlError lastError() const;

private:
    bool enter();
    bool takeLevel();
    void releaseLevel();
    void releaseAll();
    bool fail(std::string_view operation, std::string_view sql, sqlite3_stmt* failed = nullptr);
    /// This thread holds the lock and the connection is there: only then is SQLite called (the connection
    /// is opened without SQLite's own mutex, the lock serialises every use).
    bool mine() const { return holdsLock() && m_db != nullptr; }
    bool execute(std::string_view sql, SqlValues params, bool keepResult);
    sqlite3_stmt* prepared(std::string_view sql, std::string_view& tail);
    void resetCurrent();
    void dropStatements();
    void noteStatement(std::string_view sql);

    CMutex m_mutex;
    sqlite3* m_db = nullptr;
    std::atomic<bool> m_open{false};
    std::filesystem::path m_path;
    mutable std::mutex m_infoMutex; // m_path, m_lastStatement, m_lastError
    std::string m_lastStatement;
    SqlError m_lastError;
    int m_busyTimeoutMs = 2000;

    // Touched only by the thread that holds the lock.
    std::atomic<std::thread::id> m_holder{};
    int m_depth = 0;
    std::map<std::string, sqlite3_stmt*, std::less<>> m_statements;
    sqlite3_stmt* m_current = nullptr;
    bool m_rowPending = false;
};

/// The configuration's base name: the file name up to its first ".", each character taken as a
/// Windows-1250 byte: a byte of 0x83 or more is shifted down by 0x83, and whatever is then not a letter
/// or digit becomes "_" ("Biuro ąłó.kkd" gives "Biuro_60p"). Backups use the same name.
std::string configBaseName(const std::filesystem::path& configPath);
/// <folder of the configuration>/<base>/<base>.s3db; creates the folder and logs the path.
std::filesystem::path eventDatabasePath(const std::filesystem::path& configPath);

/// Moves rows a controller stamped two years early around the turn of 2009/2010 (731 days forward):
/// per module, the rows after its newest row dated 2009-01-01 00:00:00 .. 2010-01-04 11:43:57 that are
/// dated in 2007 or 2008. A moved row lands in 2009 or 2010, so no row is ever moved twice and an
/// invalid date (0) is never moved. Runs under one lock and one transaction. Returns the rows moved,
/// -1 on failure (nothing moved).
int fixEventYears(TFDataMod& db);

/// How a configuration becomes the current one.
enum class ConfigOpening { Open, New, SaveAs };

struct EventDatabaseOpening {
    std::filesystem::path configPath;
    /// The configuration's name (its export progress lives under "Arch\<name>").
    std::string configName;
    ConfigOpening how = ConfigOpening::Open;
    /// SaveAs: the database of the configuration before the new name.
    std::filesystem::path previousDatabase;
};

struct EventDatabaseOpened {
    std::filesystem::path path;
    bool connected = false;
    bool created = false; ///< the file did not exist before (the export progress was reset)
    bool copied = false;  ///< SaveAs: the previous database was copied to the new place
};

/// The opening sequence: close the current database, compute the path (creating its folder); a new
/// configuration deletes any database and journal at that path; save-as copies the previous database
/// there unless a file already exists (never overwriting); open; a database that did not exist resets
/// "lastAutoInc" to "0". The download priming follows (not part of this function).
EventDatabaseOpened openEventDatabase(TFDataMod& db, const EventDatabaseOpening& opening);

} // namespace vorta
