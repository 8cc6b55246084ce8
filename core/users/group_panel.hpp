#pragma once
// Groups in the users window: the group panel's cells (presence and the rights A, P and K per module, the
// weekly schedule), the "all modules" header choices, renaming, adding and deleting groups, and grouping
// users ("Grupuj", "Grupuj użytkowników"). After every change of a group's parameters each member follows
// the group again. UI-free. Every editing operation takes the model lock (the store's lock()) for its one
// step, so the caller does not hold it; groupMembers expects it held where another thread may change the
// store.
#include <cstdint>
#include <string>

#include "core/users/user_edit.hpp"
#include "core/model/user_store.hpp"

namespace vorta {

/// A click on a toggle cell of the group's record for a module; refused (AdminFixed) when user 00001 is
/// a member. No user slot is taken for group records.
CellChange toggleGroupCell(TUserStore& store, int group, int address, int column);
/// "Włącz/Wyłącz we wszystkich modułach" on a group column; undone when a member refuses the group.
CellChange setGroupColumn(TUserStore& store, int group, int column, bool on);
/// The weekly schedule of one module or (address 0) of every module of the group.
CellChange setGroupSchedule(TUserStore& store, int group, int address, std::uint8_t schedule);

/// Renames a group (32 characters); false for an empty name, which is not stored.
bool renameGroup(TUserStore& store, int group, const std::string& name);
void setGroupRemarks(TUserStore& store, int group, const std::string& remarks);
/// "Dodaj grupę": the new group's number, 0 when 255 groups exist.
int addGroup(TUserStore& store);
/// "Usuń grupę": members keep their parameters and leave; false when there is no such group.
bool deleteGroup(TUserStore& store, int group);

/// "Grupuj": a user without a group joins the first group whose records match its own in every module
/// both have (presence, schedule, rights 0x13) or a new group made from its records. The group number,
/// 0 when nothing was done (user 00001, already a member, no room for a group).
int groupUser(TUserStore& store, int userId);
/// "Grupuj użytkowników": groupUser for every user other than 00001 without a group; how many joined.
int groupAllUsers(TUserStore& store);
/// The members of a group.
std::vector<int> groupMembers(const TUserStore& store, int group);

} // namespace vorta
