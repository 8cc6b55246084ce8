/*
 * Tests two record-state functions with tables of inputs and expected results: nextState, which
 * chooses a record's next state from three flags, the current state and two more flags, and
 * presenceState, which chooses it from turning presence on or off. A failing row prints all of its
 * inputs, so the bad row can be found.
 */
#include <gtest/gtest.h>

#include "core/model/record_state.hpp"

using namespace vorta;

TEST(RecordState, Transitions) {
    using R = TRecUsrMod;
    struct Case {
        bool np, op, rc;
        std::uint8_t state;
        bool gc, sc;
        std::uint8_t want;
    };
    // Columns follow nextState's parameters. With np false and op true, kSynced and kEdit go to
    // kToRemove, kToAdd goes back to kSynced, and kWithdrawn stays. In both rows where gc and sc
    // are true, the state comes back unchanged.
    const Case cases[] = {
        {false, true, false, R::kSynced, false, false, R::kToRemove},
        {false, true, false, R::kEdit, false, false, R::kToRemove},
        {false, true, false, R::kToAdd, false, false, R::kSynced},
        {false, true, false, R::kWithdrawn, false, false, R::kWithdrawn},
        {true, false, false, R::kToRemove, false, false, R::kEdit},
        {true, false, false, R::kWithdrawn, false, false, R::kToAdd},
        {true, false, false, R::kSynced, false, false, R::kToAdd},
        {true, false, false, R::kEdit, false, false, R::kEdit},
        {true, true, true, R::kSynced, false, false, R::kEdit},
        {true, true, false, R::kSynced, false, true, R::kEdit},
        {true, true, false, R::kSynced, false, false, R::kSynced},
        {false, false, true, R::kEdit, false, false, R::kSynced},
        {false, false, false, R::kEdit, true, true, R::kEdit},
        {true, true, true, R::kToAdd, true, true, R::kToAdd},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextState(c.np, c.op, c.rc, c.state, c.gc, c.sc), c.want)
            << c.np << c.op << c.rc << int(c.state) << c.gc << c.sc;
}

TEST(RecordState, PresenceStatesOfTheOperatorsToggle) {
    using R = TRecUsrMod;
    struct Case {
        bool on;
        std::uint8_t from;
        std::uint8_t want;
    };
    // Turning presence on from 0, kSynced or kWithdrawn gives kToAdd, and from kToRemove gives
    // kEdit. Turning it off gives kToRemove, except that kToAdd falls back to kSynced and
    // kWithdrawn stays.
    const Case cases[] = {
        {true, R::kSynced, R::kToAdd},
        {true, 0, R::kToAdd},
        {true, R::kWithdrawn, R::kToAdd},
        {true, R::kToRemove, R::kEdit},
        {false, R::kSynced, R::kToRemove},
        {false, R::kEdit, R::kToRemove},
        {false, 0, R::kToRemove},
        {false, R::kToAdd, R::kSynced},
        {false, R::kWithdrawn, R::kWithdrawn},
    };
    for (const Case& c : cases)
        EXPECT_EQ(presenceState(c.on, c.from), c.want) << c.on << " from " << int(c.from);
}
