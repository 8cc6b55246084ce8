#pragma once
// The four fixed-size records of the map file as bytes with typed accessors: the header (4650 bytes), a map
// (1607), a point (322) and a web button (788). Numbers are little-endian; the short strings are a length
// byte and Windows-1250 characters. Every record keeps the bytes it was read with, so whatever the program
// does not understand (reserved areas, a version other than 1.1) is written back unchanged.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorta::maps {

inline constexpr std::size_t kHeaderSize = 4650;
inline constexpr std::size_t kMapSize = 1607;
inline constexpr std::size_t kPointSize = 322;
inline constexpr std::size_t kButtonSize = 788;

/// The pass phrase of the cipher, also the header's check value.
inline constexpr std::string_view kPassPhrase = "Znakow_PLAN_WXYZ_64827390";
inline constexpr double kVersion = 1.1;

/// Capacities in code-page characters.
inline constexpr std::size_t kNameChars = 64;
inline constexpr std::size_t kTextChars = 255;
inline constexpr std::size_t kPictureChars = 255;
inline constexpr std::size_t kSoundChars = 512;
inline constexpr std::size_t kLinkChars = 512;

std::int32_t getI32(std::span<const std::uint8_t> b, std::size_t at);
std::uint16_t getU16(std::span<const std::uint8_t> b, std::size_t at);
void putI32(std::span<std::uint8_t> b, std::size_t at, std::int32_t v);
void putU16(std::span<std::uint8_t> b, std::size_t at, std::uint16_t v);

/// A zero-terminated text field of n bytes (no terminator when it is full) as UTF-8, and back: cut to n
/// code-page bytes, the rest zero.
std::string getZText(std::span<const std::uint8_t> field);
void putZText(std::span<std::uint8_t> field, std::string_view utf8);

struct HeaderRecord {
    static constexpr std::size_t kOffMaps = 0, kOffVersion = 8, kOffCheck = 16, kOffGong = 42,
                                 kOffAlarm = 554, kOffReserved = 1066, kReservedSize = 2560,
                                 kOffButtons = 3626, kOffTail = 3628;
    std::array<std::uint8_t, kHeaderSize> b{};

    /// A new header: check value and version set, everything else zero.
    static HeaderRecord fresh();
    std::int32_t mapCount() const { return getI32(b, kOffMaps); }
    void setMapCount(std::int32_t n) { putI32(b, kOffMaps, n); }
    double version() const;
    void setVersion(double v);
    /// The check value is the pass phrase as a short string.
    bool checkValueMatches() const;
    void setCheckValue();
    std::string gongSound() const { return getZText(std::span(b).subspan(kOffGong, kSoundChars)); }
    void setGongSound(std::string_view s) { putZText(std::span(b).subspan(kOffGong, kSoundChars), s); }
    std::string alarmSound() const { return getZText(std::span(b).subspan(kOffAlarm, kSoundChars)); }
    void setAlarmSound(std::string_view s) { putZText(std::span(b).subspan(kOffAlarm, kSoundChars), s); }
    std::span<const std::uint8_t> reserved() const {
        return std::span(b).subspan(kOffReserved, kReservedSize);
    }
    std::span<std::uint8_t> reserved() { return std::span(b).subspan(kOffReserved, kReservedSize); }
    std::uint16_t buttonCount() const { return getU16(b, kOffButtons); }
    void setButtonCount(std::uint16_t n) { putU16(b, kOffButtons, n); }
};

struct MapRecord {
    static constexpr std::size_t kOffName = 0, kOffText = 65, kOffNumber = 321, kOffPoints = 323,
                                 kOffPicture = 325, kOffReserved = 581, kReservedSize = 1026;
    std::array<std::uint8_t, kMapSize> b{};

    std::string name() const;
    void setName(std::string_view s);
    std::string text() const;
    void setText(std::string_view s);
    std::uint16_t number() const { return getU16(b, kOffNumber); }
    void setNumber(std::uint16_t n) { putU16(b, kOffNumber, n); }
    std::uint16_t pointCount() const { return getU16(b, kOffPoints); }
    void setPointCount(std::uint16_t n) { putU16(b, kOffPoints, n); }
    std::string picture() const;
    void setPicture(std::string_view s);
    std::span<const std::uint8_t> reserved() const {
        return std::span(b).subspan(kOffReserved, kReservedSize);
    }
    std::span<std::uint8_t> reserved() { return std::span(b).subspan(kOffReserved, kReservedSize); }
};

