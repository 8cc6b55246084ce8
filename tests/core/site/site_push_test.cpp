// The site's push thread against a throwaway PostgreSQL server: stored events reach the central store
// without anyone asking, a server that is down leaves the site working and shows as the last error, and
// after its restart the store catches up. The settings refuse a conninfo with a password.
#include <gtest/gtest.h>

#include <thread>

#include "core/config/file_io.hpp"
#include "core/events/central_store.hpp"
#include "core/events/event_store.hpp"
#include "core/site/site.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "tests/core/events/event_test_support.hpp"
#include "tests/core/sys/temp_dir.hpp"
#include "tests/support/pg_throwaway.hpp"

using namespace vorta;

namespace {

struct QuietLog : LogSink {
    void write(std::string_view) override {}
};

struct SitePush : ::testing::Test {
    QuietLog log;
    ScopedLogSink sink{&log};
    MemorySettings settings;
    Settings* oldSettings = setSettings(&settings);
    test::TempDir dir;
    test::OwnLockName eventLock;
    ~SitePush() override { setSettings(oldSettings); }

    std::string writeConfig() {
        const std::string id = "ABCD000001";
        Configuration c;
        c.makeNew("site", "test", "COM1",
                  std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()),
                  {1});
        TFileIO io(c);
        EXPECT_TRUE(io.write(dir.path() / "site.kkd", kFixedKey));
        return (dir.path() / "site.kkd").string();
    }
};

/// Waits (at most a minute) until done() holds; the result says whether it did.
template <typename F> bool eventually(F done) {
    for (int i = 0; i < 6000; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

std::int64_t centralCount(test::PgThrowaway& server) {
    PgConnection c;
    if (!c.connect({{"dbname", server.conninfo("vorta_admin")}}))
        return -1;
    const auto r = c.exec("SELECT count(*) FROM vorta.events");
    return r ? r->int64(0, 0) : -1;
}

TEST_F(SitePush, TheSettingsRefuseAPassword) {
    EXPECT_FALSE(writeCentralSettings("site", {"host=central user=site_a password=secret", true}));
    EXPECT_TRUE(readCentralSettings("site").conninfo.empty());
    ASSERT_TRUE(writeCentralSettings("site", {"service=central", true}));
    EXPECT_EQ(readCentralSettings("site").conninfo, "service=central");
    EXPECT_TRUE(readCentralSettings("site").push);
}

TEST_F(SitePush, EventsReachTheStoreUnaidedAndCatchUpAfterTheServerWasDown) {
    test::PgThrowaway server;
    ASSERT_TRUE(server.ok()) << server.error();
    {
        PgConnection admin;
        ASSERT_TRUE(admin.connect({{"dbname", server.conninfo("vorta_admin")}}));
        ASSERT_EQ(central::initCentral(admin).outcome, central::InitOutcome::Created);
        ASSERT_TRUE(admin.execScript("CREATE ROLE site_p LOGIN IN ROLE vorta_site"));
    }
    ASSERT_TRUE(writeCentralSettings("site", {server.conninfo("site_p"), true}));
    SiteOptions o;
    o.eventMutexName = eventLock.name();
    o.pushTiming = {std::chrono::milliseconds(50), std::chrono::milliseconds(50),
                    std::chrono::milliseconds(200)};
    Site site(o);
    ASSERT_TRUE(site.open(writeConfig()));
    ASSERT_TRUE(site.openEvents(ConfigOpening::Open, {}, Site::Priming::Now));
    ASSERT_TRUE(site.pushStatus().has_value());
    for (int i = 0; i < 3; ++i)
        site.downloader().queueProgramEvent(i, 0, "admin");
    ASSERT_TRUE(eventually([&] { return countEvents(site.events()) == 3 && centralCount(server) == 3; }));

    ASSERT_TRUE(server.stop());
    for (int i = 0; i < 2; ++i)
        site.downloader().queueProgramEvent(i, 0, "admin");
    // The site goes on storing; the push reports the fault and the rows waiting.
    ASSERT_TRUE(eventually([&] {
        const auto s = site.pushStatus();
        return countEvents(site.events()) == 5 && s && s->failures > 0 && !s->lastError.empty();
    }));
    ASSERT_TRUE(server.start()) << server.error();
    ASSERT_TRUE(eventually([&] {
        const auto s = site.pushStatus();
        return s && s->lastError.empty() && s->waiting == 0 && centralCount(server) == 5;
    })) << site.pushStatus()->lastError;
    site.close();
    EXPECT_FALSE(site.pushStatus().has_value());
}

} // namespace
