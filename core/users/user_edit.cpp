/*
 * Carries out the operator's edits of users: the panel with a user's own data, the per-module grid
 * cells (presence, rights, schedule, entries limit), group moves, deletion, card removal and
 * photo. Each operation that changes the store takes the model lock itself (store.lock()) and goes
 * through the store's own operations. Per-module records get their new state from
 * switchUserPresence or nextState. After a grid edit, finish marks the store modified and, for
 * most edits, takes the user out of its group with applyGroup(id, 0). checkCode, ledgerTaken,
 * proposedModuleName and mustChangeCode only read, and take no lock.
 */
#include "core/users/user_edit.hpp"

#include <algorithm>

#include "core/model/record_state.hpp"
#include "core/sys/codepage.hpp"

namespace vorta {

namespace {

// Strips only spaces and tabs from both ends; a blank string gives "", and " \tA1 " gives "A1".
std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(a, e - a + 1);
}

// The columns user 1 may not change: presence, the admin right and the change-code right.
bool adminFixedColumn(int column) {
    return column == kColPresent || column == kColAdmin || column == kColChangeCode;
}

/// Switches a record's presence the way the operator does: slot on the way in, state, code mark.
void switchPresence(TUserStore& store, TRecUsrMod& r, bool on) {
    // A slot is taken only when presence is being switched on and the record has none; the store's
    // kNoSlot is stored as -1.
    if (on && r.slot() < 0) {
        const int s = store.allocUserSlot(r.address());
        r.setSlot(s == TUserStore::kNoSlot ? -1 : s);
    }
    switchUserPresence(r, on);
}

// CellResult is Changed or Unchanged. Only on a change is the store marked modified, and with
// leaveGroup the group is cleared; leftGroup is true only when applyGroup returns 1.
CellChange finish(TUserStore& store, int id, bool changed, bool leaveGroup) {
    CellChange c;
    c.result = changed ? CellResult::Changed : CellResult::Unchanged;
    if (changed) {
        if (leaveGroup)
            c.leftGroup = store.applyGroup(id, 0) == 1;
        store.setModified(true);
    }
    return c;
}

/// The user's records of one module (address > 0) or of all modules (address 0).
std::vector<TRecUsrMod*> recordsFor(TUserStore& store, int id, int address) {
    if (address == 0)
        return store.recordsOfUser(id);
    std::vector<TRecUsrMod*> out;
    if (TRecUsrMod* r = store.userModRecord(id, address))
        out.push_back(r);
    return out;
}

} // namespace

// kColR and kColW have rights bits but are not toggle columns, so toggleUserCell and setUserColumn
// ignore them.
bool isToggleColumn(int column) {
    return column == kColPresent || column == kColAdmin || column == kColSwitch || column == kColChangeCode;
}

// Any other column gives 0, so OR, XOR or AND-NOT with it leaves the rights as they are; for
// example kColChangeCode gives 0x10.
std::uint8_t rightsBit(int column) {
    switch (column) {
    case kColAdmin:
        return 0x01;
    case kColSwitch:
        return 0x02;
    case kColR:
        return 0x04;
    case kColW:
        return 0x08;
    case kColChangeCode:
        return 0x10;
    default:
        return 0;
    }
}

CodeCheck checkCode(const TUserStore& store, int id, const std::string& code) {
    // The format is checked before uniqueness, so a malformed code is reported as Invalid even if
    // it also matches a stored one.
    if (!isValidCodeText(code))
        return CodeCheck::Invalid;
    if (store.codeTaken(code, id))
        return CodeCheck::Taken;
    return CodeCheck::Ok;
}

bool ledgerTaken(const TUserStore& store, int id, const std::string& ledger) {
    // An empty or blank ledger is never taken. The user id itself is skipped, and ledgers are
    // compared trimmed, with case as written.
    const std::string key = trimmed(ledger);
    if (key.empty())
        return false;
    return std::any_of(store.users().begin(), store.users().end(),
                       [&](const TRecUsr& u) { return u.id() != id && trimmed(u.ledger()) == key; });
}

std::optional<std::string> proposedModuleName(const std::string& surname, const std::string& firstName) {
    // For example "Kowalski" and "Jan" give "Kowalski Jan" (12 characters). The 16-character limit
    // is measured on fromUtf8's result, not on the UTF-8 bytes.
    std::string name = surname + " " + firstName;
    if (fromUtf8(name).size() > 16)
        return std::nullopt;
    return name;
}

