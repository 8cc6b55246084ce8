/*
 * These tests drive the simulator's text control protocol against a bus with modules 3 and 9. They
 * do it directly through controlCommand and through a ControlServer on a Unix socket. Each command
 * either answers "ok", a value or an "error…" text, and must change the bus or the FaultInjector
 * only when accepted. The socket tests show that replies reach many concurrent clients, and that
 * silent, half-line or vanished clients do not block them. Later sections read the same state
 * through a TChn, and check poke and pass decisions made from module memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "core/link/chn.hpp"
#include "sim/lib/control.hpp"
#include "sim/lib/sim_transport.hpp"

using namespace vorta;
using namespace vorta::sim;

namespace {
// Module 3 keeps the default firmware (v3.01 in "list"), while module 9 is given v2.05.
struct ControlFixture : ::testing::Test {
    ManualClock clock;
    SimBus bus{clock};
    FaultInjector faults;
    void SetUp() override {
        std::string err;
        bus.addModule(*parseModuleSpec("3", err));
        bus.addModule(*parseModuleSpec("9,fw=v2.05", err));
    }
    std::string run(const std::string& line) { return controlCommand(bus, faults, nullptr, line); }
};
} // namespace

TEST_F(ControlFixture, CommandsChangeTheModules) {
    // Each module is listed as address, identifier and firmware, with each entry ended by ';'.
    EXPECT_EQ(run("list"), "3 5A100003 v3.01;9 5A100009 v2.05;");
    EXPECT_EQ(run("card 3 B 0102030405 D"), "ok");
    // The byte value may be hex (0x80) or decimal (128). "on" sets those bits and "off" clears
    // them.
    EXPECT_EQ(run("status 3 6 0x80 on"), "ok");
    EXPECT_EQ(bus.module(3)->status()[6], 0x80);
    EXPECT_EQ(run("status 3 6 128 off"), "ok");
    EXPECT_EQ(bus.module(3)->status()[6], 0x00);
    EXPECT_EQ(run("edit 9 on"), "ok");
    EXPECT_EQ(bus.module(9)->status()[9] & 1, 1);
    EXPECT_EQ(run("events 9 33"), "ok");
    // There were 33 generated events, plus one appended. Page 256 holds events 0..31, and slot 32
    // of each page stays empty, so event 33 sits at position 34, which is page 257, record 1.
    EXPECT_EQ(run("event 9 0102030405060708"), "ok");
    EXPECT_EQ(bus.module(9)->eventCount(), 34);
    EXPECT_EQ(run("peek 9 257 1"), "01 02 03 04 05 06 07 08 "); // event 33 is record 1 of page 257
    EXPECT_EQ(run("sysid 3 ABCD000001"), "ok");
    // The system identifier sits in page 0, record 15, as ASCII. A shorter one is padded with
    // 0xFF, and "factory" fills it with 0xFF.
    EXPECT_EQ(run("peek 3 0 15"), "41 42 43 44 30 30 30 30 ");
    EXPECT_EQ(run("sysid 3 ABCD"), "ok");
    EXPECT_EQ(run("peek 3 0 15"), "41 42 43 44 FF FF FF FF ");
    EXPECT_EQ(run("sysid 3 factory"), "ok");
    EXPECT_EQ(run("peek 3 0 15"), "FF FF FF FF FF FF FF FF ");
    EXPECT_EQ(run("change 3 1"), "ok");
    EXPECT_EQ(run("peek 3 0 17").substr(0, 3), "FD ");
    EXPECT_EQ(run("off 9"), "ok");
    // A module taken off the bus is still listed, with " off" after it.
    EXPECT_EQ(run("list"), "3 5A100003 v3.01;9 5A100009 v2.05 off;");
    EXPECT_EQ(run("add 20,model=C2W"), "ok");
    EXPECT_EQ(run("remove 3"), "ok");
    EXPECT_EQ(run("list"), "9 5A100009 v2.05 off;20 5A100114 v3.01;");
    // Fault settings accumulate across commands until "fault clear" resets them.
    EXPECT_EQ(run("fault drop 5"), "ok");
    EXPECT_EQ(run("fault fragment on"), "ok");
    EXPECT_EQ(faults.get().dropPercent, 5);
    EXPECT_TRUE(faults.get().fragment);
    EXPECT_EQ(run("fault clear"), "ok");
    EXPECT_EQ(faults.get().dropPercent, 0);
}

TEST_F(ControlFixture, BadCommandsAreRefusedWithoutEffect) {
    for (const char* bad : {"", "jump", "card 3 C 0102030405", "card 3 A 01", "card 77 A 0102030405",
                            "status 3 10 1 on", "status 3 1 1 maybe", "sysid 3 ABCDEFGHIJK", "peek 3 0 33",
                            "fault drop 101", "fault color 3", "add 0", "pace on", "edit 3 sometimes"})
        EXPECT_EQ(run(bad).rfind("error", 0), 0u) << bad;
    // Module 3's status equals its initial bytes, so none of the refused lines changed it. Index
    // 10 is past the ten status bytes.
    EXPECT_EQ(bus.module(3)->status(), (std::array<std::uint8_t, 10>{0, 0, 0, 0, 0, 164, 0, 0, 0, 0}));
}

// Each refusal echoes the rejected text and names the field's accepted range. A token must be a
// plain integer, so "1e3" and "5x" fail.
TEST_F(ControlFixture, FaultValuesOutsideTheirRangeAreRefusedWithTheRange) {
    struct Case {
        const char* line;
        const char* reply;
    };
    const Case cases[] = {
        {"fault drop 101", "error: drop przyjmuje procent 0..100, a nie „101”"},
        {"fault corrupt -1", "error: corrupt przyjmuje procent 0..100, a nie „-1”"},
        {"fault noise 65", "error: noise przyjmuje liczbę bajtów 0..64, a nie „65”"},
        {"fault delay 60001", "error: delay przyjmuje milisekundy 0..60000, a nie „60001”"},
        {"fault delay 1e3", "error: delay przyjmuje milisekundy 0..60000, a nie „1e3”"},
        {"fault seed 4294967296", "error: seed przyjmuje liczbę 0..4294967295, a nie „4294967296”"},
        {"fault drop 5x", "error: drop przyjmuje procent 0..100, a nie „5x”"},
        {"fault fragment yes", "error: fragment przyjmuje on albo off, a nie „yes”"},
        {"fault color 3", "error: nie ma błędu „color” (drop, corrupt, noise, fragment, delay, seed)"},
    };
    // Noise is set first, so the test can show that refused lines leave an earlier accepted value
    // in place.
    EXPECT_EQ(run("fault noise 3"), "ok");
    for (const Case& c : cases)
        EXPECT_EQ(run(c.line), c.reply) << c.line;
    const Faults f = faults.get();
    EXPECT_EQ(f.noiseBytes, 3);
    // All three must still be zero after the refused lines, so a plain sum is enough to check
    // them.
    EXPECT_EQ(f.dropPercent + f.corruptPercent + f.delayMs, 0);
    EXPECT_FALSE(f.fragment);
    // The limits themselves are accepted.
    for (const char* line :
         {"fault drop 100", "fault noise 64", "fault delay 60000", "fault seed 4294967295"})
        EXPECT_EQ(run(line), "ok") << line;
    // The seed reaches the full unsigned 32-bit range.
    EXPECT_EQ(faults.get().seed, 4294967295u);
}

TEST_F(ControlFixture, SocketCarriesLinesToARunningSimulator) {
    // The process id in the name keeps concurrent test runs from sharing one socket file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("vorta-ctl-" + std::to_string(getpid()) + ".sock"))
            .string();
    ControlServer server(bus, faults, nullptr);
    std::string err;
    ASSERT_TRUE(server.start(path, err)) << err;
    EXPECT_EQ(sendControlLine(path, "card 3 A 0A0B0C0D0E"), "ok");
    EXPECT_EQ(sendControlLine(path, "nonsense").rfind("error", 0), 0u);
    server.stop();
    // stop() removes the socket file, so a later client gets an error reply instead of hanging.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(sendControlLine(path, "list").rfind("error", 0), 0u);

    // The presented card is what the link reads.
    ManualWaiter waiter(clock);
    TChn chn(clock, std::make_unique<SimTransport>(bus), &waiter);
    ASSERT_TRUE(chn.setPort("sim"));
    ASSERT_TRUE(chn.init());
    CardRead card;
    EXPECT_TRUE(chn.rdCard(3, card, 100, 1000));
    EXPECT_EQ(card.id, (std::array<std::uint8_t, 5>{0x0A, 0x0B, 0x0C, 0x0D, 0x0E}));
    EXPECT_EQ(card.reader, 'A');
    // With no kind given, the control command presents the card as kind G.
    EXPECT_EQ(card.kind, 'G');
}

// Poke writes one 8-byte record directly. Pass decides access from the module's stored users,
// answers with the stored event record, and appends that event.
TEST_F(ControlFixture, PokeChangesOneRecordAndPassDecidesFromTheModulesMemory) {
    EXPECT_EQ(run("poke 3 1 0 0100003C01000078"), "ok");
    EXPECT_EQ(run("peek 3 1 0"), "01 00 00 3C 01 00 00 78 ");
    // No user holds the card: denied, event 12 "card at the terminal" stored at reader B.
    EXPECT_EQ(run("pass 3 B 0A0B0C0D0E at 2026-12-14 09:00"), "denied 0C 2C 72 1C 00 00 00 86 ");
    EXPECT_EQ(bus.module(3)->eventCount(), 1);
    // A 38-byte user record starting with the card identifier, with bytes 5..7 set and the rest
    // 0xFF.
    std::array<std::uint8_t, 38> user{};
    user.fill(0xFF);
    const std::array<std::uint8_t, 5> card{0x0A, 0x0B, 0x0C, 0x0D, 0x0E};
    std::copy(card.begin(), card.end(), user.begin());
    user[5] = 0; // access at any time
    user[6] = 0;
    user[7] = 7;
    bus.module(3)->setUser(0, user);
    EXPECT_EQ(run("pass 3 A 0A0B0C0D0E at 2026-12-14 09:00"), "granted 01 2C 72 1C 00 00 07 07 ");
    for (const char* bad : {"pass 3 C 0A0B0C0D0E", "pass 3 A 0A0B", "pass 3 A 0A0B0C0D0E at 2026-02-30 09:00",
                            "poke 3 1 33 0000000000000000", "poke 3 1 0 00"})
        EXPECT_EQ(run(bad).rfind("error", 0), 0u) << bad;
    // Only the two accepted pass lines stored events, so none of the refused lines did.
    EXPECT_EQ(bus.module(3)->eventCount(), 2);
}

namespace {
/// A client of the control socket that the test drives by hand.
int connectTo(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The path and its terminating zero must fit sun_path.
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // If socket() fails, its negative result is returned as is. A failed connect closes the
    // descriptor and returns -1.
    if (s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// The tag separates sockets of tests in the same process, and the process id separates separate
// runs.
std::string socketPath(const char* what) {
    return (std::filesystem::temp_directory_path() /
            ("vorta-ctl-" + std::string(what) + "-" + std::to_string(getpid()) + ".sock"))
        .string();
}
} // namespace

TEST_F(ControlFixture, ClientsAreAnsweredIndependentlyOfASilentOneAndOfOnesGoneBeforeTheirReply) {
    const std::string path = socketPath("many");
    ControlServer server(bus, faults, nullptr);
    std::string err;
    ASSERT_TRUE(server.start(path, err)) << err;
    // A client that connects and says nothing, one that stops in the middle of a line, and five that go
    // away before their reply is written (a write to them would raise SIGPIPE in this process).
    const int silent = connectTo(path);
    const int halfLine = connectTo(path);
    ASSERT_GE(silent, 0);
    ASSERT_GE(halfLine, 0);
    // MSG_NOSIGNAL makes a write to a closed peer return an error instead of raising SIGPIPE.
    ASSERT_EQ(::send(halfLine, "lis", 3, MSG_NOSIGNAL), 3);
    for (int i = 0; i < 5; ++i) {
        const int gone = connectTo(path);
        ASSERT_GE(gone, 0);
        // Three complete lines are sent and the socket closed at once, so the server writes
        // replies to a client that is gone.
        const std::string many = "list\nlist\nlist\n";
        ASSERT_EQ(::send(gone, many.data(), many.size(), MSG_NOSIGNAL), static_cast<ssize_t>(many.size()));
        ::close(gone);
    }
    // 200 clients at once, each waiting for its reply as long as sendControlLine does.
    std::vector<std::string> replies(200);
    std::vector<std::thread> clients;
    // The 200 clients run in parallel threads, while the silent and half-line connections are
    // still open.
    for (std::size_t i = 0; i < replies.size(); ++i)
        clients.emplace_back([&, i] { replies[i] = sendControlLine(path, "list"); });
    for (auto& t : clients)
        t.join();
    const auto answered = std::count(replies.begin(), replies.end(), "3 5A100003 v3.01;9 5A100009 v2.05;");
    EXPECT_EQ(answered, 200);
    // The silent client is let go in the end: it reads the end of the connection.
    pollfd p{silent, POLLIN, 0};
    // The 30-second poll bounds the wait. recv returning 0 means the server closed the silent
    // connection in an orderly way.
    ASSERT_EQ(::poll(&p, 1, 30000), 1);
    char c = 0;
    EXPECT_EQ(::recv(silent, &c, 1, 0), 0);
    ::close(silent);
    ::close(halfLine);
    server.stop();
}
