#pragma once
// The bulk creator: many users made in one go, all alike (the same template, the same kind of code). The
// template is held by what it names — a user identifier or a group number — so a users list re-sorted
// between choosing and applying still copies the chosen one. Changes only the store (under the model
// lock); nothing reaches a module until users are written.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/model/user_store.hpp"

namespace vorta {

enum class NewCodeKind {
    None,   ///< "Brak kodu": no code
    UserId, ///< "Nr ID użytkownika": the identifier in five digits, an attempt number appended on a collision
    Random, ///< "Wygeneruj losowo": n random digits, leading zeros kept
};

/// One entry of the template list ("Ustawienia jak ").
struct CreatorTemplate {
    std::string text;
    int userId = 0; ///< the template user, or 0
    int group = 0;  ///< the template group, or 0
    bool bold = false;
};

/// "Opcje domyślne", the named groups in table order, then the users in list order (surname and first
/// name, else the module name). Defaults, groups and the administrator are drawn in bold.
std::vector<CreatorTemplate> creatorTemplates(const TUserStore& store);

/// How many users the creator may still make (1024 less the users held).
int usersOffered(const TUserStore& store);

struct CreateUsersSpec {
    int count = 1;
    int templateUserId = 0;
    int templateGroup = 0;
    NewCodeKind code = NewCodeKind::None;
    int digits = 4; ///< 4..12, for random codes
    bool mustChangeCode = true;
    /// A uniform draw from lo..hi inclusive; a clock-seeded generator when empty.
    std::function<std::uint64_t(std::uint64_t lo, std::uint64_t hi)> random;
    /// Called after each user made (the window advances its progress bar).
    std::function<void(int made)> progress;
};

struct CreateUsersResult {
    int asked = 0;
    int made = 0;
    int firstId = 0;             ///< identifier of the first user made, 0 when none
    bool stoppedAtLimit = false; ///< the 1,024-user limit ended the run early
};

/// Makes the users in one step under the model lock it takes itself; a run stopped by the limit keeps
/// what it made.
CreateUsersResult createUsers(TUserStore& store, const CreateUsersSpec& spec);
/// The sentence for a run stopped by the limit ("Utworzono %d z %d użytkowników: ...").
std::string createUsersStoppedText(const CreateUsersResult& r);

} // namespace vorta
