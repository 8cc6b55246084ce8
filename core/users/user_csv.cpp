/*
 * Plans, applies and exports user lists as CSV. planUserImport decodes the file to UTF-8, checks
 * the header against the known columns, reserves every identifier the rows name, then passes each
 * row in file order through one Planner, which validates the cells, decides between add and
 * update, refuses names, cards, codes and ledgers held by other users or by earlier rows, and
 * lists the visible changes. The Planner's maps carry what accepted rows took, so the plan depends
 * on row order. applyUserImport puts a plan without errors into the store under the model lock:
 * user fields first, then the group, the per-module values and a possible leaving of the group.
 * exportUsersCsv writes the same columns with the values read back from the store.
 */
#include "core/users/user_csv.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "core/records/field_text.hpp"
#include "core/sys/csv.hpp"
#include "core/sys/hex.hpp"
#include "core/text/ids_users.hpp"
#include "core/text/text.hpp"
#include "core/model/record_state.hpp"
#include "core/model/user_store.hpp"

namespace vorta {

namespace {

// The header names the import accepts (after trimming and ASCII lower-casing) and the order in
// which the export writes them.
constexpr const char* kColumns[] = {"id",          "surname", "first_name", "name",  "ledger",
                                    "description", "card",    "code",       "group", "modules",
                                    "schedule",    "rights",  "limit"};

std::string trim(std::string_view s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(a, e - a + 1));
}

// Lead bytes C2..DF take one continuation byte, E0..EF two, F0..F4 three; C0, C1, F5 and above and
// a stray continuation byte are refused.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        if (c < 0x80)
            n = 0;
        else if (c >= 0xC2 && c < 0xE0)
            n = 1;
        else if (c >= 0xE0 && c < 0xF0)
            n = 2;
        else if (c >= 0xF0 && c < 0xF5)
            n = 3;
        else
            return false;
        // A sequence cut off by the end is refused: "\xC3" alone has i + 1 >= 1.
        if (i + n >= s.size() && n > 0)
            return false;
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n + 1;
    }
    return true;
}

// Only unsigned digits, at most six of them, so stoi cannot overflow and signs or spaces never
// parse; out is written even when the range check then fails, e.g. "070000" gives 70000 and false
// for 1..65534.
bool parseInt(std::string_view s, int lo, int hi, int& out) {
    if (s.empty() || s.size() > 6 ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    out = std::stoi(std::string(s));
    return out >= lo && out <= hi;
}

bool isHex(char c) { return hexDigit(c) >= 0; }

// ASCII letters only; other bytes, including UTF-8, pass unchanged.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return s;
}

/// The per-module values a row looks at.
struct ModValues {
    bool present = false;
    int schedule = 0;
    // Bit 0x01 is A, 0x02 P and 0x10 K, as rightsText shows them.
    std::uint8_t rights = 0; ///< bits 0x13
    // 255 means no limit and is shown as "-".
    int limit = 255;
    bool operator==(const ModValues&) const = default;
};

// "-" when no module is present, "all" when every known module is and there is more than one, else
// the present addresses ascending by map order: modules 1, 2, 3 with 1 and 3 present give "1 3",
// and a single module gives "1", never "all".
std::string modulesText(const std::vector<int>& all, const std::map<int, ModValues>& v) {
    std::string s;
    int n = 0;
    for (const auto& [a, m] : v)
        if (m.present) {
            s += (s.empty() ? "" : " ") + std::to_string(a);
            ++n;
        }
    if (n == 0)
        return "-";
    return n == static_cast<int>(all.size()) && all.size() > 1 ? "all" : s;
}

/// The value shared by every present record (every record when none is present); nullopt when they differ.
template <typename F> std::optional<int> uniform(const std::map<int, ModValues>& v, F get) {
    // When any record is present the absent ones are ignored: present schedules 3 and 3 with an
    // absent 0 give 3, 3 and 4 give nullopt, and an empty map gives nullopt too.
    const bool anyPresent = std::any_of(v.begin(), v.end(), [](const auto& p) { return p.second.present; });
    std::optional<int> out;
    for (const auto& [a, m] : v) {
        if (anyPresent && !m.present)
            continue;
        const int x = get(m);
        if (out && *out != x)
            return std::nullopt;
        out = x;
    }
    return out;
}

std::string scheduleText(int s) { return std::to_string(s); }
std::string limitText(int l) { return l == 255 ? "-" : std::to_string(l); }

// One entry per module address; a module without a record of the user reads as absent, schedule 0,
// rights K, no limit, the same defaults an add starts from.
std::map<int, ModValues> currentValues(const TUserStore& store, int id) {
    std::map<int, ModValues> out;
    for (int a : store.moduleAddresses()) {
        ModValues m;
        if (const TRecUsrMod* r = store.userModRecord(id, a)) {
            m.present = r->present();
            m.schedule = r->schedule();
            m.rights = r->rights() & 0x13;
            m.limit = effectiveLimit(*r);
        } else {
            m.rights = 0x10;
        }
        out[a] = m;
    }
    return out;
}

