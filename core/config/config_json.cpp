/*
 * Converts a Configuration to a JSON document and back. Each record kind has one fields function
 * naming its byte ranges; run with a writing Codec it fills a JSON object, with a reading Codec it
 * applies the object's members to the bytes, so both directions share one list. Export rebuilds
 * each record from a template through those fields and adds "raw" hex when the bytes differ;
 * import applies "raw" first and the named members over it. configFromJson builds in a fixed
 * order, keeps the first error message and clears the configuration on any failure.
 */
#include "core/config/config_json.hpp"

#include <algorithm>
#include <climits>
#include <set>
#include <unordered_map>

#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/records/field_text.hpp"
#include "core/sys/codepage.hpp"
#include "core/sys/hex.hpp"

namespace vorta {

// Two uppercase digits per byte, high nibble first: bytes 0A FF give "0AFF", an empty span an
// empty text.
std::string toHexDigits(std::span<const std::uint8_t> bytes) {
    static const char* kHex = "0123456789ABCDEF";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        s.push_back(kHex[b >> 4]);
        s.push_back(kHex[b & 15]);
    }
    return s;
}

bool fromHexDigits(std::string_view text, std::vector<std::uint8_t>& out) {
    auto bytes = hexBytes(text);
    // On failure out is emptied, so a caller comparing sizes never sees earlier bytes.
    out = bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
    return bytes.has_value();
}

