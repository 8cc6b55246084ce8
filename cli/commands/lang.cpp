// vorta lang list|check|missing|set: the language modules of the lang folder, their faults, their gaps, and
// the language the program starts in next time (stored as the settings window stores it).
#include <algorithm>
#include <nlohmann/json.hpp>

#include "cli/commands/command.hpp"
#include "cli/commands/say.hpp"
#include "core/app/language_choice.hpp"
#include "core/app/settings_rules.hpp"
#include "core/sys/folder_settings.hpp"
#include "core/sys/install_layout.hpp"
#include "core/sys/settings.hpp"
#include "core/sys/sys.hpp"
#include "core/sys/version.hpp"
#include "core/text/ids_lang.hpp"
#include "core/text/ids_tool.hpp"
#include "core/text/language_check.hpp"
#include "core/text/text_names.hpp"

namespace vorta::cli {

namespace fs = std::filesystem;

namespace {

// Maps a load result to the reason shown when a module is left out. The return after the switch
// covers values outside the enum.
TextId whyText(LanguageLoad why) {
    switch (why) {
    case LanguageLoad::Empty:
        return txt::kLangWhyEmpty;
    case LanguageLoad::NotAFile:
        return txt::kLangWhyNotAFile;
    case LanguageLoad::Missing:
        return txt::kLangWhyMissing;
    case LanguageLoad::Outside:
        return txt::kLangWhyOutside;
    case LanguageLoad::NotLoading:
        return txt::kLangWhyNotLoading;
    case LanguageLoad::ExportMissing:
        return txt::kLangWhyExportMissing;
    case LanguageLoad::BadCodePage:
        return txt::kLangWhyCodePage;
    case LanguageLoad::BrokenCatalog:
    case LanguageLoad::Ok:
        return txt::kLangWhyBrokenCatalog;
    case LanguageLoad::CatalogMismatch:
        return txt::kLangWhyMismatch;
    }
    return txt::kLangWhyBrokenCatalog;
}

// Writes one line to err for each module, giving its file and the reason.
void printLeftOut(std::ostream& err, const fs::path& file, LanguageLoad why) {
    Say(err) << trf(txt::kLangLeftOut, {file.string(), tr(whyText(why))}) << '\n';
}

// The lang folder that belongs beside the running executable.
fs::path defaultFolder() { return languageFolder(currentExePath().parent_path()); }

// An empty prm gives the default program settings key. Other values select that variant's
// settings.
FolderSettings programSettings(const std::string& prm) {
    return FolderSettings(settingsRootFromEnv(), programKeyPath(kProgramIdent, prm));
}

// The stored module path, read without storing a default.
std::string storedPath(const FolderSettings& store) {
    // A missing value reads as an empty string. Trailing CR and LF are stripped, so a value saved
    // with a line end still matches a module path. Any exception also gives an empty string, which
    // means no stored choice.
    try {
        std::string v = readValueFile(store.valueFile("lang", "pth")).value_or("");
        while (!v.empty() && (v.back() == '\n' || v.back() == '\r'))
            v.pop_back();
        return v;
    } catch (const std::exception&) {
        return {};
    }
}

// The code page shown for an entry is 1250 for an entry with no module file, 0 when the module
// fails to load, and otherwise the module's declared code page. Each call loads the module again.
unsigned codePageOfEntry(const LanguageEntry& e) {
    if (e.path.empty())
        return 1250;
    LoadedLanguage loaded;
    return loadLanguageModule(e.path, e.path.parent_path(), loaded) == LanguageLoad::Ok
               ? codePageNumber(loaded.info.codePage)
               : 0;
}

// Lists the languages of a folder (--dir, or the default lang folder), marking with "*" the one
// stored in the default settings. Text rows are tab-separated.
int langList(const Args& args, std::ostream& out, std::ostream& err) {
    fs::path dir = defaultFolder();
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json")
            json = true;
        else if (args[i] == "--dir" && i + 1 < args.size())
            dir = args[++i];
        else
            return usageError(err, "lang", trf(txt::kToolUnknownOption, {args[i]}));
    }
    std::vector<LeftOutModule> left;
    // Modules left out are reported on err but do not change the exit code, which stays 0.
    std::vector<LanguageEntry> list = buildLanguageList(dir, &left);
    for (const auto& l : left)
        printLeftOut(err, l.path, l.why);
    // The stored path always comes from the default settings, because list has no --prm.
    markActiveLanguage(list, storedPath(programSettings("")));
    if (json) {
        nlohmann::json arr = nlohmann::json::array();
        for (const auto& e : list)
            arr.push_back({{"abbreviation", e.abbreviation},
                           {"name", e.name},
                           {"info", e.info},
                           {"codePage", codePageOfEntry(e)},
                           {"path", e.path.string()},
                           {"selected", e.selected}});
        out << arr.dump(2) << "\n";
        return 0;
    }
    Say say(out);
    for (const auto& e : list)
        say << (e.selected ? "* " : "  ") << e.abbreviation << '\t' << e.name << '\t' << codePageOfEntry(e)
            << '\t' << e.path.string() << '\n';
    return 0;
}

// Gives stable JSON names for the faults, and an empty string for any value outside the enum.
const char* faultName(TextFault f) {
    switch (f) {
    case TextFault::Missing:
        return "missing";
    case TextFault::Placeholders:
        return "placeholders";
    case TextFault::CodePage:
        return "codePage";
    case TextFault::Stored:
        return "stored";
    }
    return "";
}

std::string faultText(TextFault f, CodePage cp) {
    switch (f) {
    case TextFault::Missing:
        return tr(txt::kLangProblemMissing);
    case TextFault::Placeholders:
        return tr(txt::kLangProblemPlaceholders);
    case TextFault::CodePage:
        return trf(txt::kLangProblemCodePage, {codePageNumber(cp)});
    case TextFault::Stored:
        return tr(txt::kLangProblemStored);
    }
    return {};
}

// Checks the given module files, or every module of the default folder, and exits 1 when any file
// is refused or has a catalog problem.
int langCheck(const Args& args, std::ostream& out, std::ostream& err) {
    bool json = false;
    std::vector<fs::path> files;
    for (const auto& a : args) {
        if (a == "--json")
            json = true;
        else if (a.starts_with("--"))
            return usageError(err, "lang", trf(txt::kToolUnknownOption, {a}));
        else
            files.emplace_back(a);
    }
    // With no files given, every module of the default folder that has a file is checked, plus the
    // left-out ones, so a left-out module also counts as a fault.
    if (files.empty()) {
        std::vector<LeftOutModule> left;
        for (const auto& e : buildLanguageList(defaultFolder(), &left))
            if (!e.path.empty())
                files.push_back(e.path);
        for (const auto& l : left)
            files.push_back(l.path); // checked, so their fault is named
    }
    int faults = 0;
    nlohmann::json report = nlohmann::json::array();
    Say say(out);
    for (const auto& file : files) {
        LoadedLanguage loaded;
        // The module is loaded by its absolute path, with its own folder as base, but reported by
        // the path as given.
        const fs::path abs = fs::absolute(file);
        const LanguageLoad result = loadLanguageModule(abs, abs.parent_path(), loaded);
        nlohmann::json item = {{"path", file.string()}};
        if (result != LanguageLoad::Ok) {
            // A refused module counts as one fault, and its catalog is not checked.
            ++faults;
            item["refused"] = tr(whyText(result));
            if (!json)
                printLeftOut(err, file, result);
            report.push_back(item);
            continue;
        }
        const auto problems = checkCatalog(*loaded.catalog, loaded.info.codePage);
        nlohmann::json list = nlohmann::json::array();
        for (const auto& p : problems) {
            const char* name = textNameOf(p.id);
            // The JSON identifier is empty when the id has no name. The text line falls back to
            // the numeric id.
            list.push_back({{"identifier", name != nullptr ? name : ""}, {"fault", faultName(p.fault)}});
            if (!json)
                say << trf(txt::kLangCheckFault,
                           {file.string(), name != nullptr ? name : std::to_string(p.id),
                            faultText(p.fault, loaded.info.codePage)})
                    << '\n';
        }
        if (problems.empty() && !json)
            say << trf(txt::kLangCheckOk, {file.string()}) << '\n';
        // faults counts files, not problems, so a file with three problems adds 1.
        faults += problems.empty() ? 0 : 1;
        item["abbreviation"] = loaded.info.abbreviation;
        item["faults"] = list;
        report.push_back(item);
    }
    if (json)
        out << report.dump(2) << "\n";
    return faults == 0 ? 0 : 1;
}

// The entry of an abbreviation (letter case ignored) in the default lang folder.
bool findEntry(const std::string& code, LanguageEntry& out) {
    // Both sides are lowercased byte by byte, so "en" matches "EN". The first match in list order
    // wins, and each call rebuilds the list from the folder.
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    for (const auto& e : buildLanguageList(defaultFolder()))
        if (lower(e.abbreviation) == lower(code)) {
            out = e;
            return true;
        }
    return false;
}

int langMissing(const Args& args, std::ostream& out, std::ostream& err) {
    // Takes exactly one argument, the abbreviation.
    if (args.size() != 1)
        return usageError(err, "lang");
    LanguageEntry entry;
    // An entry without a module file has no catalog to compare, so here it counts as unknown.
    if (!findEntry(args[0], entry) || entry.path.empty()) {
        Say(err) << "vorta lang: " << trf(txt::kLangUnknown, {args[0]}) << '\n';
        return 1;
    }
    LoadedLanguage loaded;
    if (const auto r = loadLanguageModule(entry.path, entry.path.parent_path(), loaded);
        r != LanguageLoad::Ok) {
        printLeftOut(err, entry.path, r);
        return 1;
    }
    // The English catalog's text is the translator's hint.
    LanguageEntry english;
    LoadedLanguage en;
    // The hint is optional. When no EN module loads, the middle column stays empty.
    const bool hint = findEntry("EN", english) && !english.path.empty() &&
                      loadLanguageModule(english.path, english.path.parent_path(), en) == LanguageLoad::Ok;
    Say say(out);
    long long gaps = 0;
    for (const auto& p : checkCatalog(*loaded.catalog, loaded.info.codePage)) {
        // Only missing texts are gaps. Other faults belong to check.
        if (p.fault != TextFault::Missing)
            continue;
        ++gaps;
        const char* name = textNameOf(p.id);
        const char* english_text = hint ? en.catalog->find(p.id) : nullptr;
        // Prints one tab-separated row per gap: the identifier or its number, the English text,
        // then the polishText of the id.
        say << (name != nullptr ? name : std::to_string(p.id)) << '\t'
            << (english_text != nullptr ? english_text : "") << '\t' << polishText(p.id) << '\n';
    }
    // The count goes to err so that out holds only the rows. Gaps do not change the exit code, 0.
    Say(err) << trn(txt::kLangMissingCount, gaps, {gaps}) << '\n';
    return 0;
}

// Stores the chosen language for the next start, in the settings selected by --prm, the same way
// the settings window does.
int langSet(const Args& args, std::ostream& out, std::ostream& err) {
    std::string code, prm;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--prm" && i + 1 < args.size())
            prm = args[++i];
        else if (args[i].starts_with("--") || !code.empty())
            return usageError(err, "lang", trf(txt::kToolUnknownOption, {args[i]}));
        else
            code = args[i];
    }
    if (code.empty())
        return usageError(err, "lang");
    LanguageEntry entry;
    if (!findEntry(code, entry)) {
        Say(err) << "vorta lang: " << trf(txt::kLangUnknown, {code}) << '\n';
        return 1;
    }
    FolderSettings store = programSettings(prm);
    std::vector<LanguageEntry> list = buildLanguageList(defaultFolder());
    LanguageChoice choice;
    choice.activePath = storedPath(store);
    // markActiveLanguage returns the index of the entry that matches the stored path, and that
    // entry's info becomes the active info.
    choice.activeInfo = list[markActiveLanguage(list, choice.activePath)].info;
    choice.chosenPath = entry.path;
    choice.chosenAbbreviation = entry.abbreviation;
    choice.chosenInfo = entry.info;
    const fs::path exeDir = currentExePath().parent_path();
    // The main path comes from the settings and the program folder derived from the executable's
    // folder. applyLanguageChoice then writes the choice into store.
    const LanguageChoiceResult r =
        applyLanguageChoice(choice, mainPathFrom(store, programFolderOf(exeDir)), store);
    Say say(out);
    say << trf(txt::kLangChosen, {entry.abbreviation}) << '\n';
    // The chosen-language line is always printed. The module's info is added only when something
    // actually changed.
    if (r.changed)
        say << entry.info << '\n';
    return 0;
}

} // namespace

// The first word selects the subcommand, which receives the remaining arguments without it. An
// unknown word is a usage error.
int runLang(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty())
        return usageError(err, "lang");
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "list")
        return langList(rest, out, err);
    if (args[0] == "check")
        return langCheck(rest, out, err);
    if (args[0] == "missing")
        return langMissing(rest, out, err);
    if (args[0] == "set")
        return langSet(rest, out, err);
    return usageError(err, "lang", trf(txt::kToolUnknownOption, {args[0]}));
}

} // namespace vorta::cli
