/*
 * Pushes local event rows to a central PostgreSQL store and reads them back. initCentral builds
 * the schema in one locked transaction and records its version. pushEvents gets this database's
 * source UUID from tabPush and fixes the newest local auto_inc. It then connects, retrying with
 * growing waits, and lets a Pusher send COPY batches; each batch commits with the progress mark
 * and a SHA-256 fingerprint of its last row, so the next push resumes there after checking the
 * local row still matches. PushControl lets another thread stop a push by abandoning the attached
 * connection and waking the retry wait.
 */
#include "core/events/central_store.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <libpq-fe.h>
#include <nettle/sha2.h>
#include <random>
#include <set>
#include <thread>
#include <type_traits>

#include "core/events/event_database.hpp"
#include "core/sys/local_time.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_events.hpp"
#include "core/text/text.hpp"

namespace vorta::central {

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// Owns the array PQconninfoParse returns and releases it with PQconninfoFree, the call libpq
// requires for it.
struct ConninfoOptions {
    struct Free {
        void operator()(PQconninfoOption* o) const { PQconninfoFree(o); }
    };
    std::unique_ptr<PQconninfoOption, Free> options;
};

} // namespace

// True only when the text parses as a libpq conninfo and sets a non-null password. Text that fails
// to parse gives false. Any error message libpq allocated is freed before the result is checked.
bool hasPassword(std::string_view conninfo) {
    char* error = nullptr;
    ConninfoOptions parsed{std::unique_ptr<PQconninfoOption, ConninfoOptions::Free>(
        PQconninfoParse(std::string(conninfo).c_str(), &error))};
    PQfreemem(error);
    if (!parsed.options)
        return false;
    // libpq ends the options array with an entry whose keyword is null.
    for (PQconninfoOption* o = parsed.options.get(); o->keyword != nullptr; ++o)
        if (std::string_view(o->keyword) == "password" && o->val != nullptr)
            return true;
    return false;
}

// The user's conninfo goes in last, as dbname. With expand_dbname set where these are used, libpq
// expands a dbname that is a connection string, so its settings override the three defaults before
// it.
Params connectParams(std::string_view conninfo) {
    return {{"sslmode", "verify-full"},
            {"connect_timeout", "10"},
            {"application_name", "vorta"},
            {"dbname", std::string(conninfo)}};
}

// Returns the value libpq would use for one option once the params, the environment and the
// service file are applied. It is empty when the option has no value or no connection object could
// be made. Example: "sslmode" with connectParams gives "verify-full" unless the conninfo sets
// another mode.
std::string effectiveOption(const Params& params, std::string_view option) {
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [k, v] : params) {
        keys.push_back(k.c_str());
        values.push_back(v.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // A connection started but never driven: libpq has resolved every option (environment, service file)
    // and sent nothing.
    PGconn* c = PQconnectStartParams(keys.data(), values.data(), 1);
    std::string value;
    if (c != nullptr) {
        if (PQconninfoOption* all = PQconninfo(c)) {
            for (PQconninfoOption* o = all; o->keyword != nullptr; ++o)
                if (option == o->keyword && o->val != nullptr)
                    value = o->val;
            PQconninfoFree(all);
        }
        PQfinish(c);
    }
    return value;
}

// Replaces each NUL byte and each byte that does not start a well-formed UTF-8 sequence with
// U+FFFD, and returns how many it replaced. The text is rewritten only when the count is above 0.
// Example: "a", C3, "(" keeps "a", then C3 needs a second byte in 80..BF but gets 28. So C3 alone
// becomes U+FFFD, "(" is copied, and the result is 1.
int repairUtf8(std::string& text) {
    int repaired = 0;
    std::string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    auto bad = [&] {
        out += "\xEF\xBF\xBD";
        ++repaired;
    };
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // A PostgreSQL text value cannot hold a zero byte.
        if (c == 0) {
            bad();
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The well-formed sequences: the first byte fixes the length and the range of the second byte
        // (which excludes overlong forms and surrogates); the others are 80..BF.
        std::size_t len = 0;
        // Bytes that match no branch below (80..C1, F5..FF, or a stray continuation byte) keep len
        // 0 and are replaced one at a time.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c == 0xE0) {
            len = 3;
            lo = 0xA0;
        } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
            len = 3;
        } else if (c == 0xED) {
            len = 3;
            hi = 0x9F;
        } else if (c == 0xF0) {
            len = 4;
            lo = 0x90;
        } else if (c >= 0xF1 && c <= 0xF3) {
            len = 4;
        } else if (c == 0xF4) {
            len = 4;
            hi = 0x8F;
        }
        // A sequence cut off by the end of the text fails here. A trailing E2 82 gives two
        // replacement characters: first for E2, then for 82 read on its own.
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            const unsigned char b = s[i + k];
            ok = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
        }
        if (!ok) {
            bad(); // this byte only: the next one starts afresh
            ++i;
            continue;
        }
        out.append(text, i, len);
        i += len;
    }
    if (repaired > 0)
        text = std::move(out);
    return repaired;
}

