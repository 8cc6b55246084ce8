#include "core/config/config_json.hpp"

#include <algorithm>
#include <unordered_map>

#include "core/config/file_io.hpp"
#include "core/sys/codepage.hpp"

namespace vorta {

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
    out.clear();
    if (text.size() % 2 != 0)
        return false;
    auto nib = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int h = nib(text[i]), l = nib(text[i + 1]);
        if (h < 0 || l < 0)
            return false;
        out.push_back(static_cast<std::uint8_t>(h * 16 + l));
    }
    return true;
}

namespace {

/// Moves the named fields of a record between its bytes and a JSON object, in either direction.
class Codec {
public:
    /// Writing into o from the bytes.
    explicit Codec(Json& o) : m_out(&o) {}
    /// Applying the members of o to the bytes.
    Codec(const Json& o, std::string& err, std::string where)
        : m_in(&o), m_err(&err), m_where(std::move(where)) {}

    bool ok() const { return m_err == nullptr || m_err->empty(); }

    void text(const char* key, std::span<std::uint8_t> field) {
        if (m_out != nullptr) {
            m_out->set(key, readPString(field));
        } else if (const Json* v = member(key)) {
            if (!v->isString())
                return fail(key, "must be a text");
            if (codePageLength(v->string()) > field.size() - 1)
                return fail(key, "is too long");
            if (readPString(field) != v->string())
                writePString(field, v->string());
        }
    }
    void number(const char* key, std::uint8_t* p, int size, bool isSigned) {
        if (m_out != nullptr) {
            std::uint64_t u = 0;
            for (int i = size - 1; i >= 0; --i)
                u = (u << 8) | p[i];
            std::int64_t v = static_cast<std::int64_t>(u);
            if (isSigned && size < 8 && (u >> (8 * size - 1)) != 0)
                v = static_cast<std::int64_t>(u) - (std::int64_t{1} << (8 * size));
            m_out->set(key, v);
        } else if (const Json* j = member(key)) {
            if (!j->isNumber())
                return fail(key, "must be a whole number");
            const std::int64_t v = j->number();
            const std::int64_t lo = !isSigned   ? 0
                                    : size == 8 ? INT64_MIN
                                                : -(std::int64_t{1} << (8 * size - 1));
            const std::int64_t hi =
                size == 8
                    ? INT64_MAX
                    : (isSigned ? (std::int64_t{1} << (8 * size - 1)) : (std::int64_t{1} << (8 * size))) - 1;
            if (v < lo || v > hi)
                return fail(key, "is out of range");
            const auto u = static_cast<std::uint64_t>(v);
            for (int i = 0; i < size; ++i)
                p[i] = static_cast<std::uint8_t>(u >> (8 * i));
        }
    }
    void u8(const char* key, std::uint8_t& b) { number(key, &b, 1, false); }
    void boolean(const char* key, std::uint8_t& b) {
        if (m_out != nullptr) {
            m_out->set(key, b != 0);
        } else if (const Json* v = member(key)) {
            if (!v->isBool())
                return fail(key, "must be true or false");
            if ((b != 0) != v->boolean())
                b = v->boolean() ? 1 : 0;
        }
    }
    void hex(const char* key, std::span<std::uint8_t> bytes) {
        if (m_out != nullptr) {
            m_out->set(key, toHexDigits(bytes));
        } else if (const Json* v = member(key)) {
            std::vector<std::uint8_t> b;
            if (!v->isString() || !fromHexDigits(v->string(), b) || b.size() != bytes.size())
                return fail(key, ("must be " + std::to_string(bytes.size() * 2) + " hex digits").c_str());
            std::copy(b.begin(), b.end(), bytes.begin());
        }
    }
    void code(const char* key, std::span<std::uint8_t, 6> bytes) {
        if (m_out != nullptr) {
            m_out->set(key, decodeCode(bytes));
        } else if (const Json* v = member(key)) {
            if (!v->isString() || v->string().size() > 12 ||
                !std::all_of(v->string().begin(), v->string().end(),
                             [](char c) { return c >= '0' && c <= '9'; }))
                return fail(key, "must be up to 12 digits");
            if (decodeCode(bytes) != v->string()) {
                const auto e = encodeCode(v->string());
                std::copy(e.begin(), e.end(), bytes.begin());
            }
        }
    }
    void card(const char* key, std::span<std::uint8_t, 5> bytes) {
        if (m_out != nullptr) {
            m_out->set(key, cardToText(bytes));
        } else if (const Json* v = member(key)) {
            if (!v->isString() || (!v->string().empty() && v->string().size() != 10))
                return fail(key, "must be 10 hex digits or empty");
            if (cardToText(bytes) != v->string()) {
                const auto c = textToCard(v->string());
                std::copy(c.begin(), c.end(), bytes.begin());
            }
        }
    }

