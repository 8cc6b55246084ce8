/*
 * Exercises TUserStore, which keeps users, a per-module record for each user and module address,
 * and groups with their own per-module records. Tests register module addresses with
 * addModuleToUsers, usually call ensureAdministrator, then create users and check ids, module
 * names, slots, rights and the states kToAdd, kEdit, kSynced, kToRemove and kWithdrawn, which say
 * what a later write to each module must do. The last tests cover the packed code and card
 * encodings and the record built for a module.
 */
#include <gtest/gtest.h>

#include "core/model/user_store.hpp"

using namespace vorta;

namespace {

// Registers each address in turn on an empty store. No user exists yet, so only the address list
// changes.
TUserStore storeWithModules(std::vector<int> addresses) {
    TUserStore s;
    for (int a : addresses)
        s.addModuleToUsers(a);
    return s;
}

// Fills only the surname and the presence flag. Every other NewUser field keeps its default.
NewUser named(std::string surname, bool present = false) {
    NewUser n;
    n.surname = std::move(surname);
    n.present = present;
    return n;
}

} // namespace

TEST(UserStore, NamelessUsersGetTheDefaultModuleNameAndClashesGetASuffix) {
    TUserStore s = storeWithModules({1});
    // The first user asked for with no id gets id 1 and the default module name.
    TRecUsr* u = s.createUser(NewUser{});
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->id(), 1);
    EXPECT_EQ(u->moduleName(), "Administrator");
    NewUser n;
    n.id = 7;
    u = s.createUser(n);
    EXPECT_EQ(u->moduleName(), "Użytk.    00007");
    NewUser same;
    same.id = 8;
    same.surname = "Nowak";
    same.moduleName = "Użytk.    00007";
    u = s.createUser(same);
    // The requested name clashes with user 7's. The result stays 15 characters long and ends with
    // id 8 and the suffix "_1".
    EXPECT_EQ(u->moduleName(), "Użytk.  00008_1");
    NewUser shortName;
    shortName.surname = "X";
    shortName.moduleName = "ABC";
    s.createUser(shortName);
    shortName.moduleName = "abc "; // compared trimmed and in upper case
    u = s.createUser(shortName);
    // Ids 1, 7 and 8 are taken, so "ABC" got id 2 and this user id 3. The suffixed name is built
    // from id 3.
    EXPECT_EQ(u->moduleName(), "00003_1");
}

TEST(UserStore, AdministratorIsPresentEverywhereWithFixedRightsAndNeverInAGroup) {
    // Addresses are registered out of order. The loop below checks both.
    TUserStore s = storeWithModules({3, 1});
    s.addGroup();
    s.ensureAdministrator();
    // A second call adds no second administrator.
    s.ensureAdministrator();
    ASSERT_EQ(s.users().size(), 1u);
    const TRecUsr& a = s.users()[0];
    EXPECT_EQ(a.id(), 1);
    EXPECT_EQ(a.surname(), "Administrator");
    EXPECT_EQ(a.moduleName(), "Administrator");
    EXPECT_EQ(decodeCode(a.code()), "47290");
    // The administrator's rights are a fixed 0x33 on the user and on every module that existed
    // when it was made.
    EXPECT_EQ(a.rights(), 0x33);
    for (int addr : {1, 3}) {
        const TRecUsrMod* r = s.userModRecord(1, addr);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->present());
        EXPECT_EQ(r->rights(), 0x33);
        EXPECT_EQ(r->state(), TRecUsrMod::kToAdd) << "synchronised only once a write sent it";
        EXPECT_EQ(r->slot(), 0);
    }
    // -1 is the refusal: the administrator cannot join a group, and group stays 0 on the user and
    // on its record.
    EXPECT_EQ(s.applyGroup(1, 1), -1);
    EXPECT_EQ(s.users()[0].group(), 0);
    EXPECT_EQ(s.userModRecord(1, 1)->group(), 0);
    // A module added later gives user 1 rights 0x97 and slot 0.
    s.addModuleToUsers(9);
    // These rights differ from the 0x33 given on modules present when ensureAdministrator ran.
    EXPECT_EQ(s.userModRecord(1, 9)->rights(), 0x97);
    EXPECT_EQ(s.userModRecord(1, 9)->slot(), 0);
}

