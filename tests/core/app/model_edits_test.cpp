// Every editing operation of users, groups, schedules, options and names takes the model lock itself: a
// caller that holds it already is stopped (the lock taken twice), and one that holds nothing leaves the
// operation with the lock free again. The windows and `vorta` call them without the lock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/option_rules.hpp"
#include "core/app/settings_apply.hpp"
#include "core/model/configuration.hpp"
#include "core/schedules/daily_schedules.hpp"
#include "core/schedules/exception_calendar.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/users/group_panel.hpp"
#include "core/users/identifier_reading.hpp"
#include "core/users/user_creator.hpp"
#include "core/users/user_csv.hpp"
#include "core/users/user_edit.hpp"
#include "core/users/user_tree.hpp"

namespace vorta {
namespace {

/// Modules 1 and 2, the administrator, user 7, group 1, daily schedule 1, weekly schedule 1 and an exception
/// with an exceptional schedule: something for every operation to work on.
std::unique_ptr<Configuration> model() {
    // The model is rebuilt for each edit in both tests below, so an edit that deletes user 7,
    // group 1 or a schedule never leaves the next edit without its target.
    auto c = std::make_unique<Configuration>();
    // Four identifier bytes and modules 1 and 2 go to makeNew; module 1 is the one the option and
    // name edits reach through moduleByAddress.
    const std::array<std::uint8_t, 4> id{'A', 'B', 'C', 'D'};
    c->makeNew("t", "", "COM1", id, {1, 2});
    NewUser n;
    n.id = 7;
    n.surname = "Nowak";
    n.present = true;
    // User 7 is the number every user edit in the list below names.
    c->store.createUser(n);
    addGroup(c->store);
    createDaily(*c, 1);
    createWeekly(*c, 1);
    // The exception edits below address exception 1 and the exceptional schedule edits address
    // schedule 1, so both are created here.
    addException(*c, 2026);
    addExcSchedule(*c);
    return c;
}

// Pairs a name, printed after every failing expectation so the report says which operation failed,
// with the call that makes one edit on a given configuration.
struct Edit {
    const char* name;
    std::function<void(Configuration&)> run;
};

std::vector<Edit> edits() {
    // k looks up module 1 on the configuration passed in at call time and dereferences it without
    // a check, relying on model() having made module 1.
    const auto k = [](Configuration& c) -> TKloc& { return *c.moduleByAddress(1); };
    return {
        // users
        {"storeUserPanel",
         [](Configuration& c) {
             storeUserPanel(c.store, 7, UserPanel{"A", "", "A", "", "", ""}, false);
         }},
        {"toggleUserCell", [](Configuration& c) { toggleUserCell(c.store, 7, 1, kColPresent, false); }},
        {"setUserColumn", [](Configuration& c) { setUserColumn(c.store, 7, kColAdmin, true); }},
        {"setUserSchedule", [](Configuration& c) { setUserSchedule(c.store, 7, 0, 1); }},
        {"setUserLimit", [](Configuration& c) { setUserLimit(c.store, 7, 0, 5); }},
        {"applyMustChangeCode", [](Configuration& c) { applyMustChangeCode(c.store, 7); }},
        {"deleteUsers", [](Configuration& c) { deleteUsers(c.store, {7}); }},
        {"setUserGroup", [](Configuration& c) { setUserGroup(c.store, 7, 1); }},
        {"moveUsersToGroup", [](Configuration& c) { moveUsersToGroup(c.store, {7}, 1); }},
        {"removeUserCard", [](Configuration& c) { removeUserCard(c.store, 7); }},
        {"storeUserPhoto", [](Configuration& c) { storeUserPhoto(c.store, 7, "/p/a.jpg"); }},
        {"storeIdentifier",
         [](Configuration& c) {
             storeIdentifier(c.store, 7, ReadIdentifier{{1, 2, 3, 4, 5}});
         }},
        {"createUsers", [](Configuration& c) { createUsers(c.store, CreateUsersSpec{}); }},
        {"applyUserImport", [](Configuration& c) { applyUserImport(c.store, UserCsvPlan{}); }},
        {"sortUsers", [](Configuration& c) { sortUsers(c.store, UserOrder::NameAscending); }},
        // groups
        {"toggleGroupCell", [](Configuration& c) { toggleGroupCell(c.store, 1, 1, kColPresent); }},
        {"setGroupColumn", [](Configuration& c) { setGroupColumn(c.store, 1, kColAdmin, true); }},
        {"setGroupSchedule", [](Configuration& c) { setGroupSchedule(c.store, 1, 0, 1); }},
        {"renameGroup", [](Configuration& c) { renameGroup(c.store, 1, "Serwis"); }},
        {"setGroupRemarks", [](Configuration& c) { setGroupRemarks(c.store, 1, "x"); }},
        {"addGroup", [](Configuration& c) { addGroup(c.store); }},
        {"deleteGroup", [](Configuration& c) { deleteGroup(c.store, 1); }},
        {"groupUser", [](Configuration& c) { groupUser(c.store, 7); }},
        {"groupAllUsers", [](Configuration& c) { groupAllUsers(c.store); }},
        // schedules
        {"createDaily", [](Configuration& c) { createDaily(c, 2); }},
        {"renameDaily", [](Configuration& c) { renameDaily(c, 1, "D"); }},
        {"deleteDaily", [](Configuration& c) { deleteDaily(c, 1); }},
        {"addFrame", [](Configuration& c) { addFrame(c, 1); }},
        {"addFrame(value)",
         [](Configuration& c) {
             addFrame(c, 1, FrameValue{60, 90});
         }},
        {"setFrame",
         [](Configuration& c) {
             setFrame(c, 1, 1, FrameValue{60, 90});
         }},
        {"removeFrame", [](Configuration& c) { removeFrame(c, 1, 1); }},
        {"reorderFrames", [](Configuration& c) { reorderFrames(c); }},
        {"createWeekly", [](Configuration& c) { createWeekly(c, 2); }},
        {"renameWeekly", [](Configuration& c) { renameWeekly(c, 1, "W"); }},
        {"setWeeklyDay", [](Configuration& c) { setWeeklyDay(c, 1, 0, 1); }},
        {"deleteWeekly", [](Configuration& c) { deleteWeekly(c, 1); }},
        {"assignUserWeekly", [](Configuration& c) { assignUserWeekly(c, 7, 0, 1); }},
        {"assignGroupWeekly", [](Configuration& c) { assignGroupWeekly(c, 1, 0, 1); }},
        {"addException", [](Configuration& c) { addException(c, 2026); }},
        {"createExceptionFromDays",
         [](Configuration& c) {
             createExceptionFromDays(c, {{2026, 5, 1}});
         }},
        {"applyException", [](Configuration& c) { applyException(c, 1, ExceptionEdit{"E"}); }},
        {"removeException", [](Configuration& c) { removeException(c, 1); }},
        {"moveException", [](Configuration& c) { moveException(c, 1, 1); }},
        {"setExceptionValue", [](Configuration& c) { setExceptionValue(c, 1, 1, 1); }},
        {"addExcSchedule", [](Configuration& c) { addExcSchedule(c); }},
        {"renameExcSchedule", [](Configuration& c) { renameExcSchedule(c, 1, "X"); }},
        {"removeExcSchedule", [](Configuration& c) { removeExcSchedule(c, 1); }},
        {"addExcFrame", [](Configuration& c) { addExcFrame(c, 1); }},
        {"setExcFrame",
         [](Configuration& c) {
             setExcFrame(c, 1, 1, FrameValue{60, 90});
         }},
        {"removeExcFrame", [](Configuration& c) { removeExcFrame(c, 1, 1); }},
        // options and names of a module
        {"editModuleOptions",
         [k](Configuration& c) {
             // The callback is handed module 1's option page and switches the time pattern option
             // on through the option rules, inside whatever locking editModuleOptions does.
             editModuleOptions(k(c), [](CellImage& p) { editOption(p, kOptTimePattern, true); });
         }},
        {"restoreDefaultOptions", [k](Configuration& c) { restoreDefaultOptions(k(c)); }},
        {"setModuleName", [k](Configuration& c) { setModuleName(k(c), "Brama"); }},
        {"setModuleDescription", [k](Configuration& c) { setModuleDescription(k(c), "Wejście"); }},
        // settings and names of the configuration
        {"applySettings",
         [](Configuration& c) { applySettings(c, valuesFromHeader(c.header, true), false, true); }},
        {"setInformationName", [](Configuration& c) { setInformationName(c, 0, "Drzwi"); }},
        {"clearConfigurationNames", [](Configuration& c) { clearConfigurationNames(c); }},
        {"setAutoDownload", [](Configuration& c) { setAutoDownload(c, false); }},
        {"storeSelectedModule", [](Configuration& c) { storeSelectedModule(c, 2); }},
    };
}

// Each edit runs on a fresh model with no lock held. Afterwards this thread must hold no model
// lock, and a non-blocking lock of the mutex must succeed, which shows the edit released it on the
// path it took.
TEST(ModelEdits, EveryEditRunsWithoutTheCallersLockAndLeavesItFree) {
    for (const Edit& e : edits()) {
        const auto c = model();
        e.run(*c); // a test program stops at a change made without the lock (requireModelLock)
        EXPECT_FALSE(ModelLock::heldByThisThread()) << e.name;
        // try_to_lock never waits: if the edit had left the mutex held, owns_lock would be false
        // and the test would fail instead of hanging.
        ModelLock lock(c->modelMutex(), std::try_to_lock);
        EXPECT_TRUE(lock.owns_lock()) << e.name;
    }
}

// With the caller already holding the lock, each edit must stop the process with "model lock taken
// twice", which shows it locks the model itself rather than assuming the caller did.
TEST(ModelEditsDeathTest, EveryEditTakesTheLockItself) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process per case, also under the sanitizers
    for (const Edit& e : edits()) {
        const auto c = model();
        // The block runs in a child process, so the held lock and the aborted edit never reach the
        // parent's model; the next iteration builds a new model in any case.
        EXPECT_DEATH(
            {
                const ModelLock held = c->lock();
                e.run(*c);
            },
            "model lock taken twice")
            << e.name;
    }
}

} // namespace
} // namespace vorta
