#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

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
    // Rows of the command table: "| 05 DD | `probeConverter` |", "| 0F / 10 | `SET_DOOR_UNB_ON` / `_OFF` |".
    const std::regex commandRow(R"(^\| ([0-9A-F]{2})( DD)?( / ([0-9A-F]{2}))? \| `)");
    int documented = 0;
    for (std::string line; std::getline(doc, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, commandRow))
            continue;
        const std::uint8_t marker = m[2].matched ? 0xDD : 0xFF;
        for (const int group : {1, 4})
            if (m[group].matched) {
                const std::string key =
                    keyOf(marker, static_cast<std::uint8_t>(std::stoi(m[group].str(), nullptr, 16)));
                EXPECT_TRUE(rows.count(key)) << "no golden bytes for " << key;
                ++documented;
            }
    }
    EXPECT_GE(documented, 30); // the table was found: 28 rows today, two of them with two codes
}