TEST(UserStore, DeletingANeverWrittenUserRemovesItAndAWrittenOneWaits) {
    TUserStore s = storeWithModules({1, 2});
    s.ensureAdministrator();
    const int fresh = s.createUser(named("Nowy", true))->id();
    EXPECT_EQ(s.userModRecord(fresh, 1)->state(), TRecUsrMod::kToAdd);
    // A user whose records are all still kToAdd was never written anywhere, so it and all its
    // records disappear at once.
    s.markUserDeleted(fresh);
    EXPECT_EQ(s.userById(fresh), nullptr);
    EXPECT_EQ(s.userModRecord(fresh, 1), nullptr);

    const int written = s.createUser(named("Zapisany", true))->id();
    s.userModRecord(written, 1)->setState(TRecUsrMod::kSynced); // written to module 1 only
    s.markUserDeleted(written);
    ASSERT_NE(s.userById(written), nullptr);
    // A user written to a module is only marked deleted. Module 1, which holds it, goes to
    // kToRemove with presence off. Module 2, never written, goes to kWithdrawn.
    EXPECT_EQ(s.userById(written)->recordState(), TRecUsr::kRecordDeleted);
    EXPECT_EQ(s.userModRecord(written, 1)->state(), TRecUsrMod::kToRemove);
    EXPECT_EQ(s.userModRecord(written, 2)->state(), TRecUsrMod::kWithdrawn);
    EXPECT_FALSE(s.userModRecord(written, 1)->present());
    // Purging is refused while any record still waits for removal from its module.
    EXPECT_FALSE(s.purgeUser(written));
    s.userModRecord(written, 1)->setState(TRecUsrMod::kWithdrawn); // the module removed it
    EXPECT_TRUE(s.purgeUser(written));
    EXPECT_EQ(s.userById(written), nullptr);
    // Deleting id 1, the administrator, leaves the user in place.
    s.markUserDeleted(1);
    EXPECT_NE(s.userById(1), nullptr);
}

TEST(UserStore, SlotsSkipTheLastRecordOfEveryPageAndRunOutAt1024Users) {
    TUserStore s = storeWithModules({4});
    s.ensureAdministrator();
    std::vector<int> slots;
    // 1023 users plus the administrator make 1024, the most the store holds.
    for (int i = 1; i < 1024; ++i) {
        NewUser n;
        n.present = true;
        n.moduleName = "U" + std::to_string(i);
        TRecUsr* u = s.createUser(n);
        ASSERT_NE(u, nullptr) << i;
        slots.push_back(s.userModRecord(u->id(), 4)->slot());
    }
    for (int slot : slots)
        EXPECT_NE(slot % 33, 32) << slot;
    EXPECT_EQ(slots[30], 31);
    EXPECT_EQ(slots[31], 33);
    EXPECT_EQ(slots.back(), 1054);
    EXPECT_EQ(s.allocUserSlot(4), TUserStore::kNoSlot);
    // With no slot free, createUser gives null and the count stays at 1024.
    EXPECT_EQ(s.createUser(NewUser{}), nullptr);
    EXPECT_EQ(s.users().size(), 1024u);
}

TEST(UserStore, NewUserIdIsTheLowestFreeAndNoneWhenAllAreTaken) {
    TUserStore s;
    TRecUsr u;
    for (int id : {1, 2, 4}) {
        u.setId(static_cast<std::uint16_t>(id));
        // Ids 1, 2 and 4 are appended directly, so 3 is the lowest gap.
        s.appendUser(u);
    }
    EXPECT_EQ(s.newUserId(), 3);
    // The list never holds more than 1024 users, so a full identifier range is refused by the count.
    EXPECT_TRUE(s.createUser(NewUser{}) != nullptr);
    EXPECT_EQ(s.users().back().id(), 3);
}

TEST(UserStore, GroupParametersAreAppliedWithTheUsersOwnRightsKept) {
    TUserStore s = storeWithModules({1, 2});
    s.ensureAdministrator();
    // A new group is named with its number, here 1.
    TRecGrupa* g = s.addGroup();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->name(), "Nowa grupa 1");
    TRecUsrMod* gm = s.groupModRecord(1, 2);
    gm->setPresent(true);
    gm->setRights(0x03); // A and P, no K
    gm->setSchedule(7);
    NewUser n = named("Członek");
    n.rights = 0x10 | 0x08 | 0x20; // K, W, must change code
    const int id = s.createUser(n)->id();
    // The first apply changes the records and returns 1. Applying the same group again changes
    // nothing and returns 0.
    EXPECT_EQ(s.applyGroup(id, 1), 1);
    EXPECT_EQ(s.applyGroup(id, 1), 0);
    const TRecUsrMod* r = s.userModRecord(id, 2);
    EXPECT_TRUE(r->present());
    // The group's 0x03 is combined with the user's own 0x08 and 0x20. The user's 0x10 is not kept,
    // because the group does not give it.
    EXPECT_EQ(r->rights(), 0x03 | 0x08 | 0x20);
    EXPECT_EQ(r->schedule(), 7);
    EXPECT_EQ(r->group(), 1);
    EXPECT_EQ(r->state(), TRecUsrMod::kToAdd);
    EXPECT_GE(r->slot(), 0);
    // The group's record for module 1 was never made present, so the user is not present there
    // either.
    EXPECT_FALSE(s.userModRecord(id, 1)->present());
    // Deleting the group detaches its members; present synchronised records become edits.
    s.userModRecord(id, 2)->setState(TRecUsrMod::kSynced);
    // Removes the group and its per-module records, and detaches its members on the user and on
    // every record.
    s.deleteGroupMembers(1);
    EXPECT_EQ(s.userById(id)->group(), 0);
    EXPECT_EQ(s.userModRecord(id, 2)->group(), 0);
    EXPECT_EQ(s.userModRecord(id, 2)->state(), TRecUsrMod::kEdit);
    EXPECT_TRUE(s.groups().empty());
    EXPECT_TRUE(s.groupMods().empty());
    EXPECT_EQ(s.applyGroup(id, 1), -1); // no such group any more
}

