/*
 * Compares the users held in a module's three cell copies (index, code and description) with the
 * program's user store and settles the differences on both sides. matchModuleUsers turns each
 * usable slot with a used identifier into a case and classifies it against every program user. It
 * keeps full agreements apart and adds a case for each present program user that no slot matched.
 * TUserComparison::compareUsers runs the match, applies the agreements and stores the cases. The
 * cases are then settled one at a time by takeModuleUser, giveModuleUserId, keepProgramUser or
 * putUserIntoModule, or by acceptCase and acceptAllCases, which choose among these from the
 * candidates and classification bits.
 */
#include "core/users/user_compare.hpp"

#include <algorithm>
#include <bitset>

#include "core/controller/kloc.hpp"
#include "core/sys/codepage.hpp"
#include "core/text/ids_users.hpp"
#include "core/text/text.hpp"

namespace vorta {

namespace {

// Cell marks written into the module copies: a slot's identifier was rewritten, its content
// changed, or a user was added to a free slot.
constexpr std::uint8_t kMarkIdChanged = 10;
constexpr std::uint8_t kMarkChange = 5;
constexpr std::uint8_t kMarkAdd = 6;
// Rights bits 0x01, 0x02 and 0x10 are compared. Bits 0x04, 0x08 and 0x20 only count through
// hiddenChange.
constexpr std::uint8_t kRightsCompared = 0x13; // A, P, K
constexpr std::uint8_t kRightsHidden = 0x2C;   // R, W, must-change-code

// Identifiers 0 and 0xFFFF mean the slot holds no user.
bool usedIdentifier(std::uint16_t id) { return id != 0 && id != 0xFFFF; }

// Trims spaces only; a string of nothing but spaces gives "".
std::string trimmed(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos)
        return {};
    const auto e = s.find_last_not_of(' ');
    return std::string(s.substr(a, e - a + 1));
}

/// The module's name (16 code-page bytes, space filled) trimmed, as UTF-8.
std::string nameOfRecords(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    // Joins the two description records and drops bytes up to space at the start, and at the end
    // also 0xFF filler, before converting. An empty record only shortens the name.
    std::string cp(a.begin(), a.end());
    cp.append(b.begin(), b.end());
    std::size_t s = 0, e = cp.size();
    while (s < e && static_cast<std::uint8_t>(cp[s]) <= ' ')
        ++s;
    while (e > s &&
           (static_cast<std::uint8_t>(cp[e - 1]) <= ' ' || static_cast<std::uint8_t>(cp[e - 1]) == 0xFF))
        --e;
    return toUtf8(cp.substr(s, e - s));
}

std::array<std::uint8_t, 5> cardOf(std::span<const std::uint8_t> cell) {
    std::array<std::uint8_t, 5> c{};
    std::copy_n(cell.begin() + 2, 5, c.begin());
    return c;
}

// Writes the identifier big-endian into bytes 0 and 1 (300 becomes 0x01, 0x2C). The cell is marked
// only when those bytes change, so writing the same number keeps its mark. A slot without a cell
// is skipped.
void setIndexId(CellImage& index, int slot, std::uint16_t id) {
    const auto d = index.cellData(slot);
    if (d.empty())
        return;
    const auto hi = static_cast<std::uint8_t>(id >> 8), lo = static_cast<std::uint8_t>(id & 0xFF);
    if (d[0] == hi && d[1] == lo)
        return;
    d[0] = hi;
    d[1] = lo;
    index.setMark(slot, kMarkIdChanged);
}

/// The identifier a module-made user gets: its number, or the lowest free one while that is taken.
int freeIdFor(const TUserStore& store, int wanted) {
    if (wanted >= 1 && wanted <= 65534 && store.userById(wanted) == nullptr)
        return wanted;
    return store.newUserId();
}

// Index bytes 0-1 are the identifier (big-endian), 2-6 the card and 7 the card flags. Code bytes
// 2-7 are the code, all 0xFF when the slot has no code cell. The first description record gives
// schedule, rights and limit, the next two the name. The module user keeps only the compared
// rights bits; the case keeps the full byte. Precondition: the index cell holds 8 bytes.
TRekUseKonflikt moduleCase(const TKloc& module, const CellImage& index, const CellImage& code,
                           const CellImage& desc, int slot) {
    TRekUseKonflikt c;
    c.address = module.address();
    const auto idx = index.cellData(slot);
    c.idAsRead = static_cast<std::uint16_t>((idx[0] << 8) | idx[1]);
    std::copy_n(idx.begin(), 8, c.indexAsRead.begin());
    const auto cod = code.cellData(slot);
    if (!cod.empty())
        std::copy_n(cod.begin(), 8, c.codeAsRead.begin());
    else
        c.codeAsRead.fill(0xFF);
    const int r = descriptionRecordOfSlot(slot);
    const auto d0 = desc.cellData(r), d1 = desc.cellData(r + 1), d2 = desc.cellData(r + 2);
    if (!d0.empty()) {
        c.scheduleAsRead = d0[0];
        c.rightsAsRead = d0[1];
        c.limitAsRead = d0[2];
    }
    c.entriesLimit = c.limitAsRead;
    c.nameAsRead = nameOfRecords(d1, d2);
    TRecUserGlowny& m = c.module;
    m.userId = c.idAsRead;
    m.address = c.address;
    const auto card = cardOf(idx);
    m.cardText = cardToText(card);
    m.cardFlags = idx[7];
    std::array<std::uint8_t, 6> cd{};
    std::copy_n(c.codeAsRead.begin() + 2, 6, cd.begin());
    m.codeText = decodeCode(cd);
    m.schedule = c.scheduleAsRead;
    m.rights = static_cast<std::uint8_t>(c.rightsAsRead & kRightsCompared);
    m.name = c.nameAsRead;
    m.present = 1;
    m.slot = slot;
    return c;
}

/// Whether the program's record has a change the comparison does not look at.
bool hiddenChange(const TRecUsrMod& rec, const TRekUseKonflikt& c) {
    // Example: record rights 0x04 against 0x00 as read gives 0x04 & 0x2C, a hidden change. The
    // limit counts only while bit 0 of the limit flags is clear.
    if (((rec.rights() ^ c.rightsAsRead) & kRightsHidden) != 0)
        return true;
    return (rec.limitFlags() & 1) == 0 && rec.entriesLimit() != c.limitAsRead;
}

} // namespace