    void fail(const char* key, const char* what) {
        if (m_err != nullptr && m_err->empty())
            *m_err = m_where + "\"" + key + "\" " + what;
    }

private:
    const Json* member(const char* key) const { return m_in != nullptr ? m_in->find(key) : nullptr; }

    Json* m_out = nullptr;
    const Json* m_in = nullptr;
    std::string* m_err = nullptr;
    std::string m_where;
};

template <class Rec, class Fields> Json exportRecord(const Rec& rec, const Rec& templ, Fields fields) {
    Rec copy = rec;
    Json o = Json::object();
    Codec put(o);
    fields(put, copy);
    Rec t = templ;
    std::string err;
    Codec get(o, err, "");
    fields(get, t);
    if (t.b != rec.b || !err.empty())
        o.set("raw", toHexDigits(rec.b));
    return o;
}

template <class Rec, class Fields>
bool importRecord(const Json& o, Rec& rec, Fields fields, std::string& err, const std::string& where) {
    if (!o.isObject()) {
        err = where + "must be an object";
        return false;
    }
    if (const Json* raw = o.find("raw")) {
        std::vector<std::uint8_t> b;
        if (!raw->isString() || !fromHexDigits(raw->string(), b) || b.size() != rec.b.size()) {
            err = where + "\"raw\" must be " + std::to_string(rec.b.size() * 2) + " hex digits";
            return false;
        }
        std::copy(b.begin(), b.end(), rec.b.begin());
    }
    Codec get(o, err, where);
    fields(get, rec);
    return err.empty();
}

// --- The fields of each record --------------------------------------------------------------------------

void userFields(Codec& k, TRecUsr& u) {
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
    TRecUsr u;
    u.b.fill(0);
    u.b[8] = u.b[9] = 0xFF;
    std::fill_n(&u.b[10], 6, 0xAA);
    u.setCodeState(TRecUsr::kCodeShown);
    return u;
}

void modRecordFields(Codec& k, TRecUsrMod& r) {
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
    k.text("name", std::span(h.b).subspan(H::kName, 65));
    k.text("description", std::span(h.b).subspan(H::kDescription, 129));
    k.hex("systemId", std::span(h.b).subspan(H::kSystemId, 10));
    k.text("portName", std::span(h.b).subspan(H::kPortName, 6));
}

/// Name tables as a list of the entries in use: [{"number": n, "name": text}].
Json namesToJson(const std::uint8_t* table) {
    Json a = Json::array();
    for (int n = 0; n < 256; ++n) {
        std::span<const std::uint8_t> f(table + n * 33, 33);
        if (f[0] == 0)
            continue;
        Json e = Json::object();
        e.set("number", n);
        e.set("name", readPString(f));
        a.push(std::move(e));
    }
    return a;
}

bool namesFromJson(const Json* list, std::uint8_t* table, std::string& err, const char* what) {
    if (list == nullptr)
        return true;
    for (const auto& e : list->items()) {
        const Json* n = e.find("number");
        const Json* t = e.find("name");
        if (n == nullptr || !n->isNumber() || n->number() < 0 || n->number() > 255 || t == nullptr ||
            !t->isString() || codePageLength(t->string()) > 32) {
            err = std::string(what) + ": every entry needs a number 0..255 and a name of up to 32 characters";
            return false;
        }
        std::span<std::uint8_t> f(table + n->number() * 33, 33);
        if (readPString(f) != t->string())
            writePString(f, t->string());
    }
    return true;
}

/// The header fields the writer fills itself (version, counts, size) do not decide whether "raw" is needed.
void copyWriterFields(const TConfigHeader& from, TConfigHeader& to) {
    using H = TConfigHeader;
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
        TRecUsrMod t = base;
        t.setAddress(recs[i].address());
        a.push(exportRecord(recs[i], t, modRecordFields));
    }
    return a;
}

