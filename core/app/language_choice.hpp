#pragma once
// The language list of the settings window and the choice stored from it. The chosen module becomes the
// program's language at the next start (core/text/language_module.hpp); nothing changes in a running
// program.
#include <filesystem>
#include <string>
#include <vector>

#include "core/text/language_module.hpp"

namespace vorta {

class Settings;

struct LanguageEntry {
    bool selected = false;
    std::string flagSvg;      ///< empty: no flag
    std::string abbreviation; ///< "PL", "EN", "Es"
    std::string name;
    std::string info;           ///< the sentence shown after a change
    std::filesystem::path path; ///< empty for the built-in Polish
};

/// A module file the list left out, and why.
struct LeftOutModule {
    std::filesystem::path path;
    LanguageLoad why = LanguageLoad::Ok;
};

/// The built-in entry first ("PL", "Polski (Polish)"), then every vo_lang*.so of `langFolder` that the
/// loader takes, sorted by file name; one entry per abbreviation, letter case ignored (the first file wins).
/// Left-out files are logged and, when asked, returned.
std::vector<LanguageEntry> buildLanguageList(const std::filesystem::path& langFolder,
                                             std::vector<LeftOutModule>* leftOut = nullptr);

/// Marks the entry whose path equals `activePath` as the only selected one and returns its index. No entry
/// with that path (the stored module is gone or refused: the program runs in Polish) marks Polish, 0.
std::size_t markActiveLanguage(std::vector<LanguageEntry>& list, const std::filesystem::path& activePath);

/// The settings window's working values.
struct LanguageChoice {
    std::filesystem::path activePath;
    std::string activeInfo;
    std::filesystem::path chosenPath;
    std::string chosenAbbreviation = "PL";
    std::string chosenInfo;
};

struct LanguageChoiceResult {
    bool changed = false;
    std::string message; ///< to show: the active language's info, an empty line, the chosen one's
};

/// Stores the choice when it differs from the active one: "lang"/"pth" (empty for Polish) and "lang"/"hlp"
/// (the module's folder + "Vorta_" + abbreviation + ".hlp", the abbreviation unchanged; for Polish
/// mainPath + "lang/Vorta_PL.hlp"). The same language again writes nothing and shows nothing.
LanguageChoiceResult applyLanguageChoice(LanguageChoice& choice, const std::filesystem::path& mainPath,
                                         Settings& settings);

} // namespace vorta
