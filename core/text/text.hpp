#pragma once
// Every text a user sees is fetched by its identifier (64000-67349; identifiers are 32-bit, so an area
// may reach beyond 65535). The built-in table holds the Polish texts; a language module can replace the
// current table. Identifiers are named constants in the ids_<area>.hpp headers, one per subsystem, each
// with its own range:
//   app 64000-64299, link 64300-64399, controller 64400-64499, structure 64500-64799,
//   users 64800-65149, events 65150-65649, schedules 65650-65999, attendance 66000-66199,
//   maps 66200-66399, reports 66400-66599, lang 66600-66649,
//   sync (user comparison and conflict editor) 66650-66849, tool (the sentences of `vorta`) 66850-67349.
// A text that names a count holds its plural forms separated by "|" (Polish: one, few, many) and is
// taken with trn().
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/sys/format.hpp"

namespace vorta {

using TextId = std::uint32_t;

/// The first and the last identifier of the whole table (the areas fill it without gaps).
inline constexpr TextId kFirstTextId = 64000;
inline constexpr TextId kLastTextId = 67349;

struct TextEntry {
    TextId id;
    const char* text; // UTF-8
};

/// The text of an identifier in the current language (the built-in Polish one unless a language module
/// was chosen); a text the current table lacks falls back to the Polish one; an unknown identifier gives
/// an empty text.
std::string tr(TextId id);
/// tr() filled through the crash-proof formatter.
std::string trf(TextId id, std::initializer_list<FormatArg> args);
std::string trf(TextId id, const std::vector<FormatArg>& args);

/// The Polish plural form of a count: 0 for 1 ("1 moduł"), 1 for counts ending in 2..4 but not 12..14
/// ("3 moduły", "22 moduły"), 2 for the rest ("5 modułów", "12 modułów", "0 modułów").
int polishPluralForm(long long n);

/// The form of a text with plural forms ("%d moduł|%d moduły|%d modułów") that the current language takes
/// for n, filled with args; a text with fewer forms gives its last one.
std::string trn(TextId id, long long n, std::initializer_list<FormatArg> args);

/// A table that replaces the built-in one (a language module's). find() gives nullptr for a missing text.
class TextSource {
public:
    virtual ~TextSource() = default;
    virtual const char* find(TextId id) const = 0;
    /// Which of a text's plural forms a count takes in this language (see trn).
    virtual int pluralForm(long long n) const { return polishPluralForm(n); }
};

/// A TextSource over a list of entries; the texts must outlive it.
class TableTextSource final : public TextSource {
public:
    explicit TableTextSource(std::span<const TextEntry> entries);
    const char* find(TextId id) const override;

private:
    std::unordered_map<TextId, const char*> m_texts;
};

/// Makes `source` the current table (nullptr: the built-in Polish one) and returns the previous one. The
/// source must stay alive while it is current.
const TextSource* setTextSource(const TextSource* source);
const TextSource* textSource();

/// The built-in Polish text of an identifier, nullptr when there is none.
const char* polishText(TextId id);
/// Every built-in entry, in identifier order.
std::vector<TextEntry> builtInTexts();

/// The identifier range of one area's table.
struct TextArea {
    const char* name;
    TextId first;
    TextId last;
    std::span<const TextEntry> entries;
};
/// The areas in range order.
std::vector<TextArea> textAreas();

} // namespace vorta