template <class Rec, class Fields>
Json listToJson(const std::vector<Rec>& list, const Rec& templ, Fields fields) {
    Json a = Json::array();
    for (const auto& r : list)
        a.push(exportRecord(r, templ, fields));
    return a;
}

template <class Rec, class Fields>
bool listFromJson(const Json* list, std::vector<Rec>& out, const Rec& templ, Fields fields, std::string& err,
                  const char* what) {
    if (list == nullptr)
        return true;
    if (!list->isArray()) {
        err = std::string("\"") + what + "\" must be a list";
        return false;
    }
    for (std::size_t i = 0; i < list->items().size(); ++i) {
        Rec r = templ;
        if (!importRecord(list->items()[i], r, fields, err,
                          std::string(what) + " " + std::to_string(i + 1) + ": "))
            return false;
        out.push_back(r);
    }
    return true;
}

} // namespace

Json configToJson(const Configuration& c, std::string_view version) {
    Json j = Json::object();
    j.set("version", std::string(version));
    TConfigHeader h = c.header;
    {
        Json top = Json::object();
        Codec put(top);
        headerTop(put, h);
        for (const auto& m : top.members())
            j.set(m.first, m.second);
    }
    Json settings = Json::object();
    {
        Codec put(settings);
        headerSettings(put, h);
        settings.set("dailyScheduleNames", namesToJson(&h.b[TConfigHeader::kDailyNames]));
        settings.set("weeklyScheduleNames", namesToJson(&h.b[TConfigHeader::kWeeklyNames]));
        TConfigHeader t;
        t.clear();
        std::string err;
        Codec gTop(j, err, ""), gSet(settings, err, "");
        headerTop(gTop, t);
        headerSettings(gSet, t);
        namesFromJson(settings.find("dailyScheduleNames"), &t.b[TConfigHeader::kDailyNames], err, "");
        namesFromJson(settings.find("weeklyScheduleNames"), &t.b[TConfigHeader::kWeeklyNames], err, "");
        copyWriterFields(c.header, t);
        if (t.b != c.header.b)
            settings.set("raw", toHexDigits(c.header.b));
    }
    j.set("settings", std::move(settings));

    Json info = Json::array();
    TInfoNames infoT;
    for (int i = 0; i < 5; ++i) {
        info.push(c.infoNames.name(i));
        infoT.setName(i, c.infoNames.name(i));
    }
    j.set("informationInputs", std::move(info));
    if (infoT.b != c.infoNames.b)
        j.set("informationInputsRaw", toHexDigits(c.infoNames.b));

    Json modules = Json::array();
    for (const TKloc* k : c.modules.loadOrder()) {
        TRecKloc templ;
        Json m = exportRecord(k->record(), templ, moduleRecordFields);
        std::vector<std::uint8_t> data, marks;
        for (int cell = 0; cell < kPageCells; ++cell) {
            const auto rec = k->options().record(cell);
            data.insert(data.end(), rec.begin(), rec.end());
            marks.push_back(k->options().mark(cell));
        }
        m.set("optionsPage", toHexDigits(data));
        m.set("optionMarks", toHexDigits(marks));
        m.set("reservedBlock", toHexDigits(k->reservedBlock()));
        modules.push(std::move(m));
    }
    j.set("modules", std::move(modules));

    const auto& store = c.store;
    // Per-module records grouped under their owner, in the order the file keeps them.
    std::unordered_map<int, std::vector<std::size_t>> byUser, byGroup;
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
        if (auto it = byUser.find(u.id()); it != byUser.end()) {
            idx = std::move(it->second);
            byUser.erase(it);
        }
        for (auto i : idx)
            userDone[i] = true;
        o.set("modules", modRecordsToJson(store.userMods(), idx, base));
        users.push(std::move(o));
    }
    j.set("users", std::move(users));

    Json groups = Json::array();
    for (const auto& g : store.groups()) {
        Json o = exportRecord(g, TRecGrupa{}, groupFields);
        TRecUsrMod base = blankUserMod();
        base.setGroup(g.number());
        std::vector<std::size_t> idx;
        if (auto it = byGroup.find(g.number()); it != byGroup.end()) {
            idx = std::move(it->second);
            byGroup.erase(it);
        }
        for (auto i : idx)
            groupDone[i] = true;
        o.set("modules", modRecordsToJson(store.groupMods(), idx, base));
        groups.push(std::move(o));
    }
    j.set("groups", std::move(groups));

    j.set("exceptions", listToJson(c.exceptions, TRecWyjatek::blank(), exceptionFields));
    j.set("exceptionalSchedules", listToJson(c.excSchedules, TRecSchematWyj{}, excScheduleFields));
    j.set("exceptionalFrames", listToJson(c.excFrames, TRecRamkaWyj{}, excFrameFields));
    j.set("exceptionValues", listToJson(c.excValues, TRecWartoscWyj{}, excValueFields));

    Json otherUsers = Json::array(), otherGroups = Json::array();
    for (std::size_t i = 0; i < userDone.size(); ++i)
        if (!userDone[i])
            otherUsers.push(toHexDigits(store.userMods()[i].b));
    for (std::size_t i = 0; i < groupDone.size(); ++i)
        if (!groupDone[i])
            otherGroups.push(toHexDigits(store.groupMods()[i].b));
    if (!otherUsers.items().empty())
        j.set("otherUserAssignments", std::move(otherUsers));
    if (!otherGroups.items().empty())
        j.set("otherGroupAssignments", std::move(otherGroups));
    return j;
}