PanelStore storeUserPanel(TUserStore& store, int id, const UserPanel& panel, bool uniqueLedger) {
    // The checks run in order: user, non-empty name, unique name, code, ledger. The first failure
    // returns without changing anything.
    const ModelLock lock = store.lock();
    PanelStore out;
    TRecUsr* u = store.userById(id);
    if (u == nullptr) {
        out.result = PanelResult::NoUser;
        return out;
    }
    if (trimmed(panel.moduleName).empty()) {
        out.result = PanelResult::EmptyName;
        return out;
    }
    // An unchanged name is not checked again: a file may hold old duplicates, and they must not block the
    // rest of the panel.
    if (nameKey(panel.moduleName) != nameKey(u->moduleName()) &&
        store.nameTaken(panel.moduleName, "", "", id, false, false)) {
        out.result = PanelResult::NameTaken;
        return out;
    }
    // The panel's text is compared with the stored code decoded, so only a real change is
    // validated and re-encoded.
    const bool codeChanged = panel.code != decodeCode(u->code());
    if (codeChanged) {
        const CodeCheck check = checkCode(store, id, panel.code);
        if (check != CodeCheck::Ok) {
            out.result = check == CodeCheck::Invalid ? PanelResult::CodeInvalid : PanelResult::CodeTaken;
            return out;
        }
    }
    if (uniqueLedger && trimmed(panel.ledger) != trimmed(u->ledger()) &&
        ledgerTaken(store, id, panel.ledger)) {
        out.result = PanelResult::LedgerTaken;
        return out;
    }
    // The edit goes into a copy, so comparing the raw bytes b afterwards tells whether anything
    // changed before the user is overwritten.
    TRecUsr next = *u;
    next.setSurname(panel.surname);
    next.setFirstName(panel.firstName);
    next.setModuleName(panel.moduleName);
    next.setLedger(panel.ledger);
    next.setDescription(panel.description);
    if (codeChanged) {
        const auto bytes = encodeCode(panel.code);
        std::copy(bytes.begin(), bytes.end(), next.code().begin());
        next.setCodeState(TRecUsr::kCodeShown);
    }
    out.moduleDataChanged = next.surname() != u->surname() || next.firstName() != u->firstName() ||
                            next.moduleName() != u->moduleName();
    out.codeChanged = codeChanged;
    if (next.b == u->b) {
        out.result = PanelResult::Unchanged;
        return out;
    }
    *u = next;
    // A new code clears the must-change-code right on every module record of the user.
    if (codeChanged)
        for (TRecUsrMod* r : store.recordsOfUser(id))
            r->setRights(static_cast<std::uint8_t>(r->rights() & ~TRecUsrMod::kMustChangeCode));
    // A change to only the ledger or description marks the store modified but does not call
    // markUserDataChanged.
    if (out.moduleDataChanged || codeChanged)
        store.markUserDataChanged(id, codeChanged);
    store.setModified(true);
    out.result = PanelResult::Stored;
    return out;
}

// Flips one cell of one module. When presence is switched on for a user with a card, mismatch
// reports a card whose reader type differs from the module's. A column that is not a toggle
// returns a default CellChange.
CellChange toggleUserCell(TUserStore& store, int id, int address, int column, bool moduleIButton) {
    const ModelLock lock = store.lock();
    CellChange c;
    TRecUsrMod* r = store.userModRecord(id, address);
    const TRecUsr* u = store.userById(id);
    if (r == nullptr || u == nullptr) {
        c.result = CellResult::NoRecord;
        return c;
    }
    if (!isToggleColumn(column))
        return c;
    if (id == 1 && adminFixedColumn(column)) {
        c.result = CellResult::AdminFixed;
        return c;
    }
    ReaderMismatch mismatch = ReaderMismatch::None;
    if (column == kColPresent) {
        const bool on = !r->present();
        switchPresence(store, *r, on);
        if (on && !cardToText(u->card()).empty()) {
            if (u->isIButton() && !moduleIButton)
                mismatch = ReaderMismatch::IButtonInCardModule;
            else if (!u->isIButton() && moduleIButton)
                mismatch = ReaderMismatch::CardInIButtonModule;
        }
    } else {
        r->setRights(static_cast<std::uint8_t>(r->rights() ^ rightsBit(column)));
        // After a rights change, a present record in state kSynced or 0 becomes kEdit; other
        // states are kept.
        if (r->present() && (r->state() == TRecUsrMod::kSynced || r->state() == 0))
            r->setState(TRecUsrMod::kEdit);
    }
    // A toggle always counts as a change and always takes the user out of its group.
    c = finish(store, id, true, true);
    c.mismatch = mismatch;
    return c;
}

// Sets one column to on in every module of the user. Records that already hold the value are
// skipped, so changed stays false when nothing differed.
CellChange setUserColumn(TUserStore& store, int id, int column, bool on) {
    const ModelLock lock = store.lock();
    if (store.userById(id) == nullptr)
        return CellChange{CellResult::NoRecord, false, ReaderMismatch::None};
    if (!isToggleColumn(column))
        return {};
    if (id == 1 && adminFixedColumn(column))
        return CellChange{CellResult::AdminFixed, false, ReaderMismatch::None};
    bool changed = false;
    for (TRecUsrMod* r : store.recordsOfUser(id)) {
        if (column == kColPresent) {
            if (r->present() == on)
                continue;
            switchPresence(store, *r, on);
        } else {
            const std::uint8_t bit = rightsBit(column);
            const std::uint8_t rights =
                static_cast<std::uint8_t>(on ? (r->rights() | bit) : (r->rights() & ~bit));
            if (rights == r->rights())
                continue;
            r->setRights(rights);
            r->setState(nextState(r->present(), r->present(), true, r->state(), false, false));
        }
        changed = true;
    }
    return finish(store, id, changed, true);
}

