// vorta in a chosen language: VORTA_LANG for one run, the stored choice of "vorta lang set", and the names
// a new configuration stores.
#include <cstdlib>

#include "core/sys/folder_settings.hpp"
#include "core/sys/version.hpp"
#include "tests/e2e/run_vorta.hpp"
#include "tests/lang/fixtures.hpp"

using namespace vorta;
using namespace vorta::test;

namespace {

// A scratch settings store and the language of the runs; both are put back afterwards.
class VortaInLanguage : public ::testing::Test {
protected:
    // The runs' settings store points into the scratch folder, so what "lang set" writes is
    // removed together with it.
    void SetUp() override { setenv("VORTA_SETTINGS", (m_dir.path() / "settings").c_str(), 1); }
    void TearDown() override {
        // VORTA_LANG is cleared as well in case a test failed inside in() before it could unset
        // it.
        unsetenv("VORTA_LANG");
        unsetenv("VORTA_SETTINGS");
    }
    // Sets the language for a single run; runs made with runVorta directly fall back to the stored
    // choice or to Polish.
    RunResult in(const char* lang, const std::vector<std::string>& args) {
        setenv("VORTA_LANG", lang, 1);
        RunResult r = runVorta(args);
        unsetenv("VORTA_LANG");
        return r;
    }
    std::string file(const char* name) const { return (m_dir.path() / name).string(); }
    ScratchDir m_dir;
};

} // namespace

TEST_F(VortaInLanguage, DecodesAnEventInTheChosenLanguage) {
    const RunResult en = in("EN", {"events", "decode", "073C231C00002A00", "--now", "2012-03-01"});
    EXPECT_EQ(en.exitCode, 0);
    EXPECT_NE(en.out.find("Closing door after forced entry"), std::string::npos) << en.out;
    const RunResult pl = in("PL", {"events", "decode", "073C231C00002A00", "--now", "2012-03-01"});
    EXPECT_NE(pl.out.find("Zamknięcie drzwi po siłowym wejściu"), std::string::npos) << pl.out;
    // A path in the variable never reaches the loader: Polish.
    const RunResult path = in("../EN", {"events", "decode", "073C231C00002A00", "--now", "2012-03-01"});
    EXPECT_NE(path.out.find("Zamknięcie drzwi"), std::string::npos) << path.out;
}

TEST_F(VortaInLanguage, NewConfigurationStoresModuleNamesInItsCodePage) {
    ASSERT_EQ(
        in("EN", {"config", "new", file("en.kkd"), "--name", "Site", "--id", "0A1B2C", "--modules", "3"})
            .exitCode,
        0);
    // Exported without VORTA_LANG, so the text found here is the default module name that "config
    // new" stored in English.
    const RunResult en = runVorta({"config", "export", file("en.kkd")});
    EXPECT_NE(en.out.find("\"Module of address 3\""), std::string::npos) << en.out;
    // Russian in Latin letters: the file keeps Windows-1250, and no name turns into question marks.
    ASSERT_EQ(
        in("RU", {"config", "new", file("ru.kkd"), "--name", "Site", "--id", "0A1B2C", "--modules", "3"})
            .exitCode,
        0);
    const RunResult ru = runVorta({"config", "export", file("ru.kkd")});
    // The Russian module's default name is in Latin letters; no '?' in the export shows that
    // nothing was lost in Windows-1250.
    EXPECT_NE(ru.out.find("\"Modul s adresom 3\""), std::string::npos) << ru.out;
    EXPECT_EQ(ru.out.find('?'), std::string::npos) << ru.out;
}

TEST_F(VortaInLanguage, ListsTheBuiltModulesAndStoresAChoice) {
    const RunResult list = runVorta({"lang", "list", "--json"});
    ASSERT_EQ(list.exitCode, 0);
    // Polish plus the ten built modules.
    for (const char* a : {"\"PL\"", "\"TR\"", "\"EN\"", "\"HU\"", "\"NL\"", "\"IT\"", "\"SK\"", "\"RU\"",
                          "\"FR\"", "\"DE\"", "\"Es\""})
        EXPECT_NE(list.out.find(a), std::string::npos) << a;

    // A lowercase "es" is accepted. The stored path and the help file still use the module's own
    // "Es", and both sit in the built lang folder.
    ASSERT_EQ(runVorta({"lang", "set", "es"}).exitCode, 0);
    // Opens the same store the runs used, at the program's key path.
    const FolderSettings store(m_dir.path() / "settings", programKeyPath(kProgramIdent, ""));
    EXPECT_EQ(readValueFile(store.valueFile("lang", "pth")).value_or(""),
              (builtLangFolder() / "vo_langEs.so").string());
    EXPECT_EQ(readValueFile(store.valueFile("lang", "hlp")).value_or(""),
              (builtLangFolder() / "Vorta_Es.hlp").string());
    // The stored choice is the tool's language from now on.
    const RunResult spanish = runVorta({"lang", "list", "--json"});
    // No VORTA_LANG is set for this run, so the selection can only come from the stored choice.
    EXPECT_NE(spanish.out.find("\"selected\": true"), std::string::npos);
    ASSERT_EQ(runVorta({"lang", "set", "PL"}).exitCode, 0);
    // The fallback "x" tells a missing key apart from the empty path that Polish stores.
    EXPECT_EQ(readValueFile(store.valueFile("lang", "pth")).value_or("x"), "");
}

TEST_F(VortaInLanguage, CheckNamesTheIdentifiersAtFault) {
    // A complete built module passes the check with exit code 0.
    EXPECT_EQ(runVorta({"lang", "check", (builtLangFolder() / "vo_langEN.so").string()}).exitCode, 0);
    // A module whose catalog holds one program text: every other one is named as missing.
    writeFile(m_dir.path() / "xx.ts", R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pl">
<context><name>module</name>
<message id="langSKROT"><source>PL</source><translation>XX</translation></message>
<message id="langNAZWA"><source>Polski</source><translation>Gaps</translation></message>
<message id="infoMSG"><source>x</source><translation>Restart!</translation></message>
<message id="codePage"><source>1250</source><translation>1252</translation></message>
</context>
<context><name>app</name>
<message id="kMenuFile"><source>Plik</source><translation>Datei</translation></message>
</context>
</TS>
)");
    // The catalog holds the four module-information messages and a single program text, kMenuFile.
    ASSERT_TRUE(lrelease(m_dir.path() / "xx.ts", m_dir.path() / "xx.qm"));
    const std::string source = moduleSource(m_dir.path() / "xx.qm", "-", m_dir.path());
    ASSERT_FALSE(source.empty());
    ASSERT_TRUE(compileLibrary(source, m_dir.path() / "vo_langXX.so"));
    const RunResult gaps = runVorta({"lang", "check", (m_dir.path() / "vo_langXX.so").string()});
    // Faults give exit code 1. kAlreadyRunning is one of the program texts reported as missing,
    // while the translated kMenuFile is not named.
    EXPECT_EQ(gaps.exitCode, 1);
    EXPECT_NE(gaps.out.find("kAlreadyRunning"), std::string::npos) << gaps.out;
    EXPECT_EQ(gaps.out.find("kMenuFile"), std::string::npos); // translated
}
