#pragma once
// "Kopiuj moduł": one module's settings copied onto another module of the configuration.
#include "core/model/configuration.hpp"

namespace vorta {

/// The record bytes a copy target keeps: name, description, last write, address, identity and the rest
/// of the module record up to its last byte.
inline constexpr std::size_t kCopyKeptRecordBytes = 756;

/// Copies everything of the source image from the options page on (options page, reserved block and the
/// user-area images) and the module record from byte 756 on into the target. Every options-page cell of
/// the target except cell 3 and every cell of the header's shared time-frame and weekly images is marked
/// changed (1), so the next write sends them. Copying an image onto itself changes nothing. Takes the
/// images' lock itself.
void copyModuleSettings(const TKloc& source, TKloc& target, TConfigHeader& header);

/// The copy action of the module list: creates the target like "Dodaj" when the address has no module
/// yet, then copies the source's settings into it. nullptr (and no change) when the source is missing,
/// the target address is not 1..255 or the two addresses are the same. Takes the model lock itself (the
/// caller must not hold it); module sets change only on the caller's thread.
TKloc* copyModule(Configuration& config, int sourceAddress, int targetAddress);

} // namespace vorta