// A case without a module user is Missing, and a second fully agreeing slot is Duplicate. A slot
// that no program user relates to (no candidates) is Unknown; any other case is Differs.
TRekUseKonflikt::Kind TRekUseKonflikt::kind() const {
    if (!hasModuleUser())
        return Kind::Missing;
    if (duplicate)
        return Kind::Duplicate;
    return candidates.empty() ? Kind::Unknown : Kind::Differs;
}

// Builds the comparison view of a program user for one module address. Card, code and name come
// from the user. Presence, rights, schedule and slot come only from its record for that address. A
// user without such a record keeps a fresh TRecUserGlowny's defaults for those fields.
void fillRelatedUser(TReckOneKonflikUser& r, const TRecUsr& user, const TUserStore& store, int address) {
    r.matched = false;
    r.userId = user.id();
    TRecUserGlowny& g = r.user;
    g = TRecUserGlowny{};
    g.userId = user.id();
    g.address = address;
    g.cardText = cardToText(user.card());
    g.cardFlags = user.cardFlags();
    g.codeText = decodeCode(user.code());
    g.name = trimmed(user.moduleName());
    const TRecUsrMod* mod = store.userModRecord(user.id(), address);
    r.hasModRecord = mod != nullptr;
    if (mod != nullptr) {
        g.present = mod->present() ? 1 : 0;
        g.rights = mod->rights();
        g.schedule = mod->schedule();
        g.slot = mod->slot();
    }
    g.codeState = TRecUserGlowny::kCodeBuilt;
    g.collision = 0;
}

