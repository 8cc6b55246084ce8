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

namespace vorta {

/// The outcome of one statement: ok, or the server's SQLSTATE (empty when the connection failed or was
/// lost) and its message.
struct PgError {
    std::string sqlState;
    std::string message;
    bool connectionLost = false; ///< the connection is gone (no answer, or the socket closed)
    bool noAnswer = false;       ///< connecting: no server answered before the connect timeout
    bool abandoned = false;      ///< connecting or talking ended by abandon()
};
/// A failure the program itself found (no SQLSTATE).
inline PgError pgFailure(std::string message, bool connectionLost = false) {
    PgError e;
    e.message = std::move(message);
    e.connectionLost = connectionLost;
    return e;
}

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
    PgConnection();
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    /// Connects: keys and values in order (a later key wins, "dbname" may hold a whole conninfo or URI that
    /// is expanded in its place), without blocking in libpq (PQconnectStartParams and PQconnectPoll), so
    /// abandon() ends a connect to a host that does not answer at once. The effective connect_timeout bounds
    /// the whole connect (past it: noAnswer). False with the error on failure.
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

    /// Ends whatever this connection does, from any thread, in bounded time: a connect in progress returns
    /// at once, a statement waiting on the server fails at once (its socket is shut down, so an open
    /// transaction never commits and the server rolls it back). Not PQcancel: it opens a connection of its
    /// own without a timeout, which to a host that stopped answering holds the caller for minutes. Lasts
    /// for the life of the object.
    void abandon();
    /// Closes the socket under libpq (tests: a connection lost at a chosen moment).
    void breakSocket();

    const PgError& lastError() const { return m_error; }
    /// The server's parameter (e.g. "server_version"); empty when unknown.
    std::string serverParameter(const char* name) const;
    pg_conn* raw() { return m_conn; }

private:
    std::optional<PgResult> check(pg_result* r);
    void noteConnectionError();

    bool waitConnected();

    pg_conn* m_conn = nullptr;
    std::mutex m_abandonMutex; // m_socket, m_abandoned: abandon() runs on any thread
    int m_socket = -1;         ///< the socket of an established connection
    bool m_abandoned = false;
    int m_wakeFd = -1; ///< an eventfd abandon() signals, watched while connecting
    PgError m_error;
};

/// One field of a COPY text row: backslash, tab, CR and LF escaped; nullopt gives \N.
void appendCopyField(std::string& row, const std::optional<std::string_view>& value);

} // namespace vorta
