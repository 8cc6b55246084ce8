/*
 * Converts a map set to and from JSON. mapsToJson writes the header sounds and each map with its
 * points and web buttons, including reserved areas as lowercase hex only when they are not all
 * zero. mapsFromJson validates through Reader, which keeps the first failing path, and builds into
 * a local TMaps that replaces out only when everything passes. Map numbers are settled in two
 * passes: explicit numbers are collected and checked for duplicates, then maps without one get
 * free numbers. Point and button counts are capped at 65535 to fit the file's 16-bit count fields.
 */
#include "core/maps/maps_json.hpp"

#include <algorithm>
#include <set>

#include "core/records/field_text.hpp"
#include "core/sys/hex.hpp"
#include "core/text/ids_maps.hpp"

namespace vorta::maps {

namespace {

// High nibble first: {0x0a, 0xff} gives "0aff".
std::string hexOf(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        s += kDigits[b >> 4];
        s += kDigits[b & 15];
    }
    return s;
}

// An empty span counts as all zero.
bool allZero(std::span<const std::uint8_t> b) {
    return std::all_of(b.begin(), b.end(), [](std::uint8_t v) { return v == 0; });
}

// Written as a two-element array [x, y].
Json pair(std::int32_t x, std::int32_t y) { return Json::array({x, y}); }

// At the root the key stands alone; otherwise join("maps[0]", "name") gives "maps[0].name".
std::string join(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }

/// Reads the JSON path by path; the first failure names its path and stops everything.
class Reader {
public:
    // Holds only the first message; later failures do not overwrite it.
    std::string error;