namespace {

bool modRecordsFromJson(const Json& owner, const TRecUsrMod& base, std::vector<TRecUsrMod>& out,
                        std::string& err, const std::string& where) {
    const Json* list = owner.find("modules");
    if (list == nullptr)
        return true;
    if (!list->isArray()) {
        err = where + "\"modules\" must be a list";
        return false;
    }
    for (std::size_t i = 0; i < list->items().size(); ++i) {
        const Json& o = list->items()[i];
        TRecUsrMod r = base;
        if (const Json* a = o.find("address");
            a != nullptr && a->isNumber() && a->number() >= 0 && a->number() <= 255)
            r.setAddress(static_cast<int>(a->number()));
        if (!importRecord(o, r, modRecordFields, err, where + "module " + std::to_string(i + 1) + ": "))
            return false;
        out.push_back(r);
    }
    return true;
}

bool hexList(const Json* list, std::vector<TRecUsrMod>& out, std::string& err, const char* what) {
    if (list == nullptr)
        return true;
    for (const auto& e : list->items()) {
        std::vector<std::uint8_t> b;
        if (!e.isString() || !fromHexDigits(e.string(), b) || b.size() != TRecUsrMod::kSize) {
            err = std::string("\"") + what + "\" entries must be 160 hex digits";
            return false;
        }
        TRecUsrMod r;
        std::copy(b.begin(), b.end(), r.b.begin());
        out.push_back(r);
    }
    return true;
}

bool buildFromJson(const Json& j, Configuration& c, std::string& err) {
    if (!j.isObject()) {
        err = "the text is not a configuration object";
        return false;
    }
    for (const char* list :
         {"modules", "users", "groups", "exceptions", "exceptionalSchedules", "exceptionalFrames",
          "exceptionValues", "informationInputs", "otherUserAssignments", "otherGroupAssignments"}) {
        if (const Json* v = j.find(list); v != nullptr && !v->isArray()) {
            err = std::string("\"") + list + "\" must be a list";
            return false;
        }
    }
    if (const Json* v = j.find("settings"); v != nullptr && !v->isObject()) {
        err = "\"settings\" must be an object";
        return false;
    }
    // Header: its raw bytes first, then the named fields.
    const Json* settings = j.find("settings");
    static const Json kEmptyObject = Json::object();
    if (settings == nullptr)
        settings = &kEmptyObject;
    if (!importRecord(*settings, c.header, headerSettings, err, "settings: "))
        return false;
    Codec top(j, err, "");
    headerTop(top, c.header);
    if (!err.empty())
        return false;
    if (!namesFromJson(settings->find("dailyScheduleNames"), &c.header.b[TConfigHeader::kDailyNames], err,
                       "dailyScheduleNames") ||
        !namesFromJson(settings->find("weeklyScheduleNames"), &c.header.b[TConfigHeader::kWeeklyNames], err,
                       "weeklyScheduleNames"))
        return false;

    if (const Json* raw = j.find("informationInputsRaw")) {
        std::vector<std::uint8_t> b;
        if (!raw->isString() || !fromHexDigits(raw->string(), b) || b.size() != TInfoNames::kSize) {
            err = "\"informationInputsRaw\" must be 460 hex digits";
            return false;
        }
        std::copy(b.begin(), b.end(), c.infoNames.b.begin());
    }
    if (const Json* info = j.find("informationInputs")) {
        if (!info->isArray() || info->items().size() > 5) {
            err = "\"informationInputs\" must be a list of up to 5 names";
            return false;
        }
        for (std::size_t i = 0; i < info->items().size(); ++i) {
            const Json& n = info->items()[i];
            if (!n.isString() || codePageLength(n.string()) > 45) {
                err = "\"informationInputs\" must hold texts of up to 45 characters";
                return false;
            }
            if (c.infoNames.name(static_cast<int>(i)) != n.string())
                c.infoNames.setName(static_cast<int>(i), n.string());
        }
    }

    // Modules.
    std::vector<int> addresses;
    if (const Json* modules = j.find("modules")) {
        for (std::size_t i = 0; i < modules->items().size(); ++i) {
            const Json& o = modules->items()[i];
            const std::string where = "module " + std::to_string(i + 1) + ": ";
            TRecKloc r;
            if (!importRecord(o, r, moduleRecordFields, err, where))
                return false;
            if (r.address() < kMinAddress || r.address() > kMaxAddress ||
                c.modules.moduleByAddress(r.address()) != nullptr) {
                err = where + "the address must be 1..255 and not used by another module";
                return false;
            }
            std::vector<std::uint8_t> page(static_cast<std::size_t>(kPageImageSize), 255),
                reserved(kReservedBlockSize, 0);
            std::vector<std::uint8_t> data, marks;
            const Json* d = o.find("optionsPage");
            const Json* m = o.find("optionMarks");
            if (d != nullptr && (!fromHexDigits(d->string(), data) || data.size() != 264)) {
                err = where + "\"optionsPage\" must be 528 hex digits";
                return false;
            }
            if (m != nullptr && (!fromHexDigits(m->string(), marks) || marks.size() != 33)) {
                err = where + "\"optionMarks\" must be 66 hex digits";
                return false;
            }
            for (std::size_t cell = 0; cell < 33; ++cell) {
                if (!data.empty())
                    std::copy_n(&data[cell * 8], 8, &page[cell * 9]);
                if (!marks.empty())
                    page[cell * 9 + 8] = marks[cell];
            }
            if (const Json* rb = o.find("reservedBlock")) {
                if (!fromHexDigits(rb->string(), reserved) || reserved.size() != kReservedBlockSize) {
                    err = where + "\"reservedBlock\" must be 594 hex digits";
                    return false;
                }
            }
            auto image = std::make_unique<TKloc>(c.modules.clock());
            if (!image->loadStored(r.b, page, reserved) || c.modules.add(std::move(image)) == nullptr) {
                err = where + "the module cannot be added";
                return false;
            }
            addresses.push_back(r.address());
        }
    }
    if (c.modules.count() > static_cast<int>(Configuration::kMaxModules)) {
        err = "more than 255 modules";
        return false;
    }

    // Users and their per-module records.
    std::vector<TRecUsrMod> userMods, groupMods;
    if (const Json* users = j.find("users")) {
        if (users->items().size() > TUserStore::kMaxUsers) {
            err = "more than 1024 users";
            return false;
        }
        const TRecUsr templ = userTemplate();
        for (std::size_t i = 0; i < users->items().size(); ++i) {
            const Json& o = users->items()[i];
            const std::string where = "user " + std::to_string(i + 1) + ": ";
            TRecUsr u = templ;
            if (!importRecord(o, u, userFields, err, where))
                return false;
            if (u.id() < 1 || u.id() > 65534) {
                err = where + "\"id\" must be 1..65534";
                return false;
            }
            c.store.appendUser(u);
            TRecUsrMod base = blankUserMod();
            base.setUserId(u.id());
            if (!modRecordsFromJson(o, base, userMods, err, where))
                return false;
        }
    }
    if (const Json* groups = j.find("groups")) {
        if (groups->items().size() > TUserStore::kMaxGroups) {
            err = "more than 255 groups";
            return false;
        }
        for (std::size_t i = 0; i < groups->items().size(); ++i) {
            const Json& o = groups->items()[i];
            const std::string where = "group " + std::to_string(i + 1) + ": ";
            TRecGrupa g;
            if (!importRecord(o, g, groupFields, err, where))
                return false;
            c.store.groups().push_back(g);
            TRecUsrMod base = blankUserMod();
            base.setGroup(g.number());
            if (!modRecordsFromJson(o, base, groupMods, err, where))
                return false;
        }
    }
    if (!hexList(j.find("otherUserAssignments"), userMods, err, "otherUserAssignments") ||
        !hexList(j.find("otherGroupAssignments"), groupMods, err, "otherGroupAssignments"))
        return false;
    for (const auto& r : groupMods)
        c.store.appendGroupMod(r);
    for (const auto& r : userMods)
        c.store.addUserModRecord(r);
    c.store.setModuleAddresses(addresses);
    c.relinkModuleRecords();

    return listFromJson(j.find("exceptions"), c.exceptions, TRecWyjatek::blank(), exceptionFields, err,
                        "exceptions") &&
           listFromJson(j.find("exceptionalSchedules"), c.excSchedules, TRecSchematWyj{}, excScheduleFields,
                        err, "exceptionalSchedules") &&
           listFromJson(j.find("exceptionalFrames"), c.excFrames, TRecRamkaWyj{}, excFrameFields, err,
                        "exceptionalFrames") &&
           listFromJson(j.find("exceptionValues"), c.excValues, TRecWartoscWyj{}, excValueFields, err,
                        "exceptionValues");
}

} // namespace

bool configFromJson(const Json& json, Configuration& config, std::string& error) {
    config.clear();
    error.clear();
    if (!buildFromJson(json, config, error)) {
        if (error.empty())
            error = "the configuration is not valid";
        config.clear();
        return false;
    }
    config.store.setModified(false);
    return true;
}

} // namespace vorta