/// The per-module values of every user, in one pass over the records.
std::unordered_map<int, std::map<int, ModValues>> valuesOfAll(const TUserStore& store) {
    // Groups every user's records by address in a single pass; addresses without a record are
    // missing here and are filled in by the caller.
    std::unordered_map<int, std::map<int, ModValues>> out;
    for (const TRecUsrMod& r : store.userMods())
        out[r.userId()][r.address()] = ModValues{
            r.present(), r.schedule(), static_cast<std::uint8_t>(r.rights() & 0x13), effectiveLimit(r)};
    return out;
}

// Overlays the group's presence, schedule and rights on the base, only for addresses the base
// already has; the limit stays the base's.
std::map<int, ModValues> groupValues(const TUserStore& store, int group,
                                     const std::map<int, ModValues>& base) {
    std::map<int, ModValues> out = base;
    for (const TRecUsrMod& g : store.groupMods()) {
        if (g.group() != group || out.count(g.address()) == 0)
            continue;
        ModValues& m = out[g.address()];
        m.present = g.present();
        m.schedule = g.schedule();
        m.rights = g.rights() & 0x13;
    }
    return out;
}

// Compares presence, schedule and rights, not the limit; at never throws in this file because both
// maps are built over the same addresses.
bool sameAsGroup(const std::map<int, ModValues>& v, const std::map<int, ModValues>& g) {
    for (const auto& [a, m] : v) {
        const ModValues& x = g.at(a);
        if (m.present != x.present || m.schedule != x.schedule || m.rights != x.rights)
            return false;
    }
    return true;
}

// Every cell the row set applies to every module; a modules list makes present exactly the listed
// addresses and absent all others.
void overrideValues(std::map<int, ModValues>& v, const UserCsvValues& c) {
    for (auto& [a, m] : v) {
        if (c.modules)
            m.present = std::find(c.modules->begin(), c.modules->end(), a) != c.modules->end();
        if (c.schedule)
            m.schedule = *c.schedule;
        if (c.rights)
            m.rights = *c.rights;
        if (c.limit)
            m.limit = *c.limit;
    }
}

/// Who holds a name, card or code: a user, and the file line that gave it (0 = held before the import).
struct Holder {
    int id = 0;
    int line = 0;
};

class Planner {
public:
    // Seeds the maps from every stored user, so an identifier, name, card, code or ledger already
    // held counts against every row.
    Planner(const TUserStore& store, const UserCsvOptions& opt) : m_store(store), m_opt(opt) {
        for (const TRecUsr& u : store.users()) {
            m_ids.insert(u.id());
            m_names[nameKey(u.moduleName())] = {u.id(), 0};
            if (const std::string card = cardToText(u.card()); !card.empty())
                m_cards[card] = {u.id(), 0};
            if (const std::string code = decodeCode(u.code()); !code.empty())
                m_codes[code] = {u.id(), 0};
            if (const std::string ledger = nameKey(u.ledger()); !ledger.empty())
                m_ledgers[ledger] = {u.id(), 0};
        }
    }

    // Identifiers named by any row, so identifiers picked for rows without one skip them.
    void reserve(int id) { m_ids.insert(id); }
    UserCsvRow row(int line, const std::map<std::string, std::string>& cells);

private:
    std::string fail(TextId id, std::initializer_list<FormatArg> args = {}) { return trf(id, args); }
    bool text(const std::map<std::string, std::string>& cells, const char* col, std::size_t limit,
              std::optional<std::string>& out, std::string& err);
    std::string checkHolder(std::unordered_map<std::string, Holder>& map, const std::string& key, int id,
                            TextId heldBy, TextId earlier, const std::string& shown);
    void take(std::unordered_map<std::string, Holder>& map, const std::string& oldKey, const std::string& key,
              int id, int line);

    const TUserStore& m_store;
    const UserCsvOptions& m_opt;
    std::set<int> m_ids;
    // Identifier to the line of the row that claimed it, so a second row for the same user is
    // refused with that line.
    std::map<int, int> m_rowOfId;
    std::unordered_map<std::string, Holder> m_names, m_cards, m_codes, m_ledgers;
    // Adds accepted so far, counted with the stored users against the list limit.
    int m_adds = 0;
};

// An absent or empty cell leaves out unset (no change); "-" clears the field to empty; any other
// text must pass fieldTextRefusal for the column's length limit.
bool Planner::text(const std::map<std::string, std::string>& cells, const char* col, std::size_t limit,
                   std::optional<std::string>& out, std::string& err) {
    const auto it = cells.find(col);
    if (it == cells.end() || it->second.empty())
        return true;
    const std::string v = it->second == "-" ? std::string() : it->second;
    // The message every editor and import of the program gives for text the file cannot keep.
    if (std::string refusal = fieldTextRefusal(col, v, limit); !refusal.empty()) {
        err = std::move(refusal);
        return false;
    }
    out = v;
    return true;
}

