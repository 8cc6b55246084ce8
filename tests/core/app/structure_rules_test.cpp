#include "core/app/structure_rules.hpp"

#include <gtest/gtest.h>

#include <set>

#include "core/text/ids_structure.hpp"

namespace vorta {
namespace {

using P = StatePicture;

TKlocLive answering(std::uint8_t reg = kRegOwn, std::uint8_t id = kIdMatches) {
    TKlocLive l;
    l.link = 1;
    l.registration = reg;
    l.identity = id;
    l.moduleState = kModRegistered;
    l.changeFlags = 0;
    return l;
}

TEST(StructureRules, ModuleWithoutLinkShowsExclaimAskAndTheNoLinkHint) {
    TKlocLive l;
    l.moduleState = kModNoLink;
    l.changeFlags = kChgPcOptions;
    EXPECT_EQ(linkPicture(l), P::Exclaim);
    EXPECT_EQ(statePicture(l), P::Ask);
    EXPECT_EQ(rowHint(l), std::vector<TextId>{txt::kStructHintNoLink});
}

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
    for (const auto& [flags, pictures] : cases)
        EXPECT_EQ(changePictures(flags), pictures) << flags;
}

TEST(StructureRules, RowHintListsEveryChangeOnceAndNotRegisteredAlone) {
    auto l = answering();
    l.changeFlags = kChgOtherPc | kChgPcUsers | kChgModuleUsers | kChgModuleCat3;
    EXPECT_EQ(rowHint(l), (std::vector<TextId>{txt::kStructHintDifferentData, txt::kStructHintPcUsers,
                                               txt::kStructHintModuleUsers}));
    l.moduleState = kModNotRegistered;
    EXPECT_EQ(rowHint(l), std::vector<TextId>{txt::kStructHintNotRegistered});
}

TEST(StructureRules, ButtonsFollowRegistrationIdentityChangesAndThePort) {
    auto own = answering();
    EXPECT_EQ(structureButtons(own, true), (StructureButtons{true, false, true, true, true}));
    own.changeFlags = kChgPcOptions;
    EXPECT_EQ(structureButtons(own, true), (StructureButtons{true, true, true, true, true}));
    EXPECT_EQ(structureButtons(own, false), (StructureButtons{false, false, false, false, true}));
    own.link = 0;
    EXPECT_FALSE(structureButtons(own, true).door);
    EXPECT_EQ(structureButtons(answering(kRegFactory), true),
              (StructureButtons{false, false, false, false, false}));
    EXPECT_EQ(structureButtons(answering(kRegOwn, kIdSerialDiffers), true),
              (StructureButtons{false, false, false, false, false}));
    EXPECT_EQ(structureButtons(answering(kRegUnknown, kIdUnknown), true),
              (StructureButtons{false, false, false, false, true}));
}

TEST(StructureRules, NewAddressMustBe1To255AndFree) {
    const std::set<int> used{5};
    const auto check = [&](const std::string& t) {
        return checkNewAddress(t, [&](int a) { return used.count(a) > 0; });
    };
    EXPECT_EQ(check("1"), AddressCheck::Ok);
    EXPECT_EQ(check(" 255 "), AddressCheck::Ok);
    EXPECT_EQ(check("5"), AddressCheck::Taken);
    for (const char* bad : {"256", "0", "", "-1", "12a", "99999999999"})
        EXPECT_EQ(check(bad), AddressCheck::Invalid) << bad;
}

TEST(StructureRules, TimeConversions) {
    EXPECT_EQ(accessTimeStored(3), 12);
    EXPECT_EQ(accessTimeShown(12), 3);
    EXPECT_EQ(accessTimeShown(2), 1);
    EXPECT_EQ(accessTimeShown(255), 60);
    EXPECT_EQ(accessTimeStored(100), 255);
    EXPECT_EQ(outputTimeStored(120, true), 248);
    EXPECT_EQ(outputTimeShown(248), 120);
    EXPECT_TRUE(outputTimeMinutes(248));
    EXPECT_EQ(outputTimeShown(0), 1);
    EXPECT_EQ(outputTimeShown(127), 120);
    EXPECT_EQ(clockCorrectionStored(-15), 241);
    EXPECT_EQ(clockCorrectionShown(241), -15);
    EXPECT_EQ(clockCorrectionStored(7), 7);
}

TEST(StructureRules, InputTypeRoundTrip) {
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
