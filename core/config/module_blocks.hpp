#pragma once
// The three blocks the configuration file keeps per module: the 757-byte persistent module record, the
// options page image (33 cells of 8 bytes and a mark byte) and the reserved page block.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/users/user_records.hpp"

namespace vorta {

struct TModuleBlocks {
    static constexpr std::size_t kRecordSize = 757;
    static constexpr std::size_t kPageSize = 297;
    std::array<std::uint8_t, kRecordSize> record{};
    std::array<std::uint8_t, kPageSize> options{};
    std::array<std::uint8_t, kPageSize> reserved{};

    static constexpr std::size_t kAddressOffset = 305;
    static constexpr std::size_t kIdentityOffset = 309;
    static constexpr std::size_t kStateOffset = 318;

    int address() const { return static_cast<std::int32_t>(rec::getU32(&record[kAddressOffset])); }
    void setAddress(int a) { rec::setU32(&record[kAddressOffset], static_cast<std::uint32_t>(a)); }
    std::string name() const { return rec::getText(std::span(record).subspan(0, 33)); }
    void setName(std::string_view v) { rec::setText(std::span(record).subspan(0, 33), v); }
    std::string description() const { return rec::getText(std::span(record).subspan(33, 256)); }
    void setDescription(std::string_view v) { rec::setText(std::span(record).subspan(33, 256), v); }
    std::uint8_t recordState() const { return record[kStateOffset]; }
    void setRecordState(std::uint8_t v) { record[kStateOffset] = v; }
    /// The 9 identity bytes (serial number, its complement, a spare byte).
    std::span<std::uint8_t, 9> identity() { return std::span<std::uint8_t, 9>(&record[kIdentityOffset], 9); }
    std::span<const std::uint8_t, 9> identity() const {
        return std::span<const std::uint8_t, 9>(&record[kIdentityOffset], 9);
    }

    /// Options page byte 0..263 and the mark byte of a cell 0..32.
    std::uint8_t optionByte(int pos) const {
        return options[static_cast<std::size_t>(pos / 8 * 9 + pos % 8)];
    }
    void setOptionByte(int pos, std::uint8_t v, std::uint8_t mark) {
        options[static_cast<std::size_t>(pos / 8 * 9 + pos % 8)] = v;
        options[static_cast<std::size_t>(pos / 8 * 9 + 8)] = mark;
    }
    std::uint8_t optionMark(int cell) const { return options[static_cast<std::size_t>(cell * 9 + 8)]; }

    /// A new module: options 255 but the default options (clean marks), record 0, record state 3.
    static TModuleBlocks create(int address, std::string_view name, std::string_view description);
};

} // namespace vorta
