// An installed program finds its language modules relative to itself and never writes beside itself; a
// program in the build tree or in a folder of its own keeps its files there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/sys/install_layout.hpp"
#include "temp_dir.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {
// Sets an environment variable for the life of the object and restores the old value.
class EnvValue {
public:
    EnvValue(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name); old != nullptr)
            m_old = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvValue() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    EnvValue(const EnvValue&) = delete;
    EnvValue& operator=(const EnvValue&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};
} // namespace

TEST(InstallLayout, InstalledProgramTakesLanguagesFromItsPrefixAndWritesIntoTheHomeFolder) {
    test::TempDir dir;
    const fs::path bin = dir.path() / "usr" / "bin";
    fs::create_directories(bin);
    // <prefix>/<libdir>/vortalight/lang, libdir as the build was configured ("lib" or "lib/<triplet>").
    const fs::path lang = installedLanguageFolder(bin);
    ASSERT_EQ(lang.string().rfind((dir.path() / "usr" / "lib").string(), 0), 0U) << lang;
    EXPECT_EQ(lang.filename(), "lang");
    fs::create_directories(lang);
    EnvValue home("HOME", (dir.path() / "home").c_str());
    EnvValue vortaHome("VORTA_HOME", nullptr);

    EXPECT_TRUE(isInstalledLayout(bin));
    EXPECT_EQ(languageFolder(bin), lang);
    // The bin folder is writable here (as for root), but an installed program keeps its files at home.
    EXPECT_EQ(programFolderOf(bin), dir.path() / "home" / ".local" / "share" / "VortaLight");
    EnvValue chosen("VORTA_HOME", (dir.path() / "site").c_str());
    EXPECT_EQ(programFolderOf(bin), dir.path() / "site");
}

TEST(InstallLayout, TheProgramsOfABuildTreeShareOneFolderAndASelfContainedFolderKeepsItsOwn) {
    test::TempDir dir;
    EnvValue vortaHome("VORTA_HOME", nullptr);
    const fs::path build = dir.path() / "build";
    const fs::path ui = build / "ui";
    fs::create_directories(ui);
    EXPECT_EQ(languageFolder(ui), fs::path());
    fs::create_directories(build / "lang");
    EXPECT_FALSE(isInstalledLayout(ui));
    EXPECT_EQ(languageFolder(ui), build / "lang");
    // A build tree: VortaLight, vorta and vorta-sim keep their files (the ports folder with vorta-sim's COM
    // name among them) in one folder, the one ./run.sh uses.
    test::writeFile(build / "CMakeCache.txt", "# CMake cache\n");
    for (const char* program : {"ui", "cli", "sim"}) {
        fs::create_directories(build / program);
        EXPECT_EQ(programFolderOf(build / program), build / "home") << program;
    }
    EXPECT_TRUE(fs::is_directory(build / "home"));
    EnvValue chosen("VORTA_HOME", (dir.path() / "site").c_str());
    EXPECT_EQ(programFolderOf(build / "sim"), dir.path() / "site");
}

TEST(InstallLayout, ASelfContainedFolderKeepsItsOwnFiles) {
    test::TempDir dir;
    EnvValue vortaHome("VORTA_HOME", nullptr);
    const fs::path ui = dir.path() / "build" / "ui";
    fs::create_directories(ui);
    EXPECT_EQ(programFolderOf(ui), ui) << "no build tree around it";

    const fs::path own = dir.path() / "VortaLight";
    fs::create_directories(own / "lang");
    EXPECT_EQ(languageFolder(own), own / "lang");
    EXPECT_EQ(programFolderOf(own), own);
}

TEST(InstallLayout, DocumentsAreFoundInstalledOrInTheBuildTreeAndOnlyWhereTheGuideIs) {
    test::TempDir dir;
    const fs::path bin = dir.path() / "usr" / "bin";
    const fs::path ui = dir.path() / "build" / "ui";
    fs::create_directories(bin);
    fs::create_directories(ui);
    EXPECT_EQ(documentFolder(bin), fs::path());
    EXPECT_EQ(documentFolder(fs::path()), fs::path());
    const fs::path installed = dir.path() / "usr" / "share" / "doc" / "vortalight";
    fs::create_directories(installed);
    EXPECT_EQ(documentFolder(bin), fs::path()) << "a folder without the guide is not the documents' folder";
    test::writeFile(installed / "USER-GUIDE.md", "# guide");
    EXPECT_EQ(documentFolder(bin), installed);
    fs::create_directories(dir.path() / "build" / "doc");
    test::writeFile(dir.path() / "build" / "doc" / "USER-GUIDE.md", "# guide");
    EXPECT_EQ(documentFolder(ui), dir.path() / "build" / "doc");
}
