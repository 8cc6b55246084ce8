#include <algorithm>
#include <unordered_map>

#include "core/text/tables.hpp"
#include "core/text/text.hpp"

namespace vorta {

namespace {
const std::unordered_map<TextId, const char*>& polishTable() {
    static const auto table = [] {
        std::unordered_map<TextId, const char*> map;
        for (auto part : {detail::kPolish_app, detail::kPolish_link, detail::kPolish_controller,
                          detail::kPolish_structure, detail::kPolish_users, detail::kPolish_schedules,
                          detail::kPolish_events, detail::kPolish_attendance, detail::kPolish_maps,
                          detail::kPolish_reports, detail::kPolish_lang})
            for (const auto& e : part)
                map.emplace(e.id, e.text);
        return map;
    }();
    return table;
}
} // namespace

std::string tr(TextId id) {
    const auto& table = polishTable();
    const auto it = table.find(id);
    return it == table.end() ? std::string() : std::string(it->second);
}

std::string trf(TextId id, std::initializer_list<FormatArg> args) { return formatText(tr(id), args); }

} // namespace vorta
