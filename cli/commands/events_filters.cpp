// vorta events filters: the filters saved in the event database, as the filter window lists them.
#include "cli/commands/events_common.hpp"
#include "core/events/event_filter.hpp"

namespace vorta::cli {

namespace {

/// "+12 +40 -3": the user list's ticked users (+number) and groups (-number).
std::string entriesText(const std::vector<int>& entries) {
    std::string s;
    for (const int e : entries)
        s += (s.empty() ? "" : " ") + std::string(e > 0 ? "+" : "") + std::to_string(e);
    return s;
}

} // namespace

int runEventsFilters(const Args& args, std::ostream& out, std::ostream& err) {
    EventSourceOptions source;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (takeSourceOption(args, i, source))
            continue;
        if (args[i] == "--json") {
            json = true;
        } else {
            err << "vorta events filters: unknown or incomplete option \"" << args[i] << "\"\n";
            return 2;
        }
    }
    EventSource src;
    std::string error;
    if (!openEventSource(source, src, error)) {
        err << "vorta events filters: " << error << "\n";
        return source.configPath.empty() == source.dbPath.empty() ? 2 : 1;
    }
    const auto filters = listSavedFilters(src.db);
    if (!filters) {
        err << "vorta events filters: the saved filters cannot be read from " << src.path.string() << ".\n";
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
    for (const SavedFilter& f : *filters) {
        out << f.id << "  \"" << f.name << "\"  mask " << f.mask << "  modules \"" << f.modules
            << "\"  users ";
        if (!f.userNames.empty() || f.userEntries.empty())
            out << "\"" << f.userNames << "\"";
        else
            out << entriesText(f.userEntries);
        out << "\n";
    }
    return 0;
}

} // namespace vorta::cli
