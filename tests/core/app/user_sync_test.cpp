// Job 14 over fake modules: users a module changed at its keypad come into the store, users the module
// numbered itself get program identifiers that are sent back, and a failed follow-up never duplicates.
#include <gtest/gtest.h>

#include "../transfer/fake_module.hpp"
#include "core/app/jobs/jobs.hpp"
#include "core/sys/settings.hpp"

namespace vorta {
namespace {

using test::FakeBus;
using test::Request;

// Replaces the host's waits and dialogs: pause advances the manual clock instead of sleeping, a
// merge can be made to return nothing, and queued user writes are counted instead of run.
class SyncHost final : public JobHost {
public:
    explicit SyncHost(ManualClock& clock) : m_clock(clock) {}
    void pause(int ms) override { m_clock.advanceMs(ms); }
    std::optional<UserMergeResult> mergeModuleUsers(Configuration& c, int address,
                                                    const std::vector<UserImportEntry>& entries) override {
        // Returning nullopt stands for a merge that did not happen. The sync job must then store
        // no user and send nothing to the module.
        if (cancel)
            return std::nullopt;
        return JobHost::mergeModuleUsers(c, address, entries);
    }
    // The counter lets tests check whether a known user's other modules were marked for writing.
    void queueUsersWrite() override { ++writesQueued; }
    bool cancel = false;
    int writesQueued = 0;

private:
    ManualClock& m_clock;
};

class UserSyncJob : public ::testing::Test {
protected:
    void SetUp() override {
        setSettings(&settings);
        for (int a : {1, 2, 3}) {
            // Modules 1 to 3 are registered, own and identity-matching, with the module and
            // module-users change flags set, so a sync goes on to read their users.
            TKloc* m = config.addModule(a);
            m->record().setName("M" + std::to_string(a));
            m->withLive([](TKlocLive& l) {
                l.power.firmware = 301;
                l.moduleState = kModRegistered;
                l.registration = kRegOwn;
                l.identity = kIdMatches;
                l.changeFlags = kChgModule | kChgModuleUsers; // as polling found the marker below
            });
            // A first byte of 0xFD in record 17 of page 0 marks users changed at the module. The
            // tests expect it to read 0xFF once the sync has finished.
            bus.modules[a].setRecordAt(0, 17, {0xFD, 0, 0, 0, 0, 0, 0, 0}); // users changed at the module
        }
        // Reading module info always succeeds, and the registration check returns the registration
        // set above, so only the user steps can fail.
        jobs.readModuleInfo = [](TKloc&) { return true; };
        jobs.checkRegistration = [](TKloc& m) { return static_cast<int>(m.registration()); };
    }
    void TearDown() override { setSettings(nullptr); }

    /// A user at user index u of module a, changed at its keypad (its bit in page 253 cleared).
    void keypadUser(int a, int u, std::uint16_t id, const std::string& code, std::uint8_t schedule = 0) {
        // The 38-byte record starts as all 0xFF. Bytes 0 to 4 hold the card, with the slot in byte
        // 4, which is why a card reads "0A0B0C0D04" for slot 4. Bytes 6 and 7 hold the identifier
        // high byte first, the encoded code starts at byte 8, and bytes 21 to 36 hold the name.
        std::array<std::uint8_t, 38> rec{};
        rec.fill(0xFF);
        rec[0] = 0x0A;
        rec[1] = 0x0B;
        rec[2] = 0x0C;
        rec[3] = 0x0D;
        rec[4] = static_cast<std::uint8_t>(u);
        rec[5] = schedule;
        rec[6] = static_cast<std::uint8_t>(id >> 8);
        rec[7] = static_cast<std::uint8_t>(id & 0xFF);
        const auto c = encodeCode(code);
        std::copy(c.begin(), c.end(), rec.begin() + 8);
        rec[14] = 0x10;
        const std::string name = "Keypad          ";
        std::copy(name.begin(), name.end(), rec.begin() + 21);
        rec[37] = 0;
        bus.modules[a].users[static_cast<std::size_t>(u)] = rec;
        // Clears the slot's bit in page 253. The record is u / 64, the byte is (u / 8) % 8 and the
        // bit is u % 8. For u = 4 that is record 0, byte 0, and bit 4 cleared with mask 0xEF.
        bus.modules[a].at(253, u / 64)[(u / 8) % 8] &= static_cast<std::uint8_t>(~(1 << (u % 8)));
    }
    bool sync(int a) {
        QueueItem i;
        i.type = kJobSync;
        i.key = a;
        // The item is run directly through syncJob rather than through a queue, so its result can
        // be checked at once.
        return jobs.syncJob(i);
    }
    std::vector<Request> requests(int a, const std::string& op) {
        std::vector<Request> out;
        for (const auto& r : bus.modules[a].log)
            if (r.op == op)
                out.push_back(r);
        return out;
    }
    // Every module record of the new user is set to kSynced, so only the keypad change made by the
    // test shows as a difference.
    TRecUsr& addUser(int id, const std::string& code, bool present) {
        NewUser nu;
        nu.id = id;
        nu.code = code;
        nu.present = present;
        TRecUsr* u = config.store.createUser(nu);
        for (TRecUsrMod* r : config.store.recordsOfUser(id))
            r->setState(TRecUsrMod::kSynced);
        return *u;
    }

