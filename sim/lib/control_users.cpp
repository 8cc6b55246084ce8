/*
 * Parses the "user", "userops" and "converter reader" control lines against the bus model and
 * answers each with one reply line. userControlCommand tests these commands in turn and returns
 * nullopt when the first word matches none of them, so the caller can go on to its other commands.
 * For a "user" line it starts from the module's stored 38-byte record or from a default one,
 * applies each FIELD=VALUE word and passes the result to keypadUser. describe turns a record back
 * into the text of a query reply.
 */
#include "sim/lib/control_users.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/sys/hex.hpp"

namespace vorta::sim {

namespace {

// Takes decimal text, or hex text with a 0x/0X prefix, so "0x1F" gives 31. It succeeds only when
// stoi used the whole text and the value lies in lo..hi. Text that is not a number, or that
// overflows int, makes stoi throw and gives false.
bool number(const std::string& s, int& v, int lo, int hi) {
    try {
        std::size_t used = 0;
        const bool hex = s.rfind("0x", 0) == 0 || s.rfind("0X", 0) == 0;
        v = std::stoi(s, &used, hex ? 16 : 10);
        return used == s.size() && v >= lo && v <= hi;
    } catch (const std::exception&) {
        return false;
    }
}

std::string hex2(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "0x%02X", v & 0xFF);
    return b;
}

// Record layout read here: bytes 0..4 card, 5 schedule, 6..7 id (high byte first), 8..13 code
// digits, 14 rights, 15 limit, 21..36 space-padded name, and bit 7 of byte 37 for ibutton.
std::string describe(const std::array<std::uint8_t, 38>& a) {
    char id[16];
    std::snprintf(id, sizeof id, "0x%04X", a[6] << 8 | a[7]);
    std::string code;
    // Two digits per byte, high nibble first, ending at the first nibble above 9. The 0xA filler
    // written by code= therefore ends it: bytes 12 34 AA give "1234".
    for (int i = 8; i < 14; ++i) {
        const int hi = a[static_cast<std::size_t>(i)] >> 4, lo = a[static_cast<std::size_t>(i)] & 0x0F;
        if (hi > 9)
            break;
        code += static_cast<char>('0' + hi);
        if (lo > 9)
            break;
        code += static_cast<char>('0' + lo);
    }
    // The five card bytes become ten hex digits, with any spaces from bytesToHexText taken out.
    std::string card = bytesToHexText(a.data(), 5);
    std::erase(card, ' ');
    std::string name(a.begin() + 21, a.begin() + 37);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return std::string("id=") + id + " card=" + card + ((a[37] & 0x80) != 0 ? " ibutton" : "") +
           " code=" + code + " schedule=" + std::to_string(a[5]) + " rights=" + hex2(a[14]) +
           " limit=" + std::to_string(a[15]) + " name=" + name;
}

} // namespace

