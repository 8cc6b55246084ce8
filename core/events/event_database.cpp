/*
 * Wraps one SQLite connection behind the CMutex named lock: each call enters by taking a level of
 * that recursive lock, runs through a cache of prepared statements and gives the level back,
 * except runQuery and runLocked, whose level stays held until finishQuery. Any failure goes
 * through fail(), which records the error, rolls back an open transaction and releases every level
 * the thread holds, so holdsLock() after a walk tells a failed step from the end of the rows. The
 * free functions place the database beside the configuration, open it for a new, saved-as or
 * existing configuration, and move some rows' dates forward.
 */
#include "core/events/event_database.hpp"

#include <sqlite3.h>

#include <array>
#include <csignal>
#include <mutex>
#include <system_error>

#include "core/config/file_io.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"

namespace vorta {

namespace fs = std::filesystem;

namespace {
// ';' counts as blank so one statement with a trailing semicolon is still cached.
bool onlyBlanks(std::string_view s) {
    for (const char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';')
            return false;
    return true;
}

/// Binds every value; texts are copied (SQLITE_TRANSIENT) or, for a statement run to its end before the
/// values go, only pointed to (SQLITE_STATIC).
int bindAll(sqlite3_stmt* st, SqlValues params, bool copyTexts = true) {
    int rc = SQLITE_OK;
    for (std::size_t i = 0; i < params.size() && rc == SQLITE_OK; ++i) {
        const int at = static_cast<int>(i) + 1;
        const SqlValue& v = params[i];
        if (std::holds_alternative<std::nullptr_t>(v))
            rc = sqlite3_bind_null(st, at);
        else if (const auto* n = std::get_if<std::int64_t>(&v))
            rc = sqlite3_bind_int64(st, at, *n);
        else if (const auto* d = std::get_if<double>(&v))
            rc = sqlite3_bind_double(st, at, *d);
        else {
            const auto t = std::get<std::string_view>(v);
            rc = sqlite3_bind_text(st, at, t.data(), static_cast<int>(t.size()),
                                   copyTexts ? SQLITE_TRANSIENT : SQLITE_STATIC);
        }
    }
    // The loop catches values beyond the statement's parameters; this check also refuses a list
    // that leaves some unbound.
    if (rc == SQLITE_OK && static_cast<int>(params.size()) != sqlite3_bind_parameter_count(st))
        rc = SQLITE_RANGE;
    return rc;
}
} // namespace

TFDataMod::TFDataMod(std::string mutexName, int lockRoundMs) : m_mutex(std::move(mutexName), lockRoundMs) {
    // SQLite's memory statistics take a global mutex at every allocation; nothing here reads them. Only
    // possible before SQLite starts (a later call is refused and changes nothing).
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

TFDataMod::~TFDataMod() { closeDatabase(); }

fs::path TFDataMod::path() const {
    std::lock_guard g(m_infoMutex);
    return m_path;
}

std::string TFDataMod::lastStatement() const {
    std::lock_guard g(m_infoMutex);
    return m_lastStatement;
}

void TFDataMod::noteStatement(std::string_view sql) {
    std::lock_guard g(m_infoMutex);
    m_lastStatement = sql;
}

// The depth is read only after the holder matches this thread, since only the holder changes it.
bool TFDataMod::holdsLock() const { return m_holder.load() == std::this_thread::get_id() && m_depth > 0; }

void TFDataMod::setBusyTimeout(int ms) {
    // Remembered so openDatabase applies it to a connection opened later; on a closed database
    // nothing else happens.
    m_busyTimeoutMs = ms;
    if (!enter())
        return;
    sqlite3_busy_timeout(m_db, ms);
    releaseLevel();
}

bool TFDataMod::inTransaction() {
    if (!enter())
        return false;
    const bool open = sqlite3_get_autocommit(m_db) == 0;
    releaseLevel();
    return open;
}

std::int64_t TFDataMod::changes() {
    if (!enter())
        return 0;
    const std::int64_t n = sqlite3_changes64(m_db);
    releaseLevel();
    return n;
}

std::int64_t TFDataMod::lastInsertRowId() {
    if (!enter())
        return 0;
    const std::int64_t n = sqlite3_last_insert_rowid(m_db);
    releaseLevel();
    return n;
}

SqlError TFDataMod::lastError() const {
    std::lock_guard g(m_infoMutex);
    return m_lastError;
}

bool TFDataMod::enter() {
    if (!m_open.load() || !takeLevel())
        return false;
    // m_open is checked before the wait and m_db after it, since closeDatabase on another thread
    // may run in between.
    if (m_db == nullptr) { // closed while this thread waited for the lock
        releaseLevel();
        return false;
    }
    return true;
}

bool TFDataMod::takeLevel() {
    if (!m_mutex.lock())
        return false;
    // Each takeLevel must be matched by one releaseLevel on the same thread.
    m_holder.store(std::this_thread::get_id());
    ++m_depth;
    return true;
}

void TFDataMod::releaseLevel() {
    // A thread that holds no level, e.g. after fail() released all, returns without unlocking, so
    // an extra release does nothing.
    if (!holdsLock())
        return;
    // The holder is cleared before the unlock, so the next thread to take the lock never sees a
    // stale id.
    if (--m_depth == 0)
        m_holder.store(std::thread::id{});
    m_mutex.unlock();
}

void TFDataMod::releaseAll() {
    while (holdsLock())
        releaseLevel();
}

void TFDataMod::resetCurrent() {
    // Every run binds all of a statement's values again, so the old ones need no clearing.
    if (m_current != nullptr)
        sqlite3_reset(m_current);
    m_current = nullptr;
    m_rowPending = false;
}

void TFDataMod::dropStatements() {
    resetCurrent();
    for (auto& [sql, st] : m_statements)
        sqlite3_finalize(st);
    m_statements.clear();
}

bool TFDataMod::lastFailureLocked() const {
    const int code = lastError().code;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// Records the error, resets the failing and the current statement, rolls back an open transaction
// and releases all of this thread's levels, then returns false so callers write execute(...) ||
// fail(...). The primary code is the low byte of the extended one: SQLITE_BUSY_SNAPSHOT 517 gives
// 5, SQLITE_BUSY.
bool TFDataMod::fail(std::string_view operation, std::string_view sql, sqlite3_stmt* failed) {
    SqlError e;
    e.message = m_db != nullptr ? sqlite3_errmsg(m_db) : "not open";
    if (m_db != nullptr) {
        e.extendedCode = sqlite3_extended_errcode(m_db);
        e.code = e.extendedCode & 0xFF;
        e.systemErrno = sqlite3_system_errno(m_db);
    }
    {
        std::lock_guard g(m_infoMutex);
        m_lastError = e;
    }
    logWrite("Err: TFDataMod." + std::string(operation) + " " + std::string(sql) + " : " + e.message);
    if (failed != nullptr)
        sqlite3_reset(failed);
    resetCurrent();
    // After any failure no transaction stays open: statements run by runUnlocked after a BEGIN are
    // undone too.
    if (m_db != nullptr && sqlite3_get_autocommit(m_db) == 0)
        sqlite3_exec(m_db, "ROLLBACK;", nullptr, nullptr, nullptr);
    releaseAll();
    return false;
}

sqlite3_stmt* TFDataMod::prepared(std::string_view sql, std::string_view& tail) {
    tail = {};
    // Keyed by the exact text: texts differing only in spacing are prepared and kept separately.
    if (const auto it = m_statements.find(sql); it != m_statements.end())
        return it->second;
    sqlite3_stmt* st = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v3(m_db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st,
                           &rest) != SQLITE_OK ||
        st == nullptr) {
        // An empty text or one holding only a comment prepares to no statement and is refused.
        sqlite3_finalize(st);
        return nullptr;
    }
    // rest points past the first statement; only a tail of blanks and semicolons lets the
    // statement be cached.
    if (rest != nullptr &&
        !onlyBlanks(std::string_view(rest, static_cast<std::size_t>(sql.data() + sql.size() - rest)))) {
        tail = std::string_view(rest, static_cast<std::size_t>(sql.data() + sql.size() - rest));
        return st; // a text of several statements is not kept: the caller finalizes it
    }
    m_statements.emplace(std::string(sql), st);
    return st;
}

bool TFDataMod::execute(std::string_view sql, SqlValues params, bool keepResult) {
    resetCurrent();
    std::string_view tail;
    sqlite3_stmt* st = prepared(sql, tail);
    if (st == nullptr)
        return false;
    if (!tail.empty()) {
        // Several statements in one text (schema texts only): each runs to its end, without values.
        sqlite3_finalize(st);
        // A multi-statement text cannot take values or hand rows to next(), so such a call is
        // refused.
        if (!params.empty() || keepResult)
            return false;
        return sqlite3_exec(m_db, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // A statement that runs to its end is done with its values before this returns: no copies.
    if (bindAll(st, params, keepResult) != SQLITE_OK) {
        sqlite3_reset(st);
        return false;
    }
    // Set before stepping, so when the step fails the caller's fail() resets it through
    // resetCurrent.
    m_current = st;
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return false;
    if (keepResult) {
        // The first row is already stepped; m_rowPending makes next() return it without stepping
        // again.
        m_rowPending = rc == SQLITE_ROW;
        return true;
    }
    int more = rc;
    // Rows of a statement run for its effect are drained so it completes before its uncopied texts
    // go out of scope.
    while (more == SQLITE_ROW)
        more = sqlite3_step(st);
    if (more != SQLITE_DONE)
        return false;
    resetCurrent();
    return true;
}

bool TFDataMod::openDatabase(const fs::path& path) {
    noteStatement({});
    // Opening while open keeps the current database and path; openEventDatabase closes first.
    if (m_open.load())
        return true;
    {
        std::lock_guard g(m_infoMutex);
        m_path = path;
    }
    std::error_code ec;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    // The level is held through creating the tables and released at the end, or by fail() or
    // closeDatabase on failure.
    if (!takeLevel())
        return false;
    // A write beyond the file size limit then fails (EFBIG, a database error the import reports) instead of
    // ending the process with SIGXFSZ in the middle of a transaction.
    static std::once_flag noSizeSignal;
    std::call_once(noSizeSignal, [] { std::signal(SIGXFSZ, SIG_IGN); });
    sqlite3* db = nullptr;
    {
        std::lock_guard g(m_infoMutex);
        m_lastError = {};
    }
    // With SQLITE_OPEN_NOMUTEX the connection has no mutex of its own; the CMutex levels serialise
    // its use.
    if (const int rc = sqlite3_open_v2(
            path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        rc != SQLITE_OK) {
        {
            std::lock_guard g(m_infoMutex);
            // db may be null when SQLite could not allocate it, hence the fixed message.
            m_lastError = {rc & 0xFF, rc, 0, db != nullptr ? sqlite3_errmsg(db) : "out of memory"};
        }
        logWrite("Err: TFDataMod.openDatabase " + path.string() + " : " +
                 (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
        // A handle that failed to open must still be closed; a null one is ignored.
        sqlite3_close(db);
        releaseLevel();
        return false;
    }
    sqlite3_busy_timeout(db, m_busyTimeoutMs);
    m_db = db;
    // m_open is set before the tables are made because runLockedAndRelease enters through enter(),
    // which refuses a closed database.
    m_open.store(true);
    for (const char* sql : {kCreateTabEV, kCreateIndexTabEV, kCreateTabFilters, kCreateTabUsersFiltr}) {
        // On failure fail() has already released every level, including the one taken above.
        if (!runLockedAndRelease(sql)) {
            closeDatabase();
            return false;
        }
    }
    releaseLevel();
    return true;
}

void TFDataMod::closeDatabase() {
    if (m_db != nullptr) {
        // Waits until no other thread is inside a call before statements are finalized.
        takeLevel();
        dropStatements();
        if (sqlite3_get_autocommit(m_db) == 0)
            sqlite3_exec(m_db, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_open.store(false);
    }
    // Gives back the level just taken and any the thread still held, such as a query left open.
    releaseAll();
    m_open.store(false);
    std::lock_guard g(m_infoMutex);
    m_path.clear();
}

bool TFDataMod::runQuery(std::string_view sql, SqlValues params) {
    noteStatement(sql);
    if (!enter())
        return false;
    // On success the level stays held: the caller must call finishQuery, even when no row comes.
    return execute(sql, params, true) || fail("runQuery", sql);
}

bool TFDataMod::runLocked(std::string_view sql, SqlValues params) {
    noteStatement(sql);
    if (!enter())
        return false;
    // The level stays held after the statement ends, for a sequence continued with runUnlocked and
    // ended by finishQuery.
    return execute(sql, params, false) || fail("runLocked", sql);
}

bool TFDataMod::runLockedAndRelease(std::string_view sql, SqlValues params) {
    noteStatement(sql);
    if (!enter())
        return false;
    if (!execute(sql, params, false))
        return fail("runLockedAndRelease", sql);
    releaseLevel();
    return true;
}

bool TFDataMod::runUnlocked(std::string_view sql, SqlValues params) {
    noteStatement(sql);
    // Takes no level: the thread must already hold one, as fixEventYears does from its runQuery.
    if (!holdsLock() || m_db == nullptr)
        return false;
    return execute(sql, params, false) || fail("runUnlocked", sql);
}

sqlite3_stmt* TFDataMod::kept(std::string_view sql) {
    if (!mine())
        return nullptr;
    noteStatement(sql);
    std::string_view tail;
    sqlite3_stmt* st = prepared(sql, tail);
    if (st != nullptr && tail.empty())
        return st;
    if (st != nullptr)
        sqlite3_finalize(st); // several statements are never kept
    // Logged under "runUnlocked", the calls this statement is meant for.
    fail("runUnlocked", sql);
    return nullptr;
}

bool TFDataMod::runUnlocked(sqlite3_stmt* st, SqlValues params) {
    if (st == nullptr || !mine())
        return false;
    // Texts are not copied: the step loop below ends before the values can go.
    int rc = bindAll(st, params, false);
    if (rc == SQLITE_OK) {
        do
            rc = sqlite3_step(st);
        while (rc == SQLITE_ROW);
    }
    if (rc != SQLITE_DONE)
        return fail("runUnlocked", sqlite3_sql(st) != nullptr ? sqlite3_sql(st) : "", st);
    // Reset after completion so the same statement can run again with new values.
    sqlite3_reset(st);
    return true;
}

bool TFDataMod::rerunQuery(SqlValues params) {
    if (!mine() || m_current == nullptr)
        return false;
    sqlite3_stmt* st = m_current;
    sqlite3_reset(st);
    m_rowPending = false;
    // Texts are copied, since rows are read after this returns.
    int rc = bindAll(st, params);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return fail("runQuery", sqlite3_sql(st) != nullptr ? sqlite3_sql(st) : "");
    m_rowPending = rc == SQLITE_ROW;
    return true;
}

void TFDataMod::finishQuery() {
    if (!holdsLock())
        return;
    resetCurrent();
    releaseLevel();
}

bool TFDataMod::next() {
    if (!holdsLock() || m_current == nullptr)
        return false;
    // Returns the row execute or rerunQuery already stepped; after a failed step fail() has
    // released the levels, so holdsLock() is false.
    if (m_rowPending) {
        m_rowPending = false;
        return true;
    }
    const int rc = sqlite3_step(m_current);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        fail("next", sqlite3_sql(m_current) != nullptr ? sqlite3_sql(m_current) : "");
    return false;
}

int TFDataMod::columnIndex(std::string_view name) const {
    if (m_current == nullptr || !mine())
        return -1;
    const int n = sqlite3_column_count(m_current);
    // The first column whose name matches exactly, case included.
    for (int i = 0; i < n; ++i) {
        const char* c = sqlite3_column_name(m_current, i);
        if (c != nullptr && name == c)
            return i;
    }
    return -1;
}

bool TFDataMod::isNull(int column) const {
    // No current statement counts as null.
    return m_current == nullptr || !mine() || sqlite3_column_type(m_current, column) == SQLITE_NULL;
}

std::int64_t TFDataMod::int64(int column) const {
    if (m_current == nullptr || !mine())
        return 0;
    // A real column (data, spec_dt) holds whole numbers: read it exactly, not through a text.
    if (sqlite3_column_type(m_current, column) == SQLITE_FLOAT)
        return static_cast<std::int64_t>(sqlite3_column_double(m_current, column));
    return sqlite3_column_int64(m_current, column);
}

double TFDataMod::real(int column) const {
    return m_current == nullptr || !mine() ? 0.0 : sqlite3_column_double(m_current, column);
}

std::string TFDataMod::text(int column) const {
    if (m_current == nullptr || !mine())
        return {};
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_current, column));
    // The length comes from sqlite3_column_bytes, so embedded NUL bytes are kept.
    return t == nullptr ? std::string()
                        : std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(m_current, column)));
}

// ---------------------------------------------------------------------------------------------------------

std::string configBaseName(const fs::path& configPath) { return TFileIO::baseName(configPath); }

// The database is <base>.s3db in a folder named after the configuration's base name, beside the
// configuration; a failed folder creation is ignored and the open then reports it.
fs::path eventDatabasePath(const fs::path& configPath) {
    const std::string base = configBaseName(configPath);
    const fs::path folder = configPath.parent_path() / base;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path path = folder / (base + ".s3db");
    logWrite("TForm1.setNazwyPth EvPth =" + path.string());
    return path;
}

namespace {
// 2009-01-01 00:00:00, 2010-01-04 11:43:57 and 2007-01-01 00:00:00 as local seconds since 1970; 731 days.
constexpr std::int64_t kWindowFrom = 1230768000;
constexpr std::int64_t kWindowTo = 1262605437;
constexpr std::int64_t kShiftFrom = 1167609600;
constexpr std::int64_t kShift = 63158400;
} // namespace

// Returns the number of rows moved, or -1 when a read or write failed.
int fixEventYears(TFDataMod& db) {
    if (!db.runQuery(
            "SELECT MAX(auto_inc) auto_inc,adres,data FROM tabEV Where (data<=?)and(data>=?)and(adres<>0) "
            "Group By adres",
            {kWindowTo, kWindowFrom}))
        return -1;
    // Indexed by address 1..255; 0 means the address has no row in the window and is skipped.
    std::array<std::int64_t, 256> newest{};
    while (db.next()) {
        const std::int64_t address = db.int64(1);
        if (address >= 1 && address <= 255 && !db.isNull(0))
            newest[static_cast<std::size_t>(address)] = db.int64(0);
    }
    if (!db.holdsLock())
        return -1; // the walk failed and ended the pass
    int moved = 0;
    // One transaction for all addresses. Each update adds kShift to the rows of that address
    // stored after its newest row in the window, with data from kShiftFrom up to kWindowFrom: if
    // address 7's newest row is auto_inc 900, row 901 with data 1200000000 becomes 1263158400.
    bool ok = db.runUnlocked("BEGIN TRANSACTION;");
    for (int a = 1; a <= 255 && ok; ++a) {
        const std::int64_t n = newest[static_cast<std::size_t>(a)];
        if (n == 0)
            continue;
        ok = db.runUnlocked(
            "update tabEV set data=data+? where (auto_inc>?)and(adres=?)and(data<?)and(data>=?)",
            {kShift, n, static_cast<std::int64_t>(a), kWindowFrom, kShiftFrom});
        // changes() gives the rows of this update only.
        if (ok)
            moved += static_cast<int>(db.changes());
    }
    ok = ok && db.runUnlocked("COMMIT;");
    // Releases the runQuery level; after a failure fail() already rolled back and released, and
    // this does nothing.
    db.finishQuery();
    return ok ? moved : -1;
}

EventDatabaseOpened openEventDatabase(TFDataMod& db, const EventDatabaseOpening& opening) {
    EventDatabaseOpened out;
    db.closeDatabase();
    std::error_code ec;
    out.path = eventDatabasePath(opening.configPath);
    const auto journal = [](const fs::path& p) { return fs::path(p.string() + "-journal"); };
    // A new configuration starts empty: the database and its rollback journal are deleted so the
    // open creates it afresh.
    if (opening.how == ConfigOpening::New) {
        fs::remove(out.path, ec);
        fs::remove(journal(out.path), ec);
    }
    // The previous database is copied only when the target does not exist yet.
    if (opening.how == ConfigOpening::SaveAs && !opening.previousDatabase.empty() &&
        opening.previousDatabase != out.path && fs::is_regular_file(opening.previousDatabase, ec) &&
        !fs::exists(out.path, ec)) {
        // copy_file with its default option refuses to replace a file that appeared meanwhile.
        out.copied = fs::copy_file(opening.previousDatabase, out.path, ec) && !ec;
        if (!out.copied)
            logWrite("Err: openEventDatabase copy " + opening.previousDatabase.string() + " : " +
                     ec.message());
    }
    // Tested before the open, which creates the file.
    out.created = !fs::exists(out.path, ec);
    out.connected = db.openDatabase(out.path);
    // A new database resets the archive's lastAutoInc to 0, whether or not the open succeeded.
    if (out.created)
        wrSetting("Arch\\" + opening.configName, "lastAutoInc", "0");
    logWrite("EvPth = " + out.path.string());
    return out;
}

} // namespace vorta