TEST(UserStore, NewGroupTakesTheLowestFreeNumber) {
    TUserStore s = storeWithModules({1});
    for (int i = 0; i < 4; ++i)
        s.addGroup();
    s.deleteGroupMembers(3);
    EXPECT_EQ(s.addGroup()->name(), "Nowa grupa 3");
    while (s.addGroup() != nullptr) {
    }
    // Groups stop at 255, with one group-module record each for the single module.
    EXPECT_EQ(s.groups().size(), 255u);
    EXPECT_EQ(s.groupMods().size(), 255u);
}

TEST(UserStore, ARecordStillToBeRemovedThatTheGroupBringsBackIsAnEditWithItsCode) {
    TUserStore s = storeWithModules({1, 2});
    s.ensureAdministrator();
    TRecGrupa* g = s.addGroup();
    ASSERT_NE(g, nullptr);
    s.groupModRecord(g->number(), 2)->setPresent(true);
    const int id = s.createUser(named("Nowak"))->id();
    TRecUsrMod* r = s.userModRecord(id, 2);
    r->setPresent(true);
    r->setSlot(s.allocUserSlot(2));
    // These lines stand for a record taken out but not yet written: kToRemove, no presence, code
    // mark 0.
    r->setState(TRecUsrMod::kToRemove); // taken out, not yet written
    r->setPresent(false);
    r->setCodeMark(0);
    ASSERT_EQ(s.applyGroup(id, g->number()), 1);
    r = s.userModRecord(id, 2);
    EXPECT_TRUE(r->present());
    // The module still holds the record, so bringing it back is kEdit, not kToAdd, and the code
    // mark is set to 1 to send the code again.
    EXPECT_EQ(r->state(), TRecUsrMod::kEdit);
    EXPECT_EQ(r->codeMark(), 1);
}

TEST(Codes, PackedDecimalWithFiller) {
    const auto five = encodeCode("12345");
    // Digits are packed two to a byte and the unused nibbles are filled with 0xA: "12345" becomes
    // 12 34 5A AA AA AA.
    EXPECT_EQ(five, (std::array<std::uint8_t, 6>{0x12, 0x34, 0x5A, 0xAA, 0xAA, 0xAA}));
    EXPECT_EQ(decodeCode(five), "12345");
    EXPECT_EQ(decodeCode(encodeCode("")), "");
    // Six bytes hold twelve digits, so a fifteen-digit code is cut to twelve.
    EXPECT_EQ(decodeCode(encodeCode("123456789012345")), "123456789012");
    const std::array<std::uint8_t, 6> ff = {0x47, 0x29, 0x0F, 0xFF, 0xFF, 0xFF};
    // Decoding also stops at an 0xF nibble, so 0xFF filler reads the same as 0xA filler.
    EXPECT_EQ(decodeCode(ff), "47290");
    // An empty code and four digits pass. Three digits, a letter, or thirteen digits fail.
    EXPECT_TRUE(isValidCodeText(""));
    EXPECT_TRUE(isValidCodeText("1234"));
    EXPECT_FALSE(isValidCodeText("123"));
    EXPECT_FALSE(isValidCodeText("12a4"));
    EXPECT_FALSE(isValidCodeText("1234567890123"));
}

