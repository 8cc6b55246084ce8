/*
 * Rebuilds the module's three user-area images from its user records. Each image is first reset to
 * 255 with the clean mark. Then every record whose user is found through userOf and whose slot is
 * usable gets one index record, one code record and three description records, all marked as
 * built. The count of users written is returned.
 */
#include "core/controller/user_area_image.hpp"

#include <algorithm>

namespace vorta {

int buildUserAreaImages(TKloc& module, const std::function<const TRecUsr*(int userId)>& userOf) {
    CellImage& index = module.userIndexImage();
    CellImage& code = module.userCodeImage();
    CellImage& desc = module.userDescriptionImage();
    index.fill(255, kMarkClean);
    code.fill(255, kMarkClean);
    desc.fill(255, kMarkClean);
    int written = 0;
    for (const TRecUsrMod* r : module.userRecords()) {
        if (r == nullptr)
            continue;
        const auto& m = r->b;
        const int userId = m[2] | (m[3] << 8);
        // The slot is read as a signed 16-bit little-endian value, so bytes FF FF give -1, which
        // isUsableSlot then judges.
        const int slot = static_cast<std::int16_t>(m[4] | (m[5] << 8));
        const TRecUsr* u = userOf ? userOf(userId) : nullptr;
        if (u == nullptr || !isUsableSlot(slot))
            continue;
        const bool deleting = m[8] == TRecUsrMod::kToRemove;
        // One buffer serves all five records of a user, so bytes that a step does not overwrite
        // keep the previous record's values.
        std::array<std::uint8_t, kRecordSize> rec{};
        const int shownId = deleting ? 65535 : u->id();
        rec[0] = static_cast<std::uint8_t>(shownId >> 8);
        rec[1] = static_cast<std::uint8_t>(shownId & 0xFF);
        std::copy(u->card().begin(), u->card().end(), rec.begin() + 2);
        rec[7] = u->cardFlags();
        index.setRecord(slot, rec, kMarkBuilt);

        rec[0] = u->b[8];
        rec[1] = u->b[9];
        std::copy(u->code().begin(), u->code().end(), rec.begin() + 2);
        code.setRecord(slot, rec, kMarkBuilt);

        const int first = descriptionRecordOfSlot(slot);
        rec[0] = m[7];  // weekly schedule
        rec[1] = m[10]; // rights
        std::copy(m.begin() + 11, m.begin() + 16, rec.begin() + 2);
        rec[7] = m[9]; // group
        desc.setRecord(first, rec, kMarkBuilt);
        std::array<std::uint8_t, 16> name;
        name.fill(' ');
        // The name length byte is capped at 16. For example, a length of 5 gives five name bytes
        // and eleven spaces, so the second name record is all spaces.
        const std::size_t len = std::min<std::size_t>(u->b[24], 16);
        std::copy_n(u->b.begin() + 25, len, name.begin());
        std::copy_n(name.begin(), 8, rec.begin());
        desc.setRecord(first + 1, rec, kMarkBuilt);
        std::copy_n(name.begin() + 8, 8, rec.begin());
        desc.setRecord(first + 2, rec, kMarkBuilt);
        ++written;
    }
    return written;
}

} // namespace vorta
