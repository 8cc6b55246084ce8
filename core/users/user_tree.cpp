/*
 * Builds the users tree (every user numbered, the users without a group, the members of each
 * group), filters users by name, identifier, ledger and module, gives each user a colour, and
 * reorders the store's user list. recordFlags gathers, per identifier, whether the user is present
 * in some module and whether a write is waiting. colourOf turns those flags and the code state
 * into a colour. User 0 is left out of the tree and of filter results. sortUsers takes the model
 * lock itself and replaces the user list with a sorted copy.
 */
#include "core/users/user_tree.hpp"

#include <algorithm>

#include "core/model/record_state.hpp"
#include "core/sys/codepage.hpp"

namespace vorta {

namespace {

/// Per user identifier: bit 0 present somewhere, bit 1 a write waits.
std::vector<std::uint8_t> recordFlags(const TUserStore& store) {
    // One entry for each identifier 0..65535, so a record's userId indexes the table directly.
    std::vector<std::uint8_t> flags(65536, 0);
    for (const TRecUsrMod& r : store.userMods()) {
        std::uint8_t& f = flags[r.userId()];
        if (r.present())
            f |= 1;
        if (waitsForWrite(r.state()))
            f |= 2;
    }
    return flags;
}

UserColour colourOf(const TRecUsr& u, std::uint8_t flags) {
    // A code collision or a waiting write wins over absence: a user present nowhere but with a
    // pending removal (flags 2) is Pending, not Absent.
    if (u.codeState() == TRecUsr::kCodeCollision || (flags & 2) != 0)
        return UserColour::Pending;
    if ((flags & 1) == 0)
        return UserColour::Absent;
    return UserColour::Normal;
}

std::string trimmed(const std::string& s) {
    // Only spaces and tabs are trimmed, and an all-blank string gives an empty result.
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(a, e - a + 1);
}

/// The form texts are searched in: code-page bytes in upper case (nameKey trims as well).
std::string upperKey(const std::string& utf8) { return nameKey(utf8); }

/// The sort key of a module name: upper case, first 16 characters.
std::string sortKey(const TRecUsr& u) {
    std::string k = nameKey(u.moduleName());
    // Keys are compared on at most their first 16 bytes, so names that differ only after that sort
    // as equal and fall back to the identifier.
    if (k.size() > 16)
        k.resize(16);
    return k;
}

} // namespace

bool UserFilter::empty() const {
    // A filter with blank text fields and no module is empty, and filterUsers then returns no rows
    // rather than every user.
    return trimmed(name).empty() && trimmed(id).empty() && trimmed(ledger).empty() && module == 0;
}

UserTree buildUserTree(const TUserStore& store) {
    const auto flags = recordFlags(store);
    UserTree tree;
    tree.groups.reserve(store.groups().size());
    // Positions in tree.groups, indexed by group number; -1 means no such group, so a member of an
    // unknown group lands in neither list.
    std::vector<int> groupPos(256, -1);
    for (const TRecGrupa& g : store.groups()) {
        groupPos[g.number()] = static_cast<int>(tree.groups.size());
        tree.groups.push_back(UserTreeGroup{g.number(), g.name(), {}});
    }
    // Only users added to the list are counted, so skipping user 0 leaves no gap: the first user
    // shown is numbered "1.".
    int running = 0;
    tree.all.reserve(store.users().size());
    for (const TRecUsr& u : store.users()) {
        if (u.id() == 0)
            continue;
        const std::string text = userDisplayName(u);
        const UserColour c = colourOf(u, flags[u.id()]);
        tree.all.push_back(UserRow{u.id(), std::to_string(++running) + ".  " + text, c});
        if (u.group() == 0)
            tree.noGroup.push_back(UserRow{u.id(), text, c});
        else if (groupPos[u.group()] >= 0)
            tree.groups[static_cast<std::size_t>(groupPos[u.group()])].members.push_back(
                UserRow{u.id(), text, c});
    }
    return tree;
}

std::vector<UserRow> filterUsers(const TUserStore& store, const UserFilter& filter) {
    std::vector<UserRow> out;
    if (filter.empty())
        return out;
    const std::string name = upperKey(filter.name);
    const std::string ledger = upperKey(filter.ledger);
    const std::string idText = trimmed(filter.id);
    int id = -1;
    if (!idText.empty()) {
        // At most five digits: "00042" matches user 42, while "123456" or "4a" match nobody.
        if (idText.size() > 5 ||
            !std::all_of(idText.begin(), idText.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return out; // an identifier that cannot exist matches nobody
        id = std::stoi(idText);
    }
    std::vector<std::uint8_t> inModule;
    // Presence in the module is gathered once into a per-identifier table, so each user then costs
    // one look-up.
    if (filter.module > 0) {
        inModule.assign(65536, 0);
        for (auto i : store.moduleRecords(filter.module)) {
            const TRecUsrMod& r = store.userMods()[i];
            if (r.present())
                inModule[r.userId()] = 1;
        }
    }
    const auto flags = recordFlags(store);
    for (const TRecUsr& u : store.users()) {
        if (u.id() == 0)
            continue;
        if (id >= 0 && u.id() != id)
            continue;
        const std::string text = userDisplayName(u);
        // Both sides go through nameKey, so the name matches case-insensitively as a substring of
        // the display name.
        if (!name.empty() && nameKey(text).find(name) == std::string::npos)
            continue;
        if (!ledger.empty() && nameKey(u.ledger()).find(ledger) == std::string::npos)
            continue;
        if (filter.module > 0 && inModule[u.id()] == 0)
            continue;
        out.push_back(UserRow{u.id(), text, colourOf(u, flags[u.id()])});
    }
    return out;
}

// Computes recordFlags' two bits for this one user by scanning every record; an unknown identifier
// gives Normal.
UserColour userColour(const TUserStore& store, int id) {
    const TRecUsr* u = store.userById(id);
    if (u == nullptr)
        return UserColour::Normal;
    std::uint8_t f = 0;
    for (const TRecUsrMod& r : store.userMods()) {
        if (r.userId() != id)
            continue;
        if (r.present())
            f |= 1;
        if (waitsForWrite(r.state()))
            f |= 2;
    }
    return colourOf(*u, f);
}

bool anyCodeCollision(const TUserStore& store) {
    return std::any_of(store.users().begin(), store.users().end(),
                       [](const TRecUsr& u) { return u.codeState() == TRecUsr::kCodeCollision; });
}

void sortUsers(TUserStore& store, UserOrder order) {
    const ModelLock lock = store.lock();
    auto& users = store.users();
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(users.size());
    // Each key pairs the truncated name key with the user's index, so the comparison can read
    // identifiers from the unsorted list.
    for (std::size_t i = 0; i < users.size(); ++i)
        keys.emplace_back(sortKey(users[i]), i);
    auto idOf = [&](std::size_t i) { return users[i].id(); };
    auto less = [&](const std::pair<std::string, std::size_t>& a,
                    const std::pair<std::string, std::size_t>& b) {
        switch (order) {
        case UserOrder::IdAscending:
            // Equal identifiers fall back to the name key; both name orders break ties by
            // descending identifier.
            return idOf(a.second) != idOf(b.second) ? idOf(a.second) < idOf(b.second) : a.first < b.first;
        case UserOrder::IdDescending:
            return idOf(a.second) != idOf(b.second) ? idOf(a.second) > idOf(b.second) : a.first > b.first;
        case UserOrder::NameAscending:
            return a.first != b.first ? a.first < b.first : idOf(a.second) > idOf(b.second);
        case UserOrder::NameDescending:
            return a.first != b.first ? a.first > b.first : idOf(a.second) > idOf(b.second);
        }
        return false;
    };
    // stable_sort keeps the store's order among keys the comparison finds equal.
    std::stable_sort(keys.begin(), keys.end(), less);
    std::vector<TRecUsr> sorted;
    sorted.reserve(users.size());
    for (const auto& k : keys)
        sorted.push_back(users[k.second]);
    // The whole user vector is replaced by copies of its own records in the new order.
    users = std::move(sorted);
}

} // namespace vorta