namespace {

// Null both for a missing key and for a value that is not an object, so callers may probe any JSON
// value.
const Json* member(const Json& o, std::string_view key) {
    if (!o.is_object())
        return nullptr;
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

std::string indexed(const std::string& list, std::size_t i) { return list + "[" + std::to_string(i) + "]"; }

/// Moves the named fields of a record between its bytes and a JSON object, in either direction.
class Codec {
public:
    /// Writing into o from the bytes.
    explicit Codec(Json& o) : m_out(&o) {}
    /// Applying the members of o to the bytes; path is the JSON path of o ("users[3]", "" for the top).
    Codec(const Json& o, std::string& err, std::string path)
        : m_in(&o), m_err(&err), m_path(std::move(path)) {}

    // m_out chooses the direction. In reading mode a missing member leaves the field untouched, so
    // the record keeps its template or raw bytes.
    void text(const char* key, std::span<std::uint8_t> field) {
        if (m_out != nullptr) {
            (*m_out)[key] = readPString(field);
        } else if (const Json* v = member(*m_in, key)) {
            if (!v->is_string())
                return fail(key, "a text expected");
            const std::string& t = v->get_ref<const std::string&>();
            if (readPString(field) == t)
                return; // what the record holds already (also a byte the code page leaves undefined)
            const std::string at = (m_path.empty() ? std::string() : m_path + ".") + key;
            // The limit passed is one less than the field's span, 64 for a 65-byte field.
            if (const std::string refusal = fieldTextRefusal(at, t, field.size() - 1); !refusal.empty())
                return failWhole(refusal);
            writePString(field, t);
        }
    }
    void number(const char* key, std::uint8_t* p, int size, bool isSigned) {
        if (m_out != nullptr) {
            std::uint64_t u = 0;
            // Little-endian: u is built from the last byte down, so p[0] is the lowest byte.
            for (int i = size - 1; i >= 0; --i)
                u = (u << 8) | p[i];
            std::int64_t v = static_cast<std::int64_t>(u);
            // A signed field with its top bit set has 2^(8·size) subtracted: bytes FE FF of size 2
            // give 65534 - 65536 = -2. An 8-byte value is already signed through the cast.
            if (isSigned && size < 8 && (u >> (8 * size - 1)) != 0)
                v = static_cast<std::int64_t>(u) - (std::int64_t{1} << (8 * size));
            (*m_out)[key] = v;
        } else if (const Json* j = member(*m_in, key)) {
            // Size 2 gives -32768..32767 signed and 0..65535 unsigned; size 8 uses the int64
            // limits, so an unsigned 8-byte field accepts only 0..INT64_MAX.
            const std::int64_t lo = !isSigned   ? 0
                                    : size == 8 ? INT64_MIN
                                                : -(std::int64_t{1} << (8 * size - 1));
            const std::int64_t hi =
                size == 8
                    ? INT64_MAX
                    : (isSigned ? (std::int64_t{1} << (8 * size - 1)) : (std::int64_t{1} << (8 * size))) - 1;
            std::int64_t v = 0;
            if (!jsonInteger(*j, v) || v < lo || v > hi)
                return fail(key,
                            "a whole number " + std::to_string(lo) + ".." + std::to_string(hi) + " expected");
            // The cast yields the two's-complement pattern, stored lowest byte first: -2 in 2
            // bytes is written FE FF.
            const auto u = static_cast<std::uint64_t>(v);
            for (int i = 0; i < size; ++i)
                p[i] = static_cast<std::uint8_t>(u >> (8 * i));
        }
    }
    void u8(const char* key, std::uint8_t& b) { number(key, &b, 1, false); }
    void boolean(const char* key, std::uint8_t& b) {
        if (m_out != nullptr) {
            (*m_out)[key] = b != 0;
        } else if (const Json* v = member(*m_in, key)) {
            if (!v->is_boolean())
                return fail(key, "true or false expected");
            // The byte is rewritten only when its truth value changes, so a stored 2 read back as
            // true stays 2 and needs no raw copy.
            if ((b != 0) != v->get<bool>())
                b = v->get<bool>() ? 1 : 0;
        }
    }
    void hex(const char* key, std::span<std::uint8_t> bytes) {
        if (m_out != nullptr) {
            (*m_out)[key] = toHexDigits(bytes);
        } else if (const Json* v = member(*m_in, key)) {
            std::vector<std::uint8_t> b;
            // The text must decode to exactly the field's length, 8 digits for a 4-byte field.
            if (!v->is_string() || !fromHexDigits(v->get_ref<const std::string&>(), b) ||
                b.size() != bytes.size())
                return fail(key, std::to_string(bytes.size() * 2) + " hexadecimal digits expected");
            std::copy(b.begin(), b.end(), bytes.begin());
        }
    }
    void code(const char* key, std::span<std::uint8_t, 6> bytes) {
        if (m_out != nullptr) {
            (*m_out)[key] = decodeCode(bytes);
        } else if (const Json* v = member(*m_in, key)) {
            // Accepts an empty text or up to 12 ASCII digits and nothing else.
            if (!v->is_string() || v->get_ref<const std::string&>().size() > 12 ||
                !std::all_of(v->get_ref<const std::string&>().begin(), v->get_ref<const std::string&>().end(),
                             [](char c) { return c >= '0' && c <= '9'; }))
                return fail(key, "up to 12 digits expected");
            const std::string& t = v->get_ref<const std::string&>();
            // Bytes that already decode to the same text stay exactly as stored.
            if (decodeCode(bytes) != t) {
                const auto e = encodeCode(t);
                std::copy(e.begin(), e.end(), bytes.begin());
            }
        }
    }
    void card(const char* key, std::span<std::uint8_t, 5> bytes) {
        if (m_out != nullptr) {
            (*m_out)[key] = cardToText(bytes);
        } else if (const Json* v = member(*m_in, key)) {
            std::vector<std::uint8_t> b;
            // An empty text or exactly 10 hexadecimal digits; b only serves to validate them.
            if (!v->is_string() || (!v->get_ref<const std::string&>().empty() &&
                                    (v->get_ref<const std::string&>().size() != 10 ||
                                     !fromHexDigits(v->get_ref<const std::string&>(), b))))
                return fail(key, "10 hexadecimal digits expected (or an empty text for no card)");
            const std::string& t = v->get_ref<const std::string&>();
            // As in code(), bytes that already give this text are left as they are.
            if (cardToText(bytes) != t) {
                const auto c = textToCard(t);
                std::copy(c.begin(), c.end(), bytes.begin());
            }
        }
    }

    void fail(const char* key, const std::string& what) {
        // Only the first error is kept; later fields still run but cannot replace it. The message
        // starts with the JSON path, as in "users[3].surname: a text expected".
        if (m_err != nullptr && m_err->empty())
            *m_err = (m_path.empty() ? std::string() : m_path + ".") + key + ": " + what;
    }
    /// A sentence that names its value itself.
    void failWhole(const std::string& sentence) {
        if (m_err != nullptr && m_err->empty())
            *m_err = sentence;
    }

private:
    Json* m_out = nullptr;
    const Json* m_in = nullptr;
    std::string* m_err = nullptr;
    std::string m_path;
};

template <class Rec, class Fields> Json exportRecord(const Rec& rec, const Rec& templ, Fields fields) {
    // Works on a copy because the fields functions take a mutable record. The result is then
    // imported onto templ; when the rebuilt bytes differ from rec (bytes no field names, or a text
    // that does not come back the same) or the import reports an error, "raw" carries every byte
    // so import reproduces the record exactly.
    Rec copy = rec;
    Json o = Json::object();
    Codec put(o);
    fields(put, copy);
    Rec t = templ;
    std::string err;
    Codec get(o, err, "");
    fields(get, t);
    if (t.b != rec.b || !err.empty())
        o["raw"] = toHexDigits(rec.b);
    return o;
}

template <class Rec, class Fields>
bool importRecord(const Json& o, Rec& rec, Fields fields, std::string& err, const std::string& path) {
    // raw is applied before the named members, so a member edited by hand wins over the raw bytes;
    // members missing from o leave rec as the caller prepared it, usually from a template.
    if (!o.is_object()) {
        err = path + ": an object expected";
        return false;
    }
    if (const Json* raw = member(o, "raw")) {
        std::vector<std::uint8_t> b;
        if (!raw->is_string() || !fromHexDigits(raw->get_ref<const std::string&>(), b) ||
            b.size() != rec.b.size()) {
            err = path + ".raw: " + std::to_string(rec.b.size() * 2) + " hexadecimal digits expected";
            return false;
        }
        std::copy(b.begin(), b.end(), rec.b.begin());
    }
    Codec get(o, err, path);
    fields(get, rec);
    return err.empty();
}

// --- The fields of each record --------------------------------------------------------------------------

void userFields(Codec& k, TRecUsr& u) {
    // The same list drives export and import, so an offset or width given here applies to both
    // directions at once.
    k.number("id", &u.b[0], 2, false);
    k.text("surname", u.field(412, 65));
    k.text("firstName", u.field(379, 33));
    k.text("moduleName", u.field(24, 17));
    k.text("ledgerNumber", u.field(362, 17));
    k.text("description", u.field(41, 65));
    k.text("photo", u.field(106, 256));
    k.card("card", u.card());
    k.u8("cardFlags", u.b[7]);
    k.code("code", u.code());
    k.u8("codeState", u.b[494]);
    k.u8("group", u.b[23]);
    k.u8("userSchedule", u.b[16]);
    k.u8("userRights", u.b[17]);
    k.u8("recordState", u.b[479]);
    k.number("moduleGivenId", &u.b[492], 2, false);
}

TRecUsr userTemplate() {
    // The baseline for users: import starts each user from it and export compares against it, so a
    // user whose bytes outside the named fields hold these values needs no "raw".
    TRecUsr u;
    u.b.fill(0);
    u.b[8] = u.b[9] = 0xFF;
    std::fill_n(&u.b[10], 6, 0xAA);
    u.setCodeState(TRecUsr::kCodeShown);
    return u;
}

void modRecordFields(Codec& k, TRecUsrMod& r) {
    // The owning user's identifier is not one of these fields; it comes from the base record built
    // for the owner, so nesting a record under its user sets it.
    k.u8("address", r.b[6]);
    k.boolean("present", r.b[0]);
    k.u8("schedule", r.b[7]);
    k.u8("rights", r.b[10]);
    k.u8("state", r.b[8]);
    k.number("slot", &r.b[4], 2, true);
    k.u8("entriesLimit", r.b[16]);
    k.u8("codeMark", r.b[1]);
    k.u8("group", r.b[9]);
    k.u8("limitFlags", r.b[17]);
}

void groupFields(Codec& k, TRecGrupa& g) {
    k.u8("number", g.b[1]);
    k.text("name", std::span(g.b).subspan(8, 33));
    k.text("remarks", std::span(g.b).subspan(41, 65));
}

void moduleRecordFields(Codec& k, TRecKloc& r) {
    // A signed 4-byte field, so import first accepts any int32 here; modulesFromJson then narrows
    // it to 1..255.
    k.number("address", &r.b[TRecKloc::kOffAddress], 4, true);
    k.text("name", std::span(r.b).subspan(0, 33));
    k.text("description", std::span(r.b).subspan(33, 256));
    k.hex("serial", std::span(r.b).subspan(TRecKloc::kOffIdentity, 4));
    k.hex("serialComplement", std::span(r.b).subspan(TRecKloc::kOffIdentity + 4, 4));
    k.number("lastWrite", &r.b[TRecKloc::kOffLastWrite], 8, true);
    k.u8("recordState", r.b[TRecKloc::kOffRecordState]);
    k.u8("pcChanges", r.b[TRecKloc::kOffPcChanges]);
    k.u8("modelBits", r.b[TRecKloc::kOffModelBits]);
}

void exceptionFields(Codec& k, TRecWyjatek& e) {
    k.text("name", std::span(e.b).subspan(0, 65));
    k.u8("oneDay", e.b[71]);
    k.u8("everyYear", e.b[72]);
    k.u8("startDay", e.b[73]);
    k.u8("startMonth", e.b[74]);
    k.u8("startYear", e.b[75]);
    k.u8("endDay", e.b[76]);
    k.u8("endMonth", e.b[77]);
    k.u8("endYear", e.b[78]);
}

void excScheduleFields(Codec& k, TRecSchematWyj& s) {
    k.text("name", std::span(s.b).subspan(0, 65));
    k.number("row", &s.b[65], 4, false);
    k.u8("number", s.b[69]);
}

void excFrameFields(Codec& k, TRecRamkaWyj& f) {
    k.u8("schedule", f.b[0]);
    k.hex("frame", std::span(f.b).subspan(1, 3));
}

void excValueFields(Codec& k, TRecWartoscWyj& v) {
    k.u8("weekly", v.b[0]);
    k.u8("position", v.b[1]);
    k.u8("value", v.b[3]);
}

void headerSettings(Codec& k, TConfigHeader& h) {
    using H = TConfigHeader;
    // The time-frame and weekly areas travel as hex of their whole images; the two name tables are
    // handled apart by namesToJson and namesFromJson.
    k.number("flags", &h.b[H::kFlags], 2, false);
    k.u8("period", h.b[H::kPeriod]);
    k.number("exportFlags", &h.b[H::kExportFlags], 2, false);
    k.number("linesPerFile", &h.b[H::kLinesPerFile], 4, false);
    k.u8("converterType", h.b[H::kConverter]);
    k.number("selectedModule", &h.b[H::kSelectedModule], 4, true);
    k.text("alarmSound", std::span(h.b).subspan(H::kAlarmSound, 256));
    k.text("archiveTime", std::span(h.b).subspan(H::kArchiveTime, 5));
    k.u8("archiveWeekday", h.b[H::kArchiveWeekday]);
    k.u8("archiveDay", h.b[H::kArchiveDay]);
    k.u8("autoDownload", h.b[H::kAutoDownload]);
    k.u8("settingFlag", h.b[H::kSettingFlag]);
    k.u8("popupAlarms", h.b[H::kPopupAlarms]);
    k.u8("autoArchive", h.b[H::kAutoArchive]);
    k.u8("soundAlarms", h.b[H::kSoundAlarms]);
    k.u8("archivePeriod", h.b[H::kArchivePeriod]);
    k.hex("timeFrames", std::span(h.b).subspan(H::kArea2, TimeFrameImage::kBytes));
    k.hex("weeklyImage", std::span(h.b).subspan(H::kArea3, WeeklyImage::kBytes));
}

void headerTop(Codec& k, TConfigHeader& h) {
    using H = TConfigHeader;
    // These members go to the top level of the document, the rest of the header under "settings".
    k.text("name", std::span(h.b).subspan(H::kName, 65));
    k.text("description", std::span(h.b).subspan(H::kDescription, 129));
    k.hex("systemId", std::span(h.b).subspan(H::kSystemId, 10));
    k.text("portName", std::span(h.b).subspan(H::kPortName, 6));
}

/// Name tables as a list of the entries in use: [{"number": n, "name": text}].
Json namesToJson(const std::uint8_t* table) {
    // 256 entries of 33 bytes each (entry 7 starts at byte 231); an entry whose first byte is 0
    // counts as unused and is left out.
    Json a = Json::array();
    for (int n = 0; n < 256; ++n) {
        std::span<const std::uint8_t> f(table + n * 33, 33);
        if (f[0] == 0)
            continue;
        Json e = Json::object();
        e["number"] = n;
        e["name"] = readPString(f);
        a.push_back(std::move(e));
    }
    return a;
}

bool namesFromJson(const Json* list, std::uint8_t* table, std::string& err, const std::string& path) {
    if (list == nullptr)
        return true;
    if (!list->is_array()) {
        err = path + ": a list expected";
        return false;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& e = (*list)[i];
        const std::string at = indexed(path, i);
        std::int64_t n = -1;
        const Json* num = member(e, "number");
        if (num == nullptr || !jsonInteger(*num, n) || n < 0 || n > 255) {
            err = at + ".number: a whole number 0..255 expected";
            return false;
        }
        // The number picks the slot, so list order does not matter, a repeated number rewrites the
        // same slot and unlisted slots keep their bytes.
        std::span<std::uint8_t> f(table + n * 33, 33);
        Codec get(e, err, at);
        // Unlike record fields, where a missing member is skipped, an entry here needs its name.
        if (member(e, "name") == nullptr) {
            err = at + ".name: a text expected";
            return false;
        }
        get.text("name", f);
        if (!err.empty())
            return false;
    }
    return true;
}

/// The header fields the writer fills itself (version, counts, size) do not decide whether "raw" is needed.
void copyWriterFields(const TConfigHeader& from, TConfigHeader& to) {
    using H = TConfigHeader;
    // Copies [a, e) of the header, so these ranges always match and cannot by themselves call for
    // settings.raw.
    auto copy = [&](std::size_t a, std::size_t e) { std::copy(&from.b[a], &from.b[e], &to.b[a]); };
    copy(H::kVersion, H::kName);
    copy(H::kGroupAssignments, H::kExportFlags);
    copy(H::kHeaderSize, H::kGroups + 1);
    copy(H::kUserAssignments, H::kSelectedModule);
}

template <class Recs>
Json modRecordsToJson(const Recs& recs, const std::vector<std::size_t>& idx, const TRecUsrMod& base) {
    Json a = Json::array();
    for (auto i : idx) {
        // The template is the owner's base record with this record's address, so what nesting
        // implies (the owner) does not force a raw copy.
        TRecUsrMod t = base;
        t.setAddress(recs[i].address());
        a.push_back(exportRecord(recs[i], t, modRecordFields));
    }
    return a;
}

template <class Rec, class Fields>
Json listToJson(const std::vector<Rec>& list, const Rec& templ, Fields fields) {
    Json a = Json::array();
    for (const auto& r : list)
        a.push_back(exportRecord(r, templ, fields));
    return a;
}

template <class Rec, class Fields>
bool listFromJson(const Json* list, std::vector<Rec>& out, const Rec& templ, Fields fields, std::string& err,
                  const char* what, std::size_t limit) {
    if (list == nullptr)
        return true;
    // The limit is checked before anything is appended; on a later entry's error the earlier ones
    // stay in out until configFromJson clears the configuration.
    if (list->size() > limit) {
        err = std::string(what) + ": at most " + std::to_string(limit) + " entries (" +
              std::to_string(list->size()) + " given)";
        return false;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Every entry starts from the template, so members it lacks keep the template's bytes.
        Rec r = templ;
        if (!importRecord((*list)[i], r, fields, err, indexed(what, i)))
            return false;
        out.push_back(r);
    }
    return true;
}

} // namespace

Json configToJson(const Configuration& c, std::string_view version) {
    Json j = Json::object();
    j["version"] = std::string(version);
    // A copy, because the fields functions take a mutable record.
    TConfigHeader h = c.header;
    {
        Json top = Json::object();
        Codec put(top);
        headerTop(put, h);
        // The top-level fields are lifted into the document itself, with systemIdText added
        // alongside systemId.
        for (auto it = top.begin(); it != top.end(); ++it) {
            j[it.key()] = it.value();
            // The identifier also as the operator typed it (empty when the bytes are not such a text).
            if (it.key() == "systemId")
                j["systemIdText"] = identifierText(c.header.systemId());
        }
    }
    Json settings = Json::object();
    {
        Codec put(settings);
        headerSettings(put, h);
        settings["dailyScheduleNames"] = namesToJson(&h.b[TConfigHeader::kDailyNames]);
        settings["weeklyScheduleNames"] = namesToJson(&h.b[TConfigHeader::kWeeklyNames]);
        // The same round-trip test as exportRecord, spread over two objects and the name tables:
        // the header is rebuilt from a cleared one, the writer-filled ranges are copied across,
        // and only then are the bytes compared.
        TConfigHeader t;
        t.clear();
        std::string err;
        Codec gTop(j, err, ""), gSet(settings, err, "");
        headerTop(gTop, t);
        headerSettings(gSet, t);
        namesFromJson(member(settings, "dailyScheduleNames"), &t.b[TConfigHeader::kDailyNames], err, "");
        namesFromJson(member(settings, "weeklyScheduleNames"), &t.b[TConfigHeader::kWeeklyNames], err, "");
        copyWriterFields(c.header, t);
        // A difference puts the whole header into settings.raw; errors met during this rebuild are
        // not reported.
        if (t.b != c.header.b)
            settings["raw"] = toHexDigits(c.header.b);
    }
    j["settings"] = std::move(settings);

    Json info = Json::array();
    TInfoNames infoT;
    // The five names are exported as plain texts; infoT, rebuilt from them, shows whether
    // informationInputsRaw is needed.
    for (int i = 0; i < 5; ++i) {
        info.push_back(c.infoNames.name(i));
        infoT.setName(i, c.infoNames.name(i));
    }
    j["informationInputs"] = std::move(info);
    if (infoT.b != c.infoNames.b)
        j["informationInputsRaw"] = toHexDigits(c.infoNames.b);

    Json modules = Json::array();
    // Modules in load order; each carries its option page as two hex texts (the kPageCells records
    // joined, then one mark per cell) and its reserved block.
    for (const TKloc* k : c.modules.loadOrder()) {
        TRecKloc templ;
        Json m = exportRecord(k->record(), templ, moduleRecordFields);
        std::vector<std::uint8_t> data, marks;
        for (int cell = 0; cell < kPageCells; ++cell) {
            const auto rec = k->options().record(cell);
            data.insert(data.end(), rec.begin(), rec.end());
            marks.push_back(k->options().mark(cell));
        }
        m["optionsPage"] = toHexDigits(data);
        m["optionMarks"] = toHexDigits(marks);
        m["reservedBlock"] = toHexDigits(k->reservedBlock());
        modules.push_back(std::move(m));
    }
    j["modules"] = std::move(modules);

    const auto& store = c.store;
    // Per-module records grouped under their owner, in the order the file keeps them.
    std::unordered_map<int, std::vector<std::size_t>> byUser, byGroup;
    // Maps each owner to the indices of its records, in file order within each owner.
    for (std::size_t i = 0; i < store.userMods().size(); ++i)
        byUser[store.userMods()[i].userId()].push_back(i);
    for (std::size_t i = 0; i < store.groupMods().size(); ++i)
        byGroup[store.groupMods()[i].group()].push_back(i);
    std::vector<bool> userDone(store.userMods().size()), groupDone(store.groupMods().size());

    Json users = Json::array();
    const TRecUsr uTempl = userTemplate();
    for (const auto& u : store.users()) {
        Json o = exportRecord(u, uTempl, userFields);
        TRecUsrMod base = blankUserMod();
        base.setUserId(u.id());
        std::vector<std::size_t> idx;
        // The list is moved out and erased, so records go under the first user with that
        // identifier only; records of an identifier no user has stay unmarked and end in
        // otherUserAssignments.
        if (auto it = byUser.find(u.id()); it != byUser.end()) {
            idx = std::move(it->second);
            byUser.erase(it);
        }
        for (auto i : idx)
            userDone[i] = true;
        o["modules"] = modRecordsToJson(store.userMods(), idx, base);
        users.push_back(std::move(o));
    }
    j["users"] = std::move(users);

    Json groups = Json::array();
    for (const auto& g : store.groups()) {
        Json o = exportRecord(g, TRecGrupa{}, groupFields);
        TRecUsrMod base = blankUserMod();
        base.setGroup(g.number());
        std::vector<std::size_t> idx;
        // As for users: a group number's records go under its first group only.
        if (auto it = byGroup.find(g.number()); it != byGroup.end()) {
            idx = std::move(it->second);
            byGroup.erase(it);
        }
        for (auto i : idx)
            groupDone[i] = true;
        o["modules"] = modRecordsToJson(store.groupMods(), idx, base);
        groups.push_back(std::move(o));
    }
    j["groups"] = std::move(groups);

    // Each list entry is compared against its own template, so entries holding only named fields
    // need no "raw".
    j["exceptions"] = listToJson(c.exceptions, TRecWyjatek::blank(), exceptionFields);
    j["exceptionalSchedules"] = listToJson(c.excSchedules, TRecSchematWyj{}, excScheduleFields);
    j["exceptionalFrames"] = listToJson(c.excFrames, TRecRamkaWyj{}, excFrameFields);
    j["exceptionValues"] = listToJson(c.excValues, TRecWartoscWyj{}, excValueFields);

    // Records no user or group claimed are kept whole as hex so none is lost; these members appear
    // only when such records exist.
    Json otherUsers = Json::array(), otherGroups = Json::array();
    for (std::size_t i = 0; i < userDone.size(); ++i)
        if (!userDone[i])
            otherUsers.push_back(toHexDigits(store.userMods()[i].b));
    for (std::size_t i = 0; i < groupDone.size(); ++i)
        if (!groupDone[i])
            otherGroups.push_back(toHexDigits(store.groupMods()[i].b));
    if (!otherUsers.empty())
        j["otherUserAssignments"] = std::move(otherUsers);
    if (!otherGroups.empty())
        j["otherGroupAssignments"] = std::move(otherGroups);
    return j;
}

namespace {

bool modRecordsFromJson(const Json& owner, const TRecUsrMod& base, const std::vector<int>& modules,
                        std::vector<TRecUsrMod>& out, std::string& err, const std::string& path) {
    const Json* list = member(owner, "modules");
    if (list == nullptr)
        return true;
    const std::string where = path + ".modules";
    if (!list->is_array()) {
        err = where + ": a list expected";
        return false;
    }
    // seen rejects a second record for the same module under one owner.
    std::set<int> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& o = (*list)[i];
        const std::string at = indexed(where, i);
        TRecUsrMod r = base;
        std::int64_t a = -1;
        // The address is set from the member before the import; importRecord applies it again as a
        // named field, after any raw bytes.
        if (const Json* av = member(o, "address"); av != nullptr && jsonInteger(*av, a) && a >= 0 && a <= 255)
            r.setAddress(static_cast<int>(a));
        if (!importRecord(o, r, modRecordFields, err, at))
            return false;
        // A record of a module the file does not hold (or of the converter's address 0) is held by no
        // module: a write would never send it and the comparison never find it.
        if (std::find(modules.begin(), modules.end(), r.address()) == modules.end()) {
            err = at + ".address: module " + std::to_string(r.address()) + " is not in the file";
            return false;
        }
        if (!seen.insert(r.address()).second) {
            err = at + ".address: a second record for module " + std::to_string(r.address());
            return false;
        }
        out.push_back(r);
    }
    return true;
}

bool hexList(const Json* list, std::vector<TRecUsrMod>& out, std::string& err, const char* what) {
    // Each entry is one whole record: exactly 2 · kSize hexadecimal digits. These records are
    // appended after the nested ones; buildFromJson has already checked that the list is an array.
    if (list == nullptr)
        return true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& e = (*list)[i];
        std::vector<std::uint8_t> b;
        if (!e.is_string() || !fromHexDigits(e.get_ref<const std::string&>(), b) ||
            b.size() != TRecUsrMod::kSize) {
            err = indexed(what, i) + ": " + std::to_string(TRecUsrMod::kSize * 2) +
                  " hexadecimal digits expected";
            return false;
        }
        TRecUsrMod r;
        std::copy(b.begin(), b.end(), r.b.begin());
        out.push_back(r);
    }
    return true;
}