/// The option bytes 47..58 of a point record.
enum PointOption : int {
    kOptDoorState = 47,   ///< signal the door state; 48..51 act only while it is on
    kOptGong = 48,        ///< gong when the door opens
    kOptNew = 49,         ///< 1 until the settings dialog stored the options
    kOptLongAsGong = 50,  ///< long-open door signalled as gong
    kOptLongAsAlarm = 51, ///< long-open door signalled as alarm
    kOptModule = 52,      ///< signal the module state
    kOptPower = 53,       ///< signal the power supply state
    kOptTerminals = 54,   ///< signal the terminals state
    kOptReserved55 = 55,
    kOptUnblock = 56,     ///< offer door unblocking in the point's menu
    kOptUserPicture = 57, ///< show the user picture of recent passages
    kOptReversed = 58,    ///< door leaf reversed
};
inline constexpr int kFirstOption = 47, kOptionCount = 12;

/// Point kinds: this program makes door points (4); the file keeps any kind.
inline constexpr int kKindDoor = 4;

struct PointRecord {
    static constexpr std::size_t kOffSerial = 0, kOffMap = 4, kOffKind = 6, kOffIconLeft = 7,
                                 kOffIconTop = 11, kOffEnd1X = 15, kOffEnd1Y = 19, kOffEnd2X = 23,
                                 kOffEnd2Y = 27, kOffUserLeft = 31, kOffUserTop = 35, kOffSize1 = 39,
                                 kOffSize2 = 43, kOffOptions = 47, kOffReserved = 59, kReservedSize = 261,
                                 kOffReserved16 = 320;
    std::array<std::uint8_t, kPointSize> b{};

    /// The module's identity serial: identity bytes 0..3 in order, stored as they are.
    std::array<std::uint8_t, 4> serial() const { return {b[0], b[1], b[2], b[3]}; }
    void setSerial(std::span<const std::uint8_t, 4> s);
    std::uint32_t serialValue() const { return static_cast<std::uint32_t>(getI32(b, kOffSerial)); }
    std::uint16_t mapNumber() const { return getU16(b, kOffMap); }
    void setMapNumber(std::uint16_t n) { putU16(b, kOffMap, n); }
    int kind() const { return b[kOffKind]; }
    void setKind(int k) { b[kOffKind] = static_cast<std::uint8_t>(k); }
    std::int32_t i32(std::size_t off) const { return getI32(b, off); }
    void setI32(std::size_t off, std::int32_t v) { putI32(b, off, v); }
    bool option(int byte) const { return b[static_cast<std::size_t>(byte)] != 0; }
    std::uint8_t optionByte(int byte) const { return b[static_cast<std::size_t>(byte)]; }
    void setOption(int byte, bool on) { b[static_cast<std::size_t>(byte)] = on ? 1 : 0; }
    void setOptionByte(int byte, std::uint8_t v) { b[static_cast<std::size_t>(byte)] = v; }
    std::uint16_t reserved16() const { return getU16(b, kOffReserved16); }
    void setReserved16(std::uint16_t v) { putU16(b, kOffReserved16, v); }
    std::span<const std::uint8_t> reserved() const {
        return std::span(b).subspan(kOffReserved, kReservedSize);
    }
    std::span<std::uint8_t> reserved() { return std::span(b).subspan(kOffReserved, kReservedSize); }
};

struct ButtonRecord {
    static constexpr std::size_t kOffMap = 0, kOffLeft = 2, kOffTop = 6, kOffLink = 10, kOffReserved = 522,
                                 kReservedSize = 266;
    std::array<std::uint8_t, kButtonSize> b{};

    std::uint16_t mapNumber() const { return getU16(b, kOffMap); }
    void setMapNumber(std::uint16_t n) { putU16(b, kOffMap, n); }
    std::int32_t left() const { return getI32(b, kOffLeft); }
    void setLeft(std::int32_t v) { putI32(b, kOffLeft, v); }
    std::int32_t top() const { return getI32(b, kOffTop); }
    void setTop(std::int32_t v) { putI32(b, kOffTop, v); }
    std::string link() const { return getZText(std::span(b).subspan(kOffLink, kLinkChars)); }
    void setLink(std::string_view s) { putZText(std::span(b).subspan(kOffLink, kLinkChars), s); }
    std::span<const std::uint8_t> reserved() const {
        return std::span(b).subspan(kOffReserved, kReservedSize);
    }
    std::span<std::uint8_t> reserved() { return std::span(b).subspan(kOffReserved, kReservedSize); }
};

} // namespace vorta::maps
