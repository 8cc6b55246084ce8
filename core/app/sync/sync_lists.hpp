#pragma once
// The non-synchronised list and the automatic acceptance criteria of the comparison.
#include <string>
#include <vector>

#include "core/controller/module_set.hpp"

namespace vorta {

/// The modules whose change summary is not 0, in address order (the rows of the non-synchronised list).
std::vector<TKloc*> nonSynchronised(const TModuleSet& modules);

/// "Obecność w kontrolerze", "Kartę/pastylkę" and "Kod": what the user comparison may accept by itself.
struct AutoAcceptCriteria {
    bool presence = false;
    bool card = false;
    bool code = false;
    /// The window refuses to close with no criterion chosen.
    bool anyChosen() const { return presence || card || code; }
    /// The message shown then: "Nie wybrano żadnej opcji".
    static std::string noneChosenText();
    /// Remembered between openings in the settings store (section "Komparacja").
    static AutoAcceptCriteria load();
    void save() const;
};

} // namespace vorta