// address 0 sets the schedule in all modules. Records that already have it are skipped.
CellChange setUserSchedule(TUserStore& store, int id, int address, std::uint8_t schedule) {
    const ModelLock lock = store.lock();
    if (store.userById(id) == nullptr)
        return CellChange{CellResult::NoRecord, false, ReaderMismatch::None};
    bool changed = false;
    for (TRecUsrMod* r : recordsFor(store, id, address)) {
        if (r->schedule() == schedule)
            continue;
        r->setSchedule(schedule);
        r->setState(nextState(r->present(), r->present(), false, r->state(), false, true));
        changed = true;
    }
    return finish(store, id, changed, true);
}

CellChange setUserLimit(TUserStore& store, int id, int address, std::uint8_t limit) {
    const ModelLock lock = store.lock();
    if (store.userById(id) == nullptr)
        return CellChange{CellResult::NoRecord, false, ReaderMismatch::None};
    bool changed = false;
    for (TRecUsrMod* r : recordsFor(store, id, address)) {
        // Storing a limit clears bit 0 of the limit flags, so the limit is applied instead of
        // being off. A record is skipped only when both the limit and the flags already match. A
        // limit change does not take the user out of its group.
        const std::uint8_t flags = static_cast<std::uint8_t>(r->limitFlags() & ~0x01);
        if (r->entriesLimit() == limit && r->limitFlags() == flags)
            continue;
        r->setEntriesLimit(limit);
        r->setLimitFlags(flags);
        r->setState(nextState(r->present(), r->present(), true, r->state(), false, false));
        changed = true;
    }
    return finish(store, id, changed, false);
}

// Sets the must-change-code right and code mark 1 on every record that lacks the right. Records
// that already have it are left untouched.
CellChange applyMustChangeCode(TUserStore& store, int id) {
    const ModelLock lock = store.lock();
    if (store.userById(id) == nullptr)
        return CellChange{CellResult::NoRecord, false, ReaderMismatch::None};
    bool changed = false;
    for (TRecUsrMod* r : store.recordsOfUser(id)) {
        if ((r->rights() & TRecUsrMod::kMustChangeCode) != 0)
            continue;
        r->setRights(static_cast<std::uint8_t>(r->rights() | TRecUsrMod::kMustChangeCode));
        r->setCodeMark(1);
        r->setState(nextState(r->present(), r->present(), true, r->state(), false, false));
        changed = true;
    }
    return finish(store, id, changed, false);
}

bool mustChangeCode(const TUserStore& store, int id) {
    // True if any module record of the user carries the must-change-code right; false for an
    // unknown id.
    return std::any_of(store.userMods().begin(), store.userMods().end(), [id](const TRecUsrMod& r) {
        return r.userId() == id && (r.rights() & TRecUsrMod::kMustChangeCode) != 0;
    });
}

int deleteUsers(TUserStore& store, const std::vector<int>& ids) {
    const ModelLock lock = store.lock();
    int removed = 0;
    for (int id : ids) {
        // Users 0 and 1 and unknown ids are skipped. Only an id that is gone after markUserDeleted
        // is counted, so a duplicate id counts once.
        if (id <= 1 || store.userById(id) == nullptr)
            continue;
        store.markUserDeleted(id);
        if (store.userById(id) == nullptr)
            ++removed;
    }
    return removed;
}

int setUserGroup(TUserStore& store, int id, int group) {
    const ModelLock lock = store.lock();
    return store.applyGroup(id, group);
}

int moveUsersToGroup(TUserStore& store, const std::vector<int>& ids, int group) {
    const ModelLock lock = store.lock();
    int moved = 0;
    // Counts the ids for which applyGroup returns a positive value.
    for (int id : ids)
        if (store.applyGroup(id, group) > 0)
            ++moved;
    return moved;
}

bool removeUserCard(TUserStore& store, int id) {
    const ModelLock lock = store.lock();
    TRecUsr* u = store.userById(id);
    // Returns false when the user is unknown or has no card; otherwise the card bytes are zeroed,
    // which parseCardText's rules treat as no card.
    if (u == nullptr || cardToText(u->card()).empty())
        return false;
    std::fill(u->card().begin(), u->card().end(), std::uint8_t{0});
    store.markUserDataChanged(id, false);
    return true;
}

// The path is stored as given; false only for an unknown user.
bool storeUserPhoto(TUserStore& store, int id, const std::string& path) {
    const ModelLock lock = store.lock();
    TRecUsr* u = store.userById(id);
    if (u == nullptr)
        return false;
    u->setPhoto(path);
    store.setModified(true);
    return true;
}

} // namespace vorta
