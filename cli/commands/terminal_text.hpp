#pragma once
// Text from outside the program (module names from a configuration, a module's version answer) on its
// way to a terminal: control characters would let such a text move the cursor, recolour or clear the
// screen, or retitle the window, so they are shown escaped instead of sent.
#include <string>
#include <string_view>

namespace vorta::cli {

/// The UTF-8 text with every control character escaped: C0 controls and DEL as "\xNN", C1 controls
/// (U+0080..U+009F) as "\u00NN", bytes that are not UTF-8 as "\xNN", the backslash as "\\". Printable
/// characters, Polish letters included, stay as they are.
std::string terminalText(std::string_view text);

} // namespace vorta::cli
