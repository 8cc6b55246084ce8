/*
 * Loads a language module, a shared library, and makes its catalog the program's text source.
 * loadLanguageModule first checks that the file resolves directly into the lang folder. It then
 * opens the library through the Library guard, fetches all six exports, converts the module's
 * texts from its code page and parses the catalog into a QmCatalog. It returns the result through
 * `out`, and the library closes on return. activateLanguage keeps the result in g_active and
 * points the text source at its catalog; deactivateLanguage undoes both. activateToolLanguage
 * chooses the module from VORTA_LANG or the stored settings path.
 */
#include "core/text/language_module.hpp"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <system_error>

#include "core/sys/folder_settings.hpp"
#include "core/sys/install_layout.hpp"
#include "core/sys/log.hpp"
#include "core/sys/sys.hpp"
#include "core/sys/version.hpp"

namespace vorta {

namespace fs = std::filesystem;

namespace {

using TextExport = void (*)(unsigned char*);
using CatalogExport = const unsigned char* (*)(std::size_t*);
using CodePageExport = unsigned int (*)();
using FlagExport = const char* (*)();

// A catalog larger than 32 << 20 bytes (32 MiB) is refused; the flag string is read up to at most
// 1 MiB.
constexpr std::size_t kMaxCatalog = 32u << 20;
constexpr std::size_t kMaxFlag = 1u << 20;

// Closes the library when the loader returns, whatever path it takes.
class Library {
public:
    // RTLD_NOW resolves all references at open time, so a module with unresolved symbols fails
    // here as NotLoading. RTLD_LOCAL keeps its symbols out of later lookups.
    explicit Library(const fs::path& file) : m_handle(::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~Library() {
        if (m_handle != nullptr)
            ::dlclose(m_handle);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    bool loaded() const { return m_handle != nullptr; }
    // Gives nullptr when the export is absent. The loader checks all six results before calling
    // any of them.
    template <typename F> F symbol(const char* name) const {
        void* p = ::dlsym(m_handle, name);
        F f = nullptr;
        static_assert(sizeof f == sizeof p);
        std::memcpy(&f, &p, sizeof f); // object pointer to function pointer, as dlsym requires
        return f;
    }

private:
    void* m_handle;
};

// The export fills a length-prefixed buffer: byte 0 is the length and the following bytes are the
// text in the module's code page. A length of 5 takes buffer[1..5]. A length byte can be at most
// 255, so the text stays inside the 256-byte buffer.
std::string callText(TextExport f, CodePage cp) {
    unsigned char buffer[256] = {};
    f(buffer);
    return toUtf8(std::string_view(reinterpret_cast<const char*>(buffer + 1), buffer[0]), cp);
}

// Holds the module's info and parsed catalog after the library is closed. setTextSource receives
// only a raw pointer into this catalog, so g_active must stay alive while that pointer is the text
// source.
struct Active {
    LanguageModuleInfo info;
    std::shared_ptr<const QmCatalog> catalog;
};
std::unique_ptr<Active> g_active; // set once at start-up; deactivateLanguage() is the test seam

} // namespace

// The final return covers any value not listed in the switch.
const char* languageLoadLogText(LanguageLoad result) {
    switch (result) {
    case LanguageLoad::Ok:
        return "language module loaded";
    case LanguageLoad::Empty:
        return "no language module chosen";
    case LanguageLoad::NotAFile:
        return "language module is no regular file";
    case LanguageLoad::Missing:
        return "language module missing";
    case LanguageLoad::Outside:
        return "language module outside the lang folder";
    case LanguageLoad::NotLoading:
        return "language module does not load";
    case LanguageLoad::ExportMissing:
        return "language module lacks an export";
    case LanguageLoad::BadCodePage:
        return "language module names an unknown code page";
    case LanguageLoad::BrokenCatalog:
        return "language module catalog broken";
    case LanguageLoad::CatalogMismatch:
        return "language module catalog disagrees with its exports";
    }
    return "language module refused";
}

LanguageLoad loadLanguageModule(const fs::path& file, const fs::path& langFolder, LoadedLanguage& out) {
    if (file.empty())
        return LanguageLoad::Empty;
    std::error_code ec;
    const auto status = fs::status(file, ec);
    // fs::status follows symlinks, so a link pointing at nothing counts as Missing.
    if (ec || !fs::exists(status))
        return LanguageLoad::Missing;
    if (!fs::is_regular_file(status))
        return LanguageLoad::NotAFile;
    const fs::path real = fs::canonical(file, ec);
    if (ec || langFolder.empty())
        return LanguageLoad::Outside;
    const fs::path folder = fs::canonical(langFolder, ec);
    // Both paths are canonical, with ".." and symlinks resolved. The module's real file must have
    // the folder itself as its parent, so a file in a subfolder, or a link that resolves outside,
    // gives Outside.
    if (ec || real.parent_path() != folder)
        return LanguageLoad::Outside;

    const Library lib(real);
    if (!lib.loaded())
        return LanguageLoad::NotLoading;
    // Every export is fetched before any is called, so a module lacking one is refused before any
    // of its code runs beyond its initialisers.
    const auto skrot = lib.symbol<TextExport>("langSKROT");
    const auto nazwa = lib.symbol<TextExport>("langNAZWA");
    const auto info = lib.symbol<TextExport>("infoMSG");
    const auto catalog = lib.symbol<CatalogExport>("vo_lang_catalog");
    const auto codePage = lib.symbol<CodePageExport>("vo_lang_code_page");
    const auto flag = lib.symbol<FlagExport>("vo_lang_flag_svg");
    if (skrot == nullptr || nazwa == nullptr || info == nullptr || catalog == nullptr ||
        codePage == nullptr || flag == nullptr)
        return LanguageLoad::ExportMissing;
    LoadedLanguage loaded;
    // The code page is read first because the three texts below are converted from it.
    if (!codePageOfNumber(codePage(), loaded.info.codePage))
        return LanguageLoad::BadCodePage;
    loaded.info.path = real;
    loaded.info.abbreviation = callText(skrot, loaded.info.codePage);
    loaded.info.name = callText(nazwa, loaded.info.codePage);
    loaded.info.info = callText(info, loaded.info.codePage);
    // A null flag pointer leaves flagSvg empty, which means no flag.
    if (const char* svg = flag())
        loaded.info.flagSvg.assign(svg, ::strnlen(svg, kMaxFlag));
    std::size_t size = 0;
    const unsigned char* bytes = catalog(&size);
    if (bytes == nullptr || size > kMaxCatalog)
        return LanguageLoad::BrokenCatalog;
    auto qm = std::make_shared<QmCatalog>();
    std::string error;
    // The QmCatalog is built from the library's bytes here, before `lib` closes at return.
    if (!qm->read(std::span<const std::uint8_t>(bytes, size), error)) {
        logWrite(error);
        return LanguageLoad::BrokenCatalog;
    }
    const std::string* abbreviation = qm->findName("langSKROT");
    // The catalog must name the same abbreviation as the langSKROT export after conversion. A
    // catalog without that entry is also a mismatch.
    if (abbreviation == nullptr || *abbreviation != loaded.info.abbreviation)
        return LanguageLoad::CatalogMismatch;
    loaded.info.language = qm->language();
    loaded.catalog = std::move(qm);
    // `out` is written only on success; every refusal leaves it as it was.
    out = std::move(loaded);
    return LanguageLoad::Ok;
}

LanguageLoad activateLanguage(const fs::path& path, const fs::path& langFolder) {
    // Deactivates first, so any call, refused or not, never leaves an earlier module active; a
    // refusal means Polish.
    deactivateLanguage();
    if (path.empty())
        return LanguageLoad::Empty;
    LoadedLanguage loaded;
    const LanguageLoad result = loadLanguageModule(path, langFolder, loaded);
    if (result != LanguageLoad::Ok) {
        logWrite(std::string(languageLoadLogText(result)) + ": " + path.string() + "; Polish stays");
        return result;
    }
    g_active = std::make_unique<Active>(Active{std::move(loaded.info), std::move(loaded.catalog)});
    // The text source now points into the catalog owned by g_active.
    setTextSource(g_active->catalog.get());
    logWrite("language " + g_active->info.abbreviation + " active: " + g_active->info.path.string());
    return LanguageLoad::Ok;
}

LanguageLoad activateToolLanguage(const fs::path& langFolder, const char* envLang,
                                  const std::string& storedPath) {
    if (envLang != nullptr && *envLang != '\0') {
        const std::string code = envLang;
        // "PL" and "pl" select the built-in Polish and report Ok.
        if (code == "PL" || code == "pl") {
            deactivateLanguage();
            return LanguageLoad::Ok;
        }
        // Only a plain abbreviation: a path in the variable never reaches the loader.
        if (code.find_first_of("/.") != std::string::npos) {
            logWrite("VORTA_LANG is no abbreviation; Polish stays");
            deactivateLanguage();
            return LanguageLoad::Outside;
        }
        // "Es" becomes langFolder/vo_langEs.so; loadLanguageModule still checks that the file lies
        // directly in the folder.
        return activateLanguage(langFolder / ("vo_lang" + code + ".so"), langFolder);
    }
    // When VORTA_LANG is unset or empty, the stored path decides. An empty stored path gives Empty
    // and keeps Polish.
    return activateLanguage(storedPath, langFolder);
}

std::string storedLanguagePath() {
    try {
        const FolderSettings store(settingsRootFromEnv(), programKeyPath(kProgramIdent, ""));
        std::string v = readValueFile(store.valueFile("lang", "pth")).value_or("");
        // Trailing "\n" and "\r" are cut, so a value file ending in a line break still names the
        // path exactly.
        while (!v.empty() && (v.back() == '\n' || v.back() == '\r'))
            v.pop_back();
        return v;
    } catch (const std::exception&) {
        return {};
    }
}

LanguageLoad activateRunningToolLanguage() {
    return activateToolLanguage(languageFolder(currentExePath().parent_path()), std::getenv("VORTA_LANG"),
                                storedLanguagePath());
}

void deactivateLanguage() {
    // The source is cleared only while it still points at this catalog, so a source set by other
    // code is kept.
    if (g_active && textSource() == g_active->catalog.get())
        setTextSource(nullptr);
    g_active.reset();
}

const LanguageModuleInfo* activeLanguage() { return g_active ? &g_active->info : nullptr; }

std::string activeLanguageCode() {
    // An active module whose catalog gives no language code also reports "pl".
    return g_active && !g_active->info.language.empty() ? g_active->info.language : "pl";
}

CodePage activeCodePage() { return g_active ? g_active->info.codePage : CodePage::Cp1250; }

} // namespace vorta