// Empty when the key is free or held by the same user; an earlier row is named by its line, a
// stored holder by its identifier, and the value is echoed only when shown is non-empty.
std::string Planner::checkHolder(std::unordered_map<std::string, Holder>& map, const std::string& key, int id,
                                 TextId heldBy, TextId earlier, const std::string& shown) {
    const auto it = map.find(key);
    if (it == map.end() || it->second.id == id)
        return {};
    if (it->second.line > 0)
        return shown.empty() ? trf(earlier, {it->second.line}) : trf(earlier, {shown, it->second.line});
    return shown.empty() ? trf(heldBy, {it->second.id}) : trf(heldBy, {shown, it->second.id});
}

// The old key is dropped only while this user still holds it, then the new key is recorded with
// the row's line, so a value freed by one row can be taken by a later one.
void Planner::take(std::unordered_map<std::string, Holder>& map, const std::string& oldKey,
                   const std::string& key, int id, int line) {
    if (const auto it = map.find(oldKey); !oldKey.empty() && it != map.end() && it->second.id == id)
        map.erase(it);
    if (!key.empty())
        map[key] = {id, line};
}

// Validates every cell, resolves the user and the per-module values, checks holders, records the
// changes and, for an accepted row, registers what it took; any failure returns an Error row with
// the reason.
UserCsvRow Planner::row(int line, const std::map<std::string, std::string>& cells) {
    UserCsvRow r;
    r.line = line;
    const auto cell = [&](const char* col) {
        const auto it = cells.find(col);
        return it == cells.end() ? std::string() : it->second;
    };
    const auto error = [&](std::string reason) {
        r.kind = UserCsvRow::Kind::Error;
        r.reason = std::move(reason);
        return r;
    };
    // Which user.
    const TRecUsr* user = nullptr;
    // A row without an identifier is always an add; one with an unknown identifier is an add with
    // that identifier.
    if (const std::string idCell = cell("id"); !idCell.empty()) {
        int id = 0;
        if (!parseInt(idCell, 1, 65534, id))
            return error(fail(txt::kUsrCsvBadId, {idCell}));
        if (const auto it = m_rowOfId.find(id); it != m_rowOfId.end())
            return error(fail(txt::kUsrCsvIdRepeated, {id, it->second}));
        r.id = id;
        user = m_store.userById(id);
        // A deleted user cannot be updated or re-added under its identifier.
        if (user != nullptr && user->recordState() == TRecUsr::kRecordDeleted)
            return error(fail(txt::kUsrCliNoUser, {id}));
    }
    UserCsvValues& v = r.values;
    std::string err;
    if (!text(cells, "surname", 64, v.surname, err) || !text(cells, "first_name", 32, v.firstName, err) ||
        !text(cells, "name", 16, v.moduleName, err) || !text(cells, "ledger", 16, v.ledger, err) ||
        !text(cells, "description", 64, v.description, err))
        return error(err);
    // "-" in the name column would empty the module name, which is refused.
    if (v.moduleName && v.moduleName->empty())
        return error(fail(txt::kUsrCsvEmptyName));
    if (const std::string c = cell("card"); !c.empty()) {
        if (c == "-") {
            v.card = std::string();
        } else {
            std::string hex;
            bool ib = false;
            // A leading "*" marks an iButton; a card the store would not keep whole is refused.
            if (!parseCardText(c, hex, ib))
                return error(fail(txt::kUsrCsvCardFormat, {c}));
            v.card = hex;
            v.cardIButton = ib;
        }
    }
    if (const std::string c = cell("code"); !c.empty()) {
        if (c == "-") {
            v.code = std::string();
        } else {
            if (!isValidCodeText(c))
                return error(fail(txt::kUsrCsvCodeLength));
            v.code = c;
        }
    }
    if (const std::string c = cell("group"); !c.empty()) {
        int g = 0;
        // "-" and 0 both mean no group; any other number must be in the store's group table.
        if (c != "-" && (!parseInt(c, 0, 255, g) ||
                         (g > 0 && std::none_of(m_store.groups().begin(), m_store.groups().end(),
                                                [g](const TRecGrupa& x) { return x.number() == g; }))))
            return error(fail(txt::kUsrCsvUnknownGroup, {c}));
        v.group = g;
    }
    if (const std::string c = cell("modules"); !c.empty()) {
        const auto& all = m_store.moduleAddresses();
        std::vector<int> mods;
        // "all", "-" for none, or addresses separated by spaces or tabs; the appended space
        // flushes the last part, and each address must be a known module.
        if (c == "all") {
            mods = all;
        } else if (c != "-") {
            std::string part;
            const std::string s = c + " ";
            for (char ch : s) {
                if (ch != ' ' && ch != '\t') {
                    part += ch;
                    continue;
                }
                if (part.empty())
                    continue;
                int a = 0;
                if (!parseInt(part, 1, 255, a) || std::find(all.begin(), all.end(), a) == all.end())
                    return error(fail(txt::kUsrCsvUnknownModule, {part}));
                mods.push_back(a);
                part.clear();
            }
        }
        // Sorted and without repeats, so "3 1 3" gives 1 and 3.
        std::sort(mods.begin(), mods.end());
        mods.erase(std::unique(mods.begin(), mods.end()), mods.end());
        v.modules = mods;
    }
    if (const std::string c = cell("schedule"); !c.empty()) {
        int s = 0;
        // 0 and 255 always pass; any other schedule needs the weeklyExists callback to accept it,
        // and without a callback it is refused.
        if (c != "-" && (!parseInt(c, 0, 255, s) ||
                         (s != 0 && s != 255 && !(m_opt.weeklyExists && m_opt.weeklyExists(s)))))
            return error(fail(txt::kUsrCsvUnknownSchedule, {c}));
        v.schedule = s;
    }
    if (const std::string c = cell("rights"); !c.empty()) {
        std::uint8_t bits = 0;
        if (c != "-") {
            // Letters in any case and any order, e.g. "ka" gives 0x11; "-" gives no rights.
            for (char ch : upper(c)) {
                if (ch == 'A')
                    bits |= 0x01;
                else if (ch == 'P')
                    bits |= 0x02;
                else if (ch == 'K')
                    bits |= 0x10;
                else
                    return error(fail(txt::kUsrCsvBadRights, {c}));
            }
        }
        v.rights = bits;
    }
    if (const std::string c = cell("limit"); !c.empty()) {
        // "-" means no limit, stored as 255.
        int l = 255;
        if (c != "-" && !parseInt(c, 0, 255, l))
            return error(fail(txt::kUsrCsvBadLimit, {c}));
        v.limit = l;
    }

    // The user's identifier for an add, and the module name it gets.
    const bool add = user == nullptr;
    if (add) {
        // Earlier adds count, so a file with more new users than free places fails from the first
        // row past the limit.
        if (m_store.users().size() + static_cast<std::size_t>(m_adds) >= TUserStore::kMaxUsers)
            return error(fail(txt::kUsrCsvListFull));
        if (r.id == 0) {
            // The lowest identifier held by no stored user, no reserved identifier and no earlier
            // row: stored 1 and 2 with row ids 3 give 4.
            int id = 1;
            while (id <= 65534 && m_ids.count(id) != 0)
                ++id;
            if (id > 65534)
                return error(fail(txt::kUsrCsvListFull));
            r.id = id;
        }
        if (!v.moduleName) {
            // Built from surname and first name; an empty result, one longer than 16 code-page
            // characters or one already held gives way to the default name with the identifier.
            std::string made = trim(v.surname.value_or("") + " " + v.firstName.value_or(""));
            if (made.empty() || codePageLength(made) > 16 || m_names.count(nameKey(made)) != 0)
                made = trf(txt::kUsrDefaultModuleName, {r.id});
            v.moduleName = made;
        }
    }
    const int id = r.id;
    // User 1 may not be put in a group.
    if (id == 1 && v.group && *v.group > 0)
        return error(fail(txt::kUsrCsvAdminGroup));

    // Names, cards and codes held by other users or by earlier rows.
    const std::string oldName = user ? nameKey(user->moduleName()) : std::string();
    const std::string oldCard = user ? cardToText(user->card()) : std::string();
    const std::string oldCode = user ? decodeCode(user->code()) : std::string();
    if (v.moduleName && nameKey(*v.moduleName) != oldName)
        if (auto e = checkHolder(m_names, nameKey(*v.moduleName), id, txt::kUsrCsvNameHeld,
                                 txt::kUsrCsvNameEarlier, *v.moduleName);
            !e.empty())
            return error(e);
    // Clearing a card or a code needs no holder check.
    if (v.card && !v.card->empty() && *v.card != oldCard)
        if (auto e =
                checkHolder(m_cards, *v.card, id, txt::kUsrCsvCardHeld, txt::kUsrCsvCardEarlier, *v.card);
            !e.empty())
            return error(e);
    if (v.code && !v.code->empty() && *v.code != oldCode)
        if (auto e = checkHolder(m_codes, *v.code, id, txt::kUsrCsvCodeHeld, txt::kUsrCsvCodeEarlier, "");
            !e.empty())
            return error(e);

    const std::string oldLedger = user ? nameKey(user->ledger()) : std::string();
    // Ledgers are checked only when the options ask for unique ledgers.
    if (m_opt.uniqueLedger && v.ledger && !v.ledger->empty() && nameKey(*v.ledger) != oldLedger)
        if (auto e = checkHolder(m_ledgers, nameKey(*v.ledger), id, txt::kUsrCsvLedgerHeld,
                                 txt::kUsrCsvLedgerEarlier, *v.ledger);
            !e.empty())
            return error(e);

    // Per-module values: the stored ones, the group's when the row names a new group, then the cells.
    std::map<int, ModValues> before;
    // An add starts on every module from absent, schedule 0, rights K and no limit.
    if (add) {
        for (int a : m_store.moduleAddresses())
            before[a] = ModValues{false, 0, 0x10, 255};
    } else {
        before = currentValues(m_store, id);
    }
    const int oldGroup = user ? user->group() : 0;
    const int group = v.group.value_or(oldGroup);
    // A newly named group overlays its values before the cells, so the cells win where both set a
    // value.
    std::map<int, ModValues> after =
        group != oldGroup && group > 0 ? groupValues(m_store, group, before) : before;
    overrideValues(after, v);
    // For a new group the user leaves it when the cells move the values away from the group's; for
    // the same group, when the row changes any presence, schedule or rights.
    if (group > 0)
        v.leavesGroup = group != oldGroup ? !sameAsGroup(after, groupValues(m_store, group, after))
                                          : !sameAsGroup(after, before);
    // The administrator must stay present with A and K on every module.
    if (id == 1)
        for (const auto& [a, m] : after)
            if (!m.present || (m.rights & 0x11) != 0x11)
                return error(fail(txt::kUsrCsvAdminFixed));

    // What changes.
    const auto change = [&](const char* field, const std::string& b, const std::string& a) {
        if (b != a)
            r.changes.push_back({field, b, a});
    };
    if (add) {
        change("name", "", *v.moduleName);
    } else {
        if (v.surname)
            change("surname", user->surname(), *v.surname);
        if (v.firstName)
            change("first_name", user->firstName(), *v.firstName);
        if (v.moduleName)
            change("name", user->moduleName(), *v.moduleName);
        if (v.ledger)
            change("ledger", user->ledger(), *v.ledger);
        if (v.description)
            change("description", user->description(), *v.description);
    }
    if (add) {
        for (const auto& [f, val] : {std::pair{"surname", v.surname}, std::pair{"first_name", v.firstName},
                                     std::pair{"ledger", v.ledger}, std::pair{"description", v.description}})
            if (val && !val->empty())
                change(f, "", *val);
    }
    if (v.card) {
        // "*" prefixes an iButton card, "-" stands for no card on either side.
        const std::string b = (user && user->isIButton() && !oldCard.empty() ? "*" : "") + oldCard;
        const std::string a = (v.cardIButton ? "*" : "") + *v.card;
        change("card", b.empty() ? "-" : b, a.empty() ? "-" : a);
    }
    if (v.code) {
        // A code is never shown, only "****" or "-"; the same shown code is no change, and an add
        // without a code lists none.
        const bool same = user && user->codeState() == TRecUsr::kCodeShown && oldCode == *v.code;
        if (!same && !(add && v.code->empty()))
            change("code", oldCode.empty() ? "-" : "****", v.code->empty() ? "-" : "****");
    }
    // A user who leaves the group ends with group 0.
    const int finalGroup = v.leavesGroup ? 0 : group;
    change("group", std::to_string(oldGroup), std::to_string(finalGroup));
    const auto& all = m_store.moduleAddresses();
    change("modules", modulesText(all, before), modulesText(all, after));
    const auto uni = [](const std::map<int, ModValues>& m, auto get, auto show) {
        const auto u = uniform(m, get);
        return u ? show(*u) : std::string("*");
    };
    const auto sched = [](const ModValues& m) { return m.schedule; };
    const auto rights = [](const ModValues& m) { return static_cast<int>(m.rights); };
    const auto limit = [](const ModValues& m) { return m.limit; };
    const auto rightsShow = [](int x) { return rightsText(static_cast<std::uint8_t>(x)); };
    // Schedule, rights and limit are listed only when some module value changes or for an add; "*"
    // marks values that differ between modules.
    if (before != after || add) {
        change("schedule", uni(before, sched, scheduleText), uni(after, sched, scheduleText));
        change("rights", uni(before, rights, rightsShow), uni(after, rights, rightsShow));
        change("limit", uni(before, limit, limitText), uni(after, limit, limitText));
    }

    // The row is accepted: what it takes and frees counts for the later rows.
    m_rowOfId[id] = line;
    m_ids.insert(id);
    if (v.moduleName && nameKey(*v.moduleName) != oldName)
        take(m_names, oldName, nameKey(*v.moduleName), id, line);
    if (v.card && *v.card != oldCard)
        take(m_cards, oldCard, *v.card, id, line);
    if (v.code && *v.code != oldCode)
        take(m_codes, oldCode, *v.code, id, line);
    if (v.ledger && nameKey(*v.ledger) != oldLedger)
        take(m_ledgers, oldLedger, nameKey(*v.ledger), id, line);
    if (add) {
        ++m_adds;
        r.kind = UserCsvRow::Kind::Add;
    } else {
        // An update with no listed change is reported as Unchanged and skipped on apply.
        r.kind = r.changes.empty() ? UserCsvRow::Kind::Unchanged : UserCsvRow::Kind::Update;
    }
    return r;
}

} // namespace

