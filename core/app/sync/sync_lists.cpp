/*
 * Builds the module lists the comparison shows from live snapshots of the module set, decides when
 * the out-of-step list opens by itself, and keeps the automatic acceptance criteria in the
 * settings store. OutOfStepShowing remembers, per address, the summary bits the operator closed
 * the list on, so wanted fires only for bits not seen before.
 */
#include "core/app/sync/sync_lists.hpp"

#include "core/sys/settings.hpp"
#include "core/text/ids_structure.hpp"

namespace vorta {

namespace {
constexpr const char* kSection = "Komparacja";
// Only the exact string "1" counts as set; a missing key reads as "0".
bool flag(const char* name) { return rdSetting(kSection, name, "0") == "1"; }
} // namespace

bool canBeInStep(const TKlocLive& live) {
    return live.registration == kRegOwn && live.identity == kIdMatches;
}

std::vector<TKloc*> nonSynchronised(const TModuleSet& modules) {
    std::vector<TKloc*> out;
    for (TKloc* k : modules.byAddress()) {
        const TKlocLive live = k->liveSnapshot();
        if (live.changeSummary != 0 && canBeInStep(live))
            out.push_back(k);
    }
    return out;
}

std::vector<StepState> stepStates(const TModuleSet& modules) {
    std::vector<StepState> out;
    for (TKloc* k : modules.byAddress()) {
        const TKlocLive live = k->liveSnapshot();
        // Only a link value of 1 counts as answering now.
        out.push_back({k->address(), live.changeSummary, live.link == 1, canBeInStep(live)});
    }
    return out;
}

bool OutOfStepShowing::wanted(std::span<const StepState> modules) {
    bool want = false;
    for (const StepState& m : modules) {
        // Silent modules and modules that cannot be in step are skipped without touching what was
        // remembered for them.
        if (!m.linked || !m.inStepPossible)
            continue;
        if (m.summary == 0) {
            m_closedOn.erase(m.address);
            continue;
        }
        const auto it = m_closedOn.find(m.address);
        const std::uint8_t known = it == m_closedOn.end() ? 0 : it->second;
        // If the list was closed on bits 0b0011 and the summary is now 0b0110, bit 0b0100 is new,
        // so the list is wanted again.
        if ((m.summary & ~known) != 0)
            want = true;
    }
    return want;
}

void OutOfStepShowing::closed(std::span<const StepState> modules) {
    for (const StepState& m : modules)
        if (m.linked && m.inStepPossible && m.summary != 0)
            m_closedOn[m.address] |= m.summary;
}

std::string AutoAcceptCriteria::noneChosenText() { return tr(txt::kNoneChosen); }

AutoAcceptCriteria AutoAcceptCriteria::load() {
    AutoAcceptCriteria c;
    // Nothing remembered yet (the first use): every criterion.
    bool remembered = false;
    for (const char* name : {"autoObecnosc", "autoKarta", "autoKod"})
        remembered = remembered || !rdSetting(kSection, name, "").empty();
    if (!remembered) {
        c.presence = c.card = c.code = true;
        return c;
    }
    c.presence = flag("autoObecnosc");
    c.card = flag("autoKarta");
    c.code = flag("autoKod");
    return c;
}

void AutoAcceptCriteria::save() const {
    wrSetting(kSection, "autoObecnosc", presence ? "1" : "0");
    wrSetting(kSection, "autoKarta", card ? "1" : "0");
    wrSetting(kSection, "autoKod", code ? "1" : "0");
}

} // namespace vorta
