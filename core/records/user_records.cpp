/*
 * Bridges record texts to code-page strings. It builds the 38-byte record a module holds for a
 * user from the user record and its per-module record, or the all-0xFF removal record.
 */
#include "core/records/user_records.hpp"

#include <algorithm>

#include "core/sys/codepage.hpp"

namespace vorta {

namespace rec {
std::string getText(std::span<const std::uint8_t> field) { return readPString(field); }
void setText(std::span<std::uint8_t> field, std::string_view utf8) { writePString(field, utf8); }
} // namespace rec

TRecUsrKKD makeRecUsrKKD(TRecUsr& user, const TRecUsrMod& mod) {
    TRecUsrKKD k;
    auto& o = k.b;
    std::copy_n(&user.b[2], 5, &o[0]);
    o[5] = mod.schedule();
    o[6] = static_cast<std::uint8_t>(user.id() >> 8);
    o[7] = static_cast<std::uint8_t>(user.id() & 0xFF);
    // 0xFF code bytes are rewritten in the user record itself before copying.
    for (auto& c : user.code())
        if (c == 0xFF)
            c = 0xAA;
    std::copy_n(&user.b[10], 6, &o[8]);
    o[14] = mod.rights();
    // With limit-flag bit 0 set, 0xFF is sent in place of the entries limit.
    o[15] = (mod.limitFlags() & 1) != 0 ? 0xFF : mod.entriesLimit();
    std::fill_n(&o[16], 5, 0xFF);
    std::fill_n(&o[21], 16, 0x20);
    // The module name's length byte is capped at 16; the rest of the 16 bytes stay space-filled.
    const std::size_t len = std::min<std::size_t>(user.b[24], 16);
    std::copy_n(&user.b[25], len, &o[21]);
    o[37] = user.cardFlags();
    return k;
}

TRecUsrKKD removalRecUsrKKD() {
    TRecUsrKKD k;
    k.b.fill(0xFF);
    return k;
}

} // namespace vorta
