// vorta events decode: what the program makes of one 8-byte event record.
#include <cctype>

#include "cli/commands/events_common.hpp"
#include "cli/commands/say.hpp"
#include "core/events/event_decoding.hpp"
#include "core/sys/format.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {
// Removes every space, colon and dash first, so "0A 1B-2C:..." and "0A1B2C..." read the same; what
// is left must be exactly 16 hex digits, two per byte. On a bad pair it returns false with the
// earlier bytes of r already written.
bool parseRecord(std::string text, EventRecord& r) {
    std::erase_if(text, [](char c) { return c == ' ' || c == ':' || c == '-'; });
    if (text.size() != 16)
        return false;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string byte = text.substr(2 * i, 2);
        if (!std::isxdigit(static_cast<unsigned char>(byte[0])) ||
            !std::isxdigit(static_cast<unsigned char>(byte[1])))
            return false;
        // Both characters were checked as hex digits, so stoi in base 16 yields 0 to 255 and the
        // cast to uint8_t loses nothing; for example "0A" gives 10.
        r[i] = static_cast<std::uint8_t>(std::stoi(byte, nullptr, 16));
    }
    return true;
}
} // namespace

// Options may come in any order. The first argument that parses as a record is taken; a second
// record, like any other unknown word, is a usage error.
int runEventsDecode(const Args& args, std::ostream& out, std::ostream& err) {
    EventRecord record{};
    bool haveRecord = false;
    bool json = false;
    bool oldYearCode = false;
    // The record holds only a year code, so a year is needed to place it: the current local year
    // unless --now gives a day. Both the event time and the order key use it.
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
            return usageError(err, "events", trf(txt::kToolDecodeNotUnderstood, {a}));
        }
    }
    if (!haveRecord)
        return usageError(err, "events");
    const EventFields f = eventFields(record);
    EventRow row;
    // A zero result means the date could not be formed; the text output below prints the
    // invalid-date sentence for it.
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
    // A record is reported as not stored when it is the empty-slot kind or its folded kind is 100
    // or 115.
    const bool dropped = f.kind == kEmptySlotKind || foldKind(f.kind) == 100 || foldKind(f.kind) == 115;
    if (json) {
        Json j = eventJson(row, "", texts);
        // A bare record has no auto_inc, module address or module name, so these are set to null
        // rather than to the zero and empty values of the row.
        j["autoInc"] = nullptr;
        j["address"] = nullptr;
        j["moduleName"] = nullptr;
        out << dumpJson(j) << "\n";
        return 0;
    }
    Say say(out);
    const auto field = [&](TextId label, const std::string& value) {
        say << tr(label) << ": " << value << '\n';
    };
    // The hour, minute and second are zero-padded to two digits, and the detail is printed both in
    // decimal and as two hex digits, so a detail of 10 also shows as "0A".
    field(txt::kToolDecodeRecord,
          trf(carriesUser(f.kind) ? txt::kToolDecodeFieldsUser : txt::kToolDecodeFields,
              {f.kind, foldKind(f.kind), f.yearCode, f.month, f.day,
               formatText("%00.2d:%00.2d:%00.2d", {f.hour, f.minute, f.second}), f.user, f.detail,
               formatText("%00.2X", {f.detail})}));
    field(txt::kToolDecodeTime,
          row.data != 0 ? eventTimeText(row.data) + (oldYearCode ? " " + tr(txt::kToolDecodeOldYear) : "")
                        : tr(txt::kToolDecodeInvalidDate));
    field(txt::kToolDecodeOrderKey,
          trf(txt::kToolDecodeOrderKeyValue, {static_cast<long long>(row.orderKey)}));
    if (!row.userText.empty())
        field(txt::kToolDecodeUser, row.userText);
    field(txt::kToolDecodeDescription, "„" + texts.description + "”");
    field(txt::kToolDecodeDetails, "„" + texts.details + "”");
    if (dropped)
        field(txt::kToolDecodeNotStored, tr(txt::kToolDecodeDropped));
    return 0;
}

} // namespace vorta::cli