// Bits of equal: 1 card (including flag bit 0x80), 2 code, 4 name, 8 identifier. A field the
// program side leaves empty is neither equal nor different.
UserClass classifyUser(const TRecUserGlowny& m, const TRecUserGlowny& r) {
    UserClass k;
    if (!r.cardText.empty()) {
        if (m.cardText == r.cardText && (m.cardFlags & 0x80) == (r.cardFlags & 0x80))
            k.equal |= 1;
        else
            k.differs = true;
    }
    if (!r.codeText.empty()) {
        if (m.codeText == r.codeText)
            k.equal |= 2;
        else
            k.differs = true;
    }
    if (!r.name.empty()) {
        if (m.name == r.name)
            k.equal |= 4;
        else
            k.differs = true;
    }
    if (!m.isNew() && m.userId == r.userId)
        k.equal |= 8;
    // Once name or identifier match, fields empty on both sides count as equal. Example: same
    // identifier, equal card and code and no names gives 1 | 2 | 8, then 4, so 15.
    if ((k.equal & 12) != 0) {
        if (r.name.empty() && m.name.empty())
            k.equal |= 4;
        if (r.cardText.empty() && m.cardText.empty())
            k.equal |= 1;
        if (r.codeText.empty() && m.codeText.empty())
            k.equal |= 2;
    }
    // Bits of options: 1 schedule differs, 2 compared rights differ, 4 the program user is not
    // marked present on this module.
    if (m.schedule != r.schedule)
        k.options |= 1;
    if (((m.rights ^ r.rights) & kRightsCompared) != 0)
        k.options |= 2;
    if (r.present == 0)
        k.options |= 4;
    return k;
}

// Without all three copies the result stays uncompared and empty. related holds one entry per
// store user in store order, so candidates are indexes into it.
UserMatch matchModuleUsers(const TUserStore& store, const TKloc& module) {
    UserMatch out;
    out.address = module.address();
    const CellImage* index = module.moduleCopy(ModuleCopy::UserIndex);
    const CellImage* code = module.moduleCopy(ModuleCopy::UserCode);
    const CellImage* desc = module.moduleCopy(ModuleCopy::UserDescription);
    if (index == nullptr || code == nullptr || desc == nullptr)
        return out;
    out.compared = true;
    const int address = module.address();
    out.related.resize(store.users().size());
    for (std::size_t i = 0; i < store.users().size(); ++i)
        fillRelatedUser(out.related[i], store.users()[i], store, address);
    // Which program user already agreed completely with a slot (the second such slot is a duplicate).
    std::vector<int> agreedSlot(out.related.size(), -1);
    for (int s = 0; s < kSlotCount && s < index->cellCount(); ++s) {
        if (!isUsableSlot(s))
            continue;
        const auto idx = index->cellData(s);
        if (!usedIdentifier(static_cast<std::uint16_t>((idx[0] << 8) | idx[1])))
            continue;
        TRekUseKonflikt c = moduleCase(module, *index, *code, *desc, s);
        bool related = false;
        for (std::size_t i = 0; i < out.related.size(); ++i) {
            TReckOneKonflikUser& r = out.related[i];
            const UserClass k = classifyUser(c.module, r.user);
            if (k.equal == 0)
                continue;
            related = true;
            r.matched = true;
            c.classification = k.equal;
            // A full agreement with no option difference is not a case. The first such slot for a
            // program user becomes an agreement. A later slot agreeing with the same user becomes
            // a Duplicate case with that user as candidate.
            if (k.equal == 15 && k.options == 0) {
                if (agreedSlot[i] < 0) {
                    agreedSlot[i] = s;
                    const TRecUsrMod* rec = store.userModRecord(r.userId, address);
                    // keepEdit makes applyUserAgreements leave an edited record in Edit rather
                    // than Synced while it differs in bits the comparison ignores.
                    const bool keepEdit =
                        rec != nullptr && rec->state() == TRecUsrMod::kEdit && hiddenChange(*rec, c);
                    out.agreements.push_back({r.userId, s, keepEdit});
                    continue;
                }
                c.duplicate = true;
            }
            c.candidates.push_back(i);
        }
        // A slot becomes a case when no program user relates to it or at least one is a candidate.
        // A slot that only produced agreements is dropped.
        if (!related || !c.candidates.empty())
            out.cases.push_back(std::move(c));
    }
    // A present program user that no slot related to gets a case without a module user, with
    // itself as the only candidate.
    for (std::size_t i = 0; i < out.related.size(); ++i) {
        const TReckOneKonflikUser& r = out.related[i];
        if (r.user.present == 0 || r.matched)
            continue;
        TRekUseKonflikt c;
        c.address = address;
        c.candidates.push_back(i);
        out.cases.push_back(std::move(c));
    }
    return out;
}

