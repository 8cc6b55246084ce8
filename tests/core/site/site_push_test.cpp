// The site's push thread against a throwaway PostgreSQL server: stored events reach the central store
// without anyone asking, a server that is down leaves the site working and shows as the last error, and
// after its restart the store catches up. The settings refuse a conninfo with a password.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

TEST(SitePushStatus, TheStatusBarNamesTheRowsWaitingAndTheLastError) {
    struct Case {
        std::int64_t waiting;
        std::string error;
        std::string text;
    };
    for (const Case& c :
         {Case{-1, "", "Centrala: łączenie"}, Case{0, "", "Centrala: wszystko wysłane"},
          Case{1, "", "Centrala: czeka 1 zdarzenie"}, Case{3, "", "Centrala: czekają 3 zdarzenia"},
          Case{12, "08006: gone", "Centrala: czeka 12 zdarzeń; ostatni błąd: 08006: gone"}}) {
        EventPush::Status s;
        s.waiting = c.waiting;
        s.lastError = c.error;
        EXPECT_EQ(EventPush::statusText(s), c.text) << c.waiting;
    }
}

/// A listening socket that accepts and never answers: a connect to it waits for the server's first word
/// as long as the connect timeout allows.
class SilentServer {
public:
    SilentServer() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(m_fd, 4) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
    }
    ~SilentServer() {
        for (int fd : {m_fd, m_client})
            if (fd >= 0)
                ::close(fd);
    }
    int port() const { return m_port; }
    /// Waits (at most a minute) for a connection and keeps it open, unanswered.
    bool accepted() {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 60'000) != 1)
            return false;
        m_client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        return m_client >= 0;
    }

private:
    int m_fd = -1;
    int m_client = -1;
    int m_port = 0;
};

TEST_F(SitePush, StoppingDoesNotWaitForAServerThatDoesNotAnswer) {
    SilentServer silent;
    ASSERT_GT(silent.port(), 0);
    TFDataMod db;
    ASSERT_TRUE(db.openDatabase(dir.path() / "a.s3db"));
    // The connect would wait two minutes for an answer; a closing window may not.
    EventPush push(db, "host=127.0.0.1 port=" + std::to_string(silent.port()) +
                           " user=site dbname=events connect_timeout=120");
    push.start();
    ASSERT_TRUE(silent.accepted());
    const auto before = std::chrono::steady_clock::now();
    push.stop();
    const auto took = std::chrono::steady_clock::now() - before;
    // Ended by the stop, not by the connect timeout: no failure was recorded.
    EXPECT_EQ(push.status().failures, 0);
    EXPECT_TRUE(push.status().lastError.empty()) << push.status().lastError;
    EXPECT_LT(took, std::chrono::seconds(60));
}

} // namespace
