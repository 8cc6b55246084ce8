// The loader and the language list over fixture libraries: what is refused, what is listed once, and what
// a choice stores.
#include <algorithm>

#include "core/app/language_choice.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/language_module.hpp"
#include "tests/lang/fixtures.hpp"

using namespace vorta;
using namespace vorta::test;

namespace {

// A lang folder with fixture modules made from the built English catalog.
class LangFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The lang folder starts empty and each test fills it with the libraries it needs; the
        // test without a folder points at a different path instead.
        fs::create_directory(lang());
        // m_english is built from the English .qm in the lang folder beside the built modules'
        // folder, and every fixture module in these tests is compiled from it or from an edited
        // copy of it.
        m_english =
            moduleSource(builtLangFolder().parent_path() / "lang" / "vortalight_en.qm", "-", m_dir.path());
        ASSERT_FALSE(m_english.empty());
    }
    // Deactivating after each test keeps a language one test activated from reaching the next,
    // whose tr() checks expect Polish.
    void TearDown() override { deactivateLanguage(); }
    fs::path lang() const { return m_dir.path() / "lang"; }
    // The English module's source with one text replaced.
    std::string englishWith(const std::string& from, const std::string& to) const {
        // Only the first occurrence of `from` is replaced. A text that is not found fails the
        // test, but the unchanged source is still returned so the test can go on.
        std::string s = m_english;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            s.replace(at, from.size(), to);
        return s;
    }
    ScratchDir m_dir;
    std::string m_english;
};

// Reduces the list to its abbreviations, in list order, so a whole list can be compared in one
// expectation.
std::vector<std::string> abbreviations(const std::vector<LanguageEntry>& list) {
    std::vector<std::string> out;
    for (const auto& e : list)
        out.push_back(e.abbreviation);
    return out;
}

} // namespace

// Without a lang folder only the built-in Polish entry is left, and its path is empty because
// Polish needs no module.
TEST_F(LangFolder, WithoutLangFolderOnlyPolishIsListed) {
    const auto list = buildLanguageList(m_dir.path() / "none");
    ASSERT_EQ(abbreviations(list), std::vector<std::string>{"PL"});
    EXPECT_EQ(list[0].name, "Polski (Polish)");
    EXPECT_TRUE(list[0].path.empty());
}

TEST_F(LangFolder, EachLanguageOnceAndRefusedFilesLeftOutAndLogged) {
    ASSERT_TRUE(compileLibrary(m_english, lang() / "vo_langEN.so"));
    // A byte-identical copy under a second name, so the same language is offered twice.
    fs::copy_file(lang() / "vo_langEN.so", lang() / "vo_langEN2.so");
    writeFile(lang() / "vo_langQQ.so", "not a library\n");
    ASSERT_TRUE(
        compileLibrary(englishWith("EXPORT void infoMSG", "static void infoMSG"), lang() / "vo_langNI.so"));
    // Halving the reported catalog size leaves the exports in place but cuts the catalog, so the
    // module is refused with BrokenCatalog.
    ASSERT_TRUE(compileLibrary(englishWith("*size = sizeof k_catalog;", "*size = sizeof k_catalog / 2;"),
                               lang() / "vo_langCU.so"));
    MemoryLog log;
    const ScopedLogSink sink(&log);
    std::vector<LeftOutModule> left;
    const auto list = buildLanguageList(lang(), &left);
    const auto names = abbreviations(list);
    EXPECT_EQ(std::count(names.begin(), names.end(), "EN"), 1);
    EXPECT_EQ(list.front().abbreviation, "PL");
    std::vector<std::pair<std::string, LanguageLoad>> why;
    for (const auto& l : left)
        why.emplace_back(l.path.filename().string(), l.why);
    // The expectation is a vector, so the left-out modules must also come back in this order: CU,
    // NI, QQ.
    EXPECT_EQ(
        why, (std::vector<std::pair<std::string, LanguageLoad>>{{"vo_langCU.so", LanguageLoad::BrokenCatalog},
                                                                {"vo_langNI.so", LanguageLoad::ExportMissing},
                                                                {"vo_langQQ.so", LanguageLoad::NotLoading}}));
    EXPECT_TRUE(log.contains("language module does not load: " + (lang() / "vo_langQQ.so").string()));
    for (const auto& e : list) {
        if (e.abbreviation == "EN") {
            EXPECT_EQ(e.path.filename(), "vo_langEN.so"); // the first by name wins
        }
    }
    // A refused module stored as the choice: Polish, logged.
    EXPECT_EQ(activateLanguage(lang() / "vo_langCU.so", lang()), LanguageLoad::BrokenCatalog);
    EXPECT_EQ(tr(txt::kMenuFile), "Plik");
    EXPECT_TRUE(log.contains("language module catalog broken"));
}

// The module compiled from m_english has no flag image; it is still listed, with an empty flagSvg
// and the name the module gives.
TEST_F(LangFolder, ModuleWithoutFlagIsListedWithEmptyFlag) {
    ASSERT_TRUE(compileLibrary(m_english, lang() / "vo_langEN.so"));
    const auto list = buildLanguageList(lang());
    ASSERT_EQ(abbreviations(list), (std::vector<std::string>{"PL", "EN"}));
    EXPECT_TRUE(list[1].flagSvg.empty());
    EXPECT_EQ(list[1].name, "English");
}