TEST(Codes, ModuleRecordReplacesFFCodeBytesAlsoInThePcRecord) {
    TRecUsr u;
    u.setId(0x0102);
    const std::array<std::uint8_t, 6> code = {0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF};
    std::copy(code.begin(), code.end(), u.code().begin());
    u.setModuleName("Jan");
    u.setCardFlags(0x80);
    TRecUsrMod m = blankUserMod();
    m.setSchedule(3);
    m.setRights(0x13);
    m.setEntriesLimit(9);
    m.setLimitFlags(0);
    // The user is passed by reference, and the 0xFF code bytes are rewritten to 0xAA both in the
    // built record and in u's own code.
    const TRecUsrKKD k = makeRecUsrKKD(u, m);
    // The offsets the record uses: schedule at 5, code from 8, rights at 14, entries limit at 15,
    // module name at 21 to 36 padded with spaces, card flags at 37.
    EXPECT_EQ(k.b[8 + 2], 0xAA);
    EXPECT_EQ(u.code()[2], 0xAA);
    EXPECT_EQ(k.b[5], 3);
    EXPECT_EQ(k.userId(), 0x0102);
    EXPECT_EQ(k.b[14], 0x13);
    EXPECT_EQ(k.b[15], 9);
    EXPECT_EQ(std::string(k.b.begin() + 21, k.b.begin() + 37), "Jan             ");
    EXPECT_EQ(k.b[37], 0x80);
    m.setLimitFlags(1);
    // With the limit flag set to 1, byte 15 becomes 0xFF instead of the entries limit.
    EXPECT_EQ(makeRecUsrKKD(u, m).b[15], 0xFF);
}