// "*00a1b2c3d4" gives hex "00A1B2C3D4" and ibutton true; anything but 10 hex digits after the
// optional "*" is refused.
bool parseCardText(std::string_view text, std::string& hex, bool& ibutton) {
    ibutton = !text.empty() && text[0] == '*';
    const std::string digits = upper(std::string(ibutton ? text.substr(1) : text));
    if (digits.size() != 10 || !std::all_of(digits.begin(), digits.end(), isHex))
        return false;
    // All zeros and all F are what a record holds without a card: they read back as no card.
    if (cardToText(textToCard(digits)) != digits)
        return false;
    hex = digits;
    return true;
}

namespace {

/// Applies the per-module values of the row's cells to every record of the user.
void applyModuleValues(TUserStore& store, int id, const UserCsvValues& v, UserSlotAllocator& slots) {
    // Only existing records are touched; a module without a record of the user is skipped.
    for (int a : store.moduleAddresses()) {
        TRecUsrMod* r = store.userModRecord(id, a);
        if (r == nullptr)
            continue;
        const bool oldP = r->present();
        const bool newP =
            v.modules ? std::find(v.modules->begin(), v.modules->end(), a) != v.modules->end() : oldP;
        const int sched = v.schedule.value_or(r->schedule());
        // Only the A, P and K bits are replaced; the record's other rights bits stay.
        const std::uint8_t rights =
            v.rights ? static_cast<std::uint8_t>((r->rights() & ~0x13) | *v.rights) : r->rights();
        const int limit = v.limit.value_or(effectiveLimit(*r));
        const bool rightsChanged = rights != r->rights();
        const bool schedChanged = sched != r->schedule();
        const bool limitChanged = limit != effectiveLimit(*r);
        // A record with nothing changed keeps its state untouched.
        if (!rightsChanged && !schedChanged && !limitChanged && newP == oldP)
            continue;
        // A record made present without a slot draws one from the shared allocator; kNoSlot leaves
        // it at -1.
        if (newP && r->slot() < 0) {
            const int s = slots.take(a);
            r->setSlot(s == TUserStore::kNoSlot ? -1 : s);
        }
        advanceState(*r, newP, oldP, rightsChanged || limitChanged, false, schedChanged);
        r->setPresent(newP);
        r->setSchedule(static_cast<std::uint8_t>(sched));
        r->setRights(rights);
        // Storing a limit clears the no-limit flag, so effectiveLimit reads the stored value, 255
        // included.
        if (limitChanged) {
            r->setEntriesLimit(static_cast<std::uint8_t>(limit));
            r->setLimitFlags(static_cast<std::uint8_t>(r->limitFlags() & ~0x01));
        }
    }
    // The store is marked modified even when no record changed.
    store.setModified(true);
}

void setCard(TRecUsr& u, const std::string& hex, bool ibutton) {
    const auto card = textToCard(hex);
    std::copy(card.begin(), card.end(), u.card().begin());
    // The top bit marks an iButton and is set only for a non-empty card; the other seven flag bits
    // stay.
    u.setCardFlags(static_cast<std::uint8_t>((u.cardFlags() & 0x7F) | (ibutton && !hex.empty() ? 0x80 : 0)));
}

} // namespace