// Records gone from the store are skipped. The store is marked modified only when slot or state
// actually changes.
void applyUserAgreements(TUserStore& store, const UserMatch& match) {
    for (const UserAgreement& a : match.agreements) {
        TRecUsrMod* rec = store.userModRecord(a.userId, match.address);
        if (rec == nullptr)
            continue;
        const std::uint8_t state = a.keepEdit ? TRecUsrMod::kEdit : TRecUsrMod::kSynced;
        if (rec->slot() != a.slot || rec->state() != state) {
            rec->setSlot(a.slot);
            rec->setState(state);
            store.setModified(true);
        }
    }
}

// The atomic flag makes a second call while one is running return kUserCompareBusy. afterMatch
// runs after matching and before the store is touched. Without the copies the previous match stays
// and kUserCompareNoCopies is returned; otherwise the call returns the number of cases.
int TUserComparison::compareUsers(TUserStore& store, TKloc& module) {
    if (m_running.exchange(true))
        return kUserCompareBusy;
    UserMatch match = matchModuleUsers(store, module);
    if (afterMatch)
        afterMatch();
    int result = kUserCompareNoCopies;
    if (match.compared) {
        applyUserAgreements(store, match);
        m_match = std::move(match);
        result = static_cast<int>(m_match.cases.size());
    }
    m_running.store(false);
    return result;
}

// Slots held by this module's records count as taken, except those of exceptUserId, so that user
// can get its own slot back. Returns the first usable free slot whose index cell is eight 0xFF
// bytes. Returns -1 when none is free or there is no index copy.
int firstFreeModuleSlot(const TKloc& module, const TUserStore& store, int exceptUserId) {
    const CellImage* index = module.moduleCopy(ModuleCopy::UserIndex);
    if (index == nullptr)
        return -1;
    std::bitset<kSlotCount> held;
    for (auto i : store.moduleRecords(module.address())) {
        const TRecUsrMod& r = store.userMods()[i];
        if (r.userId() != exceptUserId && r.slot() >= 0 && r.slot() < kSlotCount)
            held.set(static_cast<std::size_t>(r.slot()));
    }
    for (int s = 0; s < kSlotCount && s < index->cellCount(); ++s) {
        if (!isUsableSlot(s) || held.test(static_cast<std::size_t>(s)))
            continue;
        const auto d = index->cellData(s);
        if (std::all_of(d.begin(), d.begin() + 8, [](std::uint8_t b) { return b == 0xFF; }))
            return s;
    }
    return -1;
}