bool headerFromJson(const Json& j, Configuration& c, std::string& err) {
    // Header: its raw bytes first, then the named fields.
    static const Json kEmptyObject = Json::object();
    // A missing settings object counts as empty, so the header then changes only through the
    // top-level members.
    const Json* settings = member(j, "settings");
    if (settings == nullptr)
        settings = &kEmptyObject;
    // settings comes first because its raw covers the whole header; the top-level fields, system
    // identifier text and name tables applied after it win over raw.
    if (!importRecord(*settings, c.header, headerSettings, err, "settings"))
        return false;
    Codec top(j, err, "");
    headerTop(top, c.header);
    if (!err.empty())
        return false;
    if (const Json* text = member(j, "systemIdText")) {
        if (!text->is_string()) {
            err = "systemIdText: a text expected";
            return false;
        }
        const std::string& t = text->get_ref<const std::string&>();
        // The typed form wins over the bytes when it says something else (an edited file).
        if (t != identifierText(c.header.systemId())) {
            const auto id = typedIdentifier(t);
            if (!id) {
                err = "systemIdText: 4 to 10 hexadecimal digits expected";
                return false;
            }
            std::copy(id->begin(), id->end(), c.header.systemId().begin());
        }
    }
    // The name tables go last, so their entries replace the raw bytes of the same slots.
    return namesFromJson(member(*settings, "dailyScheduleNames"), &c.header.b[TConfigHeader::kDailyNames],
                         err, "settings.dailyScheduleNames") &&
           namesFromJson(member(*settings, "weeklyScheduleNames"), &c.header.b[TConfigHeader::kWeeklyNames],
                         err, "settings.weeklyScheduleNames");
}

