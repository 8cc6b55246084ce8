#pragma once
// The JSON form of a map set ("vorta maps export" / "import"): every value of the file, so that importing an
// export writes the same bytes. Reserved areas appear as hexadecimal text only when they are not zero; a
// point's "module" (its bus address, null when no module of the configuration has its serial) is told, not
// read back. An import checks every value before anything is built and is refused with the JSON path of
// the first value it cannot take.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/maps/maps.hpp"
#include "core/sys/json.hpp"

namespace vorta::maps {

/// The bus address of the module with a serial; 0 when none.
using ModuleOfSerial = std::function<int(const std::array<std::uint8_t, 4>&)>;

Json mapsToJson(const TMaps& maps, const ModuleOfSerial& moduleOf);
/// Builds out (replaced only on success) from a JSON value; false with one sentence in error.
bool mapsFromJson(const Json& json, TMaps& out, std::string& error);

} // namespace vorta::maps
