/*
 * Edits and settles one user conflict at a time between a module's user list and the program's
 * user store. show picks a case and keeps a snapshot of its module user, so show must come before
 * the other methods, which all work on that selected case. editCell checks and applies edits
 * either to the module user (upper grid) or to the related program users (lower grid). colour and
 * okEnabled compare the two sides column by column, and OK stays disabled while any cell is red.
 * ok then writes the decision into the module copies and the store, and cancel restores the
 * snapshot and rereads the program rows.
 */
#include "core/app/sync/conflict_editor.hpp"

#include <algorithm>

#include "core/controller/kloc.hpp"
#include "core/sys/codepage.hpp"
#include "core/text/ids_sync.hpp"
#include "core/text/ids_users.hpp"

namespace vorta {

namespace {

// Marks set on changed module-copy records for the write-back; kMarkRemove on an index record
// tells the module to remove that user.
constexpr std::uint8_t kMarkChange = 5;
constexpr std::uint8_t kMarkRemove = 4;
constexpr std::uint8_t kMarkAdd = 6;
// 0x13 is 1|2|16, the three rights bits edited in columns 6, 7 and 8; the other rights bits are
// never compared or overwritten.
constexpr std::uint8_t kRightsCompared = 0x13;

// An 11-character text loses its first character, so "*0123456789" gives "0123456789"; any other
// length is returned unchanged.
std::string cardDigits(const std::string& text) { return text.size() == 11 ? text.substr(1) : text; }

/// The identifier as compared: its digits, with "*" in front for an iButton.
std::string cardKey(const TRecUserGlowny& u) {
    // A user without an identifier gives an empty key, so two users without identifiers compare
    // equal.
    if (u.cardText.empty())
        return {};
    // The iButton kind comes from either the star typed in the text or flag bit 0x80 read from the
    // module, so the same digits as card and as iButton give different keys.
    const bool button = (u.cardText.size() == 11 && u.cardText[0] == '*') || (u.cardFlags & 0x80) != 0;
    return (button ? "*" : "") + cardDigits(u.cardText);
}

// The same person means same name, identifier with its kind, and code; schedule, presence and
// rights are not part of it.
bool sameData(const TRecUserGlowny& a, const TRecUserGlowny& b) {
    return a.name == b.name && cardKey(a) == cardKey(b) && a.codeText == b.codeText;
}

// Only spaces are trimmed; an all-space text becomes empty.
std::string trimmedText(const std::string& t) {
    const auto b = t.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return t.substr(b, t.find_last_not_of(' ') - b + 1);
}

// ASCII-only upper-casing; names are compared case-insensitively through it in usedOutside.
std::string upper(std::string t) {
    for (char& ch : t)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return t;
}

// Accepts uppercase hex only, so callers upper-case first; an empty text passes.
bool allHex(std::string_view t) {
    return std::all_of(t.begin(), t.end(),
                       [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'); });
}

bool allDigits(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

/// Whether column c (1..8) of module user m disagrees with program user r.
bool disagrees(const TRecUserGlowny& m, const TRecUserGlowny& r, int c) {
    switch (c) {
    case 1:
        return m.name != r.name;
    case 2:
        return cardKey(m) != cardKey(r);
    case 3:
        return m.codeText != r.codeText;
    case 4:
        return m.schedule != r.schedule;
    case 5:
        // Presence belongs to the program user only: the column is red when that user is not
        // present in this module.
        return r.present == 0;
    case 6:
        // Columns 6, 7 and 8 each compare one bit of kRightsCompared.
        return ((m.rights ^ r.rights) & 1) != 0;
    case 7:
        return ((m.rights ^ r.rights) & 2) != 0;
    case 8:
        return ((m.rights ^ r.rights) & 16) != 0;
    default:
        return false;
    }
}

// A new module user never counts as having another identifier; otherwise only the low 12 bits of
// its id are compared, so 0x1005 matches program user 5.
bool otherIdentifier(const TRecUserGlowny& m, const TRecUserGlowny& r) {
    return !m.isNew() && (m.userId & 0x0FFF) != r.userId;
}

} // namespace

ConflictEditor::ConflictEditor(TUserStore& store, TKloc& module, TUserComparison& comparison)
    : m_store(store), m_module(module), m_cmp(comparison) {}

// The snapshot taken here is what changeKind compares against and what cancel restores.
bool ConflictEditor::show(std::size_t i) {
    if (i >= m_cmp.cases().size())
        return false;
    m_pos = i;
    m_shown = current().module;
    return true;
}

// Returns the position within candidates, not a user id, of the first candidate equal in data,
// schedule and compared rights, and present unless the case removes the module user.
int ConflictEditor::fullMatch() const {
    const TRekUseKonflikt& c = m_cmp.cases()[m_pos];
    for (std::size_t r = 0; r < c.candidates.size(); ++r) {
        const TRecUserGlowny& p = m_cmp.related()[c.candidates[r]].user;
        if (sameData(p, c.module) && p.schedule == c.module.schedule &&
            ((p.rights ^ c.module.rights) & kRightsCompared) == 0 && (p.present != 0 || c.removed))
            return static_cast<int>(r);
    }
    return -1;
}

// Returns the column number of the first edited field in the order name, identifier, code, rights;
// schedule and presence edits give 0.
int ConflictEditor::changeKind() const {
    const TRecUserGlowny& m = m_cmp.cases()[m_pos].module;
    if (m.name != m_shown.name)
        return 1;
    if (m.cardText != m_shown.cardText || (m.cardFlags & 0x80) != (m_shown.cardFlags & 0x80))
        return 2;
    if (m.codeText != m_shown.codeText)
        return 3;
    if (((m.rights ^ m_shown.rights) & kRightsCompared) != 0)
        return 6;
    return 0;
}

bool ConflictEditor::hasProgramTwin() const {
    const TRecUserGlowny& m = m_cmp.cases()[m_pos].module;
    // A new module user has no program id and so no twin.
    const TRecUsr* u = m.isNew() ? nullptr : m_store.userById(m.userId);
    if (u == nullptr)
        return false;
    TReckOneKonflikUser r;
    // The program user is seen as it stands at this module's address before comparing.
    fillRelatedUser(r, *u, m_store, m.address);
    return sameData(r.user, m);
}

bool ConflictEditor::removeModuleUser(bool alsoFromProgram) {
    TRekUseKonflikt& c = current();
    // User 1 can never be removed.
    if (!c.hasModuleUser() || c.module.userId == 1)
        return false;
    // -1 means no program user is deleted; the program user is deleted too only when its data
    // equals the module user's.
    c.removeUser = -1;
    c.removed = true;
    if (alsoFromProgram && hasProgramTwin())
        c.removeUser = m_store.userIndexById(c.module.userId);
    return true;
}

void ConflictEditor::cancel() {
    TRekUseKonflikt& c = current();
    c.module = m_shown;
    c.removed = false;
    c.removeUser = -1;
    // Candidate rows are rebuilt from the store, which drops every edit made in the lower grid.
    for (std::size_t i : c.candidates) {
        TReckOneKonflikUser& r = m_cmp.related()[i];
        if (const TRecUsr* u = m_store.userById(r.userId))
            fillRelatedUser(r, *u, m_store, c.address);
    }
}

// Writes the module user into the index and code records of its slot and into the three
// description records of that slot.
void ConflictEditor::writeModuleUser() {
    TRekUseKonflikt& c = current();
    TRecUserGlowny& m = c.module;
    const int s = m.slot;
    CellImage& index = *m_module.moduleCopy(ModuleCopy::UserIndex);
    CellImage& code = *m_module.moduleCopy(ModuleCopy::UserCode);
    CellImage& desc = *m_module.moduleCopy(ModuleCopy::UserDescription);
    const int d = descriptionRecordOfSlot(s);
    auto d0 = desc.record(d);
    d0[0] = m.schedule;
    // The module's own R, W and must-change-code bits stay; A, P and K are the edited ones.
    d0[1] =
        static_cast<std::uint8_t>((c.rightsAsRead & ~kRightsCompared & 0xFF) | (m.rights & kRightsCompared) |
                                  (m.collision != 0 ? TRecUsrMod::kMustChangeCode : 0));
    desc.setRecord(d, d0, kMarkChange);
    // The name is converted to the module's code page, cut to 16 characters, space-padded and
    // split over description records d+1 and d+2.
    std::string name = fromUtf8(m.name).substr(0, 16);
    name.resize(16, ' ');
    std::array<std::uint8_t, 8> half{};
    std::copy_n(name.begin(), 8, half.begin());
    desc.setRecord(d + 1, half, kMarkChange);
    std::copy_n(name.begin() + 8, 8, half.begin());
    desc.setRecord(d + 2, half, kMarkChange);
    // An edited identifier set the iButton flag with its text; an unedited one keeps the flag read.
    if (m.cardText.size() == 11 && m.cardText[0] == '*')
        m.cardFlags = static_cast<std::uint8_t>(m.cardFlags | 0x80);
    auto idx = index.record(s);
    // An empty identifier is written as five 0xFF bytes; bytes 2 to 6 of the index record hold the
    // identifier and byte 7 its flags.
    const auto card = m.cardText.empty() ? std::array<std::uint8_t, 5>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}
                                         : textToCard(m.cardText);
    std::copy(card.begin(), card.end(), idx.begin() + 2);
    idx[7] = m.cardFlags;
    // A record already marked 10 keeps that mark instead of the change mark.
    index.setRecord(s, idx, index.mark(s) == 10 ? std::uint8_t{10} : kMarkChange);
    auto cod = code.record(s);
    const auto digits = encodeCode(m.codeText);
    std::copy(digits.begin(), digits.end(), cod.begin() + 2);
    code.setRecord(s, cod, kMarkChange);
    // The star is dropped once written; the kind now lives only in cardFlags.
    m.cardText = cardDigits(m.cardText);
}

// Copies identifier, code and name into the program user, and presence, compared rights and
// schedule into its record for this module, which is set to edit.
void ConflictEditor::updateProgramUser(const TReckOneKonflikUser& r) {
    TRecUsr* u = m_store.userById(r.userId);
    TRecUsrMod* rec = m_store.userModRecord(r.userId, current().address);
    if (u == nullptr)
        return;
    // Kept to see whether the first 16 bytes or the name changed.
    const TRecUsr before = *u;
    const auto card = textToCard(r.user.cardText);
    std::copy(card.begin(), card.end(), u->card().begin());
    u->setCardFlags(r.user.cardText.size() == 11 && r.user.cardText[0] == '*'
                        ? static_cast<std::uint8_t>(r.user.cardFlags | 0x80)
                        : r.user.cardFlags);
    const auto code = encodeCode(r.user.codeText);
    const bool codeChanged = !std::equal(code.begin(), code.end(), u->code().begin());
    std::copy(code.begin(), code.end(), u->code().begin());
    // A shown code stays shown; otherwise a changed code is marked as taken from the module unless
    // the module had asked for a code change.
    if (r.user.codeState == TRecUsr::kCodeShown)
        u->setCodeState(TRecUsr::kCodeShown);
    else if (codeChanged && (current().rightsAsRead & TRecUsrMod::kMustChangeCode) == 0)
        u->setCodeState(TRecUsr::kCodeFromModule);
    u->setModuleName(fromUtf8(r.user.name).size() > 16 ? toUtf8(fromUtf8(r.user.name).substr(0, 16))
                                                       : r.user.name);
    if (rec != nullptr) {
        rec->setPresent(r.user.present != 0);
        rec->setRights(static_cast<std::uint8_t>((rec->rights() & ~kRightsCompared & 0xFF) |
                                                 (r.user.rights & kRightsCompared)));
        rec->setSchedule(r.user.schedule);
        rec->setState(TRecUsrMod::kEdit);
    }
    // When identity data changed, every other module where the user is present is set to edit so
    // it receives the new data.
    if (!std::equal(before.b.begin(), before.b.begin() + 16, u->b.begin()) ||
        before.moduleName() != u->moduleName())
        for (TRecUsrMod* other : m_store.recordsOfUser(r.userId))
            if (other->address() != current().address && other->present())
                other->setState(TRecUsrMod::kEdit);
    m_store.setModified(true);
}

// m_refusal is reset here and holds the text id of the reason for any refusal or limit outcome.
ConflictEditor::Outcome ConflictEditor::ok(int criteria, Answer updateProgram) {
    m_refusal = 0;
    TRekUseKonflikt& c = current();
    const int full = fullMatch();
    const TReckOneKonflikUser* match =
        full < 0 ? nullptr : &m_cmp.related()[c.candidates[static_cast<std::size_t>(full)]];
    // Removal ignores all edits: the index record keeps its first two bytes and the rest of the
    // slot's records become 0xFF.
    if (c.removed) {
        // The module is told to remove the user (its identifier stays in the index record for that).
        CellImage& index = *m_module.moduleCopy(ModuleCopy::UserIndex);
        CellImage& code = *m_module.moduleCopy(ModuleCopy::UserCode);
        CellImage& desc = *m_module.moduleCopy(ModuleCopy::UserDescription);
        const int s = c.module.slot, d = descriptionRecordOfSlot(s);
        std::array<std::uint8_t, 8> ff{};
        ff.fill(0xFF);
        auto idx = index.record(s);
        std::fill(idx.begin() + 2, idx.end(), 0xFF);
        index.setRecord(s, idx, kMarkRemove);
        code.setRecord(s, ff, kMarkEdited);
        for (int r = 0; r < 3; ++r)
            desc.setRecord(d + r, ff, kMarkEdited);
        // The fully matching program user is treated as in agreement for this module.
        if (match != nullptr)
            if (TRecUsrMod* rec = m_store.userModRecord(match->userId, c.address))
                rec->setState(TRecUsrMod::kSynced);
        if (c.removeUser >= 0 && static_cast<std::size_t>(c.removeUser) < m_store.users().size())
            m_store.markUserDeleted(m_store.users()[static_cast<std::size_t>(c.removeUser)].id());
        m_store.setModified(true);
        c.decided = true;
        return Outcome::Decided;
    }
    // Collisions must be marked before formUserPair reads the collision flags.
    markCollisions();
    const int matchId = match == nullptr ? 0 : match->userId;
    const int kind = changeKind();
    const bool isNew = c.module.isNew();
    int updatedId = 0; // the program user already taken from the module user
    // An edited module user may not be settled onto a full match that carries another identifier.
    if (match != nullptr && kind != 0 && !isNew && c.module.userId != match->userId) {
        m_refusal = txt::kSyncOtherIdentifier;
        return Outcome::Refused;
    }
    // No edit of the module user: only edited program rows are written back before the case is
    // accepted.
    if (kind == 0) {
        updateEditedRows(0);
        formUserPair(matchId);
        acceptCase(m_store, m_module, c, m_cmp.related(), criteria);
        c.decided = true;
        return Outcome::Decided;
    }
    // With a full match the edited module user is written, a new one gets the match's id, and the
    // match's record points to its slot.
    if (match != nullptr) {
        writeModuleUser();
        if (isNew)
            giveModuleUserId(m_store, m_module, c, match->userId);
        if (TRecUsrMod* rec = m_store.userModRecord(match->userId, c.address))
            rec->setSlot(c.module.slot);
    } else if (isNew) {
        // The limit is checked before anything is written, so a refusal leaves the copies
        // unchanged.
        if (m_store.users().size() >= TUserStore::kMaxUsers) {
            m_refusal = txt::kUsrLimitReached;
            return Outcome::LimitReached;
        }
        writeModuleUser();
        takeModuleUser(m_store, m_module, c, -1);
    } else if (kind == 1) {
        // Another person: the module user becomes a new program user; the program user that had its
        // identifier moves to a free slot of the module and is added there.
        if (m_store.users().size() >= TUserStore::kMaxUsers) {
            m_refusal = txt::kUsrLimitReached;
            return Outcome::LimitReached;
        }
        TRecUsr* old = m_store.userById(c.module.userId);
        TRecUsrMod* oldRec = old == nullptr ? nullptr : m_store.userModRecord(old->id(), c.address);
        const bool moves = oldRec != nullptr && oldRec->present();
        // The old user moves only if it is present here, and it needs a free slot other than the
        // one being taken over.
        const int f = moves ? firstFreeModuleSlot(m_module, m_store, old->id()) : -1;
        if (moves && (f < 0 || f == c.module.slot)) {
            m_refusal = txt::kSyncNoFreeSlot;
            return Outcome::NoFreeSlot;
        }
        const int oldId = old == nullptr ? 0 : old->id();
        writeModuleUser();
        takeModuleUser(m_store, m_module, c, -1);
        if (moves) {
            // The old user is looked up again by id after takeModuleUser has changed the store.
            TRecUsrMod* rec = m_store.userModRecord(oldId, c.address);
            TRecUsr* user = m_store.userById(oldId);
            rec->setSlot(f);
            rec->setState(TRecUsrMod::kToAdd);
            // A one-candidate case is built so that putUserIntoModule adds the moved user at slot
            // f.
            TRekUseKonflikt put;
            put.address = c.address;
            TReckOneKonflikUser r;
            fillRelatedUser(r, *user, m_store, c.address);
            put.candidates = {0};
            putUserIntoModule(m_store, m_module, put, std::vector<TReckOneKonflikUser>{r});
        }
    } else {
        // Identifier, code or rights edits of a known user: Ask returns without changes so the
        // caller can ask, and Cancel refuses.
        if (updateProgram == Answer::Ask)
            return Outcome::NeedsAnswer;
        if (updateProgram == Answer::Cancel)
            return Outcome::Refused;
        writeModuleUser();
        // With Yes the program user takes the module data as present; updatedId keeps
        // updateEditedRows from overwriting it with the older row.
        if (updateProgram == Answer::Yes)
            if (TRecUsr* u = m_store.userById(c.module.userId)) {
                TReckOneKonflikUser r;
                r.userId = u->id();
                r.user = c.module;
                r.user.userId = u->id();
                r.user.present = 1;
                updateProgramUser(r);
                if (TRecUsrMod* rec = m_store.userModRecord(u->id(), c.address))
                    rec->setSlot(c.module.slot);
                updatedId = u->id();
            }
    }
    updateEditedRows(updatedId);
    formUserPair(matchId);
    c.decided = true;
    return Outcome::Decided;
}

// A candidate that is another person under another identifier but has the same non-empty code
// marks both sides as colliding.
void ConflictEditor::markCollisions() {
    TRekUseKonflikt& c = current();
    for (std::size_t i : c.candidates) {
        TRecUserGlowny& r = m_cmp.related()[i].user;
        if (!sameData(c.module, r) && otherIdentifier(c.module, r) && !r.codeText.empty() &&
            r.codeText == c.module.codeText) {
            c.module.collision = 1;
            r.collision = 1;
        }
    }
}

// Colliding candidates and the full match when the module user collides get the must-change-code
// state; when several candidates collide the last one is paired.
void ConflictEditor::formUserPair(int fullMatchId) {
    const TRekUseKonflikt& c = current();
    int first = 0, second = 0;
    // Sets the collision code state and the must-change-code bit in every module record of the
    // user.
    const auto mustChangeCode = [this](int id) {
        if (TRecUsr* u = m_store.userById(id))
            u->setCodeState(TRecUsr::kCodeCollision);
        for (TRecUsrMod* rec : m_store.recordsOfUser(id))
            rec->setRights(static_cast<std::uint8_t>(rec->rights() | TRecUsrMod::kMustChangeCode));
        m_store.setModified(true);
    };
    for (std::size_t i : c.candidates) {
        const TReckOneKonflikUser& r = m_cmp.related()[i];
        if (r.user.collision != 0) {
            mustChangeCode(r.userId);
            second = r.userId;
        } else if (r.userId == fullMatchId && c.module.collision != 0) {
            mustChangeCode(r.userId);
            first = r.userId;
        }
    }
    // Without a full match the module user has no program identifier: no half pair is queued.
    if (first != 0 && second != 0)
        m_module.queueUserPair(static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(second));
}

// Each candidate row is compared with a fresh view of its store user, and only differing rows are
// written.
void ConflictEditor::updateEditedRows(int skipId) {
    // Program rows edited in the editor update their program users.
    const TRekUseKonflikt& c = current();
    for (std::size_t i : c.candidates) {
        const TReckOneKonflikUser& r = m_cmp.related()[i];
        const TRecUsr* u = m_store.userById(r.userId);
        if (u == nullptr || r.userId == skipId)
            continue;
        TReckOneKonflikUser now;
        fillRelatedUser(now, *u, m_store, c.address);
        // The identifier with its kind: a card retyped as an iButton of the same number is a change.
        const bool differs = cardKey(r.user) != cardKey(now.user) || r.user.codeText != now.user.codeText ||
                             r.user.name != now.user.name || r.user.present != now.user.present ||
                             ((r.user.rights ^ now.user.rights) & kRightsCompared) != 0 ||
                             r.user.schedule != now.user.schedule;
        if (differs)
            updateProgramUser(r);
    }
}

// Position in candidates of the first program user with the same data, or -1 when the case has no
// module user.
int ConflictEditor::exactMatch() const {
    const TRekUseKonflikt& c = m_cmp.cases()[m_pos];
    if (!c.hasModuleUser())
        return -1;
    for (std::size_t r = 0; r < c.candidates.size(); ++r)
        if (sameData(m_cmp.related()[c.candidates[r]].user, c.module))
            return static_cast<int>(r);
    return -1;
}

// A row is unrelated when it shares nothing with the module user: another identifier, another
// name, and neither identifier nor code in common (an empty module value never counts as shared).
bool ConflictEditor::unrelated(std::size_t r) const {
    const TRekUseKonflikt& c = m_cmp.cases()[m_pos];
    const int e = exactMatch();
    if (e >= 0)
        return static_cast<int>(r) != e; // an exact match makes every other row unrelated
    const TRecUserGlowny& m = c.module;
    const TRecUserGlowny& p = m_cmp.related()[c.candidates[r]].user;
    return otherIdentifier(m, p) && m.name != p.name && (cardKey(m) != cardKey(p) || m.cardText.empty()) &&
           (m.codeText != p.codeText || m.codeText.empty());
}

// The same person under another identifier is red in every column; columns 4 to 8 are grey for
// other people, since only the same person's schedule, presence and rights matter.
ConflictEditor::Colour ConflictEditor::rowColour(std::size_t r, int column) const {
    const TRekUseKonflikt& c = m_cmp.cases()[m_pos];
    const TRecUserGlowny& m = c.module;
    const TRecUserGlowny& p = m_cmp.related()[c.candidates[r]].user;
    const bool same = sameData(m, p);
    if (same && otherIdentifier(m, p))
        return Colour::Red; // the same person under another identifier
    if (column >= 4 && !same)
        return Colour::Grey;
    return disagrees(m, p, column) ? Colour::Red : Colour::Green;
}

// Columns outside 1..8 are always green.
ConflictEditor::Colour ConflictEditor::colour(bool upperGrid, std::size_t row, int column) const {
    const TRekUseKonflikt& c = m_cmp.cases()[m_pos];
    if (column < 1 || column > 8)
        return Colour::Green;
    if (upperGrid) {
        if (!c.hasModuleUser() || c.removed)
            return Colour::Grey;
        // Compared with the related users in list order up to the first that is the same person.
        Colour result = column >= 4 ? Colour::Grey : Colour::Green;
        // Example: candidates A unrelated, B with another name, C with the same data: A is
        // skipped, B's colour is replaced by C's, and the loop stops at C.
        for (std::size_t r = 0; r < c.candidates.size(); ++r) {
            if (unrelated(r))
                continue;
            result = rowColour(r, column);
            if (sameData(c.module, m_cmp.related()[c.candidates[r]].user))
                break;
        }
        return result;
    }
    if (!c.hasModuleUser())
        return Colour::Green;
    // Rows of a removed case, rows past the candidates and unrelated rows are silver and never
    // red.
    if (c.removed || row >= c.candidates.size() || unrelated(row))
        return Colour::Silver;
    return rowColour(row, column);
}

// OK is enabled only when no cell of either grid is red.
bool ConflictEditor::okEnabled() const {
    const TRekUseKonflikt& c = m_cmp.cases()[m_pos];
    for (int col = 1; col <= 8; ++col) {
        if (colour(true, 0, col) == Colour::Red)
            return false;
        for (std::size_t r = 0; r < c.candidates.size(); ++r)
            if (colour(false, r, col) == Colour::Red)
                return false;
    }
    return true;
}

// Wraps both ways: with 5 cases, from 0 and step -1 gives ((-1 % 5) + 5) % 5 = 4; an empty list
// gives 0.
std::size_t ConflictEditor::neighbour(std::size_t from, int step) const {
    const long n = static_cast<long>(m_cmp.cases().size());
    if (n == 0)
        return 0;
    return static_cast<std::size_t>(((static_cast<long>(from) + step) % n + n) % n);
}

// A value held by a related candidate is allowed; otherwise it is taken if any other store user
// not marked deleted holds it at this address, or, for names, another case's module user.
bool ConflictEditor::usedOutside(int column, const std::string& value) const {
    const TRekUseKonflikt& c = m_cmp.cases()[m_pos];
    const auto valueOf = [column](const TRecUserGlowny& u) {
        // An identifier is one number whether it is read as a card or as an iButton.
        return column == 1 ? upper(u.name) : column == 2 ? cardDigits(u.cardText) : u.codeText;
    };
    // Only names are upper-cased; for identifiers the caller passes the ten digits.
    const std::string v = column == 1 ? upper(value) : value;
    std::vector<int> related;
    for (std::size_t i : c.candidates) {
        const TRecUserGlowny& u = m_cmp.related()[i].user;
        if (valueOf(u) == v)
            return false; // the value of a related program user is always allowed
        related.push_back(m_cmp.related()[i].userId);
    }
    for (const TRecUsr& user : m_store.users()) {
        if (std::find(related.begin(), related.end(), user.id()) != related.end() ||
            user.recordState() == TRecUsr::kRecordDeleted)
            continue;
        TReckOneKonflikUser r;
        fillRelatedUser(r, user, m_store, c.address);
        if (valueOf(r.user) == v)
            return true;
    }
    if (column == 1)
        for (std::size_t i = 0; i < m_cmp.cases().size(); ++i)
            if (i != m_pos && m_cmp.cases()[i].hasModuleUser() && valueOf(m_cmp.cases()[i].module) == v)
                return true;
    return false;
}

// {false, id} rejects the edit with a message text id (0 for none); any other return applies the
// edit.
ConflictEditor::CellEdit ConflictEditor::editCell(bool upperGrid, std::size_t row, int column,
                                                  const std::string& text, bool dropped) {
    TRekUseKonflikt& c = current();
    if (upperGrid ? !c.hasModuleUser() : row >= c.candidates.size())
        return {false, 0};
    TRecUserGlowny& u = upperGrid ? c.module : programUser(row);
    // User 1 must stay present and keep rights bits 1 and 16.
    const bool userOne = (u.userId & 0x0FFF) == 1 && !u.isNew();
    const std::string t = trimmedText(text);
    // Empty or non-digit text gives 0 and more than three digits give 256, so "1234" is stored as
    // schedule 255 and "007" as 7.
    const auto number = [&t]() {
        if (t.empty() || !allDigits(t))
            return 0;
        return t.size() > 3 ? 256 : std::stoi(t);
    };
    switch (column) {
    case 1: {
        // The length is counted in the module's code page.
        const std::size_t length = fromUtf8(t).size();
        if (length < 1 || length > 16 || usedOutside(1, t))
            return {false, txt::kSyncWrongName};
        u.name = t;
        return {};
    }
    case 2: {
        const std::string card = upper(t);
        const bool button = card.size() == 11 && card[0] == '*';
        const std::string digits = button ? card.substr(1) : card;
        // An empty identifier clears it; otherwise ten hex digits, optionally after a star:
        // "*00a1b2c3d4" becomes "*00A1B2C3D4" with digits "00A1B2C3D4".
        if (!card.empty() && (digits.size() != 10 || !allHex(digits)))
            return {false, txt::kSyncWrongCard};
        TRecUserGlowny probe = u;
        probe.cardText = card;
        probe.cardFlags = static_cast<std::uint8_t>(button ? (u.cardFlags | 0x80) : (u.cardFlags & 0x7F));
        // Uniqueness is checked on the digits alone, so a number in use as a card is refused as an
        // iButton too.
        if (!card.empty() && usedOutside(2, digits))
            return {false, txt::kSyncOtherCard};
        u.cardText = probe.cardText;
        u.cardFlags = probe.cardFlags;
        return {};
    }
    case 3: {
        // The "****" shown for a hidden code, or the shown code retyped, leaves the code as it is.
        if (!dropped && ((t == "****" && u.codeState != TRecUserGlowny::kCodeShown) ||
                         (u.codeState == TRecUserGlowny::kCodeShown && t == u.codeText)))
            return {}; // the code shown unchanged
        if (t.empty()) {
            u.codeText.clear();
            u.collision = 0;
            return {};
        }
        // A typed code has 4 to 12 digits; a dragged one only has to be digits.
        if (!allDigits(t) || (!dropped && (t.size() < 4 || t.size() > 12)))
            return {false, txt::kSyncCodeLength};
        if (usedOutside(3, t))
            return {false, txt::kSyncOtherCode};
        u.codeText = t;
        // A typed code is shown; a dragged one is copied as it is and keeps the target's display, so
        // dragging never reveals a hidden code.
        if (!dropped)
            u.codeState = TRecUserGlowny::kCodeShown;
        u.collision = 0;
        return {};
    }
    case 4:
        u.schedule = static_cast<std::uint8_t>(std::min(255, number()));
        return {};
    case 5: {
        if (upperGrid)
            return {false, 0};
        // Any number of at least 1 means present.
        const std::uint8_t present = number() >= 1 ? 1 : 0;
        if (userOne && present == 0)
            return {false, txt::kSyncUserOneKept};
        u.present = present;
        return {};
    }
    case 6:
    case 7:
    case 8: {
        const std::uint8_t mask = column == 6 ? 1 : column == 7 ? 2 : 16;
        // Only exactly 1 sets the bit; "2" or text clears it.
        const bool set = number() == 1;
        // User 1 may lose bit 2 but never bits 1 or 16.
        if (userOne && !set && mask != 2)
            return {false, txt::kSyncUserOneKept};
        u.rights = static_cast<std::uint8_t>(set ? (u.rights | mask) : (u.rights & ~mask));
        return {};
    }
    default:
        return {false, 0};
    }
}

} // namespace vorta
