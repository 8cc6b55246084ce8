#pragma once
// A PostgreSQL connection over libpq, owned the way TFDataMod owns its SQLite file: one connection, every
// value sent as a parameter (never pasted into a statement), rows in bulk by COPY. Results and the
// connection are freed by their owners; nothing throws.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;
struct pg_cancel;

namespace vorta {

/// The outcome of one statement: ok, or the server's SQLSTATE (empty when the connection failed or was
/// lost) and its message.
struct PgError {
    std::string sqlState;
    std::string message;
    bool connectionLost = false; ///< the connection is gone (no answer, or the socket closed)
};

/// A result: its rows as texts (NULL: nullopt).
class PgResult {
public:
    PgResult() = default;
    explicit PgResult(pg_result* r);
    int rows() const;
    int columns() const;
    bool isNull(int row, int column) const;
    std::string text(int row, int column) const;
    std::int64_t int64(int row, int column) const;
    /// Rows a command changed ("INSERT 0 5" gives 5).
    std::int64_t affected() const;

private:
    struct Free {
        void operator()(pg_result* r) const;
    };
    std::unique_ptr<pg_result, Free> m_result;
};

/// A parameter: NULL or its text form.
using PgParam = std::optional<std::string>;

class PgConnection {
public:
    PgConnection() = default;
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    /// Connects with PQconnectdbParams: keys and values in order (a later key wins, "dbname" may hold a
    /// whole conninfo or URI that is expanded in its place). False with the error on failure.
    bool connect(const std::vector<std::pair<std::string, std::string>>& params);
    bool isOpen() const { return m_conn != nullptr; }
    void close();

    /// A statement with parameters ($1, $2 ...). On failure: nullopt and lastError().
    std::optional<PgResult> exec(std::string_view sql, const std::vector<PgParam>& params = {});
    /// Statements without parameters (may be several separated by ";").
    bool execScript(std::string_view sql);

    /// COPY table (columns) FROM STDIN: each row's fields already in COPY's text form (escape them with
    /// copyField). Returns the rows copied, or nullopt and lastError() (the transaction is then aborted).
    std::optional<std::int64_t> copyIn(std::string_view copyStatement, const std::string& data);

    /// Sends a statement and returns before its answer is read (readAnswer reads it): lets a test break
    /// the connection between the two.
    bool send(std::string_view sql);
    std::optional<PgResult> readAnswer();

    /// Asks the server to cancel the statement in progress (any thread).
    void cancel();
    /// Closes the socket under libpq (tests: a connection lost at a chosen moment).
    void breakSocket();

    const PgError& lastError() const { return m_error; }
    /// The server's parameter (e.g. "server_version"); empty when unknown.
    std::string serverParameter(const char* name) const;
    pg_conn* raw() { return m_conn; }

private:
    std::optional<PgResult> check(pg_result* r);
    void noteConnectionError();

    pg_conn* m_conn = nullptr;
    std::mutex m_cancelMutex; // m_cancel: cancel() runs on any thread
    pg_cancel* m_cancel = nullptr;
    PgError m_error;
};

/// One field of a COPY text row: backslash, tab, CR and LF escaped; nullopt gives \N.
void appendCopyField(std::string& row, const std::optional<std::string_view>& value);

} // namespace vorta
