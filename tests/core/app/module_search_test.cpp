// What a module search adds: found addresses without an image, and the counter text.
#include <gtest/gtest.h>

#include "core/app/module_search.hpp"

using namespace vorta;

namespace {
std::array<std::uint8_t, 255> tableOf(const std::vector<int>& found) {
    std::array<std::uint8_t, 255> t{};
    for (const int a : found)
        t[static_cast<std::size_t>(a - 1)] = 1;
    return t;
}
} // namespace

TEST(ModuleSearch, AddsOnlyFoundAddressesWithoutAnImage) {
    struct Case {
        std::vector<int> found, configured, added;
    };
    const Case cases[] = {
        {{3, 200}, {3}, {200}},
        {{1, 255}, {}, {1, 255}},       // both ends of the bus
        {{1, 255}, {1, 255}, {}},       // everything already known
        {{7}, {0, 256, -1, 1000}, {7}}, // out-of-range configured addresses change nothing
        {{}, {5}, {}},
    };
    for (const Case& c : cases) {
        auto table = tableOf(c.found);
        EXPECT_EQ(newModuleAddresses(table, c.configured), c.added);
        EXPECT_EQ(table, tableOf(c.added)); // the table keeps only what is added
    }
}

TEST(ModuleSearch, CounterTextCarriesTheCount) {
    EXPECT_EQ(foundCountText(0), "Liczba wykrytych modułów: 0");
    EXPECT_EQ(foundCountText(12), "Liczba wykrytych modułów: 12");
}

TEST(ModuleSearch, TheSummaryCountsNewOursForeignAndSilentModules) {
    const std::array<std::uint8_t, 10> own = {'1', '2', 'A', 'B', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const std::array<std::uint8_t, 10> other = {'F', 'F', 'F', 'F', '0', '1', 0xFF, 0xFF, 0xFF, 0xFF};
    std::array<std::uint8_t, 10> factory{};
    factory.fill(0xFF);
    factory[9] = 0x00; // the last byte counts for nothing
    BusScan scan;
    const auto found = [&](int address, std::optional<std::array<std::uint8_t, 10>> id) {
        FoundModule m;
        m.address = address;
        m.systemId = id;
        scan.modules.push_back(m);
        scan.table[static_cast<std::size_t>(address - 1)] = 1;
    };
    found(1, own);
    found(2, own);
    found(3, factory);
    found(7, other);
    found(9, std::nullopt); // answered the search, not the reading of its identifier
    scan.lastAddress = 40;
    // Modules 5 and 30 of the configuration did not answer; 200 lies beyond the addresses asked.
    const ScanSummary s = summarizeScan(scan, own, {1, 2, 3, 5, 30, 200}, 1, 255);
    EXPECT_EQ(s.found, 5);
    EXPECT_EQ(s.factory, 1);
    EXPECT_EQ(s.ours, 2);
    EXPECT_EQ(s.registered, 1);
    EXPECT_EQ(s.unread, 1);
    EXPECT_EQ(s.silent, (std::vector<int>{5, 30}));
    EXPECT_EQ(scanSummaryText(s, true),
              "Znaleziono modułów: 5 (nowe: 1, z tego systemu: 2, obce: 1); nie odpowiada: 3.");
    // Without a configuration every registered module counts as registered in a system.
    const ScanSummary plain = summarizeScan(scan, std::nullopt, {}, 1, 255);
    EXPECT_EQ(plain.registered, 3);
    EXPECT_EQ(scanSummaryText(plain, false),
              "Znaleziono modułów: 5 (nowe: 1, zarejestrowane w systemie: 3); nie odpowiada: 1.");
}