bool takeModuleUser(TUserStore& store, TKloc& module, TRekUseKonflikt& c, int slot) {
    if (!c.hasModuleUser() || store.users().size() >= TUserStore::kMaxUsers)
        return false;
    TRecUserGlowny& m = c.module;
    const std::uint16_t asRead = c.idAsRead;
    // For a case whose identifier isNew, only its low 12 bits are wanted (0x8123 wants 0x123 =
    // 291). freeIdFor falls back to newUserId when that number is taken.
    const int id = m.isNew() ? freeIdFor(store, m.userId & 0x0FFF) : freeIdFor(store, m.userId);
    if (id < 1)
        return false;
    if (CellImage* index = module.moduleCopy(ModuleCopy::UserIndex))
        setIndexId(*index, m.slot, static_cast<std::uint16_t>(id));
    m.userId = id;
    c.idAsRead = static_cast<std::uint16_t>(id);

    TRecUsr u{};
    u.setId(static_cast<std::uint16_t>(id));
    const auto card = textToCard(m.cardText);
    std::copy(card.begin(), card.end(), u.card().begin());
    u.setCardFlags(m.cardFlags);
    // Code-cell bytes 0 and 1 as read go to bytes 8 and 9 of the user record; the code itself is
    // encoded again from the text.
    u.b[8] = c.codeAsRead[0];
    u.b[9] = c.codeAsRead[1];
    const auto code = encodeCode(m.codeText);
    std::copy(code.begin(), code.end(), u.code().begin());
    u.setRights(static_cast<std::uint8_t>(m.rights & kRightsCompared));
    u.setRecordState(255);
    u.setCodeState(m.codeState == TRecUserGlowny::kCodeShown ? TRecUsr::kCodeShown
                                                             : TRecUsr::kCodeFromModule);
    u.setModuleName(m.name);
    if ((asRead & 0x8000) != 0)
        u.setModuleGivenId(asRead); // events the module logged under its own number still name the user
    const std::string defaultName = trimmed(trf(txt::kUsrDefaultModuleName, {id}));
    // The name is split only when it differs from the default module name for this identifier. "Ab
    // Cd" gives surname "Ab" and first name "Cd". A name with nothing after the first space, such
    // as "Ab", is kept whole as the surname.
    if (!m.name.empty() && m.name != defaultName) {
        const auto sp = m.name.find(' ');
        std::string surname = sp == std::string::npos ? m.name : m.name.substr(0, sp);
        std::string first = sp == std::string::npos ? std::string() : trimmed(m.name.substr(sp + 1));
        if (surname.empty() || first.empty()) {
            surname = m.name;
            first.clear();
        }
        u.setSurname(surname);
        u.setFirstName(first);
    }
    if (!store.appendUser(u))
        return false;
    // A, P and K as the case shows them (the editor may have changed them), the other bits as read.
    const std::uint8_t rights =
        static_cast<std::uint8_t>((c.rightsAsRead & 0x3F & ~kRightsCompared) | (m.rights & kRightsCompared) |
                                  (m.collision != 0 ? TRecUsrMod::kMustChangeCode : 0));
    // Rights example: read 0x2D and case rights 0x03 give 0x2D & 0x3F & ~0x13 = 0x2C, then 0x2F. A
    // code collision adds kMustChangeCode. Each module address gets one synced record with slot
    // -1. Only the case's module is present, with slot, or the case's slot when slot is -1.
    for (int a : store.moduleAddresses()) {
        TRecUsrMod r = blankUserMod();
        r.setAddress(a);
        r.setUserId(static_cast<std::uint16_t>(id));
        r.setState(TRecUsrMod::kSynced);
        r.setSlot(-1);
        r.setSchedule(m.schedule);
        r.setRights(rights);
        r.setLimitFlags(static_cast<std::uint8_t>(r.limitFlags() | 1));
        r.setEntriesLimit(c.limitAsRead);
        if (a == c.address) {
            r.setPresent(true);
            r.setSlot(slot < 0 ? m.slot : slot);
        }
        store.addUserModRecord(r);
    }
    store.setModified(true);
    return true;
}

