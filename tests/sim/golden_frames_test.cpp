#include <gtest/gtest.h>

#include <cstring>

#include "sim/lib/sim_bus.hpp"
#include "tests/core/link/golden_frames.hpp"

using namespace vorta;
using namespace vorta::sim;
using namespace vorta::golden;

namespace {

// The bus the golden table describes (tests/core/link/golden_frames.hpp), before its first row.
struct GoldenBus : ::testing::Test {
    ManualClock clock;
    SimBus bus{clock};

    void SetUp() override {
        std::string error;
        const auto spec =
            parseModuleSpec("5,serial=12345678,sysid=DEMO000042,fw=v3.01,date=20160805,model=C2,"
                            "events=300",
                            error);
        ASSERT_TRUE(spec) << error;
        SimModule& m = bus.addModule(*spec);
        m.status() = {0x00, 0x01, 0x00, 0x00, 0x00, 0xA4, 0x00, 0x00, 0x00, 0x01};
        const std::uint8_t marker[8] = {0xFD, 0x43, 0x4F, 0x4B, 0x5A, 0x00, 0x00, 0x00};
        std::memcpy(m.record(0, 17), marker, 8);
        m.putCardOn('B', {0x01, 0x23, 0x45, 0x67, 0x89}, true);
        bus.presentConverterCard({0x0A, 0x0B, 0x0C, 0x0D, 0x0E}, true);
    }
};

} // namespace

// The simulator answers each golden request, in the table's order, with exactly the golden answer.
TEST_F(GoldenBus, AnswersEveryGoldenRequestWithItsGoldenAnswer) {
    for (const GoldenExchange& row : goldenExchanges()) {
        SCOPED_TRACE(row.command);
        const Bytes request = hexBytes(row.request);
        EXPECT_EQ(hexText(bus.handle(slice(request, 1, request.size()))), hexText(hexBytes(row.answer)));
    }
}

// A module request one payload byte longer or shorter than its command takes gets no answer.
TEST_F(GoldenBus, RequestOfAWrongLengthGetsNoAnswer) {
    for (const GoldenExchange& row : goldenExchanges()) {
        const Bytes request = hexBytes(row.request);
        if (request.at(1) != 0xFF)
            continue; // the converter's requests
        SCOPED_TRACE(row.command);
        const Bytes body = slice(request, 1, request.size() - 1); // marker .. last payload byte
        for (const bool longer : {true, false}) {
            Bytes f = body;
            if (longer)
                f.push_back(0x00);
            else if (f.size() > 5)
                f.pop_back();
            else
                continue; // no payload to take away
            f[3] = static_cast<std::uint8_t>(f.size() - 3);
            unsigned sum = 0;
            for (const std::uint8_t b : f)
                sum += b;
            f.push_back(static_cast<std::uint8_t>(sum & 0xFF));
            ASSERT_TRUE(documentFrame(f));
            EXPECT_EQ(hexText(bus.handle(f)), "") << (longer ? "one byte longer" : "one byte shorter");
        }
    }
}
