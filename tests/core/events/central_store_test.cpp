// The central store's rules that need no server: the conninfo checks, the options libpq ends up with, the
// UTF-8 repair, the wall-clock time of a row, the fault table, the row fingerprint and COPY's escaping.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/events/central_store.hpp"
#include "core/events/pg_connection.hpp"
#include "tests/core/sys/temp_dir.hpp"

using namespace vorta;
using namespace vorta::central;

TEST(CentralConninfo, APasswordInEitherFormIsFound) {
    const struct {
        const char* conninfo;
        bool password;
    } cases[] = {
        {"host=db.example user=site_a dbname=events password=secret", true},
        {"postgresql://site_a:secret@db.example/events", true},
        {"postgresql://site_a@db.example/events?sslrootcert=/etc/ca.crt", false},
        {"postgresql://db.example/events?password=secret", true},
        {"host=db.example user=site_a dbname=events", false},
        {"service=central", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasPassword(c.conninfo), c.password) << c.conninfo;
}

class CentralOptions : public ::testing::Test {
protected:
    void TearDown() override {
        unsetenv("PGSSLMODE");
        unsetenv("PGSERVICEFILE");
        unsetenv("PGCONNECT_TIMEOUT");
    }
    test::TempDir m_dir;
};

TEST_F(CentralOptions, NeitherTheEnvironmentNorAServiceFileWeakenTheDefaults) {
    setenv("PGSSLMODE", "disable", 1);
    setenv("PGCONNECT_TIMEOUT", "0", 1);
    const auto plain = connectParams("host=/nonexistent/socket user=site_a dbname=events");
    EXPECT_EQ(effectiveOption(plain, "sslmode"), "verify-full");
    EXPECT_EQ(effectiveOption(plain, "connect_timeout"), "10");
    EXPECT_EQ(effectiveOption(plain, "user"), "site_a");

    const auto service = m_dir.path() / "pg_service.conf";
    test::writeFile(service,
                    "[central]\nhost=/nonexistent/socket\nsslmode=disable\nconnect_timeout=0\ndbname=ev\n");
    setenv("PGSERVICEFILE", service.c_str(), 1);
    const auto viaService = connectParams("service=central");
    EXPECT_EQ(effectiveOption(viaService, "dbname"), "ev"); // the service file is read
    EXPECT_EQ(effectiveOption(viaService, "sslmode"), "verify-full");
    EXPECT_EQ(effectiveOption(viaService, "connect_timeout"), "10");
}

TEST_F(CentralOptions, OnlyTheConninfoItselfWeakensThem) {
    EXPECT_EQ(effectiveOption(connectParams("host=/nonexistent/socket sslmode=require"), "sslmode"),
              "require");
    EXPECT_EQ(effectiveOption(connectParams("postgresql:///ev?host=/nonexistent&sslmode=disable"), "sslmode"),
              "disable");
}

TEST(CentralRepair, EachBadByteAndNulBecomesOneReplacement) {
    const std::string r = "\xEF\xBF\xBD";
    const struct {
        std::string in;
        std::string out;
        int repaired;
    } cases[] = {
        {"Zażółć gęślą jaźń", "Zażółć gęślą jaźń", 0},
        {"tab\there\r\nback\\slash", "tab\there\r\nback\\slash", 0},
        {std::string("a\0b", 3), "a" + r + "b", 1},
        {"\xC0\xAF", r + r, 2},                // overlong "/"
        {"\xE0\x80\xAF", r + r + r, 3},        // overlong, three bytes
        {"\xED\xA0\x80x", r + r + r + "x", 3}, // a surrogate
        {"ok\xE2\x82", "ok" + r + r, 2},       // cut at the end
        {"\xE2\x82"
         "A",
         r + r + "A", 2},                       // cut before an ASCII byte
        {"\xF4\x90\x80\x80", r + r + r + r, 4}, // above U+10FFFF
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 0},
        {"\xFF\xFE", r + r, 2},
        {"\x80", r, 1},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(repairUtf8(s), c.repaired) << c.out;
        EXPECT_EQ(s, c.out);
    }
}

TEST(CentralLocalTime, DataIsTheWallClockInsideTheDatedRange) {
    const struct {
        std::int64_t data;
        const char* time;
    } cases[] = {
        {1, "1970-01-01 00:00:01"},
        {1'700'000'000, "2023-11-14 22:13:20"},
        {4'102'444'799, "2099-12-31 23:59:59"},
        {0, "1970-01-01 00:00:00"},
        {-1, "1970-01-01 00:00:00"},
        {4'102'444'800, "1970-01-01 00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(localTimeText(c.data), c.time) << c.data;
}

TEST(CentralFaults, OnlyPassingFaultsAreRetried) {
    const struct {
        const char* state;
        bool lost;
        FaultAction action;
    } cases[] = {
        {"", true, FaultAction::Retry},       {"08006", false, FaultAction::Retry},
        {"08001", false, FaultAction::Retry}, {"57P01", false, FaultAction::Retry},
        {"57P02", false, FaultAction::Retry}, {"57P03", false, FaultAction::Retry},
        {"40001", false, FaultAction::Retry}, {"40P01", false, FaultAction::Retry},
        {"55P03", false, FaultAction::Retry}, {"53300", false, FaultAction::Retry},
        {"53100", false, FaultAction::Retry}, {"57014", false, FaultAction::Fail},
        {"57P04", false, FaultAction::Fail},  {"23505", false, FaultAction::Fail},
        {"42501", false, FaultAction::Fail},  {"28P01", false, FaultAction::Fail},
        {"", false, FaultAction::Fail},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyFault(PgError{c.state, "m", c.lost}), c.action) << c.state;
}

TEST(CentralFingerprint, AnyChangedFieldChangesIt) {
    EventRow base;
    base.autoInc = 7;
    base.data = 1'700'000'000;
    base.userText = "Kowalski";
    base.address = 3;
    base.payroll = "n1";
    base.kind = 1;
    base.user = 42;
    base.detail = 5;
    base.orderKey = 99;
    base.bufferIndex = 12;
    const std::string print = rowFingerprint(base);
    EXPECT_EQ(print, rowFingerprint(base));
    std::vector<EventRow> changed(10, base);
    changed[0].autoInc = 8;
    changed[1].data += 1;
    changed[2].userText = "Kowalska";
    changed[3].address = 4;
    changed[4].payroll = "n2";
    changed[5].kind = 2;
    changed[6].user = 43;
    changed[7].detail = 6;
    changed[8].orderKey = 100;
    changed[9].bufferIndex = -1;
    for (std::size_t i = 0; i < changed.size(); ++i)
        EXPECT_NE(rowFingerprint(changed[i]), print) << i;
}

TEST(CentralCopy, FieldsAreEscapedForCopyText) {
    std::string row;
    appendCopyField(row, std::string_view("a\tb\\c\nd\re"));
    row += '|';
    appendCopyField(row, std::nullopt);
    EXPECT_EQ(row, "a\\tb\\\\c\\nd\\re|\\N");
}
