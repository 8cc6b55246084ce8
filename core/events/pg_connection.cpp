/*
 * Wraps libpq for one PostgreSQL connection and turns every failure into a PgError kept in
 * m_error. PgResult owns a libpq result and reads fields as text, with NULL and out-of-range cells
 * read as empty. PgConnection connects without blocking: it polls the socket alongside an eventfd,
 * so abandon() on another thread can wake the wait and end it. Statements go through exec,
 * execScript, or send plus readAnswer, and all of them pass their results through check. copyIn
 * streams COPY data in chunks and then drains every result. m_socket and m_abandoned are shared
 * with abandon() under m_abandonMutex.
 */
#include "core/events/pg_connection.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <libpq-fe.h>

namespace vorta {

// The unique_ptr deleter, so a PgResult frees its libpq result exactly once when it goes out of
// scope.
void PgResult::Free::operator()(pg_result* r) const { PQclear(r); }

PgResult::PgResult(pg_result* r) : m_result(r) {}

// A default-constructed PgResult, with no result, reports zero rows and zero columns instead of
// calling libpq with null.
int PgResult::rows() const { return m_result ? PQntuples(m_result.get()) : 0; }
int PgResult::columns() const { return m_result ? PQnfields(m_result.get()) : 0; }

bool PgResult::isNull(int row, int column) const {
    // A missing result or a row or column past the end counts as NULL, so text() and int64() fall
    // back to their empty values.
    return !m_result || row >= rows() || column >= columns() || PQgetisnull(m_result.get(), row, column) != 0;
}

std::string PgResult::text(int row, int column) const {
    if (isNull(row, column))
        return {};
    // The length comes from PQgetlength, so the whole value is copied exactly as the server sent
    // it.
    return {PQgetvalue(m_result.get(), row, column),
            static_cast<std::size_t>(PQgetlength(m_result.get(), row, column))};
}

std::int64_t PgResult::int64(int row, int column) const {
    const std::string t = text(row, column);
    std::int64_t v = 0;
    // The from_chars result is not checked: empty or unparsable text leaves v at 0, and trailing
    // characters are ignored ("42x" gives 42).
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

std::int64_t PgResult::affected() const {
    if (!m_result)
        return 0;
    const char* n = PQcmdTuples(m_result.get());
    // PQcmdTuples gives an empty string for commands that report no count, and that reads as 0.
    return n != nullptr && *n != 0 ? std::strtoll(n, nullptr, 10) : 0;
}

// If eventfd fails, m_wakeFd stays -1, and waitConnected then polls only the socket.
PgConnection::PgConnection() : m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

PgConnection::~PgConnection() {
    close();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void PgConnection::close() {
    {
        // m_socket is cleared under the lock before PQfinish, so a concurrent abandon() no longer
        // shuts down a descriptor that libpq is about to release.
        const std::lock_guard lock(m_abandonMutex);
        m_socket = -1;
    }
    if (m_conn != nullptr)
        PQfinish(m_conn);
    m_conn = nullptr;
}

namespace {

/// The connect_timeout in force after the conninfo was expanded (libpq treats 1 as 2, 0 or none as none).
std::optional<std::chrono::seconds> connectTimeoutOf(pg_conn* conn) {
    PQconninfoOption* options = PQconninfo(conn);
    std::optional<std::chrono::seconds> timeout;
    // The loop does not stop at the first match, so the last connect_timeout entry wins; a value
    // that is non-numeric, partly numeric or not positive leaves no timeout ("1" gives 2 s, "30"
    // gives 30 s).
    for (PQconninfoOption* o = options; o != nullptr && o->keyword != nullptr; ++o) {
        if (std::strcmp(o->keyword, "connect_timeout") != 0 || o->val == nullptr)
            continue;
        int s = 0;
        const char* end = o->val + std::strlen(o->val);
        if (std::from_chars(o->val, end, s).ptr == end && s > 0)
            timeout = std::chrono::seconds(std::max(s, 2));
    }
    PQconninfoFree(options);
    return timeout;
}

} // namespace

bool PgConnection::connect(const std::vector<std::pair<std::string, std::string>>& params) {
    // Reusing the object drops any earlier connection first.
    close();
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [k, v] : params) {
        keys.push_back(k.c_str());
        values.push_back(v.c_str());
    }
    // libpq expects arrays terminated by null pointers; the final 1 (expand_dbname) lets "dbname"
    // carry a whole conninfo.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    m_conn = PQconnectStartParams(keys.data(), values.data(), 1);
    if (m_conn == nullptr || PQstatus(m_conn) == CONNECTION_BAD || !waitConnected()) {
        // noteConnectionError resets m_error, so the flags and message that waitConnected set are
        // saved first and put back over libpq's message.
        const PgError why = m_error;
        noteConnectionError();
        m_error.connectionLost = true;
        m_error.noAnswer = why.noAnswer;
        m_error.abandoned = why.abandoned;
        if (!why.message.empty())
            m_error.message = why.message;
        close();
        return false;
    }
    // Notices (a relation that already exists...) are not errors and are not printed.
    PQsetNoticeProcessor(
        m_conn, [](void*, const char*) {}, nullptr);
    {
        const std::lock_guard lock(m_abandonMutex);
        // The socket is published under the lock, so a later abandon() can shut it down.
        m_socket = PQsocket(m_conn);
        // An abandon() while connecting, after the wait saw it: the established connection ends too.
        if (m_abandoned && m_socket >= 0)
            ::shutdown(m_socket, SHUT_RDWR);
    }
    if (PQstatus(m_conn) != CONNECTION_OK) {
        noteConnectionError();
        close();
        return false;
    }
    // A successful connect clears any error left from earlier calls.
    m_error = {};
    return true;
}

bool PgConnection::waitConnected() {
    using Clock = std::chrono::steady_clock;
    m_error = {};
    const auto timeout = connectTimeoutOf(m_conn);
    // With no timeout the deadline is the maximum time point, so poll is given -1 and waits
    // without limit.
    const Clock::time_point deadline = timeout ? Clock::now() + *timeout : Clock::time_point::max();
    // As libpq asks: poll first as if it had answered "writing".
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    for (;;) {
        if (state == PGRES_POLLING_OK)
            return true;
        if (state == PGRES_POLLING_FAILED)
            return false;
        {
            const std::lock_guard lock(m_abandonMutex);
            // abandon() is checked once per round, before each poll.
            if (m_abandoned) {
                m_error = pgFailure("abandoned", true);
                m_error.abandoned = true;
                return false;
            }
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            m_error = pgFailure("timeout expired", true);
            m_error.noAnswer = true;
            return false;
        }
        int waitMs = -1;
        if (deadline != Clock::time_point::max())
            waitMs = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count());
        const short events = state == PGRES_POLLING_READING ? POLLIN : POLLOUT;
        pollfd fds[2] = {{PQsocket(m_conn), events, 0}, {m_wakeFd, POLLIN, 0}};
        // The eventfd is never read, so once abandon() writes to it every later poll wakes at
        // once, and the check at the top ends the loop.
        const int n = ::poll(fds, m_wakeFd >= 0 ? 2 : 1, waitMs);
        if (n < 0 && errno != EINTR) {
            m_error = pgFailure(std::strerror(errno), true);
            return false;
        }
        if (n <= 0 || (fds[1].revents & POLLIN) != 0)
            continue; // the deadline or the abandon is seen at the top
        // libpq advances the handshake only after poll reports the socket ready.
        state = PQconnectPoll(m_conn);
    }
}

void PgConnection::noteConnectionError() {
    m_error = {};
    m_error.message = m_conn != nullptr ? PQerrorMessage(m_conn) : "out of memory";
    // Trailing newlines and spaces from libpq's message are trimmed so it reads as one line.
    while (!m_error.message.empty() && (m_error.message.back() == '\n' || m_error.message.back() == ' '))
        m_error.message.pop_back();
    m_error.connectionLost = m_conn == nullptr || PQstatus(m_conn) != CONNECTION_OK;
}

std::optional<PgResult> PgConnection::check(pg_result* r) {
    const ExecStatusType st = r != nullptr ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    // PGRES_COPY_IN counts as success, so copyIn's opening statement returns a result and the data
    // can follow.
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_COPY_IN)
        return PgResult(r);
    // The connection-level message and the connectionLost flag are taken first; the server's
    // SQLSTATE and primary message then replace the message when present.
    noteConnectionError();
    if (r != nullptr) {
        const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        m_error.sqlState = state != nullptr ? state : "";
        const char* primary = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        if (primary != nullptr)
            m_error.message = primary;
        // Only a failed result is freed here; a successful one is handed over to the PgResult
        // returned above.
        PQclear(r);
    }
    return std::nullopt;
}

