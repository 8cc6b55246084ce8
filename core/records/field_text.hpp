#pragma once
// What a string field of a record can keep, said the one way every editor and import of the program says
// it: the CSV import and "vorta users add", the JSON import, "vorta config new", the schedule editors and
// windows. Nothing is ever cut or stored as "?".
#include <cstddef>
#include <string>
#include <string_view>

#include "core/sys/codepage.hpp"

namespace vorta {

/// Why text cannot go into a string field of maxChars code-page characters ("<field>: znaku "Н" nie można
/// zapisać ...", "<field>: tekst dłuższy niż N znaków"); "" when it fits.
std::string fieldTextRefusal(std::string_view field, std::string_view utf8, std::size_t maxChars,
                             CodePage cp = CodePage::Cp1250);

} // namespace vorta