// Works only for a case whose identifier isNew. A negative id asks freeIdFor for the low 12 bits;
// any other id is used as given, within 1..65534. The slot is renumbered, and a program user
// already holding that number gets the identifier as read as its module-given number.
bool giveModuleUserId(TUserStore& store, TKloc& module, TRekUseKonflikt& c, int id) {
    if (!c.hasModuleUser() || !c.module.isNew())
        return false;
    const std::uint16_t asRead = c.idAsRead;
    const int n = id < 0 ? freeIdFor(store, c.module.userId & 0x0FFF) : id;
    if (n < 1 || n > 65534)
        return false;
    if (CellImage* index = module.moduleCopy(ModuleCopy::UserIndex))
        setIndexId(*index, c.module.slot, static_cast<std::uint16_t>(n));
    c.module.userId = n;
    c.idAsRead = static_cast<std::uint16_t>(n);
    if (TRecUsr* u = store.userById(n); u != nullptr && u->moduleGivenId() != asRead) {
        u->setModuleGivenId(asRead);
        store.setModified(true);
    }
    return true;
}

namespace {

/// Writes the program user's module record into slot s of the module-side copies.
void writeUserRecord(TKloc& module, TRecUsr& user, const TRecUsrMod& rec, int s, std::uint8_t indexMark) {
    // Precondition: all three copies exist; callers check haveUserCopies. The index cell takes the
    // layout moduleCase reads back, and the code cell is bytes 8-15 of the user record. The
    // description records get a[5] with a[14..20], then a[21..28], then a[29..36]. Only the index
    // takes the caller's mark.
    CellImage& index = *module.moduleCopy(ModuleCopy::UserIndex);
    CellImage& code = *module.moduleCopy(ModuleCopy::UserCode);
    CellImage& desc = *module.moduleCopy(ModuleCopy::UserDescription);
    const TRecUsrKKD k = makeRecUsrKKD(user, rec);
    const auto& a = k.b;
    const std::array<std::uint8_t, 8> idx = {a[6], a[7], a[0], a[1], a[2], a[3], a[4], a[37]};
    std::array<std::uint8_t, 8> cod{};
    std::copy_n(&user.b[8], 8, cod.begin());
    const std::array<std::uint8_t, 8> d0 = {a[5], a[14], a[15], a[16], a[17], a[18], a[19], a[20]};
    std::array<std::uint8_t, 8> d1{}, d2{};
    std::copy_n(a.begin() + 21, 8, d1.begin());
    std::copy_n(a.begin() + 29, 8, d2.begin());
    index.setRecord(s, idx, indexMark);
    code.setRecord(s, cod, kMarkEdited);
    const int d = descriptionRecordOfSlot(s);
    desc.setRecord(d, d0, kMarkEdited);
    desc.setRecord(d + 1, d1, kMarkEdited);
    desc.setRecord(d + 2, d2, kMarkEdited);
}

bool haveUserCopies(const TKloc& module) {
    return module.moduleCopy(ModuleCopy::UserIndex) != nullptr &&
           module.moduleCopy(ModuleCopy::UserCode) != nullptr &&
           module.moduleCopy(ModuleCopy::UserDescription) != nullptr;
}

} // namespace

// The program user wins. This requires a module user, exactly one candidate, the three copies, a
// matching identifier unless the case's is new, and a record present on this module. Its record
// overwrites the slot, marked as renumbered or as changed.
bool keepProgramUser(TUserStore& store, TKloc& module, TRekUseKonflikt& c,
                     const std::vector<TReckOneKonflikUser>& related) {
    if (!c.hasModuleUser() || c.candidates.size() != 1 || c.candidates[0] >= related.size() ||
        !haveUserCopies(module))
        return false;
    const TReckOneKonflikUser& r = related[c.candidates[0]];
    if (!c.module.isNew() && c.module.userId != r.userId)
        return false;
    TRecUsrMod* rec = store.userModRecord(r.userId, c.address);
    TRecUsr* user = store.userById(r.userId);
    if (rec == nullptr || user == nullptr || !rec->present())
        return false;
    const std::uint16_t asRead = c.idAsRead;
    const bool renumbered = c.module.isNew();
    writeUserRecord(module, *user, *rec, c.module.slot, renumbered ? kMarkIdChanged : kMarkChange);
    if (renumbered && user->moduleGivenId() != asRead)
        user->setModuleGivenId(asRead);
    rec->setSlot(c.module.slot);
    store.setModified(true);
    c.decided = true;
    return true;
}

