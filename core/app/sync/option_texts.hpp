#pragma once
// The texts of option values in the comparison: the caption the options panel gives an option and its
// value as the panel shows it ("Czas dostępu [s]: 3", "Wyjście 1 Czas pracy: 2 min", "Tak"/"Nie").
#include <string>

#include "core/controller/cell_image.hpp"

namespace vorta {

/// The caption of an option identifier ("Opcja N" for an identifier no control shows).
std::string optionLabel(int identifier);
/// The value of an option of a page, as the options panel shows it.
std::string optionValueText(const CellImage& page, int identifier);
/// The identifier whose line shows an option: the unit bits of the output times, the check boxes, low
/// bytes and schedule choices of the time pairs and the keypad variants are shown by one line each.
int optionLineIdentifier(int identifier);
/// "caption: value".
std::string optionLine(const CellImage& page, int identifier);

} // namespace vorta
