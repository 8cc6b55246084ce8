#include "core/users/user_merge.hpp"

#include <algorithm>

#include "core/model/record_state.hpp"
#include "core/sys/codepage.hpp"
#include "core/sys/format.hpp"

namespace vorta {

namespace {

constexpr std::uint16_t kModuleGivenBit = 0x8000;
// The program clears the must-change-code bit once it has written a user; the module clears it when the
// code is changed. Either side may still show it: it is no difference.
constexpr std::uint8_t kMustChangeCode = 0x20;

bool usedIdentifier(std::uint16_t id) { return id != 0 && id != 0xFFFF; }

/// The module's name field (code-page bytes, space filled) trimmed, at most 16 characters, as UTF-8.
std::string entryName(const std::string& cp) {
    std::size_t a = 0, e = std::min<std::size_t>(cp.size(), 16);
    while (a < e && static_cast<std::uint8_t>(cp[a]) <= ' ')
        ++a;
    while (e > a &&
           (static_cast<std::uint8_t>(cp[e - 1]) <= ' ' || static_cast<std::uint8_t>(cp[e - 1]) == 0xFF))
        --e;
    return toUtf8(cp.substr(a, e - a));
}

/// A module name no other user has: the tail replaced by the identifier and an attempt number while taken.
std::string uniqueName(const TUserStore& store, const std::string& utf8, int id) {
    std::string cp = fromUtf8(utf8).substr(0, 16);
    const std::string base = cp;
    for (int attempt = 1; attempt < 100000 && store.nameTaken(toUtf8(cp), "", "", id, false, false);
         ++attempt) {
        const std::string suffix = formatText("%00000.5d_%d", {id, attempt});
        cp = base.size() >= suffix.size() ? base.substr(0, base.size() - suffix.size()) + suffix : suffix;
        cp = cp.substr(0, 16);
    }
    return toUtf8(cp);
}

/// Another user's record of the module that sits on the slot is moved to a free slot (the module holds
/// the entry's user there); a present one is written anew there.
void freeSlot(TUserStore& store, int address, int slot, int ownerId) {
    if (TRecUsrMod* own = store.userModRecord(ownerId, address))
        own->setSlot(slot); // taken first, so the moved record cannot get it back
    for (const std::uint32_t i : store.moduleRecords(address)) {
        TRecUsrMod& r = store.userModsForEdit()[i];
        if (r.userId() == ownerId || r.slot() != slot)
            continue;
        r.setSlot(-1);
        const int s = store.allocUserSlot(address);
        r.setSlot(s == TUserStore::kNoSlot ? -1 : s);
        if (r.present() && r.state() != TRecUsrMod::kToRemove) {
            r.setState(TRecUsrMod::kToAdd);
            r.setCodeMark(1);
        }
    }
}

/// The user the entry stands for: by identifier, or a user that took this module-given identifier over.
TRecUsr* knownUser(TUserStore& store, std::uint16_t id, bool& byModuleGivenId) {
    byModuleGivenId = false;
    if ((id & kModuleGivenBit) != 0)
        for (TRecUsr& u : store.users())
            if (u.moduleGivenId() == id && u.recordState() != TRecUsr::kRecordDeleted) {
                byModuleGivenId = true;
                return &u;
            }
    return store.userById(id);
}

} // namespace

std::array<std::uint8_t, 8> UserRenumbering::indexRecord() const {
    return {static_cast<std::uint8_t>(newId >> 8),
            static_cast<std::uint8_t>(newId & 0xFF),
            card[0],
            card[1],
            card[2],
            card[3],
            card[4],
            cardFlags};
}

UserMergeResult mergeModuleUsers(TUserStore& store, int address, std::span<const UserImportEntry> entries) {
    UserMergeResult out;
    for (const UserImportEntry& e : entries) {
        if (e.kind == 3 || !usedIdentifier(e.identifier))
            continue;
        ++out.read;
        const std::string name = entryName(e.name);
        bool byGivenId = false;
        if (TRecUsr* u = knownUser(store, e.identifier, byGivenId)) {
            const int id = u->id();
            if (u->recordState() == TRecUsr::kRecordDeleted) {
                ++out.unchanged; // deleted on the PC: the removal goes to the module at the next write
                continue;
            }
            if (byGivenId)
                out.renumberings.push_back({e.slot, e.identifier, u->id(), e.card, e.cardFlags});
            TRecUsrMod* here = store.userModRecord(id, address);
            const bool same = std::equal(e.card.begin(), e.card.end(), u->card().begin()) &&
                              e.cardFlags == u->cardFlags() && decodeCode(e.code) == decodeCode(u->code()) &&
                              nameKey(name) == nameKey(u->moduleName()) && here != nullptr &&
                              here->present() && here->slot() == e.slot && here->schedule() == e.schedule &&
                              (here->rights() & ~kMustChangeCode) == (e.rights & ~kMustChangeCode);
            if (same) {
                ++out.unchanged;
                continue;
            }
            const bool codeChanged = decodeCode(e.code) != decodeCode(u->code());
            if (codeChanged)
                u->setCodeState(TRecUsr::kCodeFromModule);
            std::copy(e.card.begin(), e.card.end(), u->card().begin());
            u->setCardFlags(e.cardFlags);
            std::copy(e.code.begin(), e.code.end(), u->code().begin());
            u->setSchedule(e.schedule);
            u->setRights(e.rights);
            if (!name.empty() && nameKey(name) != nameKey(u->moduleName()))
                u->setModuleName(uniqueName(store, name, id));
            u->setRecordState(5);
            store.markCodeCollisions(id, u->code());
            freeSlot(store, address, e.slot, id);
            for (TRecUsrMod* r : store.recordsOfUser(id)) {
                if (r->address() == address) {
                    r->setPresent(true);
                    r->setState(TRecUsrMod::kSynced);
                    r->setRights(e.rights);
                    r->setSchedule(e.schedule);
                    r->setSlot(e.slot);
                    r->setCodeMark(0);
                } else if (r->present()) {
                    r->setState(nextState(true, true, true, r->state(), true, true));
                    r->setCodeMark(1);
                }
            }
            store.setModified(true);
            ++out.updated;
            continue;
        }
        if (store.users().size() >= TUserStore::kMaxUsers) {
            out.skipped.push_back(e.identifier);
            continue;
        }
        int id = e.identifier;
        std::uint16_t given = 0;
        if ((e.identifier & kModuleGivenBit) != 0) {
            id = e.identifier & 0x0FFF;
            if (id == 0 || store.userById(id) != nullptr)
                id = store.newUserId();
            given = e.identifier;
        }
        NewUser nu;
        nu.id = id;
        nu.codeState = TRecUsr::kCodeFromModule;
        nu.moduleGivenId = given;
        nu.rights = e.rights;
        nu.code = decodeCode(e.code);
        nu.card = cardToText(e.card);
        nu.moduleName = name;
        TRecUsr* u = store.createUser(nu);
        if (u == nullptr) {
            out.skipped.push_back(e.identifier);
            continue;
        }
        u->setCardFlags(e.cardFlags);
        // A code the module holds that the packed form cannot carry as digits stays as the module has it.
        std::copy(e.code.begin(), e.code.end(), u->code().begin());
        store.markCodeCollisions(id, e.code);
        freeSlot(store, address, e.slot, id);
        if (TRecUsrMod* r = store.userModRecord(id, address)) {
            r->setPresent(true);
            r->setState(TRecUsrMod::kSynced);
            r->setSlot(e.slot);
            r->setSchedule(e.schedule);
            r->setRights(e.rights);
            r->setCodeMark(0);
        }
        if (given != 0)
            out.renumberings.push_back(
                {e.slot, e.identifier, static_cast<std::uint16_t>(id), e.card, e.cardFlags});
        ++out.created;
    }
    return out;
}

} // namespace vorta
