/*
 * Tests idleStep as a pure function: each test fills an IdleInput, calls idleStep and checks the
 * returned IdleStep's next state, action list and bookkeeping fields. The tests cover four
 * behaviours: the fixed state transition table, the link update limited to once every 300 ms,
 * firmware flags that take over a step one flag at a time, and a pending message that is appended
 * after the state's own action.
 */
#include "core/app/idle_machine.hpp"

#include <gtest/gtest.h>

namespace vorta {
namespace {

using A = IdleAction;

TEST(IdleMachine, StatesMoveAsDefined) {
    struct Case {
        int state;
        int next;
        std::vector<A> actions;
    };
    // Each row gives a starting state, the state it must move to and the exact action list; every
    // other IdleInput field keeps its default, so the test relies on those defaults adding no
    // periodic, firmware or message action.
    const Case cases[] = {
        {idle::kLogin, idle::kAfterLogin, {A::ShowLogin}},
        {idle::kAfterLogin, idle::kRunning, {}},
        {idle::kMassJobStarted, idle::kMassJobRunning, {A::ShowSaveAllList}},
        {idle::kMassJobEnded, idle::kRunning, {A::FinishSaveAllList}},
        {idle::kSaveAllClosed, idle::kRunning, {A::AfterSaveAllClosed}},
        {idle::kArchiveDue, idle::kArchiving, {A::Archive}},
        {idle::kRepaintStructure, idle::kRunning, {A::RepaintStructure}},
        {idle::kModuleDeleted, idle::kRunning, {A::SelectRememberedModule}},
    };
    for (const auto& k : cases) {
        IdleInput in;
        in.state = k.state;
        const IdleStep s = idleStep(in);
        // Streaming the starting state into each expectation names the failing row in the test
        // output.
        EXPECT_EQ(s.state, k.next) << k.state;
        EXPECT_EQ(s.actions, k.actions) << k.state;
    }
}

TEST(IdleMachine, LinkUpdateRunsAtMostEvery300Ms) {
    // Also while an archive runs (state 8, left by the archive's end): the port button stays true.
    for (const int state : {idle::kRunning, idle::kArchiving}) {
        IdleInput in;
        in.state = state;
        // Worked numbers: at 1299 only 299 ms have passed since 1000, so the step yields no
        // action.
        in.lastPeriodicMs = 1000;
        in.nowMs = 1299;
        EXPECT_TRUE(idleStep(in).actions.empty());
        // At 1300 exactly 300 ms have passed: the update fires, lastPeriodicMs moves to 1300 and
        // the state is left unchanged.
        in.nowMs = 1300;
        const IdleStep s = idleStep(in);
        EXPECT_EQ(s.actions, std::vector<A>{A::UpdateLinkIndicators});
        EXPECT_EQ(s.lastPeriodicMs, 1300);
        EXPECT_EQ(s.state, state);
    }
}

TEST(IdleMachine, FirmwareFlagsPreemptTheStateOneAtATime) {
    IdleInput in;
    in.state = idle::kMassJobStarted;
    in.unsupportedFirmware = true;
    in.oldFirmware = true;
    in.pendingMessage = true;
    // With every flag set, only the unsupported-firmware close runs in this step; the old-firmware
    // flag stays uncleared, the state does not advance and the pending message is not shown.
    IdleStep s = idleStep(in);
    EXPECT_EQ(s.actions, std::vector<A>{A::CloseLinkUnsupportedFirmware});
    EXPECT_TRUE(s.clearUnsupportedFirmware);
    EXPECT_FALSE(s.clearOldFirmware);
    EXPECT_EQ(s.state, idle::kMassJobStarted);
    // The test clears the flag itself, in place of the caller acting on clearUnsupportedFirmware,
    // so the next step reaches the old-firmware flag.
    in.unsupportedFirmware = false;
    s = idleStep(in);
    EXPECT_EQ(s.actions, std::vector<A>{A::CloseLinkOldFirmware});
    EXPECT_TRUE(s.clearOldFirmware);
}

TEST(IdleMachine, PendingMessageFollowsTheStateActionExceptInTheQuietState) {
    IdleInput in;
    in.state = idle::kRepaintStructure;
    in.pendingMessage = true;
    // The state's own action comes first and the pending message follows it in the same step.
    EXPECT_EQ(idleStep(in).actions, (std::vector<A>{A::RepaintStructure, A::ShowPendingMessage}));
    in.state = idle::kQuiet;
    EXPECT_TRUE(idleStep(in).actions.empty());
}

} // namespace
} // namespace vorta
