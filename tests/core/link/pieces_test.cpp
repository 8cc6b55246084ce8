// Answers handed over in pieces: every answer kind of the command set, as the simulated bus gives it,
// cut at every byte position and byte by byte, reaches the request method through the receive path at
// once, without a resend.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/link/chn.hpp"
#include "core/link/fake_transport.hpp"
#include "sim/lib/sim_bus.hpp"

using namespace vorta;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The result of one request call reduced to a success flag and the bytes it produced. This lets
// the whole-answer run and every piecewise run of the same command be compared with a single
// equality check.
struct Outcome {
    bool ok = false;
    Bytes out; // what the request method handed back
};

// Copies a fixed-size array into a vector, so request methods that fill arrays of different
// lengths all yield the same Outcome type.
template <std::size_t N> Bytes bytesOf(const std::array<std::uint8_t, N>& a) {
    return Bytes(a.begin(), a.end());
}
// Success means only that the request method returned SND_OK; any other code gives ok false. The
// output bytes are kept either way, so a failed run still shows what it produced.
Outcome done(int r, Bytes out = {}) { return {r == SND_OK, std::move(out)}; }

struct Request {
    const char* what;
    // Converter answers use an offset form of the code. For example, the converter identity is
    // expected at 0xDDDD + 0x05 = 0xDDE2, while the module identity is expected at plain 0x05.
    int key; // the key the answer is filed under
    std::function<Outcome(TChn&)> call;
};

// Every payload here is fixed. Repeating a call therefore sends the same request to the simulated
// bus and gets the same answer back.
std::vector<Request> commandSet() {
    std::array<std::uint8_t, 8> cell{1, 2, 3, 4, 5, 6, 7, 8};
    std::array<std::uint8_t, 38> user{};
    user.fill(0x21);
    std::array<std::uint8_t, 128> block{};
    // i = 0 gives 0xFF and i = 0x22 gives 0xDD, so both marker values occur inside the half-page
    // payload.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(i ^ 0xFF); // FF FF and DD DD inside the payload too
    return {
        {"read clock", 0x02,
         [](TChn& c) {
             std::array<std::uint8_t, 12> a{};
             // All 12 bytes the clock read fills in are compared, not just the return code.
             return done(c.rdClock(1, a), bytesOf(a));
         }},
        {"write clock", 0x03,
         [](TChn& c) {
             // Only the return code is checked, because a write hands back no data.
             return done(c.wrClock(1, LocalDateTime{2018, 1, 2, 9, 5, 7, 0}));
         }},
        {"apply", 0x04, [](TChn& c) { return done(c.applyWrite(1)); }},
        {"identity", 0x05,
         [](TChn& c) {
             std::array<std::uint8_t, 8> a{};
             return done(c.rdIdent(1, a, 1000, 5000), bytesOf(a));
         }},
        {"converter identity", 0xDDDD + 0x05, [](TChn& c) { return done(c.probeConverter()); }},
        {"reader command", 0x06, [](TChn& c) { return done(c.readerCommand(1, 'A', 0x1234, false)); }},
        {"converter reader command", 0xDDDD + 0x0F,
         [](TChn& c) { return done(c.readerCommand(0, 'U', 0x1234, true)); }},
        {"read cell", 0x0A,
         [](TChn& c) {
             std::array<std::uint8_t, 8> a{};
             return done(c.rdCell(1, 300, 5, a), bytesOf(a));
         }},
        {"write cell", 0x0B, [cell](TChn& c) { return done(c.wrCell(1, 300, 5, cell)); }},
        {"event counter", 0x0D,
         [](TChn& c) {
             EventCounter e;
             const int r = c.rdEventCounter(1, e);
             // The head bytes come first, then the count truncated to one byte, so both parts of
             // the decoded answer enter the comparison.
             Bytes out = bytesOf(e.head);
             out.push_back(static_cast<std::uint8_t>(e.count));
             return done(r, out);
         }},
        {"card", 0x0E,
         [](TChn& c) {
             CardRead card;
             // rdCard returns a bool rather than a send code. Here success also needs a nonzero
             // card kind, so an empty read counts as a failure.
             const bool ok = c.rdCard(1, card, 1000, 5000);
             Bytes out = bytesOf(card.id);
             out.push_back(static_cast<std::uint8_t>(card.reader));
             out.push_back(static_cast<std::uint8_t>(card.kind));
             return Outcome{ok && card.kind != 0, out};
         }},
        {"converter card", 0xDDDD + 0x0E,
         [](TChn& c) {
             CardRead card;
             // On address 0 the kind is not appended and not required; only the id and the reader
             // take part.
             const bool ok = c.rdCard(0, card, 100, 500);
             Bytes out = bytesOf(card.id);
             out.push_back(static_cast<std::uint8_t>(card.reader));
             return Outcome{ok, out};
         }},
        {"door unblock", 0x0F, [](TChn& c) { return done(c.SET_DOOR_UNB_ON(1)); }},
        {"door unblock end", 0x10, [](TChn& c) { return done(c.SET_DOOR_UNB_OFF(1)); }},
        {"command 11", 0x11, [](TChn& c) { return done(c.cmd11(1, 2, 0x0102)); }},
        {"command 12", 0x12, [](TChn& c) { return done(c.cmd12(1)); }},
        {"erase page", 0x16, [](TChn& c) { return done(c.cmd16(1, 700)); }},
        {"state", 0x19,
         [](TChn& c) {
             std::array<std::uint8_t, 9> a{};
             return done(c.rdState(1, a), bytesOf(a));
         }},
        {"command 1A", 0x1A, [](TChn& c) { return done(c.cmd1A(1, 0x0304)); }},
        {"acknowledge state", 0x1B,
         [](TChn& c) {
             // ackState returns a bool, so done() cannot be used and no bytes are compared.
             return Outcome{c.ackState(1), {}};
         }},
        {"version", 0x1C,
         [](TChn& c) {
             std::array<std::uint8_t, 14> a{};
             return done(c.rdVersion(1, a), bytesOf(a));
         }},
        {"converter signal", 0x1E,
         [](TChn& c) {
             return done(c.converterCmd({0x00, 0x00, 0xFF, 0x00}));
         }},
        {"command 1F", 0x1F,
         [](TChn& c) {
             std::array<std::uint8_t, 16> a{};
             return done(c.cmd1F(1, a), bytesOf(a));
         }},
        {"first user record", 0x20,
         [user](TChn& c) {
             // seq is a new local on every call. Whole and piecewise runs therefore start from the
             // same value: 0 here is expected at 0x20, and 1 below at 0x28.
             std::uint8_t seq = 0;
             return done(c.wrUser(1, 7, user, seq));
         }},
        {"following user record", 0x28,
         [user](TChn& c) {
             std::uint8_t seq = 1;
             return done(c.wrUser(1, 8, user, seq));
         }},
        {"read user", 0x21,
         [](TChn& c) {
             std::array<std::uint8_t, 38> a{};
             return done(c.rdUser(1, 7, a), bytesOf(a));
         }},
        {"write half page", 0x22, [block](TChn& c) { return done(c.wrBlock(1, 300, 1, block)); }},
        {"read half page", 0x23,
         [](TChn& c) {
             std::array<std::uint8_t, 128> a{};
             return done(c.rdBlock(1, 300, 1, a), bytesOf(a));
         }},
        {"user map", 0x24,
         [](TChn& c) {
             std::array<std::uint8_t, 16> a{};
             return done(c.rdUserMap(1, 0, a), bytesOf(a));
         }},
        {"extended status", 0x27,
         [](TChn& c) {
             std::array<std::uint8_t, 41> a{};
             return done(c.rdStatusEx(1, a), bytesOf(a));
         }},
        {"command 29", 0x29, [](TChn& c) { return done(c.cmd29(1)); }},
    };
}