TEST_F(LangFolder, APathOutsideTheLangFolderIsNeverOpened) {
    // The library's constructor leaves a mark: opening it at all would show.
    const fs::path mark = m_dir.path() / "mark";
    // Appends a library constructor that creates `mark`. Because loading a library runs its
    // constructors, any load attempt, even one refused later, would leave the file behind.
    const std::string marker = m_english +
                               "\n__attribute__((constructor)) static void leaveMark(void) {\n"
                               "    FILE *f = fopen(\"" +
                               mark.string() + "\", \"w\");\n    if (f) fclose(f);\n}\n";
    const std::string source = "#include <stdio.h>\n" + marker;
    ASSERT_TRUE(compileLibrary(source, m_dir.path() / "vo_langEN.so"));
    fs::create_directory(lang() / "sub");
    // A link inside the lang folder that leads outside it, so the check must follow the link's
    // target and not only the spelled path.
    fs::create_symlink(m_dir.path() / "vo_langEN.so", lang() / "vo_langLN.so");
    // Four spellings of the one outside library: direct, up from lang, through the link, and up
    // twice through sub.
    for (const fs::path& p : {m_dir.path() / "vo_langEN.so", lang() / ".." / "vo_langEN.so",
                              lang() / "vo_langLN.so", lang() / "sub" / ".." / ".." / "vo_langEN.so"}) {
        EXPECT_EQ(activateLanguage(p, lang()), LanguageLoad::Outside) << p;
        EXPECT_FALSE(fs::exists(mark)) << p;
    }
    // The remaining refusals: a directory, an absent file and an empty path. None of them changes
    // the active Polish text.
    EXPECT_EQ(activateLanguage(lang() / "sub", lang()), LanguageLoad::NotAFile);
    EXPECT_EQ(activateLanguage(lang() / "gone.so", lang()), LanguageLoad::Missing);
    EXPECT_EQ(activateLanguage("", lang()), LanguageLoad::Empty);
    EXPECT_EQ(tr(txt::kMenuFile), "Plik");
}

TEST_F(LangFolder, ChoosingTheActiveLanguageAgainWritesNothing) {
    ASSERT_TRUE(compileLibrary(m_english, lang() / "vo_langEN.so"));
    MemorySettings store;
    auto list = buildLanguageList(lang());
    LanguageChoice choice;
    choice.activePath = lang() / "vo_langEN.so";
    // Returns the index of the entry whose path equals the active path; here that is the English
    // module.
    const std::size_t active = markActiveLanguage(list, choice.activePath);
    ASSERT_EQ(list[active].abbreviation, "EN");
    choice.chosenPath = list[active].path;
    choice.chosenAbbreviation = list[active].abbreviation;
    // The chosen path equals the active one, so there is no change, no message, and neither the
    // pth nor the hlp key is written.
    const LanguageChoiceResult r = applyLanguageChoice(choice, m_dir.path(), store);
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(r.message.empty());
    std::string value;
    EXPECT_FALSE(store.get("lang", "pth", value));
    EXPECT_FALSE(store.get("lang", "hlp", value));
}

TEST_F(LangFolder, PolishAfterEnglishStoresAnEmptyPathAndIsMarkedNextStart) {
    ASSERT_TRUE(compileLibrary(m_english, lang() / "vo_langEN.so"));
    MemorySettings store;
    auto list = buildLanguageList(lang());
    LanguageChoice choice;
    // Polish is always first in the list, so list[1] is the English module and list[0] is Polish.
    choice.activePath = list[1].path;
    choice.activeInfo = list[1].info;
    choice.chosenPath = list[0].path;
    choice.chosenAbbreviation = list[0].abbreviation;
    choice.chosenInfo = list[0].info;
    // For Polish the help file is built from this program folder: "/opt/vorta" gives
    // "/opt/vorta/lang/Vorta_PL.hlp".
    const LanguageChoiceResult r = applyLanguageChoice(choice, "/opt/vorta", store);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.message, "Language version change will be apply after program restart!\n\n" + list[0].info);
    std::string pth, hlp;
    ASSERT_TRUE(store.get("lang", "pth", pth));
    ASSERT_TRUE(store.get("lang", "hlp", hlp));
    // Polish is stored as an empty path, the same as its list entry's path, so on the next start
    // markActiveLanguage("") selects entry 0.
    EXPECT_EQ(pth, "");
    EXPECT_EQ(hlp, "/opt/vorta/lang/Vorta_PL.hlp");
    auto next = buildLanguageList(lang());
    EXPECT_EQ(markActiveLanguage(next, pth), 0u);
    EXPECT_TRUE(next[0].selected);
    EXPECT_FALSE(next[1].selected);

    // English again: the module's folder and its abbreviation unchanged form the help file.
    choice.chosenPath = list[1].path;
    // Passing "Es" with the English module's path shows that the help file name takes the
    // abbreviation exactly as given, case included, from the module's own folder.
    choice.chosenAbbreviation = "Es";
    applyLanguageChoice(choice, "/opt/vorta", store);
    ASSERT_TRUE(store.get("lang", "hlp", hlp));
    EXPECT_EQ(hlp, (lang() / "Vorta_Es.hlp").string());
}

TEST_F(LangFolder, ActiveModuleTranslatesAndFallsBackToPolish) {
    ASSERT_TRUE(compileLibrary(m_english, lang() / "vo_langEN.so"));
    ASSERT_EQ(activateLanguage(lang() / "vo_langEN.so", lang()), LanguageLoad::Ok);
    EXPECT_EQ(tr(txt::kMenuFile), "File");
    // Each language brings its code page: English gives Cp1252, and the Polish fallback gives
    // Cp1250.
    EXPECT_EQ(activeCodePage(), CodePage::Cp1252);
    deactivateLanguage();
    EXPECT_EQ(tr(txt::kMenuFile), "Plik");
    EXPECT_EQ(activeCodePage(), CodePage::Cp1250);
}