bool infoNamesFromJson(const Json& j, Configuration& c, std::string& err) {
    // raw first, then the names over it, as for records.
    if (const Json* raw = member(j, "informationInputsRaw")) {
        std::vector<std::uint8_t> b;
        if (!raw->is_string() || !fromHexDigits(raw->get_ref<const std::string&>(), b) ||
            b.size() != TInfoNames::kSize) {
            err = "informationInputsRaw: " + std::to_string(TInfoNames::kSize * 2) +
                  " hexadecimal digits expected";
            return false;
        }
        std::copy(b.begin(), b.end(), c.infoNames.b.begin());
    }
    const Json* info = member(j, "informationInputs");
    if (info == nullptr)
        return true;
    if (info->size() > 5) {
        err = "informationInputs: at most 5 names";
        return false;
    }
    for (std::size_t i = 0; i < info->size(); ++i) {
        const Json& n = (*info)[i];
        const std::string at = indexed("informationInputs", i);
        if (!n.is_string()) {
            err = at + ": a text expected";
            return false;
        }
        const std::string& t = n.get_ref<const std::string&>();
        // An unchanged name is skipped so bytes the code page cannot reproduce stay as stored; any
        // other name must pass the 45-character limit.
        if (c.infoNames.name(static_cast<int>(i)) == t)
            continue;
        if (const std::string refusal = fieldTextRefusal(at, t, 45); !refusal.empty()) {
            err = refusal;
            return false;
        }
        c.infoNames.setName(static_cast<int>(i), t);
    }
    return true;
}

