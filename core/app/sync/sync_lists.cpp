#include "core/app/sync/sync_lists.hpp"

#include "core/sys/settings.hpp"
#include "core/text/ids_structure.hpp"

namespace vorta {

namespace {
constexpr const char* kSection = "Komparacja";
bool flag(const char* name) { return rdSetting(kSection, name, "0") == "1"; }
} // namespace

std::vector<TKloc*> nonSynchronised(const TModuleSet& modules) {
    std::vector<TKloc*> out;
    for (TKloc* k : modules.byAddress())
        if (k->changeSummary() != 0)
            out.push_back(k);
    return out;
}

std::string AutoAcceptCriteria::noneChosenText() { return tr(txt::kNoneChosen); }

AutoAcceptCriteria AutoAcceptCriteria::load() {
    AutoAcceptCriteria c;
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
