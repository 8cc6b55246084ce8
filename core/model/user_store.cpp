/*
 * Keeps the users, the groups, one per-module record per user and module, and one per group and
 * module. Two indexes cover the user records: m_byModule lists record positions per address, and
 * m_rowOfId with m_idRows maps an id and an address to the first matching position. Appends extend
 * the indexes in place. Every erase of user records must be followed by rebuildIndex, since
 * positions shift, and rebuildIndex fires onRecordsRemoved.
 */
#include "core/model/user_store.hpp"

#include <algorithm>
#include <bitset>
#include <utility>

#include "core/sys/codepage.hpp"
#include "core/sys/format.hpp"
#include "core/sys/hex.hpp"
#include "core/text/ids_users.hpp"
#include "core/model/record_state.hpp"

namespace vorta {

namespace {

// Upper-cases one code-page byte. ASCII letters, and bytes from 0xE0 up except 0xF7 and 0xFF, move
// down by 32; the listed bytes map to their paired values; all others come back unchanged.
std::uint8_t upper1250(std::uint8_t c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<std::uint8_t>(c - 32);
    if (c >= 0xE0 && c != 0xF7 && c != 0xFF)
        return static_cast<std::uint8_t>(c - 32);
    switch (c) {
    case 0x9A:
        return 0x8A;
    case 0x9C:
        return 0x8C;
    case 0x9D:
        return 0x8D;
    case 0x9E:
        return 0x8E;
    case 0x9F:
        return 0x8F;
    case 0xB3:
        return 0xA3;
    case 0xB9:
        return 0xA5;
    case 0xBE:
        return 0xBC;
    case 0xBF:
        return 0xAF;
    default:
        return c;
    }
}

/// Code-page bytes trimmed of blanks and in upper case: the form names are compared in.
std::string normalized(std::string_view cp) {
    // Bytes up to and including the space are trimmed from both ends before upper-casing, so "  ab
    // " becomes "AB".
    std::size_t a = 0, e = cp.size();
    while (a < e && static_cast<std::uint8_t>(cp[a]) <= ' ')
        ++a;
    while (e > a && static_cast<std::uint8_t>(cp[e - 1]) <= ' ')
        --e;
    std::string out;
    out.reserve(e - a);
    for (std::size_t i = a; i < e; ++i)
        out.push_back(static_cast<char>(upper1250(static_cast<std::uint8_t>(cp[i]))));
    return out;
}

std::string rawField(const TRecUsr& u, std::size_t off, std::size_t n) {
    // The first byte of the field holds the length, capped at n - 1 so the read stays inside the
    // field: a 17-byte field yields at most 16 bytes, returned as stored without code-page
    // conversion.
    const std::size_t len = std::min<std::size_t>(u.b[off], n - 1);
    return std::string(reinterpret_cast<const char*>(&u.b[off + 1]), len);
}

bool isUsableSlot(int s) { return s >= 0 && s < TUserStore::kSlots && s % 33 != 32; }

} // namespace

TRecUsrMod blankUserMod() {
    TRecUsrMod r;
    r.b.fill(0);
    // Bytes 0..15 start at zero, bytes 16 onward at 0xFF, and the state at kSynced.
    std::fill(r.b.begin() + 16, r.b.end(), 0xFF);
    r.setState(TRecUsrMod::kSynced);
    return r;
}

TRecUsrMod newGroupModRecord(int group, int address) {
    TRecUsrMod r = blankUserMod();
    r.setAddress(address);
    r.setRights(0x10);
    r.setGroup(static_cast<std::uint8_t>(group));
    return r;
}

void TUserStore::clear() {
    m_users.clear();
    m_userMods.clear();
    m_groupMods.clear();
    m_groups.clear();
    m_modules.clear();
    rebuildIndex();
}

void TUserStore::setModuleAddresses(std::vector<int> addresses) {
    // The list is sorted, duplicates are dropped and addresses outside 1..255 are removed: {5, 0,
    // 5, 300, 2} becomes {2, 5}.
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    std::erase_if(addresses, [](int a) { return a < 1 || a > 255; });
    m_modules = std::move(addresses);
}

bool TUserStore::appendUser(const TRecUsr& user) {
    if (m_users.size() >= kMaxUsers)
        return false;
    m_users.push_back(user);
    return true;
}

void TUserStore::appendGroupMod(const TRecUsrMod& rec) { m_groupMods.push_back(rec); }

TRecUsr* TUserStore::userById(int id) {
    const int i = userIndexById(id);
    return i < 0 ? nullptr : &m_users[static_cast<std::size_t>(i)];
}

const TRecUsr* TUserStore::userById(int id) const {
    const int i = userIndexById(id);
    return i < 0 ? nullptr : &m_users[static_cast<std::size_t>(i)];
}

int TUserStore::userIndexById(int id) const {
    for (std::size_t i = 0; i < m_users.size(); ++i)
        if (m_users[i].id() == id)
            return static_cast<int>(i);
    return -1;
}

int TUserStore::userByCard(std::span<const std::uint8_t, 5> card) const {
    // Linear scan comparing the five card bytes; returns the user's position in the user list, not
    // the id, or -1.
    for (std::size_t i = 0; i < m_users.size(); ++i)
        if (std::equal(card.begin(), card.end(), m_users[i].card().begin()))
            return static_cast<int>(i);
    return -1;
}

int TUserStore::newUserId() const {
    // Returns the lowest id from 1 to 65534 that no user holds, or -1 when all are taken.
    std::vector<bool> used(65535, false);
    for (const auto& u : m_users)
        used[u.id()] = true;
    for (int id = 1; id <= 65534; ++id)
        if (!used[static_cast<std::size_t>(id)])
            return id;
    return -1;
}

TRecUsrMod TUserStore::makeUserMod(int id, int address) const {
    TRecUsrMod r = blankUserMod();
    r.setUserId(static_cast<std::uint16_t>(id));
    r.setAddress(address);
    // Slot -1 means no slot until one is allocated.
    r.setSlot(-1);
    return r;
}

TRecUsr* TUserStore::createUser(const NewUser& nu, UserSlotAllocator* slots) {
    if (m_users.size() >= kMaxUsers)
        return nullptr;
    // A negative nu.id asks for the lowest free id; an explicit id is used as given.
    const int id = nu.id < 0 ? newUserId() : nu.id;
    if (id < 1 || id > 65534)
        return nullptr;
    std::string surname = nu.surname;
    std::string moduleName = nu.moduleName;
    std::uint8_t rights = nu.rights;
    bool present = nu.present;
    // The administrator, id 1, always gets rights 0x33 and presence, whatever nu asked. Without a
    // surname it takes the translated administrator name for both the surname and the module name.
    if (id == 1) {
        rights = 0x33;
        present = true;
        if (surname.empty()) {
            surname = tr(txt::kUsrAdministrator);
            moduleName = surname;
        } else if (moduleName.empty()) {
            moduleName = surname;
        }
    }
    if (surname.empty() && nu.firstName.empty() && moduleName.empty())
        moduleName = trf(txt::kUsrDefaultModuleName, {id});
    // Module names are unique: replace the tail with the identifier and an attempt number until free.
    std::string cp = fromUtf8(moduleName).substr(0, 16);
    const std::string base = cp;
    for (int attempt = 1; attempt < 100000 && nameTaken(toUtf8(cp), "", "", id, false, false); ++attempt) {
        const std::string suffix = formatText("%00000.5d_%d", {id, attempt});
        cp = base.size() >= suffix.size() ? base.substr(0, base.size() - suffix.size()) + suffix : suffix;
        cp = cp.substr(0, 16);
    }

    TRecUsr u;
    u.b.fill(0);
    u.b[8] = 0xFF;
    u.b[9] = 0xFF;
    u.setFirstName(nu.firstName);
    u.setSurname(surname);
    u.setLedger(nu.ledger);
    u.setModuleGivenId(nu.moduleGivenId);
    u.setId(static_cast<std::uint16_t>(id));
    const auto card = textToCard(nu.card);
    std::copy(card.begin(), card.end(), u.card().begin());
    const auto code = encodeCode(nu.code);
    std::copy(code.begin(), code.end(), u.code().begin());
    u.setSchedule(0);
    u.setGroup(nu.group);
    u.setModuleName(toUtf8(cp));
    u.setCodeState(nu.codeState);
    u.setRights(rights);
    m_users.push_back(u);

    // Without a run's allocator, a local one serves this user only; passing the run's allocator
    // keeps its slot maps true across users.
    UserSlotAllocator ownSlots(*this);
    UserSlotAllocator& alloc = slots != nullptr ? *slots : ownSlots;
    for (int address : m_modules) {
        TRecUsrMod r = makeUserMod(id, address);
        r.setPresent(present);
        r.setCodeMark(1);
        r.setGroup(nu.group);
        r.setRights(rights);
        // The template user's record at the same module supplies presence, schedule and rights.
        // Its kMustChangeCode flag is dropped and set again only when asked and the template's
        // rights have bit 0x10.
        if (nu.templateId > 0) {
            if (const TRecUsrMod* t = userModRecord(nu.templateId, address)) {
                r.setPresent(t->present());
                r.setSchedule(t->schedule());
                std::uint8_t rr = t->rights() & ~TRecUsrMod::kMustChangeCode;
                if (nu.mustChangeCode && (rr & 0x10) != 0)
                    rr |= TRecUsrMod::kMustChangeCode;
                r.setRights(rr);
            }
        }
        // Every present record starts "to add", the administrator's too: a record counts as synchronised
        // only once a write sent it (a factory-fresh module holds no user 00001).
        if (r.present())
            r.setState(TRecUsrMod::kToAdd);
        if (r.present()) {
            // The lowest free slot: slot 0 for the administrator whenever no record holds it.
            const int slot = alloc.take(address);
            r.setSlot(slot == kNoSlot ? -1 : slot);
        }
        // Adding through addUserModRecord indexes the record and lets the configuration link it to
        // its module.
        addUserModRecord(r);
    }
    m_modified = true;
    // The group is applied after all records exist and with the same allocator, so its slots
    // cannot clash with the ones just taken.
    if (nu.group > 0)
        applyGroup(id, nu.group, false, &alloc);
    return userById(id);
}

void TUserStore::ensureAdministrator() {
    if (userById(1) != nullptr)
        return;
    NewUser nu;
    nu.id = 1;
    nu.code = "47290";
    nu.codeState = TRecUsr::kCodeShown;
    // createUser overrides the rights of id 1 with 0x33, so the 16 here reaches neither the user
    // nor its records.
    nu.rights = 16;
    createUser(nu);
}

void TUserStore::markUserDeleted(int id) {
    // Ids 1 and below are never deleted, so the administrator stays.
    if (id <= 1)
        return;
    TRecUsr* u = userById(id);
    if (u == nullptr)
        return;
    for (auto& r : m_userMods) {
        if (r.userId() != id)
            continue;
        if (r.present())
            r.setState(r.state() == TRecUsrMod::kToAdd ? TRecUsrMod::kWithdrawn : TRecUsrMod::kToRemove);
        r.setPresent(false);
    }
    u->setRecordState(TRecUsr::kRecordDeleted);
    m_modified = true;
    // The purge succeeds only when no record still waits for removal; otherwise the user stays,
    // marked deleted.
    purgeUser(id);
}

bool TUserStore::purgeUser(int id) {
    auto it = std::find_if(m_users.begin(), m_users.end(), [id](const TRecUsr& u) {
        return u.id() == id && u.recordState() == TRecUsr::kRecordDeleted;
    });
    if (it == m_users.end())
        return false;
    for (const auto& r : m_userMods) {
        if (r.userId() != id)
            continue;
        // A record is pending when it is present and neither withdrawn nor still to be added, or
        // when it waits to be removed; a single pending record keeps the whole user.
        const bool pending =
            (r.present() && r.state() != TRecUsrMod::kWithdrawn && r.state() != TRecUsrMod::kToAdd) ||
            r.state() == TRecUsrMod::kToRemove;
        if (pending)
            return false;
    }
    std::erase_if(m_userMods, [id](const TRecUsrMod& r) { return r.userId() == id; });
    m_users.erase(it);
    // Erasing shifted record positions, so both indexes are rebuilt.
    rebuildIndex();
    m_modified = true;
    return true;
}

// Scans the module's records on every call, where bulk runs use UserSlotAllocator; returns the
// lowest free slot other than 33k + 32, or kNoSlot.
int TUserStore::allocUserSlot(int address) const {
    if (address < 0 || address > 255)
        return kNoSlot;
    std::bitset<kSlots> used;
    for (auto i : m_byModule[static_cast<std::size_t>(address)]) {
        const int s = m_userMods[i].slot();
        if (s >= 0 && s < kSlots)
            used.set(static_cast<std::size_t>(s));
    }
    for (int s = 0; s < kSlots; ++s)
        if (s % 33 != 32 && !used.test(static_cast<std::size_t>(s)))
            return s;
    return kNoSlot;
}

TRecUsrMod* TUserStore::userModRecord(int id, int address) {
    return const_cast<TRecUsrMod*>(std::as_const(*this).userModRecord(id, address));
}

const TRecUsrMod* TUserStore::userModRecord(int id, int address) const {
    if (id < 1 || id > 65534 || address < 0 || address > 255)
        return nullptr;
    // m_rowOfId holds row + 1 and m_idRows holds position + 1, so 0 means absent in both. A hit is
    // checked against the record's id and address, since a record can change in place after it was
    // indexed.
    if (const std::uint16_t row = m_rowOfId[static_cast<std::size_t>(id)]; row != 0) {
        if (const std::uint32_t at = m_idRows[row - 1u][static_cast<std::size_t>(address)]; at != 0) {
            const TRecUsrMod& r = m_userMods[at - 1u];
            if (r.userId() == id && r.address() == address)
                return &r;
        }
    }
    // Not indexed (or changed in place since): the module's records in order.
    for (auto i : m_byModule[static_cast<std::size_t>(address)])
        if (m_userMods[i].userId() == id)
            return &m_userMods[i];
    return nullptr;
}

TRecUsrMod* TUserStore::groupModRecord(int group, int address) {
    for (auto& r : m_groupMods)
        if (r.group() == group && r.address() == address)
            return &r;
    return nullptr;
}

// The record is indexed at its new position before onRecordAdded runs, and that callback receives
// the stored copy.
void TUserStore::addUserModRecord(const TRecUsrMod& rec) {
    m_userMods.push_back(rec);
    m_byModule[static_cast<std::size_t>(rec.address())].push_back(
        static_cast<std::uint32_t>(m_userMods.size() - 1));
    indexRecord(static_cast<std::uint32_t>(m_userMods.size() - 1));
    m_modified = true;
    if (onRecordAdded)
        onRecordAdded(m_userMods.back());
}

void TUserStore::indexRecord(std::uint32_t index) {
    const TRecUsrMod& r = m_userMods[index];
    const int id = r.userId();
    // Ids outside 1..65534 stay unindexed, as do new ids once 65535 rows exist; userModRecord
    // falls back to the module scan for them.
    if (id < 1 || id > 65534 || m_idRows.size() >= 65535)
        return;
    std::uint16_t& row = m_rowOfId[static_cast<std::size_t>(id)];
    if (row == 0) {
        m_idRows.emplace_back();
        m_idRows.back().fill(0);
        row = static_cast<std::uint16_t>(m_idRows.size());
    }
    std::uint32_t& at = m_idRows[row - 1u][static_cast<std::size_t>(r.address())];
    if (at == 0) // the first record of the pair is the one looked up
        at = index + 1;
}

// Recomputes both indexes in record order, so duplicates again resolve to the first record of each
// id and address.
void TUserStore::rebuildIndex() {
    for (auto& v : m_byModule)
        v.clear();
    std::fill(m_rowOfId.begin(), m_rowOfId.end(), std::uint16_t{0});
    m_idRows.clear();
    for (std::size_t i = 0; i < m_userMods.size(); ++i) {
        m_byModule[static_cast<std::size_t>(m_userMods[i].address())].push_back(
            static_cast<std::uint32_t>(i));
        indexRecord(static_cast<std::uint32_t>(i));
    }
    if (onRecordsRemoved)
        onRecordsRemoved();
}

void TUserStore::dropModuleRecords(int address) {
    // Both the user and the group records of the address go, and the address leaves the module
    // list; the rebuild then relinks the modules.
    std::erase_if(m_userMods, [address](const TRecUsrMod& r) { return r.address() == address; });
    std::erase_if(m_groupMods, [address](const TRecUsrMod& r) { return r.address() == address; });
    std::erase(m_modules, address);
    rebuildIndex();
    m_modified = true;
}

void TUserStore::addModuleToUsers(int address) {
    if (address < 1 || address > 255)
        return;
    if (std::find(m_modules.begin(), m_modules.end(), address) == m_modules.end()) {
        // upper_bound keeps m_modules sorted.
        m_modules.insert(std::upper_bound(m_modules.begin(), m_modules.end(), address), address);
    }
    for (const auto& g : m_groups) {
        if (groupModRecord(g.number(), address) != nullptr)
            continue;
        m_groupMods.push_back(newGroupModRecord(g.number(), address));
    }
    // The module's slot map, from the records already held for that address.
    std::bitset<kSlots> used;
    for (auto i : m_byModule[static_cast<std::size_t>(address)]) {
        const int s = m_userMods[i].slot();
        if (s >= 0 && s < kSlots)
            used.set(static_cast<std::size_t>(s));
    }
    int next = 0;
    for (const auto& u : m_users) {
        const int id = u.id();
        if (userModRecord(id, address) != nullptr)
            continue;
        TRecUsrMod r = makeUserMod(id, address);
        r.setRights(0x10);
        // The administrator is present with slot 0. Every other user gets rights 0x10 and the next
        // usable free slot: with slots 0 and 1 held, the next users get 2, 3, … and skip 32. When
        // none is left, the slot stays -1.
        if (id == 1) {
            r.setPresent(true);
            r.setRights(0x97);
            r.setSlot(0);
            r.setState(TRecUsrMod::kToAdd); // the new module does not hold it until it is written
            used.set(0);
        } else {
            while (next < kSlots && (!isUsableSlot(next) || used.test(static_cast<std::size_t>(next))))
                ++next;
            if (next < kSlots) {
                r.setSlot(next);
                used.set(static_cast<std::size_t>(next));
            }
        }
        addUserModRecord(r);
    }
    m_modified = true;
}

int TUserStore::applyGroup(int userId, int group, bool /*warn*/, UserSlotAllocator* slots) {
    // Returns -1 for an unknown user, a group outside 0..255, the administrator put into a group,
    // or a group that does not exist. Otherwise it returns 1 when the user's group changed and 0
    // when it did not.
    TRecUsr* u = userById(userId);
    if (u == nullptr || group < 0 || group > 255)
        return -1;
    if (userId == 1 && group > 0)
        return -1;
    // Group 0 only clears the group byte of the user and of the records; states and presence are
    // left as they are.
    if (group == 0) {
        for (auto i = 0u; i < m_userMods.size(); ++i)
            if (m_userMods[i].userId() == userId)
                m_userMods[i].setGroup(0);
        const bool changed = u->group() != 0;
        u->setGroup(0);
        m_modified = true;
        return changed ? 1 : 0;
    }
    if (groupByNumber(group) == nullptr)
        return -1;
    for (const auto& g : m_groupMods) {
        if (g.group() != group)
            continue;
        TRecUsrMod* r = userModRecord(userId, g.address());
        if (r == nullptr)
            continue;
        // A slot is taken only for a record that has none, is absent now, and becomes present
        // through the group.
        if (r->slot() < 0 && !r->present() && g.present()) {
            const int s = slots != nullptr ? slots->take(g.address()) : allocUserSlot(g.address());
            r->setSlot(s == kNoSlot ? -1 : s);
        }
        // The change flags compare the group record with the old values, so advanceState must run
        // before the fields below are overwritten; rights compare only bits 0x13.
        advanceState(*r, g.present(), r->present(), (g.rights() & 0x13) != (r->rights() & 0x13),
                     g.group() != r->group(), g.schedule() != r->schedule());
        r->setSchedule(g.schedule());
        r->setGroup(g.group());
        r->setPresent(g.present());
        // Bits 0x13 come from the group and bits 0xEC stay the record's. The masks are disjoint,
        // so the sum acts as an OR: record 0xFF with group 0x10 gives 0xEC + 0x10 = 0xFC.
        r->setRights(static_cast<std::uint8_t>((r->rights() & 0xEC) + (g.rights() & 0x13)));
    }
    u = userById(userId);
    const bool changed = u->group() != group;
    u->setGroup(static_cast<std::uint8_t>(group));
    m_modified = true;
    return changed ? 1 : 0;
}

void TUserStore::deleteGroupMembers(int group) {
    if (group < 1 || group > 255)
        return;
    for (auto& u : m_users)
        if (u.group() == group)
            u.setGroup(0);
    // A present synced record whose group byte is cleared must be written again, so it becomes
    // kEdit.
    for (auto& r : m_userMods) {
        if (r.group() != group)
            continue;
        r.setGroup(0);
        if (r.present() && r.state() == TRecUsrMod::kSynced)
            r.setState(TRecUsrMod::kEdit);
    }
    std::erase_if(m_groupMods, [group](const TRecUsrMod& r) { return r.group() == group; });
    std::erase_if(m_groups, [group](const TRecGrupa& g) { return g.number() == group; });
    m_modified = true;
}

TRecGrupa* TUserStore::groupByNumber(int number) {
    for (auto& g : m_groups)
        if (g.number() == number)
            return &g;
    return nullptr;
}

TRecGrupa* TUserStore::addGroup() {
    if (m_groups.size() >= kMaxGroups)
        return nullptr;
    // Takes the lowest free number from 1 to 255; the result is nullptr when the list is full or
    // every number is used.
    int n = 1;
    while (n <= 255 && groupByNumber(n) != nullptr)
        ++n;
    if (n > 255)
        return nullptr;
    TRecGrupa g;
    g.setNumber(static_cast<std::uint8_t>(n));
    g.setName(tr(txt::kUsrNewGroupName) + std::to_string(n));
    m_groups.push_back(g);
    // The new group gets a record with rights 0x10 for every listed module.
    for (int address : m_modules) {
        m_groupMods.push_back(newGroupModRecord(n, address));
    }
    m_modified = true;
    return &m_groups.back();
}

void TUserStore::markUserDataChanged(int id, bool codeChanged) {
    for (auto& r : m_userMods) {
        if (r.userId() != id)
            continue;
        if (codeChanged && r.present())
            r.setCodeMark(1);
        // With presence unchanged and every change flag set, a synced or edit record becomes kEdit
        // when present and kSynced when absent; other states are kept.
        r.setState(nextState(r.present(), r.present(), true, r.state(), true, true));
    }
    m_modified = true;
}

void TUserStore::markCodeCollisions(int id, std::span<const std::uint8_t, 6> code) {
    // An empty decoded code marks nothing, and existing collision marks are never cleared here.
    const std::string text = decodeCode(code);
    if (text.empty())
        return;
    bool any = false;
    for (auto& u : m_users) {
        if (u.id() != id && decodeCode(u.code()) == text) {
            u.setCodeState(TRecUsr::kCodeCollision);
            any = true;
        }
    }
    // The user itself is marked only when at least one other user shares its code.
    if (any)
        if (TRecUsr* self = userById(id))
            self->setCodeState(TRecUsr::kCodeCollision);
}

bool TUserStore::nameTaken(std::string_view moduleName, std::string_view firstName, std::string_view surname,
                           int id, bool includeSelf, bool ask) const {
    const std::string name = normalized(fromUtf8(moduleName));
    const std::string first = normalized(fromUtf8(firstName));
    const std::string sur = normalized(fromUtf8(surname));
    const bool personGiven = !first.empty() || !sur.empty();
    for (const auto& u : m_users) {
        if (!includeSelf && u.id() == id)
            continue;
        // Compares the stored raw module name, and when a first name or surname is given also both
        // person names, all in normalized form.
        const bool sameName = normalized(rawField(u, 24, 17)) == name;
        const bool samePerson = personGiven && normalized(rawField(u, 412, 65)) == sur &&
                                normalized(rawField(u, 379, 33)) == first;
        if (!sameName && !samePerson)
            continue;
        // With ask set and a question callback present, a true answer from m_ask makes the name
        // count as free.
        if (ask && m_ask) {
            const std::string q =
                trf(txt::kUsrAlreadyExists, {" " + u.moduleName(), " " + u.surname() + " " + u.firstName()}) +
                "\r" + tr(txt::kUsrSaveData);
            return !m_ask(q);
        }
        return true;
    }
    return false;
}

bool TUserStore::codeTaken(std::string_view code, int id) const {
    // An empty code never collides.
    if (code.empty())
        return false;
    for (const auto& u : m_users)
        if (u.id() != id && decodeCode(u.code()) == code)
            return true;
    return false;
}

const std::vector<std::uint32_t>& TUserStore::moduleRecords(int address) const {
    static const std::vector<std::uint32_t> kNone;
    // Out-of-range addresses get a shared empty list.
    return address >= 0 && address <= 255 ? m_byModule[static_cast<std::size_t>(address)] : kNone;
}

std::vector<TRecUsrMod*> TUserStore::recordsOfUser(int id) {
    std::vector<TRecUsrMod*> out;
    for (auto& r : m_userMods)
        if (r.userId() == id)
            out.push_back(&r);
    return out;
}

std::array<std::uint8_t, 6> encodeCode(std::string_view digits) {
    // Packs up to 12 digits two per byte, high nibble first, skipping non-digits. A half-filled
    // byte ends in 0xA and unused bytes are 0xAA, so "12345" gives 12 34 5A AA AA AA.
    std::array<std::uint8_t, 6> out;
    out.fill(0xAA);
    int n = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9')
            continue;
        if (n >= 12)
            break;
        const auto d = static_cast<std::uint8_t>(ch - '0');
        auto& byte = out[static_cast<std::size_t>(n / 2)];
        byte = n % 2 == 0 ? static_cast<std::uint8_t>((d << 4) | 0x0A)
                          : static_cast<std::uint8_t>((byte & 0xF0) | d);
        ++n;
    }
    return out;
}