// Works only for a case without a module user and with one candidate. A record not present on this
// module just becomes synchronised without a slot. A present record is written into the first free
// slot with the add mark; the call fails when no slot is free.
bool putUserIntoModule(TUserStore& store, TKloc& module, TRekUseKonflikt& c,
                       const std::vector<TReckOneKonflikUser>& related) {
    if (c.hasModuleUser() || c.candidates.size() != 1 || c.candidates[0] >= related.size())
        return false;
    const TReckOneKonflikUser& r = related[c.candidates[0]];
    TRecUsrMod* rec = store.userModRecord(r.userId, c.address);
    TRecUsr* user = store.userById(r.userId);
    if (rec == nullptr || user == nullptr)
        return false;
    if (!rec->present()) {
        rec->setState(TRecUsrMod::kSynced);
        rec->setSlot(-1);
        store.setModified(true);
        return true;
    }
    const int f = firstFreeModuleSlot(module, store, r.userId);
    if (f < 0 || !haveUserCopies(module))
        return false;
    rec->setSlot(f);
    store.setModified(true);
    writeUserRecord(module, *user, *rec, f, kMarkAdd);
    return true;
}

namespace {

/// Same name and same identifier: the fields the criteria allow are copied, the slot is taken.
CaseOutcome settleSameUser(TUserStore& store, TKloc& module, TRekUseKonflikt& c, TReckOneKonflikUser& r,
                           const UserClass& k, int criteria) {
    // With only the card accepted the codes must be equal, with only the code accepted the cards
    // must be, and with neither accepted at least one of them must be. The case is also left on a
    // schedule or rights difference, on absence without kAcceptPresence, or when card or code is
    // filled on both sides but differs.
    const bool byCard = (criteria & kAcceptCard) != 0, byCode = (criteria & kAcceptCode) != 0;
    const bool byPresence = (criteria & kAcceptPresence) != 0;
    if (byCard && !byCode && (k.equal & 2) == 0)
        return CaseOutcome::Left;
    if (byCode && !byCard && (k.equal & 1) == 0)
        return CaseOutcome::Left;
    if (!byCard && !byCode && (k.equal & 3) == 0)
        return CaseOutcome::Left;
    if ((k.options & 3) != 0 || ((k.options & 4) != 0 && !byPresence))
        return CaseOutcome::Left;
    const TRecUserGlowny& m = c.module;
    TRecUserGlowny& p = r.user;
    if (!m.cardText.empty() && !p.cardText.empty() && (k.equal & 1) == 0)
        return CaseOutcome::Left;
    if (!m.codeText.empty() && !p.codeText.empty() && (k.equal & 2) == 0)
        return CaseOutcome::Left;
    TRecUsr* user = store.userById(r.userId);
    TRecUsrMod* rec = store.userModRecord(r.userId, c.address);
    if (user == nullptr || rec == nullptr)
        return CaseOutcome::Failed;
    CellImage* index = module.moduleCopy(ModuleCopy::UserIndex);
    CellImage* code = module.moduleCopy(ModuleCopy::UserCode);
    if (index == nullptr || code == nullptr)
        return CaseOutcome::Failed;
    bool userChanged = false;
    // Only a clean index cell gets the change mark, so a mark already there, such as the
    // renumbering one, stays.
    const auto markChange = [&] {
        if (index->mark(m.slot) == kMarkClean)
            index->setMark(m.slot, kMarkChange);
    };
    if ((k.options & 4) != 0) {
        rec->setPresent(true);
        p.present = 1;
        store.setModified(true);
    }
    // With the card accepted and exactly one side empty, the empty side is filled from the other.
    // The program card goes into index bytes 2-7, or the module card goes into the user.
    if (byCard && m.cardText.empty() != p.cardText.empty()) {
        if (m.cardText.empty()) {
            const auto d = index->cellData(m.slot);
            std::copy(user->card().begin(), user->card().end(), d.begin() + 2);
            d[7] = user->cardFlags();
            index->setMark(m.slot, kMarkChange);
        } else {
            const auto d = index->cellData(m.slot);
            std::copy_n(d.begin() + 2, 5, user->card().begin());
            user->setCardFlags(d[7]);
            userChanged = true;
        }
    }
    // The code is handled the same way; a code written into the module also marks the index cell.
    if (byCode && m.codeText.empty() != p.codeText.empty()) {
        const auto d = code->cellData(m.slot);
        if (m.codeText.empty()) {
            std::copy(user->code().begin(), user->code().end(), d.begin() + 2);
            code->setMark(m.slot, kMarkChange);
            markChange();
        } else {
            std::copy_n(d.begin() + 2, 6, user->code().begin());
            user->setCodeState(TRecUsr::kCodeFromModule);
            userChanged = true;
        }
    }
    rec->setSlot(m.slot);
    // An edited record that still differs in hidden rights or limit stays in Edit.
    if (rec->state() != TRecUsrMod::kEdit || !hiddenChange(*rec, c))
        rec->setState(TRecUsrMod::kSynced);
    store.setModified(true);
    // A collision sets kMustChangeCode on every record of the user. A card or code taken from this
    // module puts the user's other present, synchronised modules back into Edit so they receive it
    // too.
    if (userChanged || m.collision != 0) {
        for (TRecUsrMod* other : store.recordsOfUser(r.userId)) {
            if (m.collision != 0)
                other->setRights(static_cast<std::uint8_t>(other->rights() | TRecUsrMod::kMustChangeCode));
            if (userChanged && other->address() != c.address && other->present() &&
                other->state() == TRecUsrMod::kSynced)
                other->setState(TRecUsrMod::kEdit);
        }
    }
    return CaseOutcome::Settled;
}

} // namespace