bool modulesFromJson(const Json& j, Configuration& c, std::vector<int>& addresses, std::string& err) {
    const Json* modules = member(j, "modules");
    if (modules == nullptr)
        return true;
    if (modules->size() > Configuration::kMaxModules) {
        err = "modules: at most 255 modules (" + std::to_string(modules->size()) + " given)";
        return false;
    }
    for (std::size_t i = 0; i < modules->size(); ++i) {
        const Json& o = (*modules)[i];
        const std::string at = indexed("modules", i);
        TRecKloc r;
        if (!importRecord(o, r, moduleRecordFields, err, at))
            return false;
        if (r.address() < kMinAddress || r.address() > kMaxAddress) {
            err = at + ".address: an address 1..255 expected";
            return false;
        }
        // Catches a duplicate among the modules already added by this import.
        if (c.modules.moduleByAddress(r.address()) != nullptr) {
            err = at + ".address: module " + std::to_string(r.address()) + " is listed twice";
            return false;
        }
        // Defaults for members left out: page bytes 255 and reserved bytes 0.
        std::vector<std::uint8_t> page(static_cast<std::size_t>(kPageImageSize), 255),
            reserved(kReservedBlockSize, 0);
        std::vector<std::uint8_t> data, marks;
        auto hexMember = [&](const char* key, std::vector<std::uint8_t>& out, std::size_t size) {
            const Json* v = member(o, key);
            if (v == nullptr)
                return true;
            if (!v->is_string() || !fromHexDigits(v->get_ref<const std::string&>(), out) ||
                out.size() != size) {
                err = at + "." + key + ": " + std::to_string(size * 2) + " hexadecimal digits expected";
                return false;
            }
            return true;
        };
        // optionsPage is 33 cells of 8 bytes (264) and optionMarks one byte per cell.
        if (!hexMember("optionsPage", data, 264) || !hexMember("optionMarks", marks, 33) ||
            !hexMember("reservedBlock", reserved, kReservedBlockSize))
            return false;
        if (reserved.empty())
            reserved.assign(kReservedBlockSize, 0);
        // Each cell takes 9 bytes in the page image, its 8 data bytes then its mark: cell 2's data
        // goes to bytes 18..25 and its mark to byte 26.
        for (std::size_t cell = 0; cell < 33; ++cell) {
            if (!data.empty())
                std::copy_n(&data[cell * 8], 8, &page[cell * 9]);
            if (!marks.empty())
                page[cell * 9 + 8] = marks[cell];
        }
        auto image = std::make_unique<TKloc>(c.modules.clock());
        // Either a page that does not load or an add that returns null ends the import, naming the
        // module's place in the list.
        if (!image->loadStored(r.b, page, reserved) || c.modules.add(std::move(image)) == nullptr) {
            err = at + ": the module cannot be added";
            return false;
        }
        // Addresses are kept in list order; users, groups and the group completion below check and
        // use them.
        addresses.push_back(r.address());
    }
    return true;
}

