#pragma once
// The users window's tree as plain rows: the all-users list with running numbers, the users without a
// group, the groups with their members and the filter result; the node colour of each user; the four
// orders of the user list; the filter. UI-free; the caller holds the model lock, except around sortUsers,
// which changes the list and takes it itself.
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/user_store.hpp"

namespace vorta {

/// Node kinds of the users tree (the window remembers the selected kind).
enum class UserNode : std::uint8_t { All = 1, NoGroup = 2, Groups = 3, Group = 4, User = 5, Filter = 6 };

/// How a user node is drawn: pending = red (a write waits or the code collides), absent = grey (in no
/// module), normal otherwise.
enum class UserColour : std::uint8_t { Normal, Pending, Absent };

struct UserRow {
    int id = 0;
    std::string text; ///< the display text (in the all-users list with "%d.  " in front)
    UserColour colour = UserColour::Normal;
};

struct UserTreeGroup {
    int number = 0;
    std::string name;
    std::vector<UserRow> members;
};

struct UserTree {
    std::vector<UserRow> all;
    std::vector<UserRow> noGroup;
    std::vector<UserTreeGroup> groups; ///< in table order
};

/// The filter panel: every given criterion must hold; nothing given shows nobody.
struct UserFilter {
    std::string name;   ///< contained in the upper-cased display text
    std::string id;     ///< up to 5 digits: the identifier equals it
    std::string ledger; ///< contained in the trimmed upper-cased ledger number
    int module = 0;     ///< 1..255: present in that module; 0 = in all modules
    bool empty() const;
};

enum class UserOrder : std::uint8_t { IdAscending, IdDescending, NameAscending, NameDescending };

/// Builds every list of the tree in one pass over the per-module records.
UserTree buildUserTree(const TUserStore& store);
/// The filter result, in user-list order.
std::vector<UserRow> filterUsers(const TUserStore& store, const UserFilter& filter);
/// The colour of one user's node.
UserColour userColour(const TUserStore& store, int id);
/// Whether any user carries the code-collision mark (code state 173): the warning window shows then.
bool anyCodeCollision(const TUserStore& store);
/// Reorders the user list itself (not a modification of the configuration). Names compare upper-cased
/// over their first 16 characters; equal names put the larger identifier first. Takes the model lock.
void sortUsers(TUserStore& store, UserOrder order);

} // namespace vorta