    // Returns false so callers can write return r.fail(path).
    bool fail(const std::string& path) {
        if (error.empty())
            error = trf(txt::kMapsToolBadValue, {path});
        return false;
    }
    bool integer(const Json& v, const std::string& path, std::int64_t lo, std::int64_t hi,
                 std::int64_t& out) {
        // Fails when jsonInteger rejects v, or when the value lies outside lo..hi inclusive.
        if (!jsonInteger(v, out) || out < lo || out > hi)
            return fail(path);
        return true;
    }
    bool text(const Json& obj, const char* key, const std::string& path, std::size_t chars, std::string& out,
              bool required = true) {
        // An absent optional text yields an empty string and succeeds; an absent required text
        // fails.
        if (!obj.contains(key)) {
            out.clear();
            return required ? fail(join(path, key)) : true;
        }
        const Json& v = obj[key];
        if (!v.is_string())
            return fail(join(path, key));
        out = v.get<std::string>();
        // fieldTextRefusal supplies its own message, which replaces the generic bad-value text.
        if (const std::string why = fieldTextRefusal(join(path, key), out, chars); !why.empty()) {
            if (error.empty())
                error = why;
            return false;
        }
        return true;
    }
    bool xy(const Json& obj, const char* key, const std::string& path, std::int32_t& x, std::int32_t& y) {
        const std::string p = join(path, key);
        // Needs exactly two elements. A failing element is named with its index, as in
        // "maps[0].points[1].icon[0]".
        if (!obj.contains(key) || !obj[key].is_array() || obj[key].size() != 2)
            return fail(p);
        std::int64_t a = 0, b = 0;
        if (!integer(obj[key][0], p + "[0]", INT32_MIN, INT32_MAX, a) ||
            !integer(obj[key][1], p + "[1]", INT32_MIN, INT32_MAX, b))
            return false;
        x = static_cast<std::int32_t>(a);
        y = static_cast<std::int32_t>(b);
        return true;
    }
    /// An optional reserved area as hex; zero when absent.
    bool area(const Json& obj, const char* key, const std::string& path, std::span<std::uint8_t> out) {
        // The area is zeroed first, so absence, and any failure below, leave zeros.
        std::fill(out.begin(), out.end(), std::uint8_t{0});
        if (!obj.contains(key))
            return true;
        if (!obj[key].is_string())
            return fail(join(path, key));
        const auto bytes = hexBytes(obj[key].get<std::string>());
        // The hex must decode to exactly the area's size; a shorter or longer string fails.
        if (!bytes || bytes->size() != out.size())
            return fail(join(path, key));
        std::copy(bytes->begin(), bytes->end(), out.begin());
        return true;
    }
    bool array(const Json& obj, const char* key, const std::string& path, std::size_t most) {
        if (!obj.contains(key) || !obj[key].is_array())
            return fail(join(path, key));
        // An array that is too long gets its own message naming the limit.
        if (obj[key].size() > most) {
            if (error.empty())
                error = trf(txt::kMapsToolTooMany, {join(path, key), static_cast<long long>(most)});
            return false;
        }
        return true;
    }
};

// Fills one PointRecord. The map number comes from the enclosing map, not from the JSON.
bool readPoint(Reader& r, const Json& j, const std::string& path, std::uint16_t mapNumber, PointRecord& p) {
    if (!j.is_object())
        return r.fail(path);
    if (!j.contains("serial") || !j["serial"].is_string())
        return r.fail(path + ".serial");
    const auto serial = hexBytes(j["serial"].get<std::string>());
    if (!serial || serial->size() != 4)
        return r.fail(path + ".serial");
    // The four serial bytes go at the start of the record.
    std::copy(serial->begin(), serial->end(), p.b.begin());
    p.setMapNumber(mapNumber);
    std::int64_t v = 0;
    if (!j.contains("kind") || !r.integer(j["kind"], path + ".kind", 0, 255, v))
        return j.contains("kind") ? false : r.fail(path + ".kind");
    p.setKind(static_cast<int>(v));
    struct Field {
        const char* key;
        std::size_t x, y;
    };
    // Five coordinate pairs, each stored as two 32-bit values at its pair of record offsets.
    for (const Field f : {Field{"icon", PointRecord::kOffIconLeft, PointRecord::kOffIconTop},
                          Field{"end1", PointRecord::kOffEnd1X, PointRecord::kOffEnd1Y},
                          Field{"end2", PointRecord::kOffEnd2X, PointRecord::kOffEnd2Y},
                          Field{"userWindow", PointRecord::kOffUserLeft, PointRecord::kOffUserTop},
                          Field{"size", PointRecord::kOffSize1, PointRecord::kOffSize2}}) {
        std::int32_t x = 0, y = 0;
        if (!r.xy(j, f.key, path, x, y))
            return false;
        p.setI32(f.x, x);
        p.setI32(f.y, y);
    }
    // options must have exactly kOptionCount elements, each 0..255, stored from kFirstOption on.
    if (!j.contains("options") || !j["options"].is_array() || j["options"].size() != kOptionCount)
        return r.fail(path + ".options");
    for (int i = 0; i < kOptionCount; ++i) {
        if (!r.integer(j["options"][static_cast<std::size_t>(i)],
                       path + ".options[" + std::to_string(i) + "]", 0, 255, v))
            return false;
        p.setOptionByte(kFirstOption + i, static_cast<std::uint8_t>(v));
    }
    // v is reset so that an absent reserved field stores 0 rather than the last option byte read.
    v = 0;
    if (j.contains("reserved") && !r.integer(j["reserved"], path + ".reserved", 0, 65535, v))
        return false;
    p.setReserved16(static_cast<std::uint16_t>(v));
    return r.area(j, "reservedBytes", path, p.reserved());
}

} // namespace

