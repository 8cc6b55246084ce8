#pragma once
// Users read from a module (import entries) taken into the user store: mergeModuleUsers decides, entry by
// entry, whether the entry is a program user (by identifier, or by the identifier the module gave itself
// and the program already took over) or a new user, changes the store and says what the module still has
// to be told (the renumberings of users it numbered itself). It runs under the model lock and talks to
// no module.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/controller/transfer/transfer_link.hpp"
#include "core/model/user_store.hpp"

namespace vorta {

/// A user the module numbered itself (bit 15) that now has a program identifier: the module is sent the
/// user operations 19 and 24 with the new identifier and the index record of the slot.
struct UserRenumbering {
    int slot = -1;
    std::uint16_t moduleId = 0; ///< the identifier as read
    std::uint16_t newId = 0;
    std::array<std::uint8_t, 5> card{};
    std::uint8_t cardFlags = 0;
    /// The index record of the slot: identifier big-endian, the identifier bytes, the identifier flags.
    std::array<std::uint8_t, 8> indexRecord() const;
};

struct UserMergeResult {
    int read = 0;      ///< entries that carried a user
    int created = 0;   ///< new program users
    int updated = 0;   ///< known users that took the module's data
    int unchanged = 0; ///< known users whose data equal the module's
    std::vector<UserRenumbering> renumberings;
    std::vector<std::uint16_t> skipped; ///< identifiers as read, left out at the 1,024-user limit
    /// A known user changed: its other modules must be written.
    bool knownChanged() const { return updated > 0; }
};

/// Merges the entries of one module (address) into the store, in the order read; entries of kind 3
/// (empty slots) are skipped. Call with the model lock held.
UserMergeResult mergeModuleUsers(TUserStore& store, int address, std::span<const UserImportEntry> entries);

} // namespace vorta