std::optional<PgResult> PgConnection::exec(std::string_view sql, const std::vector<PgParam>& params) {
    if (m_conn == nullptr) {
        m_error = pgFailure("not connected", true);
        return std::nullopt;
    }
    const std::string text(sql);
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const PgParam& p : params)
        values.push_back(p ? p->c_str() : nullptr);
    return check(PQexecParams(m_conn, text.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                              nullptr, nullptr, 0));
}

bool PgConnection::execScript(std::string_view sql) {
    if (m_conn == nullptr) {
        m_error = pgFailure("not connected", true);
        return false;
    }
    const std::string text(sql);
    // PQexec returns only the last result of a script of several statements, so only that one is
    // checked.
    return check(PQexec(m_conn, text.c_str())).has_value();
}

std::optional<std::int64_t> PgConnection::copyIn(std::string_view copyStatement, const std::string& data) {
    if (!exec(copyStatement))
        return std::nullopt;
    constexpr std::size_t kChunk = 1 << 20;
    for (std::size_t at = 0; at < data.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, data.size() - at);
        // Data is sent in chunks of at most 1 MiB, so the cast to int stays in range for any size
        // of data.
        if (PQputCopyData(m_conn, data.data() + at, static_cast<int>(n)) != 1) {
            noteConnectionError();
            return std::nullopt;
        }
    }
    if (PQputCopyEnd(m_conn, nullptr) != 1) {
        noteConnectionError();
        return std::nullopt;
    }
    std::optional<std::int64_t> copied;
    bool failed = false;
    // Every result of the COPY is read, so the connection is ready for the next statement.
    while (pg_result* r = PQgetResult(m_conn)) {
        // The first COMMAND_OK supplies the row count; any other status drops the count, and check
        // records the error and frees the result.
        if (PQresultStatus(r) == PGRES_COMMAND_OK && !failed) {
            copied = PgResult(r).affected();
            continue;
        }
        failed = true;
        copied.reset();
        check(r);
    }
    // No result at all means the server never answered the COPY, so it is reported as a lost
    // connection.
    if (!copied && !failed) {
        noteConnectionError();
        m_error.connectionLost = true;
    }
    return copied;
}

