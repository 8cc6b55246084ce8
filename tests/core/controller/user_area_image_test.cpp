/*
 * Builds the controller's user area images from user-module assignment records and checks each
 * image byte by byte. The assignment helper lays out the fields that buildUserAreaImages reads,
 * and the lookup passed in stands for the user list. One synced assignment fills the index, code
 * and description records of its slot, one marked for removal writes only an index record with
 * identifier 65535, and assignments with no slot, slot 65 or an unknown user leave their slots
 * untouched.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/controller/user_area_image.hpp"

using namespace vorta;

namespace {

// The user identifier goes in bytes 2 and 3 and the slot in bytes 4 and 5, both low byte first.
TRecUsrMod assignment(int userId, int slot, std::uint8_t state = TRecUsrMod::kSynced) {
    TRecUsrMod r;
    r.b[0] = 1;
    r.b[2] = static_cast<std::uint8_t>(userId & 0xFF);
    r.b[3] = static_cast<std::uint8_t>(userId >> 8);
    r.b[4] = static_cast<std::uint8_t>(slot & 0xFF);
    // Masking keeps only the low 16 bits, so slot -1 is stored as 0xFF 0xFF.
    r.b[5] = static_cast<std::uint8_t>((slot >> 8) & 0xFF);
    r.b[7] = 3; // weekly schedule
    r.b[8] = state;
    r.b[9] = 2;     // group
    r.b[10] = 0x11; // rights
    // Bytes 11 to 15 hold their own index, so where they land in the description record shows
    // where each was copied.
    for (int i = 11; i < 16; ++i)
        r.b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return r;
}

} // namespace

TEST(UserAreaImages, RecordsOfAUserGoToItsSlot) {
    ManualClock clock;
    TKloc k(clock);
    k.createModule(1, "m", "d");
    TRecUsr u;
    u.setId(0x0102);
    const std::uint8_t card[5] = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
    std::copy(card, card + 5, u.card().begin());
    u.setCardFlags(0x80);
    u.b[8] = 0x55;
    u.b[9] = 0x66;
    std::fill(u.code().begin(), u.code().end(), std::uint8_t{0x12});
    u.setModuleName("Nowak Jan");
    std::map<int, const TRecUsr*> users = {{0x0102, &u}};
    auto a = assignment(0x0102, 33); // user index 32
    auto gone = assignment(0x0102, 40, TRecUsrMod::kToRemove);
    auto noSlot = assignment(0x0102, -1);
    auto pageEnd = assignment(0x0102, 65);
    auto unknown = assignment(7, 50);
    for (auto* r : {&a, &gone, &noSlot, &pageEnd, &unknown})
        k.userRecords().push_back(r);
    // User 7 is not in the map, so its assignment finds no user.
    const auto userOf = [&](int id) -> const TRecUsr* {
        auto it = users.find(id);
        return it == users.end() ? nullptr : it->second;
    };
    // Only the synced assignment and the one marked for removal are counted.
    EXPECT_EQ(buildUserAreaImages(k, userOf), 2);

    // The identifier comes high byte first (0x01, 0x02), then the five card bytes and the card
    // flags.
    EXPECT_EQ(k.userIndexImage().record(33),
              (std::array<std::uint8_t, 8>{0x01, 0x02, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0x80}));
    EXPECT_EQ(k.userIndexImage().mark(33), kMarkBuilt);
    EXPECT_EQ(k.userCodeImage().record(33),
              (std::array<std::uint8_t, 8>{0x55, 0x66, 0x12, 0x12, 0x12, 0x12, 0x12, 0x12}));
    const int d = descriptionRecordOfSlot(33);
    EXPECT_EQ(d, 99 + 6);
    // The first description record takes byte 7, byte 10, bytes 11 to 15 and byte 9 of the
    // assignment, in that order.
    EXPECT_EQ(k.userDescriptionImage().record(d),
              (std::array<std::uint8_t, 8>{3, 0x11, 11, 12, 13, 14, 15, 2}));
    // The name fills the next two records and is padded with spaces to 16 bytes.
    EXPECT_EQ(k.userDescriptionImage().record(d + 1),
              (std::array<std::uint8_t, 8>{'N', 'o', 'w', 'a', 'k', ' ', 'J', 'a'}));
    EXPECT_EQ(k.userDescriptionImage().record(d + 2),
              (std::array<std::uint8_t, 8>{'n', ' ', ' ', ' ', ' ', ' ', ' ', ' '}));

    EXPECT_EQ(k.userIndexImage().record(40)[0], 0xFF); // marked for deletion: identifier 65535
    EXPECT_EQ(k.userIndexImage().record(40)[1], 0xFF);
    EXPECT_EQ(k.userIndexImage().record(40)[2], 0xA1);
    EXPECT_TRUE(k.userIndexImage().isClean(65));
    EXPECT_TRUE(k.userIndexImage().isClean(50));
    // A slot with no assignment reads as all 0xFF.
    EXPECT_EQ(k.userIndexImage().record(0),
              (std::array<std::uint8_t, 8>{255, 255, 255, 255, 255, 255, 255, 255}));
}
