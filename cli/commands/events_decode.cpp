// vorta events decode: what the program makes of one 8-byte event record.
#include <cctype>

#include "cli/commands/events_common.hpp"
#include "core/events/event_decoding.hpp"
#include "core/sys/local_time.hpp"

namespace vorta::cli {

namespace {
bool parseRecord(std::string text, EventRecord& r) {
    std::erase_if(text, [](char c) { return c == ' ' || c == ':' || c == '-'; });
    if (text.size() != 16)
        return false;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string byte = text.substr(2 * i, 2);
        if (!std::isxdigit(static_cast<unsigned char>(byte[0])) ||
            !std::isxdigit(static_cast<unsigned char>(byte[1])))
            return false;
        r[i] = static_cast<std::uint8_t>(std::stoi(byte, nullptr, 16));
    }
    return true;
}
} // namespace

int runEventsDecode(const Args& args, std::ostream& out, std::ostream& err) {
    EventRecord record{};
    bool haveRecord = false;
    bool json = false;
    bool oldYearCode = false;
    int year = systemLocalNow().year;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::int64_t day = 0;
        if (a == "--json") {
            json = true;
        } else if (a == "--old-year-code") {
            oldYearCode = true;
        } else if (a == "--now" && i + 1 < args.size() && parseDay(args[i + 1], day)) {
            year = fromLocalUnix(day).year;
            ++i;
        } else if (!haveRecord && parseRecord(a, record)) {
            haveRecord = true;
        } else {
            err << "vorta events decode: \"" << a
                << "\" is not understood (the record is 16 hexadecimal digits; --now YYYY-MM-DD)\n";
            return 2;
        }
    }
    if (!haveRecord) {
        err << "usage: vorta events decode HEX16 [--now YYYY-MM-DD] [--old-year-code] [--json]\n";
        return 2;
    }
    const EventFields f = eventFields(record);
    EventRow row;
    row.data = eventTime(record, year, oldYearCode);
    row.kind = f.kind;
    row.user = f.user;
    row.detail = f.detail;
    row.orderKey = eventOrderValue(record, year);
    row.bufferIndex = -1;
    // No configuration: a user number is named as the program names a user it does not know.
    if (carriesUser(f.kind))
        row.userText = eventUser(f.user, EventUserSnapshot{}).text;
    const EventTexts texts = describeEvent(f.kind, f.detail, f.user);
    const bool dropped = f.kind == kEmptySlotKind || foldKind(f.kind) == 100 || foldKind(f.kind) == 115;
    if (json) {
        Json j = eventJson(row, "", texts);
        j["autoInc"] = nullptr;
        j["address"] = nullptr;
        j["moduleName"] = nullptr;
        out << dumpJson(j) << "\n";
        return 0;
    }
    char fields[160];
    std::snprintf(
        fields, sizeof fields,
        "kind %d (folded %d)%s, year code %d, month %d, day %d, %02d:%02d:%02d, user %d, detail %d (0x%02X)",
        f.kind, foldKind(f.kind), carriesUser(f.kind) ? " with a user" : "", f.yearCode, f.month, f.day,
        f.hour, f.minute, f.second, f.user, f.detail, f.detail);
    out << "record:       " << fields << "\n";
    out << "time:         "
        << (row.data != 0 ? eventTimeText(row.data) : std::string("invalid date (stored as 0)"))
        << (oldYearCode ? "  (old year encoding)" : "") << "\n";
    out << "ordering key: " << row.orderKey << " (the module's next key when above its last one)\n";
    if (!row.userText.empty())
        out << "user:         " << row.userText << "\n";
    out << "description:  \"" << texts.description << "\"\n";
    out << "details:      \"" << texts.details << "\"\n";
    if (dropped)
        out << "not stored:   the program drops records of this kind\n";
    return 0;
}

} // namespace vorta::cli