bool usersFromJson(const Json& j, Configuration& c, const std::vector<int>& modules,
                   std::vector<TRecUsrMod>& userMods, std::string& err) {
    const Json* users = member(j, "users");
    if (users == nullptr)
        return true;
    if (users->size() > TUserStore::kMaxUsers) {
        err = "users: at most 1024 users (" + std::to_string(users->size()) + " given)";
        return false;
    }
    const TRecUsr templ = userTemplate();
    std::unordered_map<int, std::size_t> ids;
    for (std::size_t i = 0; i < users->size(); ++i) {
        const Json& o = (*users)[i];
        const std::string at = indexed("users", i);
        TRecUsr u = templ;
        if (!importRecord(o, u, userFields, err, at))
            return false;
        // The identifier range is 1..65534; a duplicate is reported with the index of the user
        // that used it first.
        if (u.id() < 1 || u.id() > 65534) {
            err = at + ".id: an identifier 1..65534 expected";
            return false;
        }
        if (const auto [it, fresh] = ids.emplace(u.id(), i); !fresh) {
            err = at + ".id: the identifier " + std::to_string(u.id()) + " is already used by " +
                  indexed("users", it->second);
            return false;
        }
        // The user is stored at once; its module records are only collected, to be stored after
        // all lists are read.
        c.store.appendUser(u);
        TRecUsrMod base = blankUserMod();
        base.setUserId(u.id());
        if (!modRecordsFromJson(o, base, modules, userMods, err, at))
            return false;
    }
    return true;
}

