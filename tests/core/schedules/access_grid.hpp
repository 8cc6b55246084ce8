#pragma once
// A configuration with every rule of the access decision in play, and a grid of (user, module, time)
// cases with the verdict each must give. Shared by the explainer's tests and by the test that checks
// the simulated module decides the same from what was written into it.
//
// Daily 1: 08:00-16:00 and 22:00-02:00 (over midnight). Weekly 1: Monday..Friday daily 1, Saturday
// access, Sunday no access. Weekly 2: access on Wednesday only (module 3 blocks its door by it).
// Exceptions in priority order: 1 "Wigilia" 24.12 every year -> exceptional daily 1 (10:00-12:00) for
// weekly 1; 2 "Święta" 24.12-26.12 every year -> no access; 3 "Majówka" 01.05.2026 -> no change.
// Users: 2 has weekly 1 (absent from module 2), 3 access at any time (entries limit 0 in module 2),
// 4 no access. Module 2's door is unblocked 06:00-06:30.
#include <memory>
#include <string>
#include <vector>

#include "tests/core/schedules/schedule_fixture.hpp"

namespace vorta::test {

struct AccessCase {
    int user;
    int module;
    LocalDateTime at;
    bool granted;
    const char* why;
};

inline LocalDateTime when(int y, int mo, int d, int h, int mi) {
    return LocalDateTime{y, mo, d, h, mi, 0, 0};
}

/// The card of user id in the access configuration: "00000000" and the identifier in two hex digits.
inline std::string accessCard(int id) {
    const char* hex = "0123456789ABCDEF";
    return std::string("00000000") + hex[(id >> 4) & 15] + hex[id & 15];
}

inline std::unique_ptr<Configuration> accessConfig(const Clock& clock = systemClock()) {
    auto c = scheduleConfig(3, clock);
    for (int id = 2; id <= 4; ++id) {
        const auto card = textToCard(accessCard(id));
        std::copy(card.begin(), card.end(), c->store.userById(id)->card().begin());
    }
    createDaily(*c, 1);
    setFrame(*c, 1, 1, {480, 960});
    addFrame(*c, 1, {1320, 120});
    createWeekly(*c, 1);
    for (int d = 0; d < 5; ++d)
        setWeeklyDay(*c, 1, d, 1);
    setWeeklyDay(*c, 1, 6, 255);
    createWeekly(*c, 2);
    for (int d = 0; d < 7; ++d)
        setWeeklyDay(*c, 2, d, d == 2 ? 0 : 255);
    addException(*c, 2026);
    ExceptionEdit e;
    e.name = "Wigilia";
    e.startDay = 24;
    e.startMonth = 12;
    e.everyYear = true;
    e.oneDay = true;
    applyException(*c, 1, e);
    addException(*c, 2026);
    e.name = "Święta";
    e.oneDay = false;
    e.endDay = 26;
    e.endMonth = 12;
    applyException(*c, 2, e);
    addException(*c, 2026);
    e = ExceptionEdit{};
    e.name = "Majówka";
    e.startDay = 1;
    e.startMonth = 5;
    e.startYear = 2026;
    e.oneDay = true;
    applyException(*c, 3, e);
    addExcSchedule(*c);
    setExcFrame(*c, 1, 1, {600, 720});
    setExceptionValue(*c, 1, 1, 1);
    setExceptionValue(*c, 1, 2, kExcNoAccess);
    assignUserWeekly(*c, 2, 0, 1);
    c->store.userModRecord(2, 2)->setPresent(false);
    assignUserWeekly(*c, 3, 0, 0);
    TRecUsrMod* limited = c->store.userModRecord(3, 2);
    limited->setLimitFlags(0);
    limited->setEntriesLimit(0);
    assignUserWeekly(*c, 4, 0, 255);
    for (TRecUsrMod& r : c->store.userModsForEdit())
        r.setState(TRecUsrMod::kSynced);
    TKloc* m3 = c->moduleByAddress(3);
    m3->setOptionByte(26, 0xA0, kMarkEdited);
    m3->setOptionByte(27, 2, kMarkEdited);
    TKloc* m2 = c->moduleByAddress(2);
    m2->setOptionByte(22, 360 >> 8, kMarkEdited); // unblocking 06:00-06:30
    m2->setOptionByte(23, 360 & 0xFF, kMarkEdited);
    m2->setOptionByte(24, 390 >> 8, kMarkEdited);
    m2->setOptionByte(25, 390 & 0xFF, kMarkEdited);
    return c;
}

inline const std::vector<AccessCase>& accessGrid() {
    static const std::vector<AccessCase> kGrid = {
        {2, 1, when(2026, 12, 14, 8, 0), true, "frame start is inclusive"},
        {2, 1, when(2026, 12, 14, 16, 0), true, "frame end is inclusive"},
        {2, 1, when(2026, 12, 14, 16, 1), false, "after the frame"},
        {2, 1, when(2026, 12, 14, 23, 30), true, "over-midnight frame before midnight"},
        {2, 1, when(2026, 12, 15, 1, 30), true, "over-midnight frame after midnight"},
        {2, 1, when(2026, 12, 15, 2, 1), false, "after the over-midnight frame"},
        {2, 1, when(2026, 12, 19, 3, 0), true, "Saturday: access all day"},
        {2, 1, when(2026, 12, 20, 12, 0), false, "Sunday: no access"},
        {2, 1, when(2026, 12, 24, 9, 0), false, "exception day: outside the exceptional frame"},
        {2, 1, when(2026, 12, 24, 11, 0), true, "exception day: inside the exceptional frame"},
        {2, 1, when(2026, 12, 25, 11, 0), false, "second exception: no access"},
        {2, 1, when(2026, 5, 1, 9, 0), true, "exception without change: the weekly schedule"},
        {2, 2, when(2026, 12, 14, 9, 0), false, "not present in the module"},
        {3, 1, when(2026, 12, 20, 3, 0), true, "access at any time"},
        {3, 2, when(2026, 12, 20, 3, 0), false, "entries limit used up"},
        {4, 1, when(2026, 12, 14, 9, 0), false, "no access"},
        {3, 3, when(2026, 12, 16, 9, 0), false, "door blocked by schedule on Wednesday"},
        {3, 3, when(2026, 12, 17, 9, 0), true, "door not blocked on Thursday"},
        {4, 2, when(2026, 12, 14, 6, 15), true, "door unblocked by time"},
        {4, 2, when(2026, 12, 14, 6, 31), false, "after the unblocking"},
    };
    return kGrid;
}

} // namespace vorta::test