// Flag bit 0x01 means no limit and reads as 255 whatever is stored.
int effectiveLimit(const TRecUsrMod& r) { return (r.limitFlags() & 0x01) != 0 ? 255 : r.entriesLimit(); }

// Letters in the fixed order A, P, K; "-" when none of the three bits is set.
std::string rightsText(std::uint8_t rights) {
    std::string s;
    if (rights & 0x01)
        s += 'A';
    if (rights & 0x02)
        s += 'P';
    if (rights & 0x10)
        s += 'K';
    return s.empty() ? "-" : s;
}

std::string modulesCell(const TUserStore& store, int id) {
    return modulesText(store.moduleAddresses(), currentValues(store, id));
}

UserCsvPlan planUserImport(const TUserStore& store, std::string_view fileBytes,
                           const UserCsvOptions& options) {
    UserCsvPlan plan;
    const auto headerError = [&](std::string reason) {
        UserCsvRow r;
        r.line = 1;
        r.reason = std::move(reason);
        plan.rows.push_back(std::move(r));
        plan.errors = 1;
        return plan;
    };
    std::string text;
    // A UTF-8 file loses its byte-order mark; any other file is converted from the chosen
    // encoding.
    if (options.utf8) {
        if (fileBytes.substr(0, 3) == "\xEF\xBB\xBF")
            fileBytes.remove_prefix(3);
        text = std::string(fileBytes);
    } else {
        text = toUtf8(fileBytes, options.encoding);
    }
    const CsvTable table = readCsv(text);
    const std::vector<CsvRecord>& records = table.records;
    if (records.empty())
        return headerError(trf(txt::kUsrCsvNoHeader, {}));
    std::vector<std::string> header;
    for (const std::string& h : records[0].cells) {
        std::string name = trim(h);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        // Header names are trimmed and lower-cased; an unknown or repeated column refuses the
        // file.
        if (std::find(std::begin(kColumns), std::end(kColumns), name) == std::end(kColumns))
            return headerError(trf(txt::kUsrCsvUnknownColumn, {trim(h)}));
        if (std::find(header.begin(), header.end(), name) != header.end())
            return headerError(trf(txt::kUsrCsvDuplicateColumn, {name}));
        header.push_back(name);
    }
    Planner planner(store, options);
    // Identifiers named by rows are reserved first, so identifiers given to rows without one never clash.
    const auto idCol = std::find(header.begin(), header.end(), "id");
    // Only identifiers that parse are reserved; a bad one fails later in its own row.
    for (std::size_t i = 1; i < records.size() && idCol != header.end(); ++i) {
        const auto col = static_cast<std::size_t>(idCol - header.begin());
        int id = 0;
        if (col < records[i].cells.size() && parseInt(trim(records[i].cells[col]), 1, 65534, id))
            planner.reserve(id);
    }
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& rec = records[i];
        UserCsvRow row;
        row.line = rec.line;
        std::map<std::string, std::string> cells;
        bool ok = true;
        for (std::size_t c = 0; c < rec.cells.size() && ok; ++c) {
            // Cell bytes are checked only for a file read as UTF-8; converted text is not checked.
            if (options.utf8 && !validUtf8(rec.cells[c])) {
                row.reason = tr(txt::kUsrCsvNotUtf8);
                ok = false;
            } else if (c >= header.size()) {
                if (!trim(rec.cells[c]).empty()) {
                    row.reason = tr(txt::kUsrCsvTooManyCells);
                    ok = false;
                }
            } else {
                cells[header[c]] = csvUnguard(rec.cells[c]);
            }
        }
        // A row split by the other separator than the header's is one long cell: refused, never taken as
        // a surname.
        if (ok && header.size() > 1 && rec.cells.size() < header.size() && rec.otherSeparator) {
            row.reason = trf(txt::kUsrCsvMixedSeparators, {std::string(1, table.separator == ';' ? ',' : ';'),
                                                           std::string(1, table.separator)});
            ok = false;
        }
        if (ok && rec.unclosed) {
            row.reason = tr(txt::kUsrCsvUnclosedQuote);
            ok = false;
        }
        if (ok)
            row = planner.row(rec.line, cells);
        // Each row counts once under its kind, and plan.ok() later depends on errors.
        switch (row.kind) {
        case UserCsvRow::Kind::Add:
            ++plan.adds;
            break;
        case UserCsvRow::Kind::Update:
            ++plan.updates;
            break;
        case UserCsvRow::Kind::Unchanged:
            ++plan.unchanged;
            break;
        case UserCsvRow::Kind::Error:
            ++plan.errors;
            break;
        }
        plan.rows.push_back(std::move(row));
    }
    return plan;
}

