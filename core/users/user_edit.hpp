#pragma once
// Editing one user in the users window: storing the user panel (names, ledger number, description,
// code), the cells of the modules grid (presence, the rights A, P and K, the weekly schedule, the entries
// limit), the "all modules" header choices, the must-change-code command, the group a user joins, the card
// removed, the photo path and deleting users. UI-free. Every editing operation takes the model lock (the
// store's lock()) for its one step, so the caller does not hold it; the checks and look-ups (checkCode,
// ledgerTaken, mustChangeCode) expect it held where another thread may change the store. Every change that
// reaches a module leaves a per-module record in a state the write job acts on; a refused change stores
// nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/user_store.hpp"

namespace vorta {

/// Columns of the modules grid (users window and group panel).
enum GridColumn : int {
    kColAddress = 0,
    kColPresent = 1,
    kColModuleName = 2,
    kColSchedule = 3,
    kColAdmin = 4,
    kColSwitch = 5,
    kColR = 6,
    kColW = 7,
    kColChangeCode = 8,
    kColLimit = 9,
    kColStatus = 10,
};
/// Whether a click on a cell of the column toggles it.
bool isToggleColumn(int column);
/// The rights bit of a rights column (0 for other columns).
std::uint8_t rightsBit(int column);

/// The fields of the user panel as typed.
struct UserPanel {
    std::string surname;
    std::string firstName;
    std::string moduleName;
    std::string ledger;
    std::string description;
    std::string code; ///< digits as typed (the stored code when untouched)
};

enum class PanelResult : std::uint8_t {
    Stored,      ///< something changed and was stored
    Unchanged,   ///< the panel equals the record
    NoUser,      ///< the user does not exist (any more)
    EmptyName,   ///< "Niepoprawna nazwa uzytkownika": nothing stored
    NameTaken,   ///< another user has the module name: nothing stored
    CodeInvalid, ///< not 4 to 12 digits: nothing stored
    CodeTaken,   ///< another user has the code: nothing stored
    LedgerTaken, ///< unique ledger numbers are on and another user has it: nothing stored
};

struct PanelStore {
    PanelResult result = PanelResult::Unchanged;
    bool moduleDataChanged = false; ///< names or the code reach the modules
    bool codeChanged = false;
};

/// What a code field holds when left.
enum class CodeCheck : std::uint8_t { Ok, Invalid, Taken };
CodeCheck checkCode(const TUserStore& store, int id, const std::string& code);
/// Whether another user has the same trimmed ledger number (an empty one is never taken).
bool ledgerTaken(const TUserStore& store, int id, const std::string& ledger);
/// The module name typing a surname or first name proposes: surname + " " + first name when that has at
/// most 16 characters, else none (the name stays).
std::optional<std::string> proposedModuleName(const std::string& surname, const std::string& firstName);

/// Stores the panel into the user record. A refused panel (see PanelResult) changes nothing at all: the
/// window shows the stored values again. A changed code is stored with code state 172, the
/// must-change-code bit cleared in every module and the code marked for writing where the user is present.
PanelStore storeUserPanel(TUserStore& store, int id, const UserPanel& panel, bool uniqueLedger);

enum class CellResult : std::uint8_t {
    Changed,
    Unchanged,  ///< nothing to do (not a toggle column, same value)
    AdminFixed, ///< user 00001: presence, A and K cannot be changed
    NoRecord,   ///< no such user, group or per-module record
};

/// Identifier kind of the user against the module's reader, after presence was switched on.
enum class ReaderMismatch : std::uint8_t { None, CardInIButtonModule, IButtonInCardModule };

struct CellChange {
    CellResult result = CellResult::Unchanged;
    bool leftGroup = false; ///< the user was a group member and is not any more
    ReaderMismatch mismatch = ReaderMismatch::None;
};

/// A click on a toggle cell (presence, A, P, K) of the user's record for a module. moduleIButton: the
/// module's reader expects iButtons.
CellChange toggleUserCell(TUserStore& store, int id, int address, int column, bool moduleIButton);
/// "Włącz/Wyłącz we wszystkich modułach" on a toggle column: presence changes states as a click does;
/// a rights column keeps every record's presence and makes changed present records edit.
CellChange setUserColumn(TUserStore& store, int id, int column, bool on);
/// The weekly schedule of one module (address) or, with address 0, of every module.
CellChange setUserSchedule(TUserStore& store, int id, int address, std::uint8_t schedule);
/// The entries limit (255 = off, 1..254) of one module or, with address 0, of every module.
CellChange setUserLimit(TUserStore& store, int id, int address, std::uint8_t limit);
/// "Konieczność zmiany kodu" / "Zastosuj": the must-change-code bit in every module of the user.
CellChange applyMustChangeCode(TUserStore& store, int id);
/// Whether any per-module record of the user carries the must-change-code bit.
bool mustChangeCode(const TUserStore& store, int id);

/// Deletes users (never 0 and 1): withdrawn from every module, removed at once when no module holds
/// them. Returns how many were removed from the list.
int deleteUsers(TUserStore& store, const std::vector<int>& ids);

/// The user joins group (0: leaves its group) and takes the group's parameters: TUserStore::applyGroup's
/// 1 changed, 0 unchanged, -1 refused (no such user or group).
int setUserGroup(TUserStore& store, int id, int group);
/// Users dragged onto a group (0: none): how many changed group.
int moveUsersToGroup(TUserStore& store, const std::vector<int>& ids, int group);
/// The card row's "Usuń": the user's card or iButton is cleared and marked for writing where the user is
/// present; false when the user is gone or has none.
bool removeUserCard(TUserStore& store, int id);
/// Stores the photo path the photo panel settled on; false when the user is gone (nothing stored).
bool storeUserPhoto(TUserStore& store, int id, const std::string& path);

} // namespace vorta
