// vorta events filters: the filters saved in the event database, as the filter window lists them.
#include "cli/commands/events_common.hpp"
#include "cli/commands/say.hpp"
#include "core/events/event_filter.hpp"
#include "core/text/ids_events.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {

/// "+12 +40 -3": the user list's ticked users (+number) and groups (-number).
std::string entriesText(const std::vector<int>& entries) {
    std::string s;
    for (const int e : entries)
        s += (s.empty() ? "" : " ") + std::string(e > 0 ? "+" : "") + std::to_string(e);
    return s;
}

/// A category box's caption: the name of its kind of event, as the filter window shows it.
std::string categoryName(int tag) {
    if (tag == 101)
        return tr(txt::kEvProgramEvents);
    std::string name = tr(eventKindNameId(tag));
    const auto b = name.find_first_not_of(' ');
    const auto e = name.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : name.substr(b, e - b + 1);
}

/// The kinds of event a saved mask ticks, by their names (bit i is box i): "wszystkie", or the ticked
/// ones, or all but the unticked ones when those are fewer.
std::string kindsText(std::int32_t mask) {
    const auto& boxes = eventCategories();
    std::vector<std::string> on, off;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        ((static_cast<std::uint32_t>(mask) >> i) & 1u ? on : off).push_back(categoryName(boxes[i].tag));
    const auto joined = [](const std::vector<std::string>& names) {
        std::string s;
        for (const std::string& n : names)
            s += (s.empty() ? "" : ", ") + n;
        return s;
    };
    if (off.empty())
        return tr(txt::kToolFilterAllKinds);
    if (on.empty())
        return tr(txt::kToolFilterNoKind);
    return off.size() < on.size() ? trf(txt::kToolFilterAllBut, {joined(off)}) : joined(on);
}

} // namespace

int runEventsFilters(const Args& args, std::ostream& out, std::ostream& err) {
    EventSourceOptions source;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (takeSourceOption(args, i, source))
            continue;
        if (args[i] == "--json")
            json = true;
        else
            return usageError(err, "events", trf(txt::kToolUnknownOrIncomplete, {args[i]}));
    }
    EventSource src;
    std::string error;
    Say complain(err);
    if (!openEventSource(source, src, error)) {
        complain << "vorta events filters: " << error << '\n';
        return source.configPath.empty() == source.dbPath.empty() ? 2 : 1;
    }
    const auto filters = listSavedFilters(src.db);
    if (!filters) {
        complain << "vorta events filters: " << trf(txt::kToolFiltersNotRead, {src.path.string()}) << '\n';
        return 1;
    }
    if (json) {
        Json list = Json::array();
        for (const SavedFilter& f : *filters) {
            Json o = Json::object();
            o["id"] = f.id;
            o["name"] = f.name;
            o["mask"] = f.mask;
            o["modules"] = f.modules;
            o["users"] = Json{{"names", f.userNames}, {"entries", f.userEntries}};
            list.push_back(std::move(o));
        }
        out << dumpJson(list) << "\n";
        return 0;
    }
    Say say(out);
    for (const SavedFilter& f : *filters) {
        const std::string users = !f.userNames.empty() || f.userEntries.empty() ? "„" + f.userNames + "”"
                                                                                : entriesText(f.userEntries);
        say << f.id << "  „" << f.name << "”  "
            << trf(txt::kToolFilterLine,
                   {kindsText(f.mask),
                    f.modules.empty() ? tr(txt::kToolFilterAllModules) : "„" + f.modules + "”", users})
            << '\n';
    }
    return 0;
}

} // namespace vorta::cli