bool groupsFromJson(const Json& j, Configuration& c, const std::vector<int>& modules,
                    std::vector<TRecUsrMod>& groupMods, std::string& err) {
    const Json* groups = member(j, "groups");
    if (groups == nullptr)
        return true;
    if (groups->size() > TUserStore::kMaxGroups) {
        err = "groups: at most 255 groups (" + std::to_string(groups->size()) + " given)";
        return false;
    }
    std::unordered_map<int, std::size_t> numbers;
    for (std::size_t i = 0; i < groups->size(); ++i) {
        const Json& o = (*groups)[i];
        const std::string at = indexed("groups", i);
        TRecGrupa g;
        if (!importRecord(o, g, groupFields, err, at))
            return false;
        // The number is a single byte, so with this lower bound it lies in 1..255.
        if (g.number() < 1) {
            err = at + ".number: a group number 1..255 expected";
            return false;
        }
        if (const auto [it, fresh] = numbers.emplace(g.number(), i); !fresh) {
            err = at + ".number: the number " + std::to_string(g.number()) + " is already used by " +
                  indexed("groups", it->second);
            return false;
        }
        c.store.groups().push_back(g);
        TRecUsrMod base = blankUserMod();
        base.setGroup(g.number());
        if (!modRecordsFromJson(o, base, modules, groupMods, err, at))
            return false;
    }
    return true;
}

