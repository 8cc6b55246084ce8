// Every built language module through the loader: its exports byte for byte, its catalog's agreement with
// them, and its texts (complete for the languages declared complete, placeholders and code pages for all).
#include <dlfcn.h>

#include <cstring>

#include "core/text/language_check.hpp"
#include "core/text/ids_controller.hpp"
#include "core/text/ids_maps.hpp"
#include "core/text/language_module.hpp"
#include "core/text/text_names.hpp"
#include "tests/lang/fixtures.hpp"

using namespace vorta;
using namespace vorta::test;

namespace {

struct Shipped {
    const char* file;
    const char* abbreviation;
    const char* name;
    std::string info; // in the module's code page
    unsigned codePage;
};

const std::string kRestart = "Language version change will be apply after program restart!";
// The Russian sentence in Windows-1251 and the French one in Windows-1252, as the modules hand them out.
const std::string kRussian = "\xC8\xE7\xEC\xE5\xED\xE5\xED\xE8\xE5 \xFF\xE7\xFB\xEA\xEE\xE2\xEE\xE9 "
                             "\xE2\xE5\xF0\xF1\xE8\xE8 \xEF\xF0\xEE\xE8\xE7\xEE\xE9\xE4\xE5\xF2 "
                             "\xEF\xEE\xF1\xEB\xE5 \xEF\xE5\xF0\xE5\xE7\xE0\xEF\xF3\xF1\xEA\xE0 "
                             "\xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB!";
const std::string kFrench =
    "Changements de version de langue seront pris en consid\xE9ration apr\xE8s avoir mis en "
    "marche de nouveau le programme!";

const Shipped kShipped[] = {
    {"vo_langTR.so", "TR", "Turkish", kRestart, 1254}, {"vo_langEN.so", "EN", "English", kRestart, 1252},
    {"vo_langHU.so", "HU", "Hungary", kRestart, 1250}, {"vo_langNL.so", "NL", "Dutch", kRestart, 1252},
    {"vo_langIT.so", "IT", "Italian", kRestart, 1252}, {"vo_langSK.so", "SK", "Slovak", kRestart, 1250},
    {"vo_langRU.so", "RU", "Russian", kRussian, 1251}, {"vo_langFR.so", "FR", "French", kFrench, 1252},
    {"vo_langDE.so", "DE", "German", kRestart, 1252},  {"vo_langEs.so", "Es", "Spanish", kRestart, 1252},
};

// The languages whose catalogs are complete; the others are still being translated (the report names them).
const char* const kComplete[] = {"EN", "RU", "FR", "IT", "Es", "TR", "SK", "HU", "DE", "NL"};

// Calls a text export into a buffer with a guard behind its 256 bytes.
std::string callExport(void* lib, const char* name, bool& wrotePast) {
    void* sym = ::dlsym(lib, name);
    if (sym == nullptr)
        return "<missing>";
    void (*f)(unsigned char*) = nullptr;
    std::memcpy(&f, &sym, sizeof f);
    unsigned char buffer[512];
    std::memset(buffer, 0xA5, sizeof buffer);
    f(buffer);
    wrotePast = false;
    for (std::size_t i = 256; i < sizeof buffer; ++i)
        wrotePast = wrotePast || buffer[i] != 0xA5;
    return std::string(reinterpret_cast<const char*>(buffer), 1 + buffer[0]);
}

std::string pstring(const std::string& text) { return std::string(1, static_cast<char>(text.size())) + text; }

} // namespace

TEST(LanguageModules, ExportsAreTheShippedBytes) {
    EXPECT_EQ(kRussian.size(), 65u);
    EXPECT_EQ(kFrench.size(), 112u);
    for (const auto& s : kShipped) {
        const fs::path file = builtLangFolder() / s.file;
        void* lib = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib, nullptr) << file;
        bool past = true;
        EXPECT_EQ(callExport(lib, "langSKROT", past), pstring(s.abbreviation)) << s.file;
        EXPECT_FALSE(past) << s.file;
        EXPECT_EQ(callExport(lib, "langNAZWA", past), pstring(s.name)) << s.file;
        EXPECT_FALSE(past) << s.file;
        EXPECT_EQ(callExport(lib, "infoMSG", past), pstring(s.info)) << s.file;
        EXPECT_FALSE(past) << s.file;
        ::dlclose(lib);

        LoadedLanguage loaded;
        ASSERT_EQ(loadLanguageModule(file, builtLangFolder(), loaded), LanguageLoad::Ok) << s.file;
        EXPECT_EQ(codePageNumber(loaded.info.codePage), s.codePage) << s.file;
        EXPECT_FALSE(loaded.info.flagSvg.empty()) << s.file;
        // The catalog's own four messages say the same.
        const QmCatalog& c = *loaded.catalog;
        ASSERT_NE(c.findName("langSKROT"), nullptr);
        EXPECT_EQ(*c.findName("langSKROT"), loaded.info.abbreviation);
        EXPECT_EQ(*c.findName("langNAZWA"), loaded.info.name);
        EXPECT_EQ(*c.findName("infoMSG"), loaded.info.info);
        EXPECT_EQ(*c.findName("codePage"), std::to_string(s.codePage));
    }
}