// Refuses a plan with errors; rows applied before a failing createUser or a vanished user stay
// applied.
bool applyUserImport(TUserStore& store, const UserCsvPlan& plan) {
    const ModelLock lock = store.lock();
    if (!plan.ok())
        return false;
    UserSlotAllocator slots(store);
    for (const UserCsvRow& row : plan.rows) {
        if (row.kind == UserCsvRow::Kind::Unchanged)
            continue;
        const UserCsvValues& v = row.values;
        const int id = row.id;
        // An add creates the user with the text fields, then sets the description and the card
        // with its iButton flag.
        if (row.kind == UserCsvRow::Kind::Add) {
            NewUser nu;
            nu.id = id;
            nu.surname = v.surname.value_or("");
            nu.firstName = v.firstName.value_or("");
            nu.moduleName = v.moduleName.value_or("");
            nu.ledger = v.ledger.value_or("");
            nu.code = v.code.value_or("");
            nu.card = v.card.value_or("");
            if (store.createUser(nu, &slots) == nullptr)
                return false;
            TRecUsr* u = store.userById(id);
            u->setDescription(v.description.value_or(""));
            setCard(*u, v.card.value_or(""), v.cardIButton);
        } else {
            TRecUsr* u = store.userById(id);
            if (u == nullptr)
                return false;
            bool visible = false, codeChanged = false;
            // Calls the getter and setter through member pointers and sets only values that
            // differ; ledger and description never count as visible.
            const auto setText = [&](const std::optional<std::string>& val, auto get, auto set, bool shown) {
                if (val && (u->*get)() != *val) {
                    (u->*set)(*val);
                    visible = visible || shown;
                }
            };
            setText(v.surname, &TRecUsr::surname, &TRecUsr::setSurname, true);
            setText(v.firstName, &TRecUsr::firstName, &TRecUsr::setFirstName, true);
            setText(v.moduleName, &TRecUsr::moduleName, &TRecUsr::setModuleName, true);
            setText(v.ledger, &TRecUsr::ledger, &TRecUsr::setLedger, false);
            setText(v.description, &TRecUsr::description, &TRecUsr::setDescription, false);
            // The card is rewritten when its digits differ, or its iButton flag on a non-empty
            // card.
            if (v.card &&
                (cardToText(u->card()) != *v.card || (u->isIButton() != v.cardIButton && !v.card->empty()))) {
                setCard(*u, *v.card, v.cardIButton);
                visible = true;
            }
            // A new code is stored as shown and clears must-change-code on every record of the
            // user.
            if (v.code && !(u->codeState() == TRecUsr::kCodeShown && decodeCode(u->code()) == *v.code)) {
                const auto code = encodeCode(*v.code);
                std::copy(code.begin(), code.end(), u->code().begin());
                u->setCodeState(TRecUsr::kCodeShown);
                for (TRecUsrMod* r : store.recordsOfUser(id))
                    r->setRights(static_cast<std::uint8_t>(r->rights() & ~TRecUsrMod::kMustChangeCode));
                codeChanged = true;
            }
            // Only visible or code changes mark the user's data as changed.
            if (visible || codeChanged)
                store.markUserDataChanged(id, codeChanged);
            store.setModified(true);
        }
        const TRecUsr* u = store.userById(id);
        // The group goes first so its values land, then the cells' module values over them, then
        // leaving the group, the same order the planner used to predict the result.
        if (v.group && *v.group != u->group())
            store.applyGroup(id, *v.group, false, &slots);
        applyModuleValues(store, id, v, slots);
        if (v.leavesGroup)
            store.applyGroup(id, 0, false, &slots);
    }
    return true;
}

