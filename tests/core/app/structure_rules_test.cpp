/*
 * Checks the rules that turn a module's live state (`TKlocLive`) into what the structure view
 * shows. It covers the link, state and change pictures, row hints, button enablement, registration
 * questions, door actions, status-bar texts and value conversions. Most tests build a registered,
 * linked module with `answering` and change one field at a time, so each expectation isolates a
 * single rule. Several tests also pin the exact translated Polish texts, so changing a translation
 * breaks them.
 */
#include "core/app/structure_rules.hpp"

#include <gtest/gtest.h>

#include <set>

#include "core/sys/local_time.hpp"
#include "core/text/ids_structure.hpp"
#include "core/worker/kolejka.hpp"

namespace vorta {
namespace {

using P = StatePicture;

// Baseline linked, registered module with no change flags. Defaults give an own registration with
// a matching identity; callers override registration or identity to reach the other cases.
TKlocLive answering(std::uint8_t reg = kRegOwn, std::uint8_t id = kIdMatches) {
    TKlocLive l;
    l.link = 1;
    l.registration = reg;
    l.identity = id;
    l.moduleState = kModRegistered;
    l.changeFlags = 0;
    return l;
}

// Without a link the state picture is `Ask` and the hint is only the no-link text, even though a
// PC-options change flag is set.
TEST(StructureRules, ModuleWithoutLinkShowsExclaimAskAndTheNoLinkHint) {
    TKlocLive l;
    l.moduleState = kModNoLink;
    l.changeFlags = kChgPcOptions;
    EXPECT_EQ(linkPicture(l), P::Exclaim);
    EXPECT_EQ(statePicture(l), P::Ask);
    EXPECT_EQ(rowHint(l), std::vector<TextId>{txt::kStructHintNoLink});
}

// `kIdNoSerial` counts as not registered, but `kIdMalformed` with an own registration draws no
// picture. An alarm bit changes only the state picture, not the link picture.
TEST(StructureRules, StatePictureByRegistrationIdentityAndAlarms) {
    EXPECT_EQ(statePicture(answering()), P::None);
    EXPECT_EQ(statePicture(answering(kRegForeign)), P::NotRegistered);
    EXPECT_EQ(statePicture(answering(kRegOwn, kIdNoSerial)), P::NotRegistered);
    EXPECT_EQ(statePicture(answering(kRegOwn, kIdMalformed)), P::None);
    auto alarm = answering();
    alarm.alarmBits = kAlarmAlarm;
    EXPECT_EQ(statePicture(alarm), P::Exclaim);
    EXPECT_EQ(linkPicture(alarm), P::Ok);
}

// Each flags value maps to an ordered list of pictures. A combined value yields one picture per
// set flag, in flag order, with `ChangesBoth` layered after each.
TEST(StructureRules, ChangePicturesAreDrawnInFlagOrder) {
    const std::vector<std::pair<std::uint16_t, std::vector<P>>> cases = {
        {0, {}},
        {kChgNotAnswered, {P::Ask}},
        {kChgOtherPc, {P::ChangesBoth}},
        {kChgPcOptions, {P::ChangesPc}},
        {kChgModuleOptions, {P::ChangesModule}},
        // PC options and module changes: the module picture with the both-sides picture over it.
        {kChgPcOptions | kChgModule, {P::ChangesPc, P::ChangesBoth, P::ChangesModule, P::ChangesBoth}},
        {kChgNoOwnWrite | kChgModuleUsers, {}},
    };
    // Streaming `flags` into the failure message shows which case failed.
    for (const auto& [flags, pictures] : cases)
        EXPECT_EQ(changePictures(flags), pictures) << flags;
}

TEST(StructureRules, RowHintListsEveryChangeOnceAndNotRegisteredAlone) {
    auto l = answering();
    // `kChgModuleCat3` adds no hint text, so four flags give three hint lines.
    l.changeFlags = kChgOtherPc | kChgPcUsers | kChgModuleUsers | kChgModuleCat3;
    EXPECT_EQ(rowHint(l), (std::vector<TextId>{txt::kStructHintDifferentData, txt::kStructHintPcUsers,
                                               txt::kStructHintModuleUsers}));
    // A not-registered module replaces all change hints with the single not-registered hint.
    l.moduleState = kModNotRegistered;
    EXPECT_EQ(rowHint(l), std::vector<TextId>{txt::kStructHintNotRegistered});
}

TEST(StructureRules, ButtonsFollowRegistrationIdentityChangesAndThePort) {
    auto own = answering();
    // With no changes the second button is off; a change flag turns it on. A closed port disables
    // every button but the last.
    EXPECT_EQ(structureButtons(own, true), (StructureButtons{true, false, true, true, true}));
    own.changeFlags = kChgPcOptions;
    EXPECT_EQ(structureButtons(own, true), (StructureButtons{true, true, true, true, true}));
    EXPECT_EQ(structureButtons(own, false), (StructureButtons{false, false, false, false, true}));
    own.link = 0;
    // Losing the link disables the door button even with the port open.
    EXPECT_FALSE(structureButtons(own, true).door);
    // Factory registration, or own registration with a differing serial, disables all five
    // buttons. An unknown registration and identity leave only the last one enabled.
    EXPECT_EQ(structureButtons(answering(kRegFactory), true),
              (StructureButtons{false, false, false, false, false}));
    EXPECT_EQ(structureButtons(answering(kRegOwn, kIdSerialDiffers), true),
              (StructureButtons{false, false, false, false, false}));
    EXPECT_EQ(structureButtons(answering(kRegUnknown, kIdUnknown), true),
              (StructureButtons{false, false, false, false, true}));
}

TEST(StructureRules, RegisterQuestionsFollowRegistrationAndIdentity) {
    // Registration is checked before identity: foreign wins over a differing serial. Only the
    // foreign and serial-differs cases append the defaults question.
    const std::vector<std::pair<TKlocLive, std::vector<TextId>>> cases = {
        {answering(kRegFactory, kIdUnknown), {txt::kRegAskFactory}},
        {answering(kRegForeign, kIdUnknown), {txt::kRegAskForeign, txt::kAskDefaults}},
        // The foreign registration wins over a differing serial.
        {answering(kRegForeign, kIdSerialDiffers), {txt::kRegAskForeign, txt::kAskDefaults}},
        {answering(kRegOwn, kIdSerialDiffers), {txt::kRegAskSerialDiffers, txt::kAskDefaults}},
        {answering(kRegOwn, kIdNoSerial), {txt::kRegAskNotRegistered}},
        {answering(kRegUnknown, kIdUnknown), {txt::kRegAskNotRegistered}},
        {answering(kRegOwn, kIdMatches), {txt::kRegAskNotRegistered}},
    };
    for (const auto& [live, questions] : cases)
        EXPECT_EQ(registerQuestions(live), questions) << int(live.registration) << "/" << int(live.identity);
    // The factory question holds a carriage return between its two sentences.
    EXPECT_EQ(tr(txt::kRegAskFactory),
              "Wykryto moduł kontrolera przejścia z ustawieniami fabrycznymi.\rCzy dodać go do systemu?");
}

TEST(StructureRules, CopyPromptNamesTheSourceWithThreeDigits) {
    // The source address is zero-padded to three digits: 7 gives "007", and 255 stays as is.
    EXPECT_EQ(copyPrompt(7), "Kopiowanie parametrów z urządzenia 007 do:");
    EXPECT_EQ(copyPrompt(255), "Kopiowanie parametrów z urządzenia 255 do:");
}

TEST(StructureRules, DoorButtonEndsUnblockingWhileUnblockedOrBlocked) {
    auto l = answering();
    // Unblocking is offered only while the door is neither unblocked nor blocked; either flag
    // switches the button to ending the unblock.
    const DoorAction start{txt::kActUnblock, txt::kDoorAskOn, kJobDoorUnblockOn,
                           "ButDoorClick SET_DOOR_UNB_ON"};
    const DoorAction end{txt::kActControl, txt::kDoorAskOff, kJobDoorUnblockOff,
                         "ButDoorClick SET_DOOR_UNB_OFF"};
    EXPECT_EQ(doorAction(l), start);
    l.doorUnblocked = 1;
    EXPECT_EQ(doorAction(l), end);
    l.doorUnblocked = 0;
    l.doorBlocked = 1;
    EXPECT_EQ(doorAction(l), end);
    EXPECT_EQ(tr(doorAction(l).caption), "Kontroluj");
}

TEST(StructureRules, HintAddsActiveStatusEntriesOrElseTheLastConnection) {
    auto l = answering();
    // While linked with no changes or active entries, the hint shows the last connection time
    // formatted as hh:mm:ss dd.mm.yyyy.
    const std::int64_t at = toLocalUnix({2026, 3, 7, 9, 5, 1});
    EXPECT_EQ(rowHintLines(l, at), std::vector<std::string>{"Ostanie połączenie\n\n09:05:01 07.03.2026"});
    l.changeFlags = kChgPcOptions;
    l.alarmTable[0].active = 1;  // door open
    l.alarmTable[4].active = 1;  // the supply entry has no text
    l.alarmTable[13].active = 1; // terminal B missing
    // Change lines come first, then the texts of active status entries in table order. Entry 4 is
    // active but adds nothing because its text is empty.
    EXPECT_EQ(rowHintLines(l, at), (std::vector<std::string>{"Zmieniono opcje w programie", "Otwarte drzwi",
                                                             "Brak obecności terminala B"}));
    // Without link the status table is stale: only the change lines.
    l.link = 0;
    EXPECT_EQ(rowHintLines(l, at), std::vector<std::string>{"Zmieniono opcje w programie"});
    l.moduleState = kModNoLink;
    // The no-link module state replaces even the change lines with the single no-communication
    // text.
    EXPECT_EQ(rowHintLines(l, at), std::vector<std::string>{"Brak komunikacji z modułem"});
}

TEST(StructureRules, StatusEntryTextsNameTheirTerminal) {
    EXPECT_EQ(statusEntryText(12), "Brak obecności terminala A");
    EXPECT_EQ(statusEntryText(17), "Sabotaż terminala B");
    // Entries 9 and 18 share one text, and entry 4 is the only empty one. An index equal to
    // `kStatusEntries` is out of range and also gives an empty string.
    EXPECT_EQ(statusEntryText(9), statusEntryText(18));
    EXPECT_EQ(statusEntryText(4), "");
    EXPECT_EQ(statusEntryText(kStatusEntries), "");
    for (std::size_t i = 0; i < kStatusEntries; ++i)
        EXPECT_EQ(statusEntryText(i).empty(), i == 4) << i;
}

TEST(StructureRules, LastConnectionIsTheTickTurnedIntoLocalTime) {
    TKlocLive l;
    l.lastConnection = 50'000;
    // The tick difference 80500 - 50000 = 30500 becomes 30 seconds before `now`. A tick earlier
    // than the stored one clamps to `now`.
    EXPECT_EQ(lastConnectionLocal(l, 80'500, 1'000'000), 1'000'000 - 30);
    EXPECT_EQ(lastConnectionLocal(l, 40'000, 1'000'000), 1'000'000); // a tick from the future is now
}

TEST(StructureRules, StatusBarTexts) {
    auto l = answering();
    // With the module clock left at its default, the panel is empty.
    EXPECT_EQ(moduleTimePanel(l), "");
    l.moduleClock = toLocalUnix({2026, 12, 31, 23, 59, 58});
    EXPECT_EQ(moduleTimePanel(l), "Czas modułu 23:59:58 31.12.2026");
    l.dayOfWeek = 4;
    // A day of week of 4 inserts the Thursday name, padded by three spaces on each side. An
    // out-of-range 8 falls back to the form without a day.
    EXPECT_EQ(moduleTimePanel(l), "Czas modułu   Czwartek   23:59:58 31.12.2026");
    l.dayOfWeek = 8;
    EXPECT_EQ(moduleTimePanel(l), "Czas modułu 23:59:58 31.12.2026");

    EXPECT_EQ(lastTransferPanel(l), "");
    l.moduleLastPcWrite = toLocalUnix({2026, 1, 2, 3, 4, 5});
    l.lastOperation = 0;
    // `lastOperation` 0 reports a write to the module, and 1 a read from it. The text starts with
    // a space.
    EXPECT_EQ(lastTransferPanel(l), " 03:04:05 02.01.2026 wykonano zapis danych do modułu");
    l.lastOperation = 1;
    EXPECT_EQ(lastTransferPanel(l), " 03:04:05 02.01.2026 wykonano odczyt danych z modułu");

    EXPECT_EQ(voltagePanel(l), "");
    l.power.voltage = 13.76;
    // The voltage is shown with one decimal, so 13.76 becomes 13.8. The panel goes blank when the
    // link drops.
    EXPECT_EQ(voltagePanel(l), "Napięcie 13.8 V DC");
    l.link = 0;
    EXPECT_EQ(voltagePanel(l), "");

    EXPECT_EQ(converterLabel(false), "Konwerter USB <--> RS485");
    EXPECT_EQ(converterLabel(true), "Konwerter USB <--> RS485 + Czytnik kart");
}

TEST(StructureRules, DifferentFirmwareIsReportedOnceAndOnlyWithinAModel) {
    FirmwareVersions v;
    // The first version seen for a model is recorded silently. A later mismatch within the same
    // model reports true once; after that, even a new mismatch in another model returns false
    // until `clear`.
    EXPECT_FALSE(v.differs(1, "abc  v2.02"));
    EXPECT_FALSE(v.differs(2, "abc  v1.90")); // another model may run other firmware
    EXPECT_FALSE(v.differs(1, "abc  v2.02"));
    EXPECT_TRUE(v.differs(1, "abc  v2.03"));
    EXPECT_FALSE(v.differs(2, "abc  v1.91")); // reported once
    v.clear();
    EXPECT_FALSE(v.differs(1, "abc  v2.03"));
    // After `clear` the first call records v2.03 again, so the earlier v2.02 now counts as
    // different.
    EXPECT_TRUE(v.differs(1, "abc  v2.02"));
}

TEST(StructureRules, NewAddressMustBe1To255AndFree) {
    const std::set<int> used{5};
    const auto check = [&](const std::string& t) {
        return checkNewAddress(t, [&](int a) { return used.count(a) > 0; });
    };
    // Surrounding spaces are trimmed, and an address already in use reports `Taken`, not
    // `Invalid`.
    EXPECT_EQ(check("1"), AddressCheck::Ok);
    EXPECT_EQ(check(" 255 "), AddressCheck::Ok);
    EXPECT_EQ(check("5"), AddressCheck::Taken);
    // Out of range (0, 256, -1), empty, trailing letters and numbers too large for an int all
    // report `Invalid`.
    for (const char* bad : {"256", "0", "", "-1", "12a", "99999999999"})
        EXPECT_EQ(check(bad), AddressCheck::Invalid) << bad;
}

TEST(StructureRules, TimeConversions) {
    // Access time is stored times four: 3 s is stored as 12. Shown values round up from 2 to 1 and
    // are capped at 60, and stored values saturate at 255.
    EXPECT_EQ(accessTimeStored(3), 12);
    EXPECT_EQ(accessTimeShown(12), 3);
    EXPECT_EQ(accessTimeShown(2), 1);
    EXPECT_EQ(accessTimeShown(255), 60);
    EXPECT_EQ(accessTimeStored(100), 255);
    // Output time in minutes sets the high bit: 120 + 128 = 248. Shown output time has a floor of
    // 1 and is capped at 120.
    EXPECT_EQ(outputTimeStored(120, true), 248);
    EXPECT_EQ(outputTimeShown(248), 120);
    EXPECT_TRUE(outputTimeMinutes(248));
    EXPECT_EQ(outputTimeShown(0), 1);
    EXPECT_EQ(outputTimeShown(127), 120);
    // Clock correction is stored as a two's-complement byte: -15 becomes 256 - 15 = 241.
    EXPECT_EQ(clockCorrectionStored(-15), 241);
    EXPECT_EQ(clockCorrectionShown(241), -15);
    EXPECT_EQ(clockCorrectionStored(7), 7);
}

TEST(StructureRules, InputTypeRoundTrip) {
    // Item 0 stores 0 whatever the normally-closed flag, so it always reads back as not normally
    // closed. Items 1 to 8 round-trip both the item and the flag.
    EXPECT_EQ(inputTypeStored(0, true), 0);
    EXPECT_FALSE(inputNormallyClosed(0));
    for (int item = 1; item <= 8; ++item)
        for (bool nc : {false, true}) {
            const auto v = inputTypeStored(item, nc);
            EXPECT_EQ(inputTypeItem(v), item);
            EXPECT_EQ(inputNormallyClosed(v), nc);
        }
}

} // namespace
} // namespace vorta