TEST(LanguageModules, TextsKeepPlaceholdersAndFitTheirCodePages) {
    for (const auto& s : kShipped) {
        LoadedLanguage loaded;
        ASSERT_EQ(loadLanguageModule(builtLangFolder() / s.file, builtLangFolder(), loaded),
                  LanguageLoad::Ok);
        const bool complete = std::any_of(std::begin(kComplete), std::end(kComplete),
                                          [&](const char* a) { return loaded.info.abbreviation == a; });
        for (const auto& p : checkCatalog(*loaded.catalog, loaded.info.codePage)) {
            if (p.fault == TextFault::Missing && !complete)
                continue; // a gap of a language still being translated shows Polish
            ADD_FAILURE() << s.file << ": " << textNameOf(p.id) << " fault " << static_cast<int>(p.fault);
        }
        // Filled with arguments of the types the Polish text takes, no translated text keeps a placeholder.
        for (const auto& e : builtInTexts()) {
            const char* text = loaded.catalog->find(e.id);
            if (text == nullptr)
                continue;
            std::vector<FormatArg> args;
            for (const auto& ph : formatPlaceholders(e.text))
                args.emplace_back(ph.back() == 's' ? FormatArg("x") : FormatArg(7));
            std::string form;
            for (const char* c = text;; ++c) {
                if (*c != '|' && *c != '\0') {
                    form.push_back(*c);
                    continue;
                }
                const std::string filled = formatText(form, args);
                EXPECT_TRUE(formatPlaceholders(filled).empty())
                    << s.file << ": " << textNameOf(e.id) << ": " << filled;
                form.clear();
                if (*c == '\0')
                    break;
            }
        }
    }
}

TEST(LanguageModules, CompleteLanguagesHoldEveryProgramText) {
    for (const char* abbreviation : kComplete) {
        LoadedLanguage loaded;
        ASSERT_EQ(loadLanguageModule(builtLangFolder() / (std::string("vo_lang") + abbreviation + ".so"),
                                     builtLangFolder(), loaded),
                  LanguageLoad::Ok);
        for (const auto& e : builtInTexts()) {
            const char* text = loaded.catalog->find(e.id);
            if (isNeutralText(e.id))
                continue;
            EXPECT_TRUE(text != nullptr && *text != '\0') << abbreviation << ": " << textNameOf(e.id);
        }
    }
}

// A default name the program writes into a configuration or map file must fit Windows-1250 in every language:
// a Cyrillic one in a Windows-1251 catalog is a fault (it would be stored as "?"), a Latin one is not.
TEST(LanguageCheck, StoredDefaultNamesMustFitWindows1250) {
    const struct {
        TextId id;
        const char* text;
        bool fault;
    } cases[] = {
        {txt::kModuleOfAddress, "\xD0\x9C\xD0\xBE\xD0\xB4\xD1\x83\xD0\xBB\xD1\x8C %s", true},
        {txt::kModuleOfAddress, "Modul s adresom %s", false},
        {txt::kMapNewName, "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0", true},
        {txt::kMapNewName, "Karta", false},
    };
    for (const auto& c : cases) {
        const TextEntry entries[] = {{c.id, c.text}};
        const TableTextSource catalog(entries);
        bool stored = false;
        for (const auto& p : checkCatalog(catalog, CodePage::Cp1251))
            stored = stored || (p.id == c.id && p.fault == TextFault::Stored);
        EXPECT_EQ(stored, c.fault) << textNameOf(c.id) << ": " << c.text;
    }
}
