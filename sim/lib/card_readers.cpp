/*
 * Parses the words of a "card" control line and turns them into reader actions on the simulated
 * bus. Address 0 goes to the converter's reader and any other address to the two readers of that
 * module. hexId and address check the words before any bus or module call is made. Every outcome
 * is a single reply line: "ok", or an "error:" text that shows the expected form.
 */
#include "sim/lib/card_readers.hpp"

#include <array>
#include <cctype>
#include <cstdint>

namespace vorta::sim {

namespace {

// Takes exactly ten hex digits and packs them in pairs, first pair first: "0A1B2C3D4E" gives
// {0x0A,0x1B,0x2C,0x3D,0x4E}. Both digits of a pair are checked before stoi sees them.
bool hexId(const std::string& s, std::array<std::uint8_t, 5>& out) {
    if (s.size() != 10)
        return false;
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string pair = s.substr(i * 2, 2);
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
            !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return false;
        out[i] = static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16));
    }
    return true;
}

// Takes one to three decimal digits only, so signs and blanks are refused and stoi cannot
// overflow. "256" parses but fails the range check.
bool address(const std::string& s, int& a) {
    if (s.empty() || s.size() > 3)
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    a = std::stoi(s);
    return a >= 0 && a <= 255;
}

} // namespace

std::string cardCommand(SimBus& bus, const std::vector<std::string>& w) {
    int a = 0;
    if (w.size() < 3 || !address(w[1], a))
        return "error: card A A|B HEX10 [D|ibutton] | card A A|B off | card A clear";
    if (a == 0) {
        std::array<std::uint8_t, 5> id{};
        // For the converter, both "clear" and "U off" present an empty identifier with the flag
        // false.
        if (w[2] == "clear" || (w.size() == 4 && w[2] == "U" && w[3] == "off")) {
            bus.presentConverterCard({}, false);
            return "ok";
        }
        // Only four or five words are taken, with reader U, ten hex digits and an optional fifth
        // word N. N makes the second argument true.
        if (w.size() < 4 || w.size() > 5 || w[2] != "U" || !hexId(w[3], id) || (w.size() == 5 && w[4] != "N"))
            return "error: card 0 U HEX10 [N]";
        bus.presentConverterCard(id, w.size() == 5);
        return "ok";
    }
    SimModule* m = bus.module(a);
    if (m == nullptr)
        return "error: no such module";
    // "clear" must be the last word: "card 5 clear x" falls through to the reader check and fails
    // there.
    if (w[2] == "clear" && w.size() == 3) {
        m->clearCards();
        return "ok";
    }
    if (w[2] != "A" && w[2] != "B")
        return "error: card A A|B HEX10 [D|ibutton]";
    const char reader = w[2][0];
    if (w.size() == 4 && w[3] == "off") {
        m->takeCardOff(reader);
        return "ok";
    }
    std::array<std::uint8_t, 5> id{};
    if (w.size() < 4 || w.size() > 5 || !hexId(w[3], id))
        return "error: card A A|B HEX10 [D|ibutton]";
    bool iButton = false;
    // A fifth word marks the card as an iButton, and it must be D or ibutton.
    if (w.size() == 5) {
        if (w[4] != "D" && w[4] != "ibutton")
            return "error: card A A|B HEX10 [D|ibutton]";
        iButton = true;
    }
    m->putCardOn(reader, id, iButton);
    return "ok";
}

} // namespace vorta::sim
