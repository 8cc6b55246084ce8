#pragma once
// The user-area images of the older write path (modules with firmware below 201): the index, code and
// description areas rebuilt from the module's user records before such a write.
#include <functional>

#include "core/controller/kloc.hpp"

namespace vorta {

/// Fills the three user-area images of the image with 255 (clean), then writes, for every user record of
/// the module whose user exists and whose slot is a usable slot, its index record (identifier big-endian,
/// 65535 for a user marked for deletion; identifier bytes; identifier flags), its code record and its three
/// description records (schedule, rights, the five reserved bytes, group; the module name in two records,
/// padded with spaces). Written cells are marked 2. Returns the number of users written.
int buildUserAreaImages(TKloc& module, const std::function<const TRecUsr*(int userId)>& userOf);

} // namespace vorta