std::optional<std::string> userControlCommand(SimBus& bus, const std::vector<std::string>& w,
                                              const std::string& line) {
    if (w.size() == 3 && w[0] == "converter" && w[1] == "reader" && (w[2] == "on" || w[2] == "off")) {
        bus.setConverterReader(w[2] == "on");
        return std::string("ok");
    }
    // Without "clear", lists the module's recorded user operations as "op:0xID" separated by
    // spaces, or "none" when there are none.
    if (w.size() >= 2 && w[0] == "userops") {
        int address = 0;
        if (!number(w[1], address, 1, 255) || w.size() > 3 || (w.size() == 3 && w[2] != "clear"))
            return std::string("error: userops A [clear]");
        SimModule* m = bus.module(address);
        if (m == nullptr)
            return std::string("error: no such module");
        if (w.size() == 3) {
            m->clearUserOps();
            return std::string("ok");
        }
        std::string out;
        for (const auto& [op, id] : m->userOps()) {
            char b[24];
            std::snprintf(b, sizeof b, "%s%d:0x%04X", out.empty() ? "" : " ", op, id);
            out += b;
        }
        return out.empty() ? std::string("none") : out;
    }
    if (w.empty() || w[0] != "user")
        return std::nullopt;
    const std::string usage = "error: user A I [clear | id=N card=HEX10 [ibutton] code=DIGITS schedule=N "
                              "rights=0xHH name=TEXT]";
    int address = 0, index = 0;
    // A user index lies in 0..1023.
    if (w.size() < 3 || !number(w[1], address, 1, 255) || !number(w[2], index, 0, 1023))
        return usage;
    SimModule* m = bus.module(address);
    if (m == nullptr)
        return std::string("error: no such module");
    // With only three words the line is a query and changes nothing.
    if (w.size() == 3)
        return m->userPresent(index) ? describe(m->user(index)) : std::string("empty");
    std::array<std::uint8_t, 38> rec{};
    rec.fill(0xFF);
    // "clear" hands keypadUser a record of all 0xFF bytes.
    if (w.size() == 4 && w[3] == "clear") {
        m->keypadUser(index, rec);
        return std::string("ok");
    }
    // An existing user starts from its stored record, so fields not named on the line keep their
    // values.
    const bool existed = m->userPresent(index);
    if (existed) {
        rec = m->user(index);
    } else {
        // Example: index 4 gives id 0x8005 and the name "Keypad 00005".
        const int id = 0x8000 + index + 1;
        rec[6] = static_cast<std::uint8_t>(id >> 8);
        rec[7] = static_cast<std::uint8_t>(id & 0xFF);
        rec[5] = 0;
        rec[14] = 0x10;
        char name[17];
        std::snprintf(name, sizeof name, "Keypad %05d", id & 0x7FFF);
        std::string n = name;
        n.resize(16, ' ');
        std::copy(n.begin(), n.end(), rec.begin() + 21);
        rec[37] = 0;
    }
    // name= takes the rest of the line.
    std::string name;
    bool named = false;
    // The name is cut from the raw line, so it keeps its spaces. The word loop below stops at the
    // first word whose key is "name".
    if (const auto at = line.find("name="); at != std::string::npos) {
        name = line.substr(at + 5);
        named = true;
    }
    // An unknown key or a bad value returns the usage text before keypadUser runs, so nothing is
    // stored.
    for (std::size_t i = 3; i < w.size(); ++i) {
        const std::string& f = w[i];
        const auto eq = f.find('=');
        const std::string key = f.substr(0, eq == std::string::npos ? f.size() : eq);
        const std::string value = eq == std::string::npos ? std::string() : f.substr(eq + 1);
        int v = 0;
        if (key == "name")
            break;
        if (key == "id" && number(value, v, 1, 0xFFFE)) {
            rec[6] = static_cast<std::uint8_t>(v >> 8);
            rec[7] = static_cast<std::uint8_t>(v & 0xFF);
        } else if (key == "card" && value.size() == 10 && std::all_of(value.begin(), value.end(), [](char c) {
                       return std::isxdigit(static_cast<unsigned char>(c));
                   })) {
            // Setting a card clears the ibutton flag. "card=... ibutton" marks an ibutton, but
            // "ibutton card=..." does not.
            const auto b = hexToFrame(value, false);
            std::copy(b.begin(), b.end(), rec.begin());
            rec[37] = 0;
        } else if (key == "ibutton" && eq == std::string::npos) {
            rec[37] = 0x80;
        } else if (key == "code" && value.size() <= 12 &&
                   std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                   (value.empty() || value.size() >= 4)) {
            // The six code bytes are filled with 0xAA, then digits are packed two per byte.
            // Example: "12345" gives 12 34 5A AA AA AA. An empty code leaves only filler, and 1 to
            // 3 digits are rejected.
            std::fill(rec.begin() + 8, rec.begin() + 14, 0xAA);
            for (std::size_t d = 0; d < value.size(); ++d) {
                auto& b = rec[8 + d / 2];
                const int digit = value[d] - '0';
                b = static_cast<std::uint8_t>(d % 2 == 0 ? (digit << 4) | (b & 0x0F) : (b & 0xF0) | digit);
            }
        } else if (key == "schedule" && number(value, v, 0, 255)) {
            rec[5] = static_cast<std::uint8_t>(v);
        } else if (key == "rights" && number(value, v, 0, 255)) {
            rec[14] = static_cast<std::uint8_t>(v);
        } else {
            return usage;
        }
    }
    // The name is cut or space-padded to exactly 16 bytes.
    if (named) {
        if (name.size() > 16)
            name.resize(16);
        name.resize(16, ' ');
        std::copy(name.begin(), name.end(), rec.begin() + 21);
    }
    m->keypadUser(index, rec);
    return std::string("ok");
}

} // namespace vorta::sim
