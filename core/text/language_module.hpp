#pragma once
// Language modules: shared libraries lang/vo_langXX.so that carry one language's texts as a compiled Qt
// catalog. The loader opens a module (dlopen runs the library's own initialisers: only files directly in
// the program's lang folder are opened, after ".." and symlinks are resolved), copies what its exports hand
// out, and closes it again; nothing of the library is kept.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/sys/codepage.hpp"
#include "core/text/qm_catalog.hpp"

namespace vorta {

/// Why a module was not taken (Ok: it was).
enum class LanguageLoad {
    Ok,
    Empty,          ///< no path given
    NotAFile,       ///< a folder or another non-regular file
    Missing,        ///< the file does not exist
    Outside,        ///< not directly in the lang folder
    NotLoading,     ///< dlopen refused it
    ExportMissing,  ///< one of the exports is missing
    BadCodePage,    ///< a code page the program does not know
    BrokenCatalog,  ///< the catalog does not read
    CatalogMismatch ///< the catalog's abbreviation differs from langSKROT's
};

/// A fixed English text for the log.
const char* languageLoadLogText(LanguageLoad result);

/// What a module says about itself (texts in UTF-8, converted from its code page).
struct LanguageModuleInfo {
    std::filesystem::path path;
    std::string abbreviation; ///< langSKROT, used unchanged ("Es")
    std::string name;         ///< langNAZWA
    std::string info;         ///< infoMSG
    CodePage codePage = CodePage::Cp1250;
    std::string flagSvg;  ///< empty: no flag
    std::string language; ///< the catalog's language code ("en", "ru"; Qt's own translations take it)
};

struct LoadedLanguage {
    LanguageModuleInfo info;
    std::shared_ptr<const QmCatalog> catalog;
};

/// Loads the module `file`, which must lie directly in `langFolder`.
LanguageLoad loadLanguageModule(const std::filesystem::path& file, const std::filesystem::path& langFolder,
                                LoadedLanguage& out);

/// Makes the module at `path` the program's language (before any text is taken). An empty path or a module
/// the loader refuses leaves Polish (logged, no message). A text the catalog lacks falls back to Polish.
LanguageLoad activateLanguage(const std::filesystem::path& path, const std::filesystem::path& langFolder);
/// The language of a tool's run: `envLang` (VORTA_LANG) "XX" takes langFolder/vo_langXX.so for this run,
/// "PL" (any case) the built-in Polish; without it the program's stored module path `storedPath`.
LanguageLoad activateToolLanguage(const std::filesystem::path& langFolder, const char* envLang,
                                  const std::string& storedPath);
/// The language of a tool's run (vorta, vorta-sim), before any text: activateToolLanguage over the lang
/// folder beside the running program, VORTA_LANG, and the program's stored "lang"/"pth" (read, never
/// written: a tool stores no defaults).
LanguageLoad activateRunningToolLanguage();
/// The program's stored module path ("lang"/"pth" of the default settings), empty when none is stored.
std::string storedLanguagePath();
/// Back to the built-in Polish (a test seam; the program activates once per process).
void deactivateLanguage();
/// The active module, nullptr while Polish is active.
const LanguageModuleInfo* activeLanguage();
/// The language code of the active language ("pl" for the built-in Polish).
std::string activeLanguageCode();
/// The code page of the active language (Windows-1250 for Polish): the code page of reports and exports.
CodePage activeCodePage();

} // namespace vorta