// moduleOf may be empty; the module field is then null, as it is for any address of 0 or below.
Json mapsToJson(const TMaps& maps, const ModuleOfSerial& moduleOf) {
    Json root = Json::object();
    // Written for reading only: mapsFromJson just checks that it is a number, and encodeMaps
    // always writes kVersion.
    root["version"] = maps.header.version();
    root["gongSound"] = maps.header.gongSound();
    root["alarmSound"] = maps.header.alarmSound();
    // Omitted when all zero; Reader::area reads an absent area as zero, so a round trip keeps the
    // bytes.
    if (!allZero(maps.header.reserved()))
        root["reserved"] = hexOf(maps.header.reserved());
    Json list = Json::array();
    for (const auto& m : maps.maps) {
        Json jm = Json::object();
        jm["name"] = m->rec.name();
        jm["text"] = m->rec.text();
        jm["number"] = m->number();
        jm["picture"] = m->rec.picture();
        if (!allZero(m->rec.reserved()))
            jm["reserved"] = hexOf(m->rec.reserved());
        Json points = Json::array();
        for (const auto& pt : m->points) {
            const PointRecord& p = pt->rec;
            Json jp = Json::object();
            const auto serial = p.serial();
            jp["serial"] = hexOf(serial);
            const int address = moduleOf ? moduleOf(serial) : 0;
            jp["module"] = address > 0 ? Json(address) : Json();
            jp["kind"] = p.kind();
            jp["icon"] = pair(p.i32(PointRecord::kOffIconLeft), p.i32(PointRecord::kOffIconTop));
            jp["end1"] = pair(p.i32(PointRecord::kOffEnd1X), p.i32(PointRecord::kOffEnd1Y));
            jp["end2"] = pair(p.i32(PointRecord::kOffEnd2X), p.i32(PointRecord::kOffEnd2Y));
            jp["userWindow"] = pair(p.i32(PointRecord::kOffUserLeft), p.i32(PointRecord::kOffUserTop));
            jp["size"] = pair(p.i32(PointRecord::kOffSize1), p.i32(PointRecord::kOffSize2));
            Json options = Json::array();
            for (int i = 0; i < kOptionCount; ++i)
                options.push_back(p.optionByte(kFirstOption + i));
            jp["options"] = options;
            // Always written, unlike the reserved bytes, since readPoint defaults a missing value
            // to 0 anyway.
            jp["reserved"] = p.reserved16();
            if (!allZero(p.reserved()))
                jp["reservedBytes"] = hexOf(p.reserved());
            points.push_back(jp);
        }
        jm["points"] = points;
        Json buttons = Json::array();
        for (const auto& b : m->buttons) {
            Json jb = Json::object();
            jb["left"] = b->rec.left();
            jb["top"] = b->rec.top();
            jb["link"] = b->rec.link();
            if (!allZero(b->rec.reserved()))
                jb["reserved"] = hexOf(b->rec.reserved());
            buttons.push_back(jb);
        }
        jm["webButtons"] = buttons;
        list.push_back(jm);
    }
    root["maps"] = list;
    return root;
}

