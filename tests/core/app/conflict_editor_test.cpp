// The user conflict editor without its window: what "OK" does with a case after the operator's edits.
#include <gtest/gtest.h>

#include "core/app/sync/conflict_editor.hpp"
#include "core/controller/kloc.hpp"

using namespace vorta;

namespace {

class ConflictEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(module.createModule(1, "Brama", ""));
        store.setModuleAddresses({1});
        for (ModuleCopy c : {ModuleCopy::UserIndex, ModuleCopy::UserCode, ModuleCopy::UserDescription})
            module.ensureModuleCopy(c).fillMarks(kMarkClean);
    }
    void put(int slot, std::uint16_t id, const std::string& code, const std::string& name) {
        module.moduleCopy(ModuleCopy::UserIndex)
            ->setRecord(slot,
                        std::array<std::uint8_t, 8>{static_cast<std::uint8_t>(id >> 8),
                                                    static_cast<std::uint8_t>(id & 0xFF), 0, 0, 0, 0, 0, 0},
                        kMarkClean);
        const auto c = encodeCode(code);
        module.moduleCopy(ModuleCopy::UserCode)
            ->setRecord(slot, std::array<std::uint8_t, 8>{0, 0, c[0], c[1], c[2], c[3], c[4], c[5]},
                        kMarkClean);
        CellImage& desc = *module.moduleCopy(ModuleCopy::UserDescription);
        const int d = descriptionRecordOfSlot(slot);
        std::string n = name;
        n.resize(16, ' ');
        std::array<std::uint8_t, 8> d1{}, d2{};
        std::copy_n(n.begin(), 8, d1.begin());
        std::copy_n(n.begin() + 8, 8, d2.begin());
        desc.setRecord(d, std::array<std::uint8_t, 8>{0, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0}, kMarkClean);
        desc.setRecord(d + 1, d1, kMarkClean);
        desc.setRecord(d + 2, d2, kMarkClean);
    }
    void user(int id, const std::string& name, const std::string& code) {
        NewUser n;
        n.id = id;
        n.moduleName = name;
        n.code = code;
        n.present = true;
        ASSERT_NE(store.createUser(n), nullptr);
    }
    std::string moduleCode(int slot) {
        std::array<std::uint8_t, 6> c{};
        std::copy_n(module.moduleCopy(ModuleCopy::UserCode)->cellData(slot).begin() + 2, 6, c.begin());
        return decodeCode(c);
    }
    std::uint16_t indexId(int slot) {
        const auto d = module.moduleCopy(ModuleCopy::UserIndex)->cellData(slot);
        return static_cast<std::uint16_t>((d[0] << 8) | d[1]);
    }
    /// Compares and shows the first case.
    ConflictEditor& open() {
        cmp.compareUsers(store, module);
        editor = std::make_unique<ConflictEditor>(store, module, cmp);
        EXPECT_TRUE(editor->show(0));
        return *editor;
    }

    TKloc module;
    TUserStore store;
    TUserComparison cmp;
    std::unique_ptr<ConflictEditor> editor;
};

TEST_F(ConflictEditorTest, TheModuleUserGivenTheProgramsCodeIsWrittenIntoTheModuleCopy) {
    user(2, "Portier", "1234");
    put(3, 2, "9999", "Portier");
    ConflictEditor& e = open();
    e.moduleUser().codeText = "1234";
    EXPECT_EQ(e.fullMatch(), 0);
    EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Decided);
    EXPECT_EQ(moduleCode(3), "1234");
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(3), 5);
    EXPECT_EQ(store.userModRecord(2, 1)->slot(), 3);
    EXPECT_EQ(cmp.compareUsers(store, module), 0); // both sides agree now
}

