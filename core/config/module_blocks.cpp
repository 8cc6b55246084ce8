#include "core/config/module_blocks.hpp"

#include <algorithm>

namespace vorta {

namespace {
// Default values of options page bytes 0..47 (bytes 32 and 33 are the fixed "v" and "T").
constexpr std::uint8_t kDefaultOptions[48] = {
    1,  3,   5,   0,   0,  20,  80,  0,   0,   48, 5, 0, 10, 0, 10, 10, 0, 0, 255, 255, 255, 255, 255, 255,
    15, 255, 255, 255, 15, 255, 255, 255, 118, 84, 5, 5, 5,  5, 5,  17, 0, 0, 0,   0,   0,   0,   0,   0};
} // namespace

TModuleBlocks TModuleBlocks::create(int address, std::string_view name, std::string_view description) {
    TModuleBlocks m;
    m.record.fill(0);
    m.options.fill(255);
    m.reserved.fill(0);
    m.setAddress(address);
    m.setName(name);
    m.setDescription(description);
    m.setRecordState(3);
    for (int pos = 0; pos < 48; ++pos)
        m.setOptionByte(pos, kDefaultOptions[pos], 255);
    return m;
}

} // namespace vorta