// Formats a local Unix time for the local_time column. Values below 1 or above kLastDatedData get
// the fixed epoch text, which the schema's natural-key index leaves out (its condition is
// local_time after that instant).
std::string localTimeText(std::int64_t data) {
    if (data < 1 || data > kLastDatedData)
        return "1970-01-01 00:00:00";
    const LocalDateTime dt = fromLocalUnix(data);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", dt.year, dt.month, dt.day, dt.hour,
                  dt.minute, dt.second);
    return buf;
}

// Returns 64 lowercase hex digits: the SHA-256 of the numeric fields in decimal and then the two
// texts, with 0x1F between fields. The separator keeps fields 1,23 and 12,3 apart. The texts are
// hashed as stored locally, before any UTF-8 repair, so the mark check compares local rows only.
std::string rowFingerprint(const EventRow& r) {
    std::string fields;
    for (const std::int64_t v :
         {r.autoInc, r.data, std::int64_t{r.address}, std::int64_t{r.kind}, std::int64_t{r.user},
          std::int64_t{r.detail}, r.orderKey, std::int64_t{r.bufferIndex}}) {
        fields += std::to_string(v);
        fields += '\x1f';
    }
    fields += r.userText;
    fields += '\x1f';
    fields += r.payroll;
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, fields.size(), reinterpret_cast<const std::uint8_t*>(fields.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&ctx, digest.size(), digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t b : digest) {
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
}

// Sorts server errors by their standard PostgreSQL SQLSTATE. Connection (08) and
// insufficient-resource (53) classes are retried, and so are shutdown or cannot-connect-now,
// serialization failure, deadlock and lock-not-available. Every other code fails. With no
// SQLSTATE, only a lost connection is retried.
FaultAction classifyFault(const PgError& e) {
    const std::string& s = e.sqlState;
    if (s.empty())
        return e.connectionLost ? FaultAction::Retry : FaultAction::Fail;
    if (s.starts_with("08") || s.starts_with("53"))
        return FaultAction::Retry;
    for (const char* state : {"57P01", "57P02", "57P03", "40001", "40P01", "55P03"})
        if (s == state)
            return FaultAction::Retry;
    return FaultAction::Fail;
}

// Tries TZ (a leading ':' is dropped), then the first line of /etc/timezone, then the part after
// "zoneinfo/" in the /etc/localtime link target, and finally "UTC". Example: a link target ending
// in zoneinfo/Europe/Berlin gives "Europe/Berlin".
std::string localTimeZoneName() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != 0)
        return *tz == ':' ? std::string(tz + 1) : std::string(tz);
    std::ifstream in("/etc/timezone");
    std::string name;
    if (in && std::getline(in, name) && !name.empty())
        return name;
    std::error_code ec;
    const auto target = std::filesystem::read_symlink("/etc/localtime", ec).string();
    if (const auto at = target.find("zoneinfo/"); !ec && at != std::string::npos)
        return target.substr(at + 9);
    return "UTC";
}

// ---- the schema ----

namespace {

// Taken by every init so two inits never interleave.
constexpr const char* kInitLock = "SELECT pg_advisory_xact_lock(7406001)";

// The script can run again on each init: it uses IF NOT EXISTS, drops policies before creating
// them and replaces the function. Events are partitioned by month of local_time, and ensure_months
// creates missing months as its definer for vorta_site. The site role may insert only the listed
// columns, so site always takes its default, current_user. events_source_row rejects a source's
// row twice. events_natural_key rejects the same event within a site from any source, except kind
// 101 and undated rows.
constexpr const char* kSchema = R"sql(
DO $$ BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'vorta_site') THEN CREATE ROLE vorta_site NOLOGIN; END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'vorta_report') THEN CREATE ROLE vorta_report NOLOGIN; END IF;
END $$;
CREATE TABLE IF NOT EXISTS vorta.events (
  site text NOT NULL DEFAULT current_user,
  source uuid NOT NULL,
  local_id bigint NOT NULL,
  local_time timestamp NOT NULL,
  data bigint,
  user_tx text,
  address int,
  nks text,
  kind int,
  user_no int,
  detail int,
  order_key bigint,
  ev_cntr int,
  pushed timestamptz NOT NULL DEFAULT now(),
  CONSTRAINT events_source_row UNIQUE (source, local_id, local_time)
) PARTITION BY RANGE (local_time);
CREATE UNIQUE INDEX IF NOT EXISTS events_natural_key ON vorta.events
  (site, address, local_time, ev_cntr, kind, user_no, detail) NULLS NOT DISTINCT
  WHERE kind <> 101 AND local_time > '1970-01-01 00:00:00';