bool buildFromJson(const Json& j, Configuration& c, std::string& err) {
    if (!j.is_object()) {
        err = "the text is not a configuration (a JSON object expected)";
        return false;
    }
    // Types are checked first, so the later steps can index these lists without checking.
    for (const char* list :
         {"modules", "users", "groups", "exceptions", "exceptionalSchedules", "exceptionalFrames",
          "exceptionValues", "informationInputs", "otherUserAssignments", "otherGroupAssignments"}) {
        if (const Json* v = member(j, list); v != nullptr && !v->is_array()) {
            err = std::string(list) + ": a list expected";
            return false;
        }
    }
    if (const Json* v = member(j, "settings"); v != nullptr && !v->is_object()) {
        err = "settings: an object expected";
        return false;
    }
    std::vector<int> addresses;
    std::vector<TRecUsrMod> userMods, groupMods;
    // The order matters: modules come before users and groups because their module records must
    // name a module already imported, and the collected records are stored only after every list
    // has been read.
    if (!headerFromJson(j, c, err) || !infoNamesFromJson(j, c, err) ||
        !modulesFromJson(j, c, addresses, err) || !usersFromJson(j, c, addresses, userMods, err) ||
        !groupsFromJson(j, c, addresses, groupMods, err) ||
        !hexList(member(j, "otherUserAssignments"), userMods, err, "otherUserAssignments") ||
        !hexList(member(j, "otherGroupAssignments"), groupMods, err, "otherGroupAssignments"))
        return false;
    // A group carries a record for every module; the reader counts on it. A missing one gets the
    // record of a new group.
    std::set<std::pair<int, int>> held;
    // held also counts raw group records: with groups 1 and 2, modules 5 and 7 and only (1, 5)
    // given, records (1, 7), (2, 5) and (2, 7) are added.
    for (const auto& r : groupMods)
        held.emplace(r.group(), r.address());
    for (const auto& g : c.store.groups())
        for (int a : addresses)
            if (!held.count({g.number(), a}))
                groupMods.push_back(newGroupModRecord(g.number(), a));
    // Group records are stored before user records.
    for (const auto& r : groupMods)
        c.store.appendGroupMod(r);
    for (const auto& r : userMods)
        c.store.addUserModRecord(r);
    // The store learns the module addresses, and records are linked to modules, only once every
    // record is in place.
    c.store.setModuleAddresses(addresses);
    c.relinkModuleRecords();

    // The exception lists come last and are checked against their own limits.
    return listFromJson(member(j, "exceptions"), c.exceptions, TRecWyjatek::blank(), exceptionFields, err,
                        "exceptions", Configuration::kMaxExceptions) &&
           listFromJson(member(j, "exceptionalSchedules"), c.excSchedules, TRecSchematWyj{},
                        excScheduleFields, err, "exceptionalSchedules", Configuration::kMaxExcSchedules) &&
           listFromJson(member(j, "exceptionalFrames"), c.excFrames, TRecRamkaWyj{}, excFrameFields, err,
                        "exceptionalFrames", Configuration::kMaxExcFrames) &&
           listFromJson(member(j, "exceptionValues"), c.excValues, TRecWartoscWyj{}, excValueFields, err,
                        "exceptionValues", Configuration::kMaxExceptionValues);
}

} // namespace

bool configFromJson(const Json& json, Configuration& config, std::string& error) {
    // Cleared first, so every import starts from the same empty state whatever config held.
    config.clear();
    error.clear();
    bool ok = false;
    // Any std::exception thrown while building becomes the error message instead of leaving this
    // function.
    try {
        ok = buildFromJson(json, config, error);
    } catch (const std::exception& e) {
        error = std::string("the configuration cannot be taken: ") + e.what();
        ok = false;
    }
    if (!ok) {
        if (error.empty())
            error = "the configuration is not valid";
        // Cleared again so a failed import leaves no partial configuration behind.
        config.clear();
        return false;
    }
    // A configuration just taken from JSON counts as unmodified.
    config.store.setModified(false);
    return true;
}

} // namespace vorta