// The link on a fake transport whose answers come from a simulated bus (on a clock of its own that stands
// still, so the same request always gets the same answer) and are handed over in the pieces `cut` makes.
struct PiecesFixture : ::testing::Test {
    ManualClock clock;
    ManualWaiter waiter{clock};
    ManualClock busClock;
    sim::SimBus bus{busClock};
    // This pointer does not own the transport; chn owns it. It stays valid only as long as chn
    // lives.
    FakeTransport* port = nullptr;
    std::unique_ptr<TChn> chn;
    // The responder calls this for every write. It must be set before the first request, and each
    // test sets it again before each run.
    std::function<std::vector<Bytes>(const Bytes& answer)> cut;
    // This is the size of the most recent answer from the bus. The test reads it after the
    // whole-answer run to know how many cut positions exist.
    std::size_t lastAnswerSize = 0;

    void SetUp() override {
        std::string err;
        // The module sits at address 1. Its serial contains the 0xDD and 0xFF values, so they also
        // appear inside identity payloads.
        const auto spec = sim::parseModuleSpec("1,serial=0A0BDDFF", err);
        ASSERT_TRUE(spec) << err;
        bus.addModule(*spec);
        // The converter card id contains the pairs DD DD and FF FF.
        bus.presentConverterCard({0xDD, 0xDD, 0x00, 0xFF, 0xFF});
        auto t = std::make_unique<FakeTransport>();
        port = t.get();
        chn = std::make_unique<TChn>(clock, std::move(t), &waiter);
        ASSERT_TRUE(chn->setPort("/dev/fake"));
        ASSERT_TRUE(chn->init());
        port->responder = [this](const Bytes& w) {
            // The first written byte is dropped before the bus sees the request; the bus gets the
            // frame from the second byte on.
            const Bytes answer = bus.handle(std::span<const std::uint8_t>(w).subspan(1));
            lastAnswerSize = answer.size();
            // Empty pieces are not injected. Each injection then carries at least one byte.
            for (const Bytes& piece : cut(answer))
                if (!piece.empty())
                    port->inject(piece);
        };
    }
};