CREATE INDEX IF NOT EXISTS events_site_user ON vorta.events (site, user_no, local_time);
CREATE TABLE IF NOT EXISTS vorta.push_progress (
  site text NOT NULL DEFAULT current_user,
  source uuid NOT NULL,
  last_local_id bigint NOT NULL DEFAULT 0,
  last_row text,
  time_zone text,
  updated timestamptz NOT NULL DEFAULT now(),
  PRIMARY KEY (site, source)
);
ALTER TABLE vorta.push_progress ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS site_own_rows ON vorta.push_progress;
CREATE POLICY site_own_rows ON vorta.push_progress TO vorta_site
  USING (site = current_user) WITH CHECK (site = current_user);
DROP POLICY IF EXISTS report_reads ON vorta.push_progress;
CREATE POLICY report_reads ON vorta.push_progress FOR SELECT TO vorta_report USING (true);
CREATE OR REPLACE FUNCTION vorta.ensure_months(months date[]) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
DECLARE
  m date;
  part text;
BEGIN
  -- Two pushes never create the same month at once.
  PERFORM pg_advisory_xact_lock(7406002);
  FOREACH m IN ARRAY months LOOP
    m := date_trunc('month', m)::date;
    IF m < DATE '1970-01-01' OR m > DATE '2099-12-01' THEN
      RAISE EXCEPTION 'month % is outside 1970-01..2099-12', m USING ERRCODE = '22008';
    END IF;
    part := 'events_' || to_char(m, 'YYYYMM');
    IF to_regclass('vorta.' || part) IS NULL THEN
      EXECUTE format('CREATE TABLE vorta.%I PARTITION OF vorta.events FOR VALUES FROM (%L) TO (%L)',
                     part, m::timestamp, (m + interval '1 month')::timestamp);
    END IF;
  END LOOP;
END $f$;
REVOKE ALL ON FUNCTION vorta.ensure_months(date[]) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION vorta.ensure_months(date[]) TO vorta_site;
GRANT USAGE ON SCHEMA vorta TO vorta_site, vorta_report;
GRANT INSERT (source, local_id, local_time, data, user_tx, address, nks, kind, user_no, detail, order_key,
              ev_cntr, pushed) ON vorta.events TO vorta_site;
GRANT SELECT ON vorta.push_progress TO vorta_site;
GRANT INSERT (source, last_local_id, last_row, time_zone, updated) ON vorta.push_progress TO vorta_site;
GRANT UPDATE (last_local_id, last_row, time_zone, updated) ON vorta.push_progress TO vorta_site;
GRANT SELECT ON vorta.events, vorta.push_progress, vorta.meta TO vorta_report;
)sql";

} // namespace

// Everything runs in one transaction under the init advisory lock. If another schema version is
// stored, it rolls back and reports OtherVersion with that version, changing nothing. Otherwise it
// runs the schema, inserts the version if absent and commits. Created or AlreadyCurrent depends on
// whether the version row existed before. Any failure rolls back and returns the failing
// statement's error.
InitResult initCentral(PgConnection& c) {
    InitResult r;
    // The error is read before ROLLBACK runs, so it is the one from the failed step.
    auto failed = [&] {
        r.outcome = InitOutcome::Failed;
        r.error = c.lastError();
        c.execScript("ROLLBACK");
        return r;
    };
    if (!c.execScript("BEGIN") || !c.exec(kInitLock) || !c.execScript("CREATE SCHEMA IF NOT EXISTS vorta") ||
        !c.execScript("CREATE TABLE IF NOT EXISTS vorta.meta (key text PRIMARY KEY, value text NOT NULL)"))
        return failed();
    const auto version = c.exec("SELECT value FROM vorta.meta WHERE key = 'version'");
    if (!version)
        return failed();
    if (version->rows() > 0 && version->text(0, 0) != kSchemaVersion) {
        c.execScript("ROLLBACK");
        r.outcome = InitOutcome::OtherVersion;
        r.foundVersion = version->text(0, 0);
        return r;
    }
    if (!c.execScript(kSchema) ||
        !c.exec("INSERT INTO vorta.meta (key, value) VALUES ('version', $1) ON CONFLICT DO NOTHING",
                {std::string(kSchemaVersion)}) ||
        !c.execScript("COMMIT"))
        return failed();
    r.outcome = version->rows() > 0 ? InitOutcome::AlreadyCurrent : InitOutcome::Created;
    return r;
}

