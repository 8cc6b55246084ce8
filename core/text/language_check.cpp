/*
 * Checks a translated catalog against the built-in Polish texts. checkCatalog walks every built-in
 * entry and looks up its identifier in the catalog. A missing or empty translation is a fault
 * unless the Polish text is empty or neutral. A present translation must keep the placeholders of
 * one of the Polish "|"-separated forms and fit the catalog's code page; texts in kStored must
 * also fit Windows-1250. Neutral texts are those listed in kNeutral plus those whose Polish text
 * passes hasNoWords.
 */
#include "core/text/language_check.hpp"

#include <algorithm>
#include <cctype>

#include "core/text/ids_app.hpp"
#include "core/text/ids_controller.hpp"
#include "core/text/ids_events.hpp"
#include "core/text/ids_maps.hpp"
#include "core/text/ids_schedules.hpp"
#include "core/text/ids_structure.hpp"
#include "core/text/ids_users.hpp"

namespace vorta {

namespace {

// Texts that contain words but may still stay as in Polish; isNeutralText adds every text whose
// Polish form has no word at all.
constexpr TextId kNeutral[] = {
    txt::kCsv,
    txt::kEvCsv,
    txt::kUfCsv,
    txt::kCatLcd,
    txt::kPanelTabLcd,
    txt::kPanelNormallyOpen,
    txt::kPanelNormallyClosed,
};

// kMapNewName: a new map's default name, kept in the map file in Windows-1250.
constexpr TextId kStored[] = {
    txt::kModuleOfAddress,
    txt::kInformationN,
    txt::kSchDailyDefaultName,
    txt::kSchWeeklyDefaultName,
    txt::kSchExceptionDefaultName,
    txt::kSchExcDailyDefaultName,
    txt::kUsrDefaultModuleName,
    txt::kUsrNewGroupName,
    txt::kMapNewName,
    txt::kModuleDescription, // a new module's description
    txt::kUsrAdministrator,  // the administrator's surname in a new configuration
};

// Splits at every '|' and keeps empty forms. "a||b" gives "a", "", "b"; a text with no bar gives
// one form, the whole text.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> forms;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t bar = text.find('|', begin);
        forms.push_back(text.substr(begin, bar == std::string::npos ? std::string::npos : bar - begin));
        if (bar == std::string::npos)
            return forms;
        begin = bar + 1;
    }
}

// No word to translate: outside its placeholders the text has no two letters in a row.
bool hasNoWords(std::string_view text) {
    std::string rest;
    std::size_t i = 0, copied = 0;
    FormatPlaceholder p;
    // Each placeholder is replaced by one space, so letters on either side of it count as separate
    // runs rather than one word.
    while (nextPlaceholder(text, i, p)) {
        rest.append(text.substr(copied, p.begin - copied));
        rest.push_back(' ');
        copied = p.end;
    }
    rest.append(text.substr(copied));
    int run = 0;
    for (const char c : rest) {
        const auto u = static_cast<unsigned char>(c);
        // Every byte from 0x80 up counts as a letter, so one multi-byte character such as "ł" is
        // already a run of two and makes the text a word.
        run = (std::isalpha(u) != 0 || u >= 0x80) ? run + 1 : 0;
        if (run >= 2)
            return false;
    }
    return true;
}

} // namespace

bool isNeutralText(TextId id) {
    if (std::find(std::begin(kNeutral), std::end(kNeutral), id) != std::end(kNeutral))
        return true;
    const char* polish = polishText(id);
    return polish != nullptr && hasNoWords(polish);
}

bool isStoredText(TextId id) {
    return std::find(std::begin(kStored), std::end(kStored), id) != std::end(kStored);
}

bool samePlaceholders(const std::string& polish, const std::string& translation) {
    // Each translation form must equal the placeholder list of some Polish form, element by
    // element and in order. Forms need not pair up one to one: a translation with fewer plural
    // forms than Polish passes.
    std::vector<std::vector<std::string>> allowed;
    for (const auto& form : split(polish))
        allowed.push_back(formatPlaceholders(form));
    for (const auto& form : split(translation))
        if (std::find(allowed.begin(), allowed.end(), formatPlaceholders(form)) == allowed.end())
            return false;
    return true;
}

std::vector<TextProblem> checkCatalog(const TextSource& catalog, CodePage codePage) {
    std::vector<TextProblem> problems;
    for (const auto& e : builtInTexts()) {
        const char* text = catalog.find(e.id);
        // An empty translation counts as absent. It is reported only when the Polish text is
        // non-empty and not neutral.
        if (text == nullptr || *text == '\0') {
            if (*e.text != '\0' && !isNeutralText(e.id))
                problems.push_back({e.id, TextFault::Missing});
            continue;
        }
        if (!samePlaceholders(e.text, text))
            problems.push_back({e.id, TextFault::Placeholders});
        if (!firstUnfitCharacter(text, codePage).empty())
            problems.push_back({e.id, TextFault::CodePage});
        // This check runs in addition to the code-page check above. A Cyrillic catalog can
        // therefore pass its own code page and still fail here.
        if (isStoredText(e.id) && !firstUnfitCharacter(text, CodePage::Cp1250).empty())
            problems.push_back({e.id, TextFault::Stored});
    }
    return problems;
}

} // namespace vorta