bool mapsFromJson(const Json& json, TMaps& out, std::string& error) {
    Reader r;
    TMaps maps;
    // On failure out is untouched and error gets the first message. On success out keeps its own
    // damagedFile.
    auto done = [&](bool ok) {
        if (!ok) {
            error = r.error;
            return false;
        }
        maps.damagedFile = out.damagedFile;
        out = std::move(maps);
        return true;
    };
    // "$" names the document root in the message.
    if (!json.is_object())
        return done(r.fail("$"));
    if (json.contains("version") && !json["version"].is_number())
        return done(r.fail("version"));
    std::string s;
    // Both sounds are optional; an absent one is stored as empty text.
    if (!r.text(json, "gongSound", "", kSoundChars, s, false))
        return done(false);
    maps.header.setGongSound(s);
    if (!r.text(json, "alarmSound", "", kSoundChars, s, false))
        return done(false);
    maps.header.setAlarmSound(s);
    if (!r.area(json, "reserved", "", maps.header.reserved()))
        return done(false);
    if (!r.array(json, "maps", "", 1u << 20))
        return done(false);
    const Json& list = json["maps"];

    // The numbers given come first, so a map without one never takes a number a later map asks for.
    std::set<std::uint16_t> taken;
    // The first pass only checks numbers. Each explicit number must be 0..65535 and appear once.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = "maps[" + std::to_string(i) + "]";
        if (!list[i].is_object())
            return done(r.fail(path));
        if (!list[i].contains("number"))
            continue;
        std::int64_t n = 0;
        if (!r.integer(list[i]["number"], path + ".number", 0, 65535, n))
            return done(false);
        if (!taken.insert(static_cast<std::uint16_t>(n)).second) {
            r.error = trf(txt::kMapsToolNumberTwice, {path + ".number", static_cast<long long>(n)});
            return done(false);
        }
    }
    std::size_t buttonsTotal = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& jm = list[i];
        const std::string path = "maps[" + std::to_string(i) + "]";
        std::string name, text, picture;
        if (!r.text(jm, "name", path, kNameChars, name) ||
            !r.text(jm, "text", path, kTextChars, text, false) ||
            !r.text(jm, "picture", path, kPictureChars, picture, false))
            return done(false);
        std::uint16_t number = 0;
        if (jm.contains("number"))
            number = static_cast<std::uint16_t>(jm["number"].get<std::int64_t>());
        else {
            // A free number is the highest taken + 1, or, once 65535 is taken, the lowest free
            // number from 1. Taken {3, 7} gives 8, and taken {1, 2, 65535} gives 3. 0 is never
            // given here.
            const int highest = taken.empty() ? 0 : *taken.rbegin();
            int n = highest + 1;
            for (n = highest < 65535 ? highest + 1 : 1;
                 n <= 65535 && taken.count(static_cast<std::uint16_t>(n));)
                ++n;
            if (n > 65535) {
                r.error = trf(txt::kMapsToolNoFreeNumber, {path});
                return done(false);
            }
            number = static_cast<std::uint16_t>(n);
            // Recorded so the next map without a number skips it.
            taken.insert(number);
        }
        // The number is always passed, so addMap does not pick one; the texts have already passed
        // their length checks.
        TMapa* m = maps.addMap(name, text, picture, number);
        // The 65535 point limit keeps the count within the map record's 16-bit field.
        if (!r.area(jm, "reserved", path, m->rec.reserved()) || !r.array(jm, "points", path, 65535))
            return done(false);
        for (std::size_t p = 0; p < jm["points"].size(); ++p) {
            auto point = std::make_unique<TAL_Pnt>();
            if (!readPoint(r, jm["points"][p], path + ".points[" + std::to_string(p) + "]", number,
                           point->rec))
                return done(false);
            m->points.push_back(std::move(point));
        }
        // webButtons may be absent; the map then has no buttons.
        if (!jm.contains("webButtons"))
            continue;
        if (!r.array(jm, "webButtons", path, 65535))
            return done(false);
        for (std::size_t b = 0; b < jm["webButtons"].size(); ++b) {
            const Json& jb = jm["webButtons"][b];
            const std::string bp = path + ".webButtons[" + std::to_string(b) + "]";
            if (!jb.is_object())
                return done(r.fail(bp));
            auto button = std::make_unique<TWeb_Button>();
            std::int64_t left = 0, top = 0;
            std::string link;
            if (!jb.contains("left") || !r.integer(jb["left"], bp + ".left", INT32_MIN, INT32_MAX, left))
                return done(r.fail(bp + ".left"));
            if (!jb.contains("top") || !r.integer(jb["top"], bp + ".top", INT32_MIN, INT32_MAX, top))
                return done(r.fail(bp + ".top"));
            if (!r.text(jb, "link", bp, kLinkChars, link, false) ||
                !r.area(jb, "reserved", bp, button->rec.reserved()))
                return done(false);
            // Stamped with the map's number; encodeMaps stamps it again from the map.
            button->rec.setMapNumber(number);
            button->rec.setLeft(static_cast<std::int32_t>(left));
            button->rec.setTop(static_cast<std::int32_t>(top));
            button->rec.setLink(link);
            m->buttons.push_back(std::move(button));
            // The total over all maps is capped because the header stores it in 16 bits. The check
            // runs after adding, so the 65536th button fails.
            if (++buttonsTotal > 65535) {
                r.error = trf(txt::kMapsToolTooMany, {bp, 65535LL});
                return done(false);
            }
        }
    }
    return done(true);
}

} // namespace vorta::maps
