/*
 * Keeps the current language table in one atomic pointer and the built-in Polish table, which is
 * merged from every area on first use. tr() asks the current source first, then falls back to
 * Polish, then to an empty string. trn() uses the same text and cuts out the plural form chosen by
 * the current source, or by Polish rules when there is none. Lookups between names and identifiers
 * are maps built once from textNames().
 */
#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "core/text/tables.hpp"
#include "core/text/text.hpp"
#include "core/text/text_names.hpp"

namespace vorta {

namespace {
// Built on the first call through a function-local static. emplace keeps the first entry of a
// repeated identifier, with areas taken in textAreas() order.
const std::unordered_map<TextId, const char*>& polishTable() {
    static const auto table = [] {
        std::unordered_map<TextId, const char*> map;
        for (const auto& area : textAreas())
            for (const auto& e : area.entries)
                map.emplace(e.id, e.text);
        return map;
    }();
    return table;
}

// Only the pointer is atomic. The pointed-to source must be kept alive by whoever installed it.
std::atomic<const TextSource*> g_source{nullptr};
} // namespace

std::vector<TextArea> textAreas() {
    return {
        {"app", 64000, 64299, detail::kPolish_app},
        {"link", 64300, 64399, detail::kPolish_link},
        {"controller", 64400, 64499, detail::kPolish_controller},
        {"structure", 64500, 64799, detail::kPolish_structure},
        {"users", 64800, 65149, detail::kPolish_users},
        {"events", 65150, 65649, detail::kPolish_events},
        {"schedules", 65650, 65999, detail::kPolish_schedules},
        {"attendance", 66000, 66199, detail::kPolish_attendance},
        {"maps", 66200, 66399, detail::kPolish_maps},
        {"reports", 66400, 66599, detail::kPolish_reports},
        {"lang", 66600, 66649, detail::kPolish_lang},
        {"sync", 66650, 66849, detail::kPolish_sync},
        {"tool", 66850, 67349, detail::kPolish_tool},
    };
}

const char* polishText(TextId id) {
    const auto& table = polishTable();
    const auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

// The map has no order, so the copy is sorted by identifier before it is returned.
std::vector<TextEntry> builtInTexts() {
    std::vector<TextEntry> out;
    for (const auto& [id, text] : polishTable())
        out.push_back({id, text});
    std::sort(out.begin(), out.end(), [](const TextEntry& a, const TextEntry& b) { return a.id < b.id; });
    return out;
}

// Entries with a null text are dropped, and a repeated identifier keeps its first entry.
TableTextSource::TableTextSource(std::span<const TextEntry> entries) {
    for (const auto& e : entries)
        if (e.text != nullptr)
            m_texts.emplace(e.id, e.text);
}

const char* TableTextSource::find(TextId id) const {
    const auto it = m_texts.find(id);
    return it == m_texts.end() ? nullptr : it->second;
}

const TextSource* setTextSource(const TextSource* source) { return g_source.exchange(source); }
const TextSource* textSource() { return g_source.load(); }

// A current source that lacks the id falls through to Polish, so a language module never blanks a
// text it does not have.
std::string tr(TextId id) {
    if (const TextSource* source = g_source.load())
        if (const char* text = source->find(id))
            return text;
    const char* text = polishText(id);
    return text != nullptr ? std::string(text) : std::string();
}

std::string trf(TextId id, std::initializer_list<FormatArg> args) { return formatText(tr(id), args); }
std::string trf(TextId id, const std::vector<FormatArg>& args) { return formatText(tr(id), args); }

// 1 gives 0, 3 and 22 give 1, and 0, 13 and 112 give 2.
int polishPluralForm(long long n) {
    if (n < 0)
        n = -n;
    if (n == 1)
        return 0;
    const long long tens = n % 100, ones = n % 10;
    return ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? 1 : 2;
}

std::string trn(TextId id, long long n, std::initializer_list<FormatArg> args) {
    const TextSource* source = g_source.load();
    const std::string text = tr(id);
    // The form comes from the current source even when tr() fell back to the Polish text.
    int form = source != nullptr ? source->pluralForm(n) : polishPluralForm(n);
    std::size_t begin = 0;
    // Skips one "|" per form. With "%d moduł|%d moduły|%d modułów" and n = 5, form 2 starts after
    // the second bar. With "a|b", form 2 stops at "b" because no further bar exists.
    for (; form > 0; --form) {
        const std::size_t bar = text.find('|', begin);
        if (bar == std::string::npos)
            break; // fewer forms: the last one
        begin = bar + 1;
    }
    const std::size_t end = text.find('|', begin);
    return formatText(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin), args);
}

// Built once. Keys are string_views over the names textNames() supplies, and emplace keeps the
// first identifier of a repeated name.
bool textIdOfName(std::string_view name, TextId& id) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, TextId> map;
        for (const auto& n : textNames())
            map.emplace(n.name, n.id);
        return map;
    }();
    const auto it = byName.find(name);
    if (it == byName.end())
        return false;
    id = it->second;
    return true;
}

const char* textNameOf(TextId id) {
    static const auto byId = [] {
        std::unordered_map<TextId, const char*> map;
        for (const auto& n : textNames())
            map.emplace(n.id, n.name);
        return map;
    }();
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

} // namespace vorta