TEST_F(ConflictEditorTest, AModuleEditWithoutAMatchAsksWhetherTheProgramUserFollows) {
    struct Row {
        ConflictEditor::Answer answer;
        ConflictEditor::Outcome outcome;
        std::string pcCode, moduleCode;
    };
    const Row rows[] = {
        {ConflictEditor::Answer::Ask, ConflictEditor::Outcome::NeedsAnswer, "1234", "9999"},
        {ConflictEditor::Answer::Cancel, ConflictEditor::Outcome::Refused, "1234", "9999"},
        {ConflictEditor::Answer::No, ConflictEditor::Outcome::Decided, "1234", "7777"},
        {ConflictEditor::Answer::Yes, ConflictEditor::Outcome::Decided, "7777", "7777"},
    };
    for (const Row& row : rows) {
        store.clear();
        store.setModuleAddresses({1});
        user(2, "Portier", "1234");
        put(3, 2, "9999", "Portier");
        ConflictEditor& e = open();
        e.moduleUser().codeText = "7777";
        EXPECT_EQ(e.ok(0, row.answer), row.outcome);
        EXPECT_EQ(decodeCode(store.userById(2)->code()), row.pcCode);
        EXPECT_EQ(moduleCode(3), row.moduleCode);
    }
}

TEST_F(ConflictEditorTest, AnEditedProgramRowUpdatesItsProgramUser) {
    user(2, "Portier", "1234");
    put(3, 2, "9999", "Portier");
    ConflictEditor& e = open();
    e.programUser(0).codeText = "9999"; // the module's code is right
    EXPECT_EQ(e.ok(kAcceptCode), ConflictEditor::Outcome::Decided);
    EXPECT_EQ(decodeCode(store.userById(2)->code()), "9999");
    EXPECT_EQ(cmp.compareUsers(store, module), 0);
}

TEST_F(ConflictEditorTest, AFullMatchUnderAnotherIdentifierIsRefused) {
    user(2, "Portier", "1234");
    put(3, 7, "1234", "Inny");
    ConflictEditor& e = open();
    e.moduleUser().name = "Portier";
    EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Refused);
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(3), kMarkClean);
}

TEST_F(ConflictEditorTest, ARenamedModuleUserBecomesANewPersonAndTheProgramUserMovesToAFreeSlot) {
    user(2, "Portier", "1234");
    put(3, 2, "9999", "Portier");
    ConflictEditor& e = open();
    e.moduleUser().name = "Kowal";
    EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Decided);
    const TRecUsr* made = store.userById(1); // the lowest free identifier
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->moduleName(), "Kowal");
    EXPECT_EQ(indexId(3), 1);
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(3), 10);
    const int f = store.userModRecord(2, 1)->slot();
    EXPECT_EQ(f, 0);
    EXPECT_EQ(indexId(0), 2);
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(0), 6);
    EXPECT_EQ(moduleCode(0), "1234");
}

TEST_F(ConflictEditorTest, RemovingTheModuleUserMarksItsSlotForRemovalAndKeepsUserOne) {
    user(2, "Portier", "1234");
    put(3, 0x8003, "5555", "Gosc");
    put(4, 1, "47290", "Administrator");
    ConflictEditor& e = open();
    ASSERT_EQ(e.moduleUser().slot, 3);
    EXPECT_FALSE(e.hasProgramTwin());
    EXPECT_TRUE(e.removeModuleUser(true));
    EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Decided);
    EXPECT_EQ(indexId(3), 0x8003); // the module is told which user to remove
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(3), 4);
    EXPECT_EQ(moduleCode(3), "");
    EXPECT_EQ(store.users().size(), 1u); // nobody was taken from the program

    ASSERT_TRUE(e.show(1));
    ASSERT_EQ(e.moduleUser().userId, 1);
    EXPECT_FALSE(e.removeModuleUser(false));
}

TEST_F(ConflictEditorTest, CancelRestoresTheModuleUserAndTheProgramRows) {
    user(2, "Portier", "1234");
    put(3, 2, "9999", "Portier");
    ConflictEditor& e = open();
    e.moduleUser().codeText = "1111";
    e.programUser(0).name = "Zmieniony";
    e.removeModuleUser(false);
    e.cancel();
    EXPECT_EQ(e.moduleUser().codeText, "9999");
    EXPECT_EQ(e.programUser(0).name, "Portier");
    EXPECT_FALSE(e.current().removed);
}

} // namespace
