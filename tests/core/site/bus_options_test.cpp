/*
 * Checks the bus command-line parsing: module lists with optional four-byte serials, the ten-byte
 * system identifier in its two spellings, and which option sets parseBusOptions accepts. Arguments
 * the parser does not use come back in rest.
 */
#include <gtest/gtest.h>

#include "core/site/bus_session.hpp"

using namespace vorta;

TEST(BusOptions, ModuleListsWithAndWithoutSerials) {
    // Three entries, and only the middle one carries a serial, written as eight hex digits after
    // the colon.
    const auto l = parseModuleList("1,2:0A0B0C0D,255");
    ASSERT_TRUE(l.has_value());
    ASSERT_EQ(l->size(), 3u);
    EXPECT_EQ((*l)[1].address, 2);
    ASSERT_TRUE((*l)[1].serial.has_value());
    EXPECT_EQ(*(*l)[1].serial, (std::array<std::uint8_t, 4>{0x0A, 0x0B, 0x0C, 0x0D}));
    EXPECT_FALSE((*l)[0].serial.has_value());
    // Each is refused: empty input, addresses 0, 256 and 1000, a repeated address, a short serial,
    // an all-zero serial, a non-number, an empty item and a non-hex serial.
    for (const char* bad : {"", "0", "256", "1,1", "1:0A0B", "1:00000000", "a", "1,,2", "1:0A0B0C0G", "1000"})
        EXPECT_FALSE(parseModuleList(bad).has_value()) << bad;
}

TEST(BusOptions, SystemIdentifierAsTypedOrAsTenBytes) {
    const auto typed = parseSystemId("ab12");
    ASSERT_TRUE(typed.has_value());
    // Typed text is upper-cased, and the remaining bytes are filled with 255 up to ten. Twenty hex
    // digits are taken as the ten bytes themselves.
    EXPECT_EQ(*typed, (std::array<std::uint8_t, 10>{'A', 'B', '1', '2', 255, 255, 255, 255, 255, 255}));
    const auto raw = parseSystemId("00112233445566778899");
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ((*raw)[9], 0x99);
    for (const char* bad : {"", "AB", "12G4", "XYZ", "00112233445", "001122334455667788990"})
        EXPECT_FALSE(parseSystemId(bad).has_value()) << bad;
}

// A port is needed, and exactly one source: a config file, or modules together with a system id.
// Modules alone fail.
TEST(BusOptions, PortAndEitherConfigurationOrModulesAreRequired) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    } cases[] = {
        {{"--port", "COM1", "--modules", "1", "--system-id", "AB12", "--json"}, true},
        {{"--port", "COM1", "--config", "a.kkd"}, true},
        {{"--modules", "1", "--system-id", "AB12"}, false},
        {{"--port", "COM1"}, false},
        {{"--port", "COM1", "--config", "a.kkd", "--modules", "1", "--system-id", "AB12"}, false},
        {{"--port", "COM1", "--modules", "1"}, false},
        {{"--port"}, false},
    };
    for (const auto& c : cases) {
        BusSessionOptions o;
        std::vector<std::string> rest;
        std::string error;
        // The case has no name, so the argument count and the parser's error tell which one
        // failed.
        EXPECT_EQ(parseBusOptions(c.args, o, rest, error), c.ok) << c.args.size() << " " << error;
        if (c.ok)
            EXPECT_TRUE(error.empty());
        else
            EXPECT_FALSE(error.empty());
    }
    BusSessionOptions o;
    std::vector<std::string> rest;
    std::string error;
    ASSERT_TRUE(parseBusOptions({"--port", "COM1", "--modules", "1", "--system-id", "AB12", "--json"}, o,
                                rest, error));
    // The parser leaves unconsumed arguments in rest, in their order.
    EXPECT_EQ(rest, (std::vector<std::string>{"--json"}));
}