CaseOutcome acceptCase(TUserStore& store, TKloc& module, TRekUseKonflikt& c,
                       std::vector<TReckOneKonflikUser>& related, int criteria) {
    // Decided or removed cases, and cases with several candidates, are left for the operator.
    if (c.decided || c.removed || c.candidates.size() > 1)
        return CaseOutcome::Left;
    CaseOutcome o = CaseOutcome::Left;
    if (c.candidates.empty()) {
        o = takeModuleUser(store, module, c, -1) ? CaseOutcome::Taken : CaseOutcome::Failed;
    } else if (!c.hasModuleUser()) {
        o = putUserIntoModule(store, module, c, related) ? CaseOutcome::Put : CaseOutcome::Failed;
    } else if (!c.duplicate) { // which of two slots to keep is the operator's choice
        TReckOneKonflikUser& r = related[c.candidates[0]];
        const UserClass k = classifyUser(c.module, r.user);
        // equal 7 means card, code and name match but not the identifier, so the slot takes the
        // program's identifier. Name and identifier both matching (12) goes to settleSameUser;
        // anything else is left.
        if (k.equal == 7)
            o = giveModuleUserId(store, module, c, r.userId) ? CaseOutcome::IdGiven : CaseOutcome::Left;
        else if ((k.equal & 12) == 12)
            o = settleSameUser(store, module, c, r, k, criteria);
    }
    // Left and Failed keep the case open for another attempt.
    c.decided = o != CaseOutcome::Left && o != CaseOutcome::Failed;
    return o;
}

// Walks the stored cases in order, passing the same related list each time, and counts those
// decided.
int acceptAllCases(TUserStore& store, TKloc& module, TUserComparison& comparison, int criteria) {
    int decided = 0;
    for (TRekUseKonflikt& c : comparison.cases()) {
        const CaseOutcome o = acceptCase(store, module, c, comparison.related(), criteria);
        if (o != CaseOutcome::Left && o != CaseOutcome::Failed)
            ++decided;
    }
    return decided;
}

} // namespace vorta
