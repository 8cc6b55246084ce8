#include "core/app/sync/conflict_editor.hpp"

#include <algorithm>

#include "core/controller/kloc.hpp"
#include "core/sys/codepage.hpp"

namespace vorta {

namespace {

constexpr std::uint8_t kMarkChange = 5;
constexpr std::uint8_t kMarkRemove = 4;
constexpr std::uint8_t kMarkAdd = 6;
constexpr std::uint8_t kRightsCompared = 0x13;

bool sameData(const TRecUserGlowny& a, const TRecUserGlowny& b) {
    return a.name == b.name && a.cardText == b.cardText && a.codeText == b.codeText;
}

std::string cardDigits(const std::string& text) { return text.size() == 11 ? text.substr(1) : text; }

} // namespace

ConflictEditor::ConflictEditor(TUserStore& store, TKloc& module, TUserComparison& comparison)
    : m_store(store), m_module(module), m_cmp(comparison) {}

bool ConflictEditor::show(std::size_t i) {
    if (i >= m_cmp.cases().size())
        return false;
    m_pos = i;
    m_shown = current().module;
    return true;
}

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
    const TRecUsr* u = m.isNew() ? nullptr : m_store.userById(m.userId);
    if (u == nullptr)
        return false;
    TReckOneKonflikUser r;
    fillRelatedUser(r, *u, m_store, m.address);
    return sameData(r.user, m);
}

bool ConflictEditor::removeModuleUser(bool alsoFromProgram) {
    TRekUseKonflikt& c = current();
    if (!c.hasModuleUser() || c.module.userId == 1)
        return false;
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
    for (std::size_t i : c.candidates) {
        TReckOneKonflikUser& r = m_cmp.related()[i];
        if (const TRecUsr* u = m_store.userById(r.userId))
            fillRelatedUser(r, *u, m_store, c.address);
    }
}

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
    d0[1] = static_cast<std::uint8_t>((c.rightsAsRead & ~kRightsCompared & 0xFF) |
                                      (m.rights & kRightsCompared) | (m.collision != 0 ? 0x20 : 0));
    desc.setRecord(d, d0, kMarkChange);
    std::string name = fromUtf8(m.name).substr(0, 16);
    name.resize(16, ' ');
    std::array<std::uint8_t, 8> half{};
    std::copy_n(name.begin(), 8, half.begin());
    desc.setRecord(d + 1, half, kMarkChange);
    std::copy_n(name.begin() + 8, 8, half.begin());
    desc.setRecord(d + 2, half, kMarkChange);
    if (m.cardText.size() == 11 && m.cardText[0] == '*')
        m.cardFlags = static_cast<std::uint8_t>(m.cardFlags | 0x80);
    else if (!m.cardText.empty())
        m.cardFlags = static_cast<std::uint8_t>(m.cardFlags & 0x7F);
    auto idx = index.record(s);
    const auto card = m.cardText.empty() ? std::array<std::uint8_t, 5>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}
                                         : textToCard(m.cardText);
    std::copy(card.begin(), card.end(), idx.begin() + 2);
    idx[7] = m.cardFlags;
    index.setRecord(s, idx, index.mark(s) == 10 ? std::uint8_t{10} : kMarkChange);
    auto cod = code.record(s);
    const auto digits = encodeCode(m.codeText);
    std::copy(digits.begin(), digits.end(), cod.begin() + 2);
    code.setRecord(s, cod, kMarkChange);
    m.cardText = cardDigits(m.cardText);
}

void ConflictEditor::updateProgramUser(const TReckOneKonflikUser& r) {
    TRecUsr* u = m_store.userById(r.userId);
    TRecUsrMod* rec = m_store.userModRecord(r.userId, current().address);
    if (u == nullptr)
        return;
    const TRecUsr before = *u;
    const auto card = textToCard(r.user.cardText);
    std::copy(card.begin(), card.end(), u->card().begin());
    u->setCardFlags(r.user.cardText.size() == 11 && r.user.cardText[0] == '*'
                        ? static_cast<std::uint8_t>(r.user.cardFlags | 0x80)
                        : r.user.cardFlags);
    const auto code = encodeCode(r.user.codeText);
    const bool codeChanged = !std::equal(code.begin(), code.end(), u->code().begin());
    std::copy(code.begin(), code.end(), u->code().begin());
    if (r.user.codeState == TRecUsr::kCodeShown)
        u->setCodeState(TRecUsr::kCodeShown);
    else if (codeChanged && (current().rightsAsRead & 0x20) == 0)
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
    if (!std::equal(before.b.begin(), before.b.begin() + 16, u->b.begin()) ||
        before.moduleName() != u->moduleName())
        for (TRecUsrMod* other : m_store.recordsOfUser(r.userId))
            if (other->address() != current().address && other->present())
                other->setState(TRecUsrMod::kEdit);
    m_store.setModified(true);
}