// ---- the push ----

void PushControl::interrupt() {
    // m_stop is set before the mutex is taken, so attach either finds stop already set or gets its
    // connection abandoned here; no connection escapes. Notifying under the mutex means a waitMs
    // caller cannot miss the wake-up between checking and waiting.
    m_stop = true;
    const std::lock_guard lock(m_mutex);
    // Abandoned rather than PQcancel: bounded even when the server's host stopped answering (a closing
    // window waits for this); the batch's transaction never commits and the server rolls it back.
    if (m_connection != nullptr)
        m_connection->abandon();
    m_wake.notify_all();
}

// Sleeps up to ms and wakes early on interrupt. Returns true only when the push was not stopped.
bool PushControl::waitMs(int ms) {
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stop.load(); });
    return !m_stop.load();
}

// Registers the connection interrupt() should abandon; null detaches it. A connection attached
// after a stop is abandoned at once, so a new attempt cannot block.
void PushControl::attach(PgConnection* connection) {
    const std::lock_guard lock(m_mutex);
    m_connection = connection;
    if (connection != nullptr && m_stop.load())
        connection->abandon();
}

namespace {

// Holds this local database's source UUID, one row at most.
constexpr const char* kCreateTabPush = "CREATE TABLE IF NOT EXISTS tabPush ([source] TEXT NOT NULL);";

// Builds a version-4 UUID from 16 bytes of std::random_device, four from each 32-bit draw with the
// low byte first. Bytes 6 and 8 are then given the version and variant bits.
std::string randomUuid() {
    std::random_device rd;
    std::array<std::uint8_t, 16> b{};
    for (std::size_t i = 0; i < b.size(); i += 4) {
        const std::uint32_t v = rd();
        for (std::size_t k = 0; k < 4; ++k)
            b[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
    }
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40); // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80); // variant 1
    char out[37];
    std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return out;
}

// The order must match the fields buildBatch writes on each COPY line and the columns of the
// push_rows temp table.
constexpr const char* kColumns =
    "source, local_id, local_time, data, user_tx, address, nks, kind, user_no, detail, order_key, ev_cntr";

/// One batch as COPY text, with the months it touches and the bytes repaired.
struct Batch {
    // One line per row in COPY text format: tab-separated, with \N for null.
    std::string copy;
    // The first day of each month the rows fall in, as YYYY-MM-01, for ensure_months. The set
    // drops repeats.
    std::set<std::string> months;
    std::int64_t repaired = 0;
    // auto_inc of the batch's last row; it becomes the mark once the batch commits.
    std::int64_t last = 0;
    std::string lastFingerprint;
};

// rows must be oldest first, since the last one becomes the mark. The month key takes "YYYY-MM-"
// from the time text and adds "01". Texts are repaired on copies before appendCopyField escapes
// them. A negative bufferIndex is written as null.
Batch buildBatch(const std::string& source, const std::vector<EventRow>& rows) {
    Batch b;
    b.copy.reserve(rows.size() * 120);
    for (const EventRow& r : rows) {
        const std::string time = localTimeText(r.data);
        b.months.insert(time.substr(0, 8) + "01");
        std::string user = r.userText;
        std::string nks = r.payroll;
        b.repaired += repairUtf8(user) + repairUtf8(nks);
        appendCopyField(b.copy, source);
        b.copy += '\t';
        b.copy += std::to_string(r.autoInc);
        b.copy += '\t';
        b.copy += time;
        b.copy += '\t';
        b.copy += std::to_string(r.data);
        b.copy += '\t';
        appendCopyField(b.copy, user);
        b.copy += '\t';
        b.copy += std::to_string(r.address);
        b.copy += '\t';
        appendCopyField(b.copy, nks);
        for (const std::int64_t v :
             {std::int64_t{r.kind}, std::int64_t{r.user}, std::int64_t{r.detail}, r.orderKey}) {
            b.copy += '\t';
            b.copy += std::to_string(v);
        }
        b.copy += '\t';
        b.copy += r.bufferIndex < 0 ? std::string("\\N") : std::to_string(r.bufferIndex);
        b.copy += '\n';
    }
    if (!rows.empty()) {
        b.last = rows.back().autoInc;
        b.lastFingerprint = rowFingerprint(rows.back());
    }
    return b;
}

// Returns the highest auto_inc in tabEV, 0 for an empty table, and nullopt when the query fails.
// It is read once per push, so rows added during a push wait for the next one.
std::optional<std::int64_t> newestLocal(TFDataMod& db) {
    if (!db.runQuery("SELECT max(auto_inc) FROM tabEV"))
        return std::nullopt;
    std::int64_t v = 0;
    if (db.next() && !db.isNull(0))
        v = db.int64(0);
    db.finishQuery();
    return v;
}

// Reads up to limit rows past the mark and no later than upTo, oldest first.
std::optional<std::vector<EventRow>> localRows(TFDataMod& db, std::int64_t after, std::int64_t upTo,
                                               std::int64_t limit) {
    EventSelection sel;
    sel.afterAutoInc = after;
    sel.newestFirst = false;
    sel.limit = limit;
    sel.condition.add("auto_inc<=?", {upTo});
    return readEventRows(db, sel);
}

/// The local row at the mark matches the fingerprint stored with the mark.
std::optional<bool> markMatches(TFDataMod& db, std::int64_t mark, const std::string& fingerprint) {
    EventSelection sel;
    sel.newestFirst = false;
    sel.condition.add("auto_inc=?", {mark});
    const auto rows = readEventRows(db, sel);
    if (!rows)
        return std::nullopt;
    // False when the row at the mark is gone or hashes differently; nullopt only when the read
    // failed.
    return rows->size() == 1 && rowFingerprint(rows->front()) == fingerprint;
}

// Ok goes on; Retry reconnects after a wait; the others end the push with the matching outcome.
enum class Step { Ok, Retry, Fail, Diverged, Interrupted, LocalFailed };

/// One connection's work: the progress row, the fingerprint check and every batch up to newest.
class Pusher {
public:
    // The same PushResult is handed to the Pusher of each attempt, so sent, inserted and duplicate
    // counts add up across reconnections.
    Pusher(TFDataMod& db, const PushOptions& o, PushResult& result) : m_db(db), m_o(o), m_result(result) {}