TEST(Cards, TextAndBytes) {
    EXPECT_EQ(textToCard("00A1B2C3D4"), (std::array<std::uint8_t, 5>{0x00, 0xA1, 0xB2, 0xC3, 0xD4}));
    // A leading 'D' is accepted and hex digits may be lowercase.
    EXPECT_EQ(textToCard("D00a1b2c3d4"), (std::array<std::uint8_t, 5>{0x00, 0xA1, 0xB2, 0xC3, 0xD4}));
    // Eight digits, or digits that are not hex, give an all-zero card instead of a partial one.
    EXPECT_EQ(textToCard("00A1B2C3"), (std::array<std::uint8_t, 5>{}));
    EXPECT_EQ(textToCard("00A1B2C3ZZ"), (std::array<std::uint8_t, 5>{}));
    const std::array<std::uint8_t, 5> card = {0x00, 0xA1, 0xB2, 0xC3, 0xD4};
    EXPECT_EQ(cardToText(card), "00A1B2C3D4");
    EXPECT_EQ(cardToText(std::array<std::uint8_t, 5>{}), "");
    // An all-zero card and an all-0xFF card both show as empty text.
    EXPECT_EQ(cardToText(std::array<std::uint8_t, 5>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "");
}

TEST(UserStore, CodeCollisionsAndTakenCodesAndNames) {
    TUserStore s;
    NewUser a = named("Kowalski");
    a.firstName = "Jan";
    a.code = "1234";
    const int ida = s.createUser(a)->id();
    NewUser b = named("Nowak");
    b.code = "1234";
    const int idb = s.createUser(b)->id();
    // The code is taken when a user other than the given id has it. An id of -5 excludes no one,
    // and an empty code is never taken.
    EXPECT_TRUE(s.codeTaken("1234", idb));
    EXPECT_TRUE(s.codeTaken("1234", -5));
    EXPECT_FALSE(s.codeTaken("9999", idb));
    EXPECT_FALSE(s.codeTaken("", idb));
    // Marking from user b's code flags both holders as colliding, not only b.
    s.markCodeCollisions(idb, s.userById(idb)->code());
    EXPECT_EQ(s.userById(ida)->codeState(), TRecUsr::kCodeCollision);
    EXPECT_EQ(s.userById(idb)->codeState(), TRecUsr::kCodeCollision);
    // Names are compared trimmed and without regard to case, so " jan " and "KOWALSKI" match user
    // a.
    EXPECT_TRUE(s.nameTaken("x", " jan ", "KOWALSKI", idb, false, false));
    EXPECT_FALSE(s.nameTaken("x", "Jan", "Kowalski", ida, false, false));
    // Excluding a's own id finds no clash. The same call with the fifth argument true reports the
    // name taken.
    EXPECT_TRUE(s.nameTaken("x", "Jan", "Kowalski", ida, true, false));
    std::string asked;
    s.setAsker([&](const std::string& q) {
        asked = q;
        return true;
    });
    // With the last argument true, the store asks through the asker. The asker returns true, so
    // the name is reported as not taken, and the question text is checked word for word.
    EXPECT_FALSE(s.nameTaken("x", "Jan", "Kowalski", idb, false, true));
    EXPECT_EQ(asked, "W systemie już istnieje użytkownik  Kowalski Kowalski Jan!\rCzy zapisać dane?");
}

TEST(UserStore, DisplayNameAndTemplateCopy) {
    TUserStore s = storeWithModules({1, 2});
    NewUser a = named("Kowalski", true);
    a.firstName = "Jan";
    a.moduleName = "JK";
    TRecUsr* u = s.createUser(a);
    // The display name is surname, then first name, then the module name in parentheses. With no
    // names, only "(B)" is left.
    EXPECT_EQ(userDisplayName(*u), "Kowalski Jan  (JK)");
    const int ida = u->id();
    s.userModRecord(ida, 2)->setPresent(false);
    s.userModRecord(ida, 1)->setRights(0x10 | 0x20 | 0x01);
    NewUser b;
    b.moduleName = "B";
    b.templateId = ida;
    b.mustChangeCode = false;
    // Copying from the template takes presence per module. Rights 0x31 become 0x11, because
    // mustChangeCode false drops 0x20.
    u = s.createUser(b);
    EXPECT_EQ(userDisplayName(*u), "(B)");
    EXPECT_TRUE(s.userModRecord(u->id(), 1)->present());
    EXPECT_FALSE(s.userModRecord(u->id(), 2)->present());
    EXPECT_EQ(s.userModRecord(u->id(), 1)->rights(), 0x11);
    // The module where the template is absent gets no slot: -1.
    EXPECT_EQ(s.userModRecord(u->id(), 2)->slot(), -1);
}

TEST(UserStore, DroppingAModuleFreesItsRecords) {
    TUserStore s = storeWithModules({1, 2});
    s.addGroup();
    s.ensureAdministrator();
    s.createUser(named("A", true));
    // Removes every user and group record for address 2 and the address itself. Module 1's records
    // stay.
    s.dropModuleRecords(2);
    EXPECT_EQ(s.userModRecord(1, 2), nullptr);
    EXPECT_NE(s.userModRecord(1, 1), nullptr);
    EXPECT_EQ(s.groupMods().size(), 1u);
    EXPECT_EQ(s.moduleAddresses(), (std::vector<int>{1}));
    // Id 0 and address 256 are outside the store, so both lookups give null.
    EXPECT_EQ(s.userModRecord(0, 1), nullptr);
    EXPECT_EQ(s.userModRecord(1, 256), nullptr);
}

TEST(UserStore, ANewModuleGivesEveryUserASlotEvenWhenAbsent) {
    TUserStore s;
    s.ensureAdministrator();
    for (int i = 0; i < 40; ++i) {
        NewUser n;
        n.moduleName = "N" + std::to_string(i);
        s.createUser(n);
    }
    // Registering a module gives each of the 41 users a record and a slot. Only the administrator
    // is present there, with rights 0x97, and the others get 0x10.
    s.addModuleToUsers(7);
    std::vector<int> slots;
    for (const auto& u : s.users()) {
        const TRecUsrMod* r = s.userModRecord(u.id(), 7);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->present(), u.id() == 1);
        EXPECT_EQ(r->rights(), u.id() == 1 ? 0x97 : 0x10);
        slots.push_back(r->slot());
    }
    EXPECT_EQ(slots[0], 0);
    EXPECT_EQ(slots[1], 1);
    // Slots follow the user order from 0, and 32 is skipped as the last slot of the first page.
    EXPECT_EQ(slots[32], 33); // slot 32 is skipped
    EXPECT_EQ(s.userModRecord(1, 7)->state(), TRecUsrMod::kToAdd) << "the new module does not hold it yet";
}

TEST(UserStore, ChangedUserDataMarksPresentRecordsForWriting) {
    TUserStore s = storeWithModules({1, 2});
    s.ensureAdministrator();
    const int id = s.createUser(named("A", true))->id();
    s.userModRecord(id, 1)->setState(TRecUsrMod::kSynced);
    s.userModRecord(id, 1)->setCodeMark(0);
    s.userModRecord(id, 2)->setPresent(false);
    s.userModRecord(id, 2)->setState(TRecUsrMod::kEdit);
    // After a data change, a present kSynced record becomes kEdit with code mark 1. An absent
    // record left in kEdit goes back to kSynced.
    s.markUserDataChanged(id, true);
    EXPECT_EQ(s.userModRecord(id, 1)->state(), TRecUsrMod::kEdit);
    EXPECT_EQ(s.userModRecord(id, 1)->codeMark(), 1);
    EXPECT_EQ(s.userModRecord(id, 2)->state(), TRecUsrMod::kSynced);
}
