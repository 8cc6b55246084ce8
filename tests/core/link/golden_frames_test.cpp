#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/link/chn.hpp"
#include "core/link/fake_transport.hpp"
#include "tests/core/link/golden_frames.hpp"

using namespace vorta;
using namespace vorta::golden;

namespace {

// "FF 0E" or "DD 05": the marker byte and the code of a request.
std::string keyOf(std::uint8_t marker, std::uint8_t code) {
    static const char* digits = "0123456789ABCDEF";
    return std::string(marker == 0xDD ? "DD " : "FF ") + digits[code >> 4] + digits[code & 15];
}

// The byte written as two upper-case hexadecimal digits at text[at], if there are two.
bool hexByteAt(const std::string& text, std::size_t at, std::uint8_t& out) {
    auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    if (at + 2 > text.size() || digit(text[at]) < 0 || digit(text[at + 1]) < 0)
        return false;
    out = static_cast<std::uint8_t>(digit(text[at]) * 16 + digit(text[at + 1]));
    return true;
}

// The keys of a row of the document's command table: "| 05 DD | `probeConverter` |" gives "DD 05",
// "| 0F / 10 | `SET_DOOR_UNB_ON` / `_OFF` |" gives "FF 0F" and "FF 10"; any other line gives none.
std::vector<std::string> commandRowKeys(const std::string& line) {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    if (line.rfind("| ", 0) != 0 || !hexByteAt(line, 2, first))
        return {};
    std::size_t at = 4;
    const bool converter = line.compare(at, 3, " DD") == 0;
    if (converter)
        at += 3;
    const bool pair = line.compare(at, 3, " / ") == 0 && hexByteAt(line, at + 3, second);
    if (pair)
        at += 5;
    if (line.compare(at, 4, " | `") != 0)
        return {};
    const std::uint8_t marker = converter ? 0xDD : 0xFF;
    std::vector<std::string> keys{keyOf(marker, first)};
    if (pair)
        keys.push_back(keyOf(marker, second));
    return keys;
}

} // namespace

// Every command sends exactly its golden request and decodes its golden answer.
TEST(GoldenFrames, EveryCommandSendsItsGoldenRequestAndDecodesItsGoldenAnswer) {
    for (const GoldenExchange& row : goldenExchanges()) {
        SCOPED_TRACE(row.command);
        const Bytes request = hexBytes(row.request);
        const Bytes answer = hexBytes(row.answer);
        // The literals themselves keep the document's frame rule (a typing slip shows here, not later).
        ASSERT_EQ(request.at(0), 0x00);
        ASSERT_TRUE(documentFrame(slice(request, 1, request.size())));
        ASSERT_TRUE(documentFrame(answer));

        ManualClock clock;
        ManualWaiter waiter{clock};
        auto transport = std::make_unique<FakeTransport>();
        FakeTransport& port = *transport;
        TChn chn(clock, std::move(transport), &waiter);
        ASSERT_TRUE(chn.setPort("/dev/fake"));
        ASSERT_TRUE(chn.init());
        port.responder = [&](const Bytes&) { port.inject(answer); };
        row.call(chn, answer);
        ASSERT_EQ(port.writes().size(), 1u); // answered at the first send
        EXPECT_EQ(hexText(port.writes()[0]), hexText(request));
    }
}

// The table is complete: each command of the document's command table has a row.
TEST(GoldenFrames, TableCoversEveryCommandOfTheProtocolDocument) {
    std::set<std::string> rows;
    for (const GoldenExchange& row : goldenExchanges()) {
        const Bytes request = hexBytes(row.request);
        rows.insert(keyOf(request.at(1), request.at(5)));
    }
    std::ifstream doc(std::string(VORTA_SOURCE_DIR) + "/docs/PROTOCOL.md");
    ASSERT_TRUE(doc.good());
    int documented = 0;
    for (std::string line; std::getline(doc, line);)
        for (const std::string& key : commandRowKeys(line)) {
            EXPECT_TRUE(rows.count(key)) << "no golden bytes for " << key;
            ++documented;
        }
    EXPECT_GE(documented, 30); // the table was found: 28 rows today, two of them with two codes
}