Bytes cat(const Bytes& a, const Bytes& b) {
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

} // namespace

TEST_F(PiecesFixture, EveryAnswerKindInPiecesIsFiledAtOnce) {
    for (const Request& req : commandSet()) {
        // The whole answer in one piece comes first. This run sets the reference output and size
        // that every cut below must reproduce.
        cut = [](const Bytes& a) { return std::vector<Bytes>{a}; };
        const Outcome whole = req.call(*chn);
        ASSERT_TRUE(whole.ok) << req.what;
        ASSERT_EQ(chn->lastKey(), req.key) << req.what;
        const std::size_t size = lastAnswerSize;
        ASSERT_GE(size, 6u) << req.what;

        // Noise in front, the last byte of it half a marker, like a converter's line noise.
        const Bytes noise = {0x31, 0xFF};
        std::vector<std::pair<std::string, std::function<std::vector<Bytes>(const Bytes&)>>> ways;
        // Plain cuts run from 1 to size - 1, so both pieces are non-empty. Noisy cuts run over the
        // size + 2 bytes of noise plus answer. For a 6-byte answer: 5 plain cuts, 7 noisy cuts and
        // one byte-by-byte run, 13 ways in all.
        for (std::size_t at = 1; at < size + noise.size(); ++at) {
            const auto atDiff = static_cast<std::ptrdiff_t>(at);
            if (at < size)
                ways.emplace_back("cut at " + std::to_string(at), [atDiff](const Bytes& a) {
                    return std::vector<Bytes>{Bytes(a.begin(), a.begin() + atDiff),
                                              Bytes(a.begin() + atDiff, a.end())};
                });
            // At 1, only 0x31 is sent first and the half marker 0xFF leads the second piece. At 2,
            // the noise arrives alone. At size + 1, only the last answer byte arrives late.
            ways.emplace_back("noise, cut at " + std::to_string(at), [noise, atDiff](const Bytes& a) {
                const Bytes all = cat(noise, a);
                return std::vector<Bytes>{Bytes(all.begin(), all.begin() + atDiff),
                                          Bytes(all.begin() + atDiff, all.end())};
            });
        }
        ways.emplace_back("byte by byte", [](const Bytes& a) {
            std::vector<Bytes> pieces;
            for (std::uint8_t b : a)
                pieces.push_back({b});
            return pieces;
        });
        for (const auto& [how, way] : ways) {
            cut = way;
            // The write count is taken before the call. The check below then demands exactly one
            // new write, which proves the answer was taken at the first send.
            const std::size_t writesBefore = port->writes().size();
            const Outcome o = req.call(*chn);
            const std::string where = std::string(req.what) + ", " + how;
            EXPECT_TRUE(o.ok) << where;
            EXPECT_EQ(o.out, whole.out) << where;
            EXPECT_EQ(chn->lastKey(), req.key) << where;
            EXPECT_EQ(port->writes().size(), writesBefore + 1) << where << ": resent";
        }
    }
}

// The first answer is cut to its first 8 bytes, so rdIdent times out and those bytes remain. The
// second request gets the full answer and must succeed at its first send. Its first id byte equals
// the first byte of the module's serial (0A).
TEST_F(PiecesFixture, StalePieceOfAnEarlierAnswerDoesNotSwallowTheNextAnswer) {
    // An answer cut off by a glitch leaves its beginning behind; the next request's answer is still
    // found at once.
    cut = [](const Bytes& a) { return std::vector<Bytes>{Bytes(a.begin(), a.begin() + 8)}; };
    std::array<std::uint8_t, 8> id{};
    EXPECT_EQ(chn->rdIdent(1, id, 100, 50), SND_TIMEOUT);
    cut = [](const Bytes& a) { return std::vector<Bytes>{a}; };
    const std::size_t writesBefore = port->writes().size();
    EXPECT_EQ(chn->rdIdent(1, id, 1000, 5000), SND_OK);
    EXPECT_EQ(port->writes().size(), writesBefore + 1);
    EXPECT_EQ(id[0], 0x0A);
}
