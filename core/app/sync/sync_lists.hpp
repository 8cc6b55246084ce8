#pragma once
// The non-synchronised list and the automatic acceptance criteria of the comparison.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/controller/module_set.hpp"

namespace vorta {

/// Whether a module can ever be in step with the configuration: registered in this system and the module
/// the configuration knows (its identity matches). Another system's module, a factory-fresh one or another
/// device at the address cannot, until it is registered.
bool canBeInStep(const TKlocLive& live);

/// The modules that can be in step and whose change summary is not 0, in address order (the rows of the
/// non-synchronised list).
std::vector<TKloc*> nonSynchronised(const TModuleSet& modules);

/// One module as the out-of-step list's showing sees it.
struct StepState {
    int address = 0;
    std::uint8_t summary = 0; ///< change summary bits
    bool linked = false;      ///< answers now
    bool inStepPossible = false;
};
/// Every module of the set, in address order.
std::vector<StepState> stepStates(const TModuleSet& modules);

/// When the out-of-step list shows by itself. It opens for a difference of a module that answers and can
/// be in step; closed by the operator, it stays closed until a new difference appears: a module newly out
/// of step, or one whose summary gained a bit since. A module found in step again forgets what the
/// operator closed the list on; a module that is silent keeps it.
class OutOfStepShowing {
public:
    /// Whether the list is to be opened now (the caller shows it only when it is not shown).
    bool wanted(std::span<const StepState> modules);
    /// The operator closed the list: every difference now is known to them.
    void closed(std::span<const StepState> modules);

private:
    std::map<int, std::uint8_t> m_closedOn; ///< address -> summary bits the list was closed on
};

/// "Obecność w kontrolerze", "Kartę/pastylkę" and "Kod": what the user comparison may accept by itself.
struct AutoAcceptCriteria {
    bool presence = false;
    bool card = false;
    bool code = false;
    /// The window refuses to close with no criterion chosen.
    bool anyChosen() const { return presence || card || code; }
    /// The message shown then: "Nie wybrano żadnej opcji".
    static std::string noneChosenText();
    /// Remembered between openings in the settings store (section "Komparacja"); every criterion while
    /// nothing is remembered yet.
    static AutoAcceptCriteria load();
    void save() const;
};

} // namespace vorta
