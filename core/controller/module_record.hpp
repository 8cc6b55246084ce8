#pragma once
// The persistent module record (757 bytes), stored byte for byte in the configuration file.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorta {

struct TRecKloc {
    static constexpr std::size_t kSize = 757;
    static constexpr std::size_t kOffName = 0;         // string[32]
    static constexpr std::size_t kOffDescription = 33; // string[255]
    static constexpr std::size_t kOffLastWrite = 297;  // int64 LE, local Unix seconds, 0 = never
    static constexpr std::size_t kOffAddress = 305;    // int32 LE, 1..255
    static constexpr std::size_t kOffIdentity = 309;   // serial[4], complement[4], spare
    static constexpr std::size_t kIdentitySize = 9;
    static constexpr std::size_t kOffRecordState = 318; // 2 created, 3 named, 255 written to a file
    static constexpr std::size_t kOffPcChanges = 629;   // bit 0 weekly, bit 1 daily schedules changed
    static constexpr std::size_t kOffModelBits = 631;   // bit 0 clear = wiegand variant reported
    static constexpr std::size_t kNameMax = 32;
    static constexpr std::size_t kDescriptionMax = 255;

    static constexpr std::uint8_t kStateCreated = 2;
    static constexpr std::uint8_t kStateNamed = 3;
    static constexpr std::uint8_t kStateWritten = 255;
    static constexpr std::uint8_t kPcChangedWeekly = 1;
    static constexpr std::uint8_t kPcChangedDaily = 2;

    std::array<std::uint8_t, kSize> b{};

    std::span<std::uint8_t> bytes() { return b; }
    std::span<const std::uint8_t> bytes() const { return b; }

    /// Name and description as UTF-8 (stored in code page 1250, cut to 32 / 255 bytes).
    std::string name() const;
    void setName(std::string_view utf8);
    std::string description() const;
    void setDescription(std::string_view utf8);

    std::int64_t lastWrite() const;
    void setLastWrite(std::int64_t localUnix);
    std::int32_t address() const;
    void setAddress(std::int32_t address);

    std::span<std::uint8_t, kIdentitySize> identity() {
        return std::span<std::uint8_t, kIdentitySize>(&b[kOffIdentity], kIdentitySize);
    }
    std::span<const std::uint8_t, kIdentitySize> identity() const {
        return std::span<const std::uint8_t, kIdentitySize>(&b[kOffIdentity], kIdentitySize);
    }
    /// Whether identity bytes 0..7 hold a serial (not all 0).
    bool hasSerial() const;
    /// Stores a 4-byte serial with its complement (spare byte 0).
    void setSerial(std::span<const std::uint8_t, 4> serial);
    void clearIdentity();

    std::uint8_t recordState() const { return b[kOffRecordState]; }
    void setRecordState(std::uint8_t s) { b[kOffRecordState] = s; }
    std::uint8_t pcChangeBits() const { return b[kOffPcChanges]; }
    void setPcChangeBits(std::uint8_t v) { b[kOffPcChanges] = v; }
    std::uint8_t modelBits() const { return b[kOffModelBits]; }
    void setModelBits(std::uint8_t v) { b[kOffModelBits] = v; }
};

static_assert(sizeof(TRecKloc) == TRecKloc::kSize);

} // namespace vorta
