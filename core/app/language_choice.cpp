/*
 * Builds the settings window's language list from the built-in Polish entry and the loadable
 * module files of a folder. It marks which entry is active and stores a new choice in the
 * settings. buildLanguageList produces the entries, and markActiveLanguage sets their selected
 * flags by comparing paths. applyLanguageChoice writes the chosen module path and its help file
 * path under "lang", but only when the choice differs from the active one, and it then copies the
 * choice into activePath.
 */
#include "core/app/language_choice.hpp"

#include <algorithm>
#include <system_error>

#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_lang.hpp"

namespace vorta {

namespace fs = std::filesystem;

namespace {
// Only the bytes 'A'..'Z' are shifted by 32, so bytes of multibyte characters pass unchanged
// whatever the locale.
std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return s;
}
} // namespace

std::vector<LanguageEntry> buildLanguageList(const fs::path& langFolder,
                                             std::vector<LeftOutModule>* leftOut) {
    std::vector<LanguageEntry> list;
    // Polish is always entry 0 with an empty path, and markActiveLanguage falls back to that
    // index.
    list.push_back({false, "", "PL", tr(txt::kLangPolishName), tr(txt::kLangPolishInfo), {}});
    std::error_code ec;
    // With a missing or non-directory folder, only Polish is listed; the error_code keeps
    // is_directory from throwing.
    if (langFolder.empty() || !fs::is_directory(langFolder, ec))
        return list;
    std::vector<fs::path> files;
    // An iteration error ends the loop quietly and keeps the files gathered so far.
    for (fs::directory_iterator it(langFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // "vo_lang" plus ".so" is 10 characters, so size > 10 needs something between them:
        // "vo_lang.so" is skipped and "vo_langEN.so" is taken.
        if (name.size() > 10 && name.starts_with("vo_lang") && name.ends_with(".so"))
            files.push_back(it->path());
    }
    // Sorting makes "first file wins" for duplicate abbreviations follow file names, not directory
    // order.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        LoadedLanguage loaded;
        const LanguageLoad result = loadLanguageModule(file, langFolder, loaded);
        if (result != LanguageLoad::Ok) {
            logWrite(std::string(languageLoadLogText(result)) + ": " + file.string() +
                     "; left out of the list");
            if (leftOut != nullptr)
                leftOut->push_back({file, result});
            continue;
        }
        // A later "En" meets the listed "EN" and is skipped; a module claiming "PL" is skipped
        // because of the built-in entry.
        const std::string key = lowered(loaded.info.abbreviation);
        if (std::any_of(list.begin(), list.end(),
                        [&](const LanguageEntry& e) { return lowered(e.abbreviation) == key; }))
            continue; // one entry per language
        list.push_back(
            {false, loaded.info.flagSvg, loaded.info.abbreviation, loaded.info.name, loaded.info.info, file});
    }
    return list;
}

std::size_t markActiveLanguage(std::vector<LanguageEntry>& list, const fs::path& activePath) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (lowered(list[i].path.string()) == lowered(activePath.string())) {
            index = i;
            break;
        }
    // Exactly one entry ends selected; with no match, index stays 0.
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].selected = i == index;
    return index;
}

LanguageChoiceResult applyLanguageChoice(LanguageChoice& choice, const fs::path& mainPath,
                                         Settings& settings) {
    LanguageChoiceResult result;
    // The paths are compared exactly here, letter case included, and an equal choice returns
    // changed false with an empty message.
    if (choice.chosenPath == choice.activePath)
        return result;
    choice.activePath = choice.chosenPath;
    // Polish stores an empty path (no module); the help file lies in the program's own lang folder.
    settings.wrTxReg("lang", "pth", choice.chosenPath.string());
    // For example, "/opt/v/lang/vo_langEN.so" with "EN" gives "/opt/v/lang/Vorta_EN.hlp", and
    // Polish with mainPath "/opt/v" gives "/opt/v/lang/Vorta_PL.hlp".
    const fs::path help =
        choice.chosenPath.empty()
            ? mainPath / "lang" / ("Vorta_" + choice.chosenAbbreviation + ".hlp")
            : choice.chosenPath.parent_path() / ("Vorta_" + choice.chosenAbbreviation + ".hlp");
    settings.wrTxReg("lang", "hlp", help.string());
    result.changed = true;
    // Only activePath was overwritten, so activeInfo still holds the previously active language's
    // sentence.
    result.message = choice.activeInfo + "\n\n" + choice.chosenInfo;
    return result;
}

} // namespace vorta