ConflictEditor::Outcome ConflictEditor::ok(int criteria, Answer updateProgram) {
    TRekUseKonflikt& c = current();
    const int full = fullMatch();
    const TReckOneKonflikUser* match =
        full < 0 ? nullptr : &m_cmp.related()[c.candidates[static_cast<std::size_t>(full)]];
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
        if (match != nullptr)
            if (TRecUsrMod* rec = m_store.userModRecord(match->userId, c.address))
                rec->setState(TRecUsrMod::kSynced);
        if (c.removeUser >= 0 && static_cast<std::size_t>(c.removeUser) < m_store.users().size())
            m_store.markUserDeleted(m_store.users()[static_cast<std::size_t>(c.removeUser)].id());
        m_store.setModified(true);
        c.decided = true;
        return Outcome::Decided;
    }
    const int kind = changeKind();
    const bool isNew = c.module.isNew();
    int updatedId = 0; // the program user already taken from the module user
    if (match != nullptr && kind != 0 && !isNew && c.module.userId != match->userId)
        return Outcome::Refused;
    if (kind == 0) {
        updateEditedRows(0);
        acceptCase(m_store, m_module, c, m_cmp.related(), criteria);
        c.decided = true;
        return Outcome::Decided;
    }
    if (match != nullptr) {
        writeModuleUser();
        if (isNew)
            giveModuleUserId(m_store, m_module, c, match->userId);
        if (TRecUsrMod* rec = m_store.userModRecord(match->userId, c.address))
            rec->setSlot(c.module.slot);
    } else if (isNew) {
        if (m_store.users().size() >= TUserStore::kMaxUsers)
            return Outcome::LimitReached;
        writeModuleUser();
        takeModuleUser(m_store, m_module, c, -1);
    } else if (kind == 1) {
        // Another person: the module user becomes a new program user; the program user that had its
        // identifier moves to a free slot of the module and is added there.
        if (m_store.users().size() >= TUserStore::kMaxUsers)
            return Outcome::LimitReached;
        TRecUsr* old = m_store.userById(c.module.userId);
        TRecUsrMod* oldRec = old == nullptr ? nullptr : m_store.userModRecord(old->id(), c.address);
        const bool moves = oldRec != nullptr && oldRec->present();
        const int f = moves ? firstFreeModuleSlot(m_module, m_store, old->id()) : -1;
        if (moves && (f < 0 || f == c.module.slot))
            return Outcome::NoFreeSlot;
        const int oldId = old == nullptr ? 0 : old->id();
        writeModuleUser();
        takeModuleUser(m_store, m_module, c, -1);
        if (moves) {
            TRecUsrMod* rec = m_store.userModRecord(oldId, c.address);
            TRecUsr* user = m_store.userById(oldId);
            rec->setSlot(f);
            rec->setState(TRecUsrMod::kToAdd);
            TRekUseKonflikt put;
            put.address = c.address;
            TReckOneKonflikUser r;
            fillRelatedUser(r, *user, m_store, c.address);
            put.candidates = {0};
            putUserIntoModule(m_store, m_module, put, std::vector<TReckOneKonflikUser>{r});
        }
    } else {
        if (updateProgram == Answer::Ask)
            return Outcome::NeedsAnswer;
        if (updateProgram == Answer::Cancel)
            return Outcome::Refused;
        writeModuleUser();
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
    c.decided = true;
    return Outcome::Decided;
}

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
        const bool differs = cardDigits(r.user.cardText) != now.user.cardText ||
                             r.user.codeText != now.user.codeText || r.user.name != now.user.name ||
                             r.user.present != now.user.present ||
                             ((r.user.rights ^ now.user.rights) & kRightsCompared) != 0 ||
                             r.user.schedule != now.user.schedule;
        if (differs)
            updateProgramUser(r);
    }
}

} // namespace vorta
