#pragma once
// The user store's fixed-layout records. Their bytes are stored as they are in the configuration file
// and (for TRecUsrKKD) exchanged with the modules, so the layouts never change. Texts are string[n]
// fields (length byte + Windows-1250 bytes); the accessors speak UTF-8.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorta {

namespace rec {
inline std::uint16_t getU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline void setU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline std::uint32_t getU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline void setU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::string getText(std::span<const std::uint8_t> field);
void setText(std::span<std::uint8_t> field, std::string_view utf8);
} // namespace rec

/// A user (495 bytes).
struct TRecUsr {
    static constexpr std::size_t kSize = 495;
    std::array<std::uint8_t, kSize> b{};

    static constexpr std::uint8_t kCodeShown = 172;      ///< code set in the program
    static constexpr std::uint8_t kCodeCollision = 173;  ///< another user has the same code
    static constexpr std::uint8_t kCodeFromModule = 202; ///< the program does not hold the real code
    static constexpr std::uint8_t kRecordDeleted = 4;

    std::uint16_t id() const { return rec::getU16(&b[0]); }
    void setId(std::uint16_t v) { rec::setU16(&b[0], v); }
    std::span<std::uint8_t, 5> card() { return std::span<std::uint8_t, 5>(&b[2], 5); }
    std::span<const std::uint8_t, 5> card() const { return std::span<const std::uint8_t, 5>(&b[2], 5); }
    bool isIButton() const { return (b[7] & 0x80) != 0; }
    std::uint8_t cardFlags() const { return b[7]; }
    void setCardFlags(std::uint8_t v) { b[7] = v; }
    std::span<std::uint8_t, 6> code() { return std::span<std::uint8_t, 6>(&b[10], 6); }
    std::span<const std::uint8_t, 6> code() const { return std::span<const std::uint8_t, 6>(&b[10], 6); }
    std::uint8_t schedule() const { return b[16]; }
    void setSchedule(std::uint8_t v) { b[16] = v; }
    std::uint8_t rights() const { return b[17]; }
    void setRights(std::uint8_t v) { b[17] = v; }
    std::uint8_t group() const { return b[23]; }
    void setGroup(std::uint8_t v) { b[23] = v; }
    std::string moduleName() const { return rec::getText(field(24, 17)); }
    void setModuleName(std::string_view v) { rec::setText(field(24, 17), v); }
    std::string description() const { return rec::getText(field(41, 65)); }
    void setDescription(std::string_view v) { rec::setText(field(41, 65), v); }
    std::string photo() const { return rec::getText(field(106, 256)); }
    void setPhoto(std::string_view v) { rec::setText(field(106, 256), v); }
    std::string ledger() const { return rec::getText(field(362, 17)); }
    void setLedger(std::string_view v) { rec::setText(field(362, 17), v); }
    std::string firstName() const { return rec::getText(field(379, 33)); }
    void setFirstName(std::string_view v) { rec::setText(field(379, 33), v); }
    std::string surname() const { return rec::getText(field(412, 65)); }
    void setSurname(std::string_view v) { rec::setText(field(412, 65), v); }
    std::uint8_t recordState() const { return b[479]; }
    void setRecordState(std::uint8_t v) { b[479] = v; }
    std::uint16_t moduleGivenId() const { return rec::getU16(&b[492]); }
    void setModuleGivenId(std::uint16_t v) { rec::setU16(&b[492], v); }
    std::uint8_t codeState() const { return b[494]; }
    void setCodeState(std::uint8_t v) { b[494] = v; }

    std::span<std::uint8_t> field(std::size_t off, std::size_t len) { return std::span(b).subspan(off, len); }
    std::span<const std::uint8_t> field(std::size_t off, std::size_t len) const {
        return std::span(b).subspan(off, len);
    }
};

/// One per (user, module) and one per (group, module) (80 bytes).
struct TRecUsrMod {
    static constexpr std::size_t kSize = 80;
    std::array<std::uint8_t, kSize> b{};

    // States of the record (byte 8).
    static constexpr std::uint8_t kSynced = 255;
    static constexpr std::uint8_t kToAdd = 6;
    static constexpr std::uint8_t kEdit = 5;
    static constexpr std::uint8_t kToRemove = 4;
    static constexpr std::uint8_t kWithdrawn = 8;
    // Rights bits (byte 10) besides A, P, R, W and K.
    static constexpr std::uint8_t kMustChangeCode = 0x20; ///< the user must change the code at the next use
    static constexpr std::uint8_t kReservedRight40 = 0x40;

    bool present() const { return b[0] != 0; }
    void setPresent(bool v) { b[0] = v ? 1 : 0; }
    std::uint8_t codeMark() const { return b[1]; }
    void setCodeMark(std::uint8_t v) { b[1] = v; }
    std::uint16_t userId() const { return rec::getU16(&b[2]); }
    void setUserId(std::uint16_t v) { rec::setU16(&b[2], v); }
    int slot() const { return static_cast<std::int16_t>(rec::getU16(&b[4])); }
    void setSlot(int v) { rec::setU16(&b[4], static_cast<std::uint16_t>(v)); }
    int address() const { return b[6]; }
    void setAddress(int v) { b[6] = static_cast<std::uint8_t>(v); }
    std::uint8_t schedule() const { return b[7]; }
    void setSchedule(std::uint8_t v) { b[7] = v; }
    std::uint8_t state() const { return b[8]; }
    void setState(std::uint8_t v) { b[8] = v; }
    std::uint8_t group() const { return b[9]; }
    void setGroup(std::uint8_t v) { b[9] = v; }
    std::uint8_t rights() const { return b[10]; }
    void setRights(std::uint8_t v) { b[10] = v; }
    std::uint8_t entriesLimit() const { return b[16]; }
    void setEntriesLimit(std::uint8_t v) { b[16] = v; }
    std::uint8_t limitFlags() const { return b[17]; }
    void setLimitFlags(std::uint8_t v) { b[17] = v; }
};

/// A group (106 bytes).
struct TRecGrupa {
    static constexpr std::size_t kSize = 106;
    std::array<std::uint8_t, kSize> b{};

    std::uint8_t number() const { return b[1]; }
    void setNumber(std::uint8_t v) { b[1] = v; }
    std::string name() const { return rec::getText(std::span(b).subspan(8, 33)); }
    void setName(std::string_view v) { rec::setText(std::span(b).subspan(8, 33), v); }
    std::string remarks() const { return rec::getText(std::span(b).subspan(41, 65)); }
    void setRemarks(std::string_view v) { rec::setText(std::span(b).subspan(41, 65), v); }
};

/// The user record as a module holds it (38 bytes).
struct TRecUsrKKD {
    static constexpr std::size_t kSize = 38;
    std::array<std::uint8_t, kSize> b{};

    std::uint16_t userId() const { return static_cast<std::uint16_t>((b[6] << 8) | b[7]); }
    bool isEmptyPlace() const { return userId() == 0 || userId() == 0xFFFF; }
};

/// The 38-byte record of a user for a module. A code byte 0xFF becomes 0xAA, in the user record too.
TRecUsrKKD makeRecUsrKKD(TRecUsr& user, const TRecUsrMod& mod);
/// The record that removes a user from a module: 38 bytes 0xFF.
TRecUsrKKD removalRecUsrKKD();

} // namespace vorta