    ManualClock clock;
    MemorySettings settings;
    Configuration config{clock};
    FakeBus bus;
    JobList list;
    SyncHost host{clock};
    TransferJobs jobs{config, bus, list, host};
};

TEST_F(UserSyncJob, AModuleNumberedUserBecomesTheLowestFreeProgramUserAndTheModuleIsToldItsNumber) {
    // Without a program user 5, 0x8005 becomes user 5; with one, the lowest free identifier.
    for (const bool fiveTaken : {false, true}) {
        SCOPED_TRACE(fiveTaken);
        // Each pass starts from an empty store, and the module addresses are set again so new
        // users get records for modules 1 to 3.
        config.store.clear();
        config.store.setModuleAddresses({1, 2, 3});
        if (fiveTaken) {
            addUser(1, "", true);
            addUser(5, "9999", false);
        }
        // The previous pass set the marker to 0xFF and left requests in the log, so both are reset
        // here.
        bus.modules[1].log.clear();
        bus.modules[1].setRecordAt(0, 17, {0xFD, 0, 0, 0, 0, 0, 0, 0});
        keypadUser(1, 4, 0x8005, "1234", 3);
        ASSERT_TRUE(sync(1));
        // With users 1 and 5 taken, the lowest free identifier is 2. Without them, 0x8005 keeps
        // its low part, 5.
        const int expected = fiveTaken ? 2 : 5;
        const TRecUsr* u = config.store.userById(expected);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->moduleGivenId(), 0x8005);
        EXPECT_EQ(u->codeState(), TRecUsr::kCodeFromModule);
        EXPECT_EQ(decodeCode(u->code()), "1234");
        EXPECT_EQ(cardToText(u->card()), "0A0B0C0D04");
        const TRecUsrMod* here = config.store.userModRecord(expected, 1);
        EXPECT_TRUE(here->present());
        EXPECT_EQ(here->state(), TRecUsrMod::kSynced);
        EXPECT_EQ(here->slot(), 4);
        EXPECT_EQ(here->schedule(), 3);
        EXPECT_FALSE(config.store.userModRecord(expected, 2)->present());
        // Operations 19 and 24 with the new identifier, then the slot's index record, then page 253 erased.
        const auto ops = requests(1, "cmd11");
        // Two cmd11 requests are sent: record 19 carrying the new identifier, then record 24.
        ASSERT_EQ(ops.size(), 2u);
        EXPECT_EQ(ops[0].record, 19);
        EXPECT_EQ(ops[0].value, expected);
        EXPECT_EQ(ops[1].record, 24);
        // The slot's index record holds 0, the new identifier, the four card bytes, the slot and
        // 0.
        EXPECT_EQ(bus.modules[1].recordAt(21, 4),
                  (std::array<std::uint8_t, 8>{0, static_cast<std::uint8_t>(expected), 0x0A, 0x0B, 0x0C, 0x0D,
                                               4, 0}));
        EXPECT_EQ(bus.modules[1].recordAt(253, 0)[0], 0xFF);
        EXPECT_EQ(bus.modules[1].recordAt(0, 17)[0], 0xFF); // marked synchronised
        // Only a new user was made, so no known user's modules need writing.
        EXPECT_EQ(host.writesQueued, 0);                    // no known user changed
        bool told = false;
        for (const auto& l : list.lines())
            told = told || l.text == "M1: użytkownik 0x8005 otrzymał numer " + std::to_string(expected);
        EXPECT_TRUE(told);
    }
}

TEST_F(UserSyncJob, AKeypadCodeChangeOfAKnownUserIsTakenAndItsOtherModulesAreToBeWritten) {
    addUser(7, "1111", true);
    // Module 3 is already waiting for an add, and the sync must leave it that way rather than
    // turning it into an edit.
    config.store.userModRecord(7, 3)->setState(TRecUsrMod::kToAdd);
    keypadUser(1, config.store.userModRecord(7, 1)->slot(), 7, "2222");
    ASSERT_TRUE(sync(1));
    const TRecUsr* u = config.store.userById(7);
    EXPECT_EQ(decodeCode(u->code()), "2222");
    EXPECT_EQ(u->codeState(), TRecUsr::kCodeFromModule);
    EXPECT_EQ(u->recordState(), 5);
    EXPECT_EQ(config.store.userModRecord(7, 1)->state(), TRecUsrMod::kSynced);
    // Module 2 was in step with the old code, so it becomes an edit with the code marked, and one
    // users' write is queued.
    EXPECT_EQ(config.store.userModRecord(7, 2)->state(), TRecUsrMod::kEdit);
    EXPECT_EQ(config.store.userModRecord(7, 2)->codeMark(), 1);
    EXPECT_EQ(config.store.userModRecord(7, 3)->state(), TRecUsrMod::kToAdd);
    EXPECT_EQ(host.writesQueued, 1);
    EXPECT_EQ(bus.modules[1].count("cmd11"), 0); // a program identifier: nothing to renumber

    // Read again with equal data: nothing changes, nothing is queued.
    config.store.userModRecord(7, 2)->setState(TRecUsrMod::kSynced);
    keypadUser(1, config.store.userModRecord(7, 1)->slot(), 7, "2222");
    ASSERT_TRUE(sync(1));
    EXPECT_EQ(config.store.userModRecord(7, 2)->state(), TRecUsrMod::kSynced);
    EXPECT_EQ(host.writesQueued, 1);
}

TEST_F(UserSyncJob, AFailedFollowUpRunAgainAddsNoSecondUser) {
    keypadUser(2, 0, 0x8003, "4321");
    // The user is stored before the slot's index record is written to page 21, so failing that
    // write leaves user 3 in the store while the job fails.
    bus.modules[2].fail = [](const Request& r) { return r.op == "wrCell" && r.page == 21; };
    EXPECT_FALSE(sync(2));
    ASSERT_NE(config.store.userById(3), nullptr);
    // Page 253 and the marker stay as they were, so the module still reports the user and a later
    // sync runs the follow-up again.
    EXPECT_NE(bus.modules[2].recordAt(253, 0)[0], 0xFF); // not erased: the module reports the user again
    EXPECT_EQ(bus.modules[2].recordAt(0, 17)[0], 0xFD);  // nor marked synchronised
    const std::size_t users = config.store.users().size();

    bus.modules[2].fail = nullptr;
    ASSERT_TRUE(sync(2));
    // The second run leaves the user count unchanged: user 3 is used again and only the
    // renumbering is completed.
    EXPECT_EQ(config.store.users().size(), users);
    EXPECT_EQ(bus.modules[2].recordAt(21, 0)[1], 3); // renumbered now
    EXPECT_EQ(bus.modules[2].recordAt(253, 0)[0], 0xFF);
}

TEST_F(UserSyncJob, ACancelledMergeMergesNothingAndAFailedReadNeither) {
    keypadUser(1, 0, 0x8001, "");
    host.cancel = true;
    EXPECT_FALSE(sync(1));
    // The cancelled merge stores no user and sends no cmd16 request.
    EXPECT_TRUE(config.store.users().empty());
    EXPECT_EQ(bus.modules[1].count("cmd16"), 0);
    host.cancel = false;
    // A failed user read also ends the sync before anything is merged.
    bus.modules[1].fail = [](const Request& r) { return r.op == "rdUser"; };
    EXPECT_FALSE(sync(1));
    EXPECT_TRUE(config.store.users().empty());
    EXPECT_EQ(bus.modules[1].count("cmd16"), 0);
}

TEST_F(UserSyncJob, EntriesBeyondTheUserLimitAreReportedAndStayReported) {
    // The store is filled to 1024 users, so the module's new user cannot be added. The sync fails
    // and a limit line is written to the list.
    for (int id = 1; id <= 1024; ++id) {
        TRecUsr u;
        u.setId(static_cast<std::uint16_t>(id));
        ASSERT_TRUE(config.store.appendUser(u));
    }
    keypadUser(1, 0, 0x8001, "5555");
    EXPECT_FALSE(sync(1));
    EXPECT_EQ(config.store.users().size(), 1024u);
    bool reported = false;
    for (const auto& l : list.lines())
        reported = reported || l.text.find("przekroczono limit") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_EQ(bus.modules[1].count("cmd16"), 0);
}

} // namespace
} // namespace vorta