    // Takes the login role as the site and makes sure the source has a progress row (mark 0 when
    // new). It reads the mark and fingerprint, checks them against the local row, then sends
    // batches until the mark reaches newest.
    Step run(PgConnection& c) {
        PushReport& rep = m_result.report;
        const auto who = c.exec("SELECT current_user");
        if (!who)
            return fault(c);
        rep.site = who->text(0, 0);
        if (!c.exec(
                "INSERT INTO vorta.push_progress (source, time_zone) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                {rep.source, m_o.timeZone}))
            return fault(c);
        const auto progress =
            c.exec("SELECT last_local_id, last_row FROM vorta.push_progress WHERE source = $1", {rep.source});
        if (!progress)
            return fault(c);
        // Under row-level security a site role sees only its own progress rows. Anything but
        // exactly one visible row ends the push without retry.
        if (progress->rows() != 1) {
            m_result.error = pgFailure(trf(txt::kCentralProgressNotSite, {rep.source}));
            return Step::Fail;
        }
        std::int64_t mark = progress->int64(0, 0);
        if (const Step s = checkMark(mark, progress->text(0, 1)); s != Step::Ok)
            return s;
        rep.mark = mark;
        // Each Ok from sendBatch moves the mark forward, either to the batch's last row or to a
        // newer mark another push left. An interrupt is honoured between batches.
        while (mark < rep.newest) {
            if (m_o.control != nullptr && m_o.control->interrupted())
                return Step::Interrupted;
            const auto rows = localRows(m_db, mark, rep.newest, m_o.batch);
            if (!rows)
                return Step::LocalFailed;
            if (rows->empty())
                break; // the rows up to newest are gone: nothing left to send
            const Batch b = buildBatch(rep.source, *rows);
            const Step s = sendBatch(c, b, static_cast<std::int64_t>(rows->size()), mark);
            if (s != Step::Ok)
                return s;
        }
        return Step::Ok;
    }

    PgError lastError() const { return m_result.error; }

private:
    // interrupt() abandons the connection, which makes statements fail, so an error seen while
    // stopped is reported as Interrupted. Other errors go through classifyFault.
    Step fault(PgConnection& c) {
        m_result.error = c.lastError();
        if (m_o.control != nullptr && m_o.control->interrupted())
            return Step::Interrupted;
        return classifyFault(c.lastError()) == FaultAction::Retry ? Step::Retry : Step::Fail;
    }

    Step rollback(PgConnection& c) {
        const Step s = fault(c);
        c.execScript("ROLLBACK"); // a lost connection ends the transaction anyway
        return s;
    }

    // Mark 0 means nothing was sent yet, so there is no row to compare. Otherwise the local row at
    // the mark must hash to the stored fingerprint, or the push ends as Diverged with that mark.
    Step checkMark(std::int64_t mark, const std::string& fingerprint) {
        if (mark == 0)
            return Step::Ok;
        const auto ok = markMatches(m_db, mark, fingerprint);
        if (!ok)
            return Step::LocalFailed;
        if (!*ok) {
            m_result.report.mark = mark;
            m_result.error = pgFailure(trf(txt::kCentralDiverged, {mark}));
            return Step::Diverged;
        }
        return Step::Ok;
    }

    // Months are created first, in their own statement before BEGIN. The progress row is then
    // locked FOR UPDATE, so pushes of one source take turns, and the mark is checked. The rows are
    // copied in and the progress is updated in the same transaction. The mark and counters change
    // only after COMMIT is answered.
    Step sendBatch(PgConnection& c, const Batch& b, std::int64_t count, std::int64_t& mark) {
        PushReport& rep = m_result.report;
        // A Postgres array literal such as {YYYY-MM-01,YYYY-MM-01} with no quotes; commas go only
        // between items.
        std::string months = "{";
        for (const std::string& m : b.months)
            months += (months.size() > 1 ? "," : "") + m;
        months += "}";
        if (!c.exec("SELECT vorta.ensure_months($1::date[])", {months}))
            return fault(c);
        if (!c.execScript("BEGIN"))
            return fault(c);
        const auto locked =
            c.exec("SELECT last_local_id, last_row FROM vorta.push_progress WHERE source = $1 FOR UPDATE",
                   {rep.source});
        if (!locked || locked->rows() != 1)
            return rollback(c);
        const std::int64_t now = locked->int64(0, 0);
        if (now != mark) {
            // Another push of this source moved the mark meanwhile: start again from its mark.
            c.execScript("ROLLBACK");
            // Example: this push holds 500 and the row says 400. The stored progress went
            // backwards, so the push fails without retry.
            if (now < mark) {
                m_result.error = pgFailure(trf(txt::kCentralMarkBack, {rep.source}));
                return Step::Fail;
            }
            if (const Step s = checkMark(now, locked->text(0, 1)); s != Step::Ok)
                return s;
            // No rows are sent this round; the caller's loop reads the next batch from the newer
            // mark.
            mark = now;
            rep.mark = now;
            return Step::Ok;
        }
        std::int64_t inserted = 0;
        // The savepoint lets a failed COPY be undone while keeping the transaction and the row
        // lock.
        if (!c.execScript("SAVEPOINT batch"))
            return rollback(c);
        const auto copied = c.copyIn(std::string("COPY vorta.events (") + kColumns + ") FROM STDIN", b.copy);
        if (copied) {
            inserted = *copied;
        } else {
            // Only a unique violation (23505) falls back to row-by-row; any other COPY error
            // aborts the batch.
            if (c.lastError().sqlState != "23505")
                return rollback(c);
            // Some rows are stored already (a module read again, a restored source): each row on its own.
            if (!c.execScript("ROLLBACK TO SAVEPOINT batch") ||
                !c.execScript(
                    "CREATE TEMP TABLE IF NOT EXISTS push_rows (source uuid, local_id bigint, local_time "
                    "timestamp, data bigint, user_tx text, address int, nks text, kind int, user_no int, "
                    "detail int, order_key bigint, ev_cntr int) ON COMMIT DELETE ROWS") ||
                !c.execScript("TRUNCATE push_rows") ||
                !c.copyIn(std::string("COPY push_rows (") + kColumns + ") FROM STDIN", b.copy))
                return rollback(c);
            // ON CONFLICT DO NOTHING skips rows that break either unique constraint, and
            // affected() counts only those added. Example: 100 rows with 3 already stored gives 97
            // inserted and 3 duplicates. ON COMMIT DELETE ROWS and the TRUNCATE keep push_rows
            // empty between batches.
            const auto ins = c.exec(std::string("INSERT INTO vorta.events (") + kColumns + ") SELECT " +
                                    kColumns + " FROM push_rows ORDER BY local_id ON CONFLICT DO NOTHING");
            if (!ins)
                return rollback(c);
            inserted = ins->affected();
        }
        // Test hook, called with the connection at fixed points in the batch.
        if (m_o.fault)
            m_o.fault(PushStage::AfterCopy, c);
        // The mark and fingerprint are written in the same transaction as the rows, so both commit
        // or neither does.
        if (!c.exec(
                "UPDATE vorta.push_progress SET last_local_id = $2, last_row = $3, time_zone = $4, updated = "
                "now() WHERE source = $1",
                {rep.source, std::to_string(b.last), b.lastFingerprint, m_o.timeZone}))
            return rollback(c);
        if (m_o.fault)
            m_o.fault(PushStage::BeforeCommit, c);
        if (m_o.control != nullptr && m_o.control->interrupted()) {
            c.execScript("ROLLBACK"); // stopped between two statements: nothing of the batch stays
            return Step::Interrupted;
        }
        if (!c.send("COMMIT"))
            return rollback(c);
        if (m_o.fault)
            m_o.fault(PushStage::CommitSent, c);
        // If the answer is lost after the server committed, the next attempt reads the committed
        // mark and carries on from there. If it did not commit, the old mark stays. Either way the
        // rows and mark agree.
        if (!c.readAnswer())
            return rollback(c);
        mark = b.last;
        rep.mark = b.last;
        rep.sent += count;
        rep.inserted += inserted;
        rep.duplicates += count - inserted;
        rep.repaired += b.repaired;
        return Step::Ok;
    }

    TFDataMod& m_db;
    const PushOptions& m_o;
    PushResult& m_result;
};

} // namespace

// Returns the source UUID, creating tabPush if needed, or an empty string on any failure. With
// renew, or when no row exists, a new UUID replaces the old row in one transaction. A new source
// starts with mark 0, so every local row is sent again; the natural-key index then counts those
// already stored as duplicates.
std::string localSource(TFDataMod& db, bool renew) {
    if (!db.runLockedAndRelease(kCreateTabPush))
        return {};
    std::string source;
    if (!renew) {
        if (!db.runQuery("SELECT source FROM tabPush"))
            return {};
        if (db.next())
            source = db.text(0);
        db.finishQuery();
    }
    if (!source.empty())
        return source;
    source = randomUuid();
    if (!db.runLocked("BEGIN TRANSACTION;") || !db.runUnlocked("DELETE FROM tabPush;") ||
        !db.runUnlocked("INSERT INTO tabPush(source) VALUES (?);", {std::string_view(source)}) ||
        !db.runUnlocked("COMMIT;"))
        return {};
    db.finishQuery();
    logWrite("tabPush source " + source);
    return source;
}

// newest is fixed before the first attempt. Each attempt opens a new connection, attached to the
// control so interrupt() can abandon it. Retry waits 1, 2, 4, ... up to 30 s, each cut to the time
// left of retryForSeconds; 0 or less means no retry.
PushResult pushEvents(TFDataMod& db, const PushOptions& o) {
    PushResult result;
    PushReport& rep = result.report;
    rep.source = localSource(db, o.newSource);
    const auto newest = newestLocal(db);
    if (rep.source.empty() || !newest) {
        result.outcome = PushOutcome::LocalFailed;
        return result;
    }
    rep.newest = *newest;
    const auto start = std::chrono::steady_clock::now();
    int waitS = 1;
    for (;;) {
        Step step = Step::Retry;
        {
            PgConnection c;
            if (o.control != nullptr)
                o.control->attach(&c);
            if (c.connect(connectParams(o.conninfo))) {
                step = Pusher(db, o, result).run(c);
            } else if (c.lastError().abandoned || (o.control != nullptr && o.control->interrupted())) {
                result.error = c.lastError();
                step = Step::Interrupted;
            } else if (c.lastError().noAnswer) {
                result.error = c.lastError(); // nothing answered: asking again would wait as long
                step = Step::Retry;
            } else {
                result.error = c.lastError();
                // A refused login is retried only while the server is not yet accepting (starting up).
                const auto params = connectParams(o.conninfo);
                std::vector<const char*> keys, values;
                for (const auto& [k, v] : params) {
                    keys.push_back(k.c_str());
                    values.push_back(v.c_str());
                }
                keys.push_back(nullptr);
                values.push_back(nullptr);
                const PGPing ping = PQpingParams(keys.data(), values.data(), 1);
                step = ping == PQPING_REJECT || ping == PQPING_NO_RESPONSE ? Step::Retry : Step::Fail;
            }
            // Detached inside the block, before the connection is destroyed, so interrupt() never
            // reaches a destroyed connection.
            if (o.control != nullptr)
                o.control->attach(nullptr);
        }
        switch (step) {
        case Step::Ok:
            result.outcome = PushOutcome::Done;
            // Errors from earlier attempts are cleared once a later attempt succeeds.
            result.error = {};
            return result;
        case Step::Diverged:
            result.outcome = PushOutcome::Diverged;
            return result;
        case Step::Interrupted:
            result.outcome = PushOutcome::Interrupted;
            return result;
        case Step::LocalFailed:
            result.outcome = PushOutcome::LocalFailed;
            return result;
        case Step::Fail:
            result.outcome = PushOutcome::Failed;
            return result;
        case Step::Retry:
            break;
        }
        const auto elapsed = std::chrono::steady_clock::now() - start;
        const auto left = std::chrono::seconds(o.retryForSeconds) - elapsed;
        if (o.retryForSeconds <= 0 || left <= std::chrono::seconds(0)) {
            result.outcome = PushOutcome::Failed;
            return result;
        }
        logWrite("push retry: " + result.error.sqlState + " " + result.error.message);
        const auto waitMs = std::min<std::int64_t>(
            waitS * 1000, std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
        // Without a control the plain sleep is never interrupted; the comma expression yields
        // false.
        if (o.control != nullptr ? !o.control->waitMs(static_cast<int>(waitMs))
                                 : (std::this_thread::sleep_for(std::chrono::milliseconds(waitMs)), false)) {
            result.outcome = PushOutcome::Interrupted;
            return result;
        }
        waitS = std::min(waitS * 2, 30);
    }
}

// Each unset filter becomes a null parameter, and "$n IS NULL OR ..." then matches every row. Rows
// come newest first by local time and order key, with site, source and local_id breaking ties so
// the order is stable. On failure it fills error and returns nullopt.
std::optional<std::vector<CentralRow>> readCentralRows(PgConnection& c, const CentralSelection& sel,
                                                       PgError& error) {
    // An empty optional becomes SQL NULL; strings pass as they are, numbers as decimal text.
    const auto param = [](const auto& v) -> PgParam {
        if (!v)
            return std::nullopt;
        if constexpr (std::is_same_v<std::decay_t<decltype(*v)>, std::string>)
            return *v;
        else
            return std::to_string(*v);
    };
    // Bounds are wall-clock times as they are (a bound past 2099 is no undated row).
    const auto bound = [](const std::optional<std::int64_t>& v) -> PgParam {
        if (!v)
            return std::nullopt;
        // Same format as localTimeText, but with no clamping of out-of-range values.
        const LocalDateTime dt = fromLocalUnix(*v);
        char buf[40];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", dt.year, dt.month, dt.day, dt.hour,
                      dt.minute, dt.second);
        return std::string(buf);
    };
    const PgParam from = bound(sel.from);
    const PgParam before = bound(sel.before);
    const auto r = c.exec(
        "SELECT site, source, local_id, data, user_tx, address, nks, kind, user_no, detail, order_key, "
        "ev_cntr "
        "FROM vorta.events WHERE ($1::text IS NULL OR site = $1) AND ($2::int IS NULL OR address = $2) AND "
        "($3::timestamp IS NULL OR local_time >= $3) AND ($4::timestamp IS NULL OR local_time < $4) "
        "ORDER BY local_time DESC, order_key DESC, site, source, local_id DESC LIMIT $5",
        {param(sel.site), param(sel.address), from, before, std::to_string(sel.limit)});
    if (!r) {
        error = c.lastError();
        return std::nullopt;
    }
    std::vector<CentralRow> rows;
    rows.reserve(static_cast<std::size_t>(r->rows()));
    for (int i = 0; i < r->rows(); ++i) {
        CentralRow row;
        row.site = r->text(i, 0);
        row.source = r->text(i, 1);
        EventRow& e = row.row;
        e.autoInc = r->int64(i, 2);
        e.data = r->int64(i, 3);
        e.userText = r->text(i, 4);
        e.address = static_cast<int>(r->int64(i, 5));
        e.payroll = r->text(i, 6);
        e.kind = static_cast<int>(r->int64(i, 7));
        e.user = static_cast<int>(r->int64(i, 8));
        e.detail = static_cast<int>(r->int64(i, 9));
        e.orderKey = r->int64(i, 10);
        // A null ev_cntr becomes -1, reversing what buildBatch writes.
        e.bufferIndex = r->isNull(i, 11) ? -1 : static_cast<int>(r->int64(i, 11));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace vorta::central