// One row per user except identifier 0 and deleted ones; modules without a record read as the add
// defaults, and schedule, rights and limit stay blank when the modules differ.
std::string exportUsersCsv(const TUserStore& store, bool withCodes) {
    CsvWriter out;
    out.row(std::vector<std::string>(std::begin(kColumns), std::end(kColumns)));
    const auto all = valuesOfAll(store);
    for (const TRecUsr& u : store.users()) {
        if (u.id() == 0 || u.recordState() == TRecUsr::kRecordDeleted)
            continue;
        std::map<int, ModValues> values;
        if (const auto it = all.find(u.id()); it != all.end())
            values = it->second;
        for (int a : store.moduleAddresses())
            values.try_emplace(a, ModValues{false, 0, 0x10, 255});
        const auto sched = uniform(values, [](const ModValues& m) { return m.schedule; });
        const auto rights = uniform(values, [](const ModValues& m) { return static_cast<int>(m.rights); });
        const auto limit = uniform(values, [](const ModValues& m) { return m.limit; });
        const std::string card = cardToText(u.card());
        const std::string code =
            withCodes && u.codeState() == TRecUsr::kCodeShown ? decodeCode(u.code()) : std::string();
        const std::vector<std::string> cells = {
            std::to_string(u.id()),
            u.surname(),
            u.firstName(),
            u.moduleName(),
            u.ledger(),
            u.description(),
            card.empty() ? "-" : (u.isIButton() ? "*" : "") + card,
            withCodes && u.codeState() == TRecUsr::kCodeShown && code.empty() ? "-" : code,
            std::to_string(u.group()),
            modulesText(store.moduleAddresses(), values),
            sched ? scheduleText(*sched) : "",
            rights ? rightsText(static_cast<std::uint8_t>(*rights)) : "",
            limit ? limitText(*limit) : ""};
        out.row(cells);
    }
    return out.text();
}

// An add lists "field value" pairs, an update "field: before -> after"; an error row gives its
// line and reason.
std::string previewLine(const UserCsvRow& row) {
    switch (row.kind) {
    case UserCsvRow::Kind::Add: {
        std::string what;
        for (const auto& c : row.changes)
            what += (what.empty() ? ": " : "; ") + c.field + " " + c.after;
        return trf(txt::kUsrCsvLineAdd, {row.line, row.id, what});
    }
    case UserCsvRow::Kind::Update: {
        std::string what;
        for (const auto& c : row.changes)
            what += (what.empty() ? "" : "; ") + c.field + ": " + c.before + " -> " + c.after;
        return trf(txt::kUsrCsvLineUpdate, {row.line, row.id, what});
    }
    case UserCsvRow::Kind::Unchanged:
        return trf(txt::kUsrCsvLineUnchanged, {row.line, row.id});
    case UserCsvRow::Kind::Error:
        break;
    }
    return trf(txt::kUsrCsvLineError, {row.line, row.reason});
}

} // namespace vorta