std::string decodeCode(std::span<const std::uint8_t, 6> code) {
    std::string out;
    for (std::uint8_t b : code) {
        // Stops at a 0xAA or 0xFF byte or at a low nibble above 9, so encodeCode's output reads
        // back: 12 34 5A gives "12345".
        if (b == 0xAA || b == 0xFF)
            break;
        out += std::to_string(b >> 4);
        if ((b & 0x0F) > 9)
            break;
        out += static_cast<char>('0' + (b & 0x0F));
    }
    return out;
}

bool isValidCodeText(std::string_view code) {
    // An empty text is accepted as no code; anything else must be 4 to 12 digits.
    if (code.empty())
        return true;
    if (code.size() < 4 || code.size() > 12)
        return false;
    return std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string cardToText(std::span<const std::uint8_t, 5> card) {
    const bool zeros = std::all_of(card.begin(), card.end(), [](std::uint8_t b) { return b == 0; });
    const bool ones = std::all_of(card.begin(), card.end(), [](std::uint8_t b) { return b == 0xFF; });
    // All-zero or all-0xFF bytes read as no card; any other card gives ten upper-case hex digits.
    if (zeros || ones)
        return {};
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t b : card) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

std::array<std::uint8_t, 5> textToCard(std::string_view text) {
    std::array<std::uint8_t, 5> out{};
    // An 11-character text loses its first character. Any text that is not then exactly ten hex
    // digits gives zero bytes, which cardToText shows as empty.
    if (text.size() == 11)
        text.remove_prefix(1);
    if (text.size() != 10)
        return out;
    const auto bytes = hexBytes(text);
    if (!bytes)
        return out;
    std::copy_n(bytes->begin(), out.size(), out.begin());
    return out;
}

std::string nameKey(std::string_view utf8) { return normalized(fromUtf8(utf8)); }

std::string userDisplayName(const TRecUsr& user) {
    const std::string person = user.surname() + " " + user.firstName();
    const auto first = person.find_first_not_of(' ');
    // When surname and first name are both blank, only the module name in parentheses is shown;
    // otherwise two spaces separate the person from it.
    if (first != std::string::npos)
        return person + "  (" + user.moduleName() + ")";
    return "(" + user.moduleName() + ")";
}

} // namespace vorta
