/*
 * Edits user groups held in a TUserStore. Each group owns one record per module; this record
 * serves as the template that members follow through applyGroup(). Every public function takes the
 * model lock, changes the group's records, and reapplies them to all members. The helpers in the
 * anonymous namespace run under that lock: groupUserHeld() checks it, and the others are called
 * only from locked functions. A group containing user 1 refuses cell changes. Ungrouped users can
 * be placed into an existing group whose records match theirs, or into a new group copied from
 * them.
 */
#include "core/users/group_panel.hpp"

#include <algorithm>
#include <vector>

#include "core/model/record_state.hpp"

namespace vorta {

namespace {

// setGroupColumn() pairs two results of this function by index to restore saved copies.
std::vector<TRecUsrMod*> groupRecords(TUserStore& store, int group) {
    std::vector<TRecUsrMod*> out;
    for (TRecUsrMod& r : store.groupModsForEdit())
        if (r.group() == group)
            out.push_back(&r);
    return out;
}

bool hasAdmin(const TUserStore& store, int group) {
    const TRecUsr* admin = store.userById(1);
    return admin != nullptr && admin->group() == group;
}

/// Every member follows the group again; false when one refused.
bool reapply(TUserStore& store, int group) {
    // Every member is tried even after a refusal, and the store is marked modified either way.
    bool ok = true;
    for (int id : groupMembers(store, group))
        if (store.applyGroup(id, group) < 0)
            ok = false;
    store.setModified(true);
    return ok;
}

// Compares only modules where the user has a record: presence, schedule, and the rights bits under
// mask 0x13. It returns false when no module is shared, so such a group never matches.
bool recordsMatch(const TUserStore& store, int userId, int group) {
    bool any = false;
    for (const TRecUsrMod& g : store.groupMods()) {
        if (g.group() != group)
            continue;
        const TRecUsrMod* r = store.userModRecord(userId, g.address());
        if (r == nullptr)
            continue;
        any = true;
        if (r->present() != g.present() || r->schedule() != g.schedule() ||
            (r->rights() & 0x13) != (g.rights() & 0x13))
            return false;
    }
    return any;
}

// Only user ids other than 1 whose group is 0 or 255 qualify. The first matching group in store
// order is chosen; if none matches, a new group is created whose records copy the user's, with the
// group number restored. Returns the group number, or 0 on any refusal.
int groupUserHeld(TUserStore& store, int userId) {
    requireModelLock(store.modelMutex());
    const TRecUsr* u = store.userById(userId);
    if (u == nullptr || userId == 1 || (u->group() != 0 && u->group() != 255))
        return 0;
    int chosen = 0;
    for (const TRecGrupa& g : store.groups())
        if (recordsMatch(store, userId, g.number())) {
            chosen = g.number();
            break;
        }
    if (chosen == 0) {
        const TRecGrupa* g = store.addGroup();
        if (g == nullptr)
            return 0;
        chosen = g->number();
        // Records of the new group for modules where the user has no record keep whatever
        // addGroup() gave them.
        for (TRecUsrMod* gr : groupRecords(store, chosen)) {
            const TRecUsrMod* r = store.userModRecord(userId, gr->address());
            if (r == nullptr)
                continue;
            *gr = *r;
            gr->setGroup(static_cast<std::uint8_t>(chosen));
        }
    }
    // A refusal here still returns 0 even when the group was just created; the new group stays in
    // the store.
    return store.applyGroup(userId, chosen) >= 0 ? chosen : 0;
}

} // namespace

std::vector<int> groupMembers(const TUserStore& store, int group) {
    std::vector<int> ids;
    // Group 0 and negative numbers list nobody; 255 is looked up like any other number.
    if (group <= 0)
        return ids;
    for (const TRecUsr& u : store.users())
        if (u.group() == group)
            ids.push_back(u.id());
    return ids;
}

// Checks run in a fixed order: a missing record gives NoRecord, a non-toggle column returns c
// unchanged, and user 1 in the group gives AdminFixed. Presence updates the state from the old
// state before the flag flips; other columns flip the single bit from rightsBit(). The result of
// reapply() is not checked.
CellChange toggleGroupCell(TUserStore& store, int group, int address, int column) {
    const ModelLock lock = store.lock();
    CellChange c;
    TRecUsrMod* r = store.groupModRecord(group, address);
    if (r == nullptr) {
        c.result = CellResult::NoRecord;
        return c;
    }
    if (!isToggleColumn(column))
        return c;
    if (hasAdmin(store, group)) {
        c.result = CellResult::AdminFixed;
        return c;
    }
    if (column == kColPresent) {
        const bool on = !r->present();
        r->setState(presenceState(on, r->state()));
        r->setPresent(on);
    } else {
        r->setRights(static_cast<std::uint8_t>(r->rights() ^ rightsBit(column)));
    }
    reapply(store, group);
    c.result = CellResult::Changed;
    return c;
}

CellChange setGroupColumn(TUserStore& store, int group, int column, bool on) {
    const ModelLock lock = store.lock();
    CellChange c;
    if (store.groupByNumber(group) == nullptr) {
        c.result = CellResult::NoRecord;
        return c;
    }
    if (!isToggleColumn(column))
        return c;
    // Copies are taken before any change so that a refused change can be undone record by record.
    std::vector<TRecUsrMod> saved;
    for (const TRecUsrMod* r : groupRecords(store, group))
        saved.push_back(*r);
    bool changed = false;
    for (TRecUsrMod* r : groupRecords(store, group)) {
        if (column == kColPresent) {
            if (r->present() == on)
                continue;
            r->setState(presenceState(on, r->state()));
            r->setPresent(on);
        } else {
            const std::uint8_t bit = rightsBit(column);
            const std::uint8_t rights =
                static_cast<std::uint8_t>(on ? (r->rights() | bit) : (r->rights() & ~bit));
            if (rights == r->rights())
                continue;
            r->setRights(rights);
        }
        changed = true;
    }
    if (!changed)
        return c;
    // If user 1 is in the group or any member refuses, the saved records are put back by index,
    // members are reapplied, and AdminFixed is reported.
    if (hasAdmin(store, group) || !reapply(store, group)) {
        auto records = groupRecords(store, group);
        for (std::size_t i = 0; i < records.size() && i < saved.size(); ++i)
            *records[i] = saved[i];
        reapply(store, group);
        c.result = CellResult::AdminFixed;
        return c;
    }
    c.result = CellResult::Changed;
    return c;
}

// An address of 0 means every module of the group. A present, synced record whose schedule changes
// becomes an edited one. If nothing changes, c is returned untouched and members are not
// reapplied.
CellChange setGroupSchedule(TUserStore& store, int group, int address, std::uint8_t schedule) {
    const ModelLock lock = store.lock();
    CellChange c;
    if (store.groupByNumber(group) == nullptr) {
        c.result = CellResult::NoRecord;
        return c;
    }
    bool changed = false;
    for (TRecUsrMod* r : groupRecords(store, group)) {
        if ((address != 0 && r->address() != address) || r->schedule() == schedule)
            continue;
        r->setSchedule(schedule);
        if (r->present() && r->state() == TRecUsrMod::kSynced)
            r->setState(TRecUsrMod::kEdit);
        changed = true;
    }
    if (changed) {
        reapply(store, group);
        c.result = CellResult::Changed;
    }
    return c;
}

bool renameGroup(TUserStore& store, int group, const std::string& name) {
    const ModelLock lock = store.lock();
    TRecGrupa* g = store.groupByNumber(group);
    // A name that is empty or made only of spaces and tabs is refused. Other names are stored as
    // given, without trimming.
    if (g == nullptr || name.find_first_not_of(" \t") == std::string::npos)
        return false;
    g->setName(name);
    store.setModified(true);
    return true;
}

void setGroupRemarks(TUserStore& store, int group, const std::string& remarks) {
    const ModelLock lock = store.lock();
    if (TRecGrupa* g = store.groupByNumber(group)) {
        g->setRemarks(remarks);
        store.setModified(true);
    }
}

int addGroup(TUserStore& store) {
    const ModelLock lock = store.lock();
    TRecGrupa* g = store.addGroup();
    return g == nullptr ? 0 : g->number();
}

bool deleteGroup(TUserStore& store, int group) {
    const ModelLock lock = store.lock();
    if (store.groupByNumber(group) == nullptr)
        return false;
    store.deleteGroupMembers(group);
    return true;
}

int groupUser(TUserStore& store, int userId) {
    const ModelLock lock = store.lock();
    return groupUserHeld(store, userId);
}

// Ids are gathered before any change, so users() is not walked while groupUserHeld() edits the
// store. Because users are handled one by one, a later user may join a group created for an
// earlier one. Returns how many users were placed.
int groupAllUsers(TUserStore& store) {
    const ModelLock lock = store.lock();
    std::vector<int> ids;
    for (const TRecUsr& u : store.users())
        if (u.id() > 1 && (u.group() == 0 || u.group() == 255))
            ids.push_back(u.id());
    int joined = 0;
    for (int id : ids)
        if (groupUserHeld(store, id) > 0)
            ++joined;
    return joined;
}

} // namespace vorta
