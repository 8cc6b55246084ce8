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