bool PgConnection::send(std::string_view sql) {
    const std::string text(sql);
    if (m_conn == nullptr || PQsendQuery(m_conn, text.c_str()) != 1) {
        noteConnectionError();
        return false;
    }
    return true;
}

std::optional<PgResult> PgConnection::readAnswer() {
    std::optional<PgResult> answer;
    bool failed = false;
    // When several results arrive, the last good one is kept; after a failure the rest are only
    // freed, so the connection is ready again.
    while (pg_result* r = PQgetResult(m_conn)) {
        if (failed) {
            PQclear(r);
            continue;
        }
        answer = check(r);
        failed = !answer;
    }
    if (!answer && !failed) {
        noteConnectionError();
        m_error.connectionLost = true;
    }
    return answer;
}

void PgConnection::abandon() {
    const std::lock_guard lock(m_abandonMutex);
    // The flag stops a connect at its next round, the eventfd wakes a poll in progress, and the
    // shutdown fails a statement waiting on an established socket.
    m_abandoned = true;
    if (m_wakeFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }
    if (m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
}

void PgConnection::breakSocket() {
    // This bypasses m_abandonMutex and m_socket, so m_socket keeps its value.
    if (m_conn != nullptr && PQsocket(m_conn) >= 0)
        ::shutdown(PQsocket(m_conn), SHUT_RDWR);
}

std::string PgConnection::serverParameter(const char* name) const {
    const char* v = m_conn != nullptr ? PQparameterStatus(m_conn, name) : nullptr;
    // An unknown parameter or a closed connection both give an empty string.
    return v != nullptr ? v : "";
}

// Appends one field and no separator: "a<TAB>b" becomes a\tb, and nullopt becomes \N.
void appendCopyField(std::string& row, const std::optional<std::string_view>& value) {
    if (!value) {
        row += "\\N";
        return;
    }
    for (const char c : *value) {
        switch (c) {
        case '\\':
            row += "\\\\";
            break;
        case '\t':
            row += "\\t";
            break;
        case '\n':
            row += "\\n";
            break;
        case '\r':
            row += "\\r";
            break;
        default:
            row += c;
        }
    }
}

} // namespace vorta
