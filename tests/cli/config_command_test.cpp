#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands/command.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {
struct CliRun {
    int code = -1;
    std::string out, err;
};
CliRun run(const cli::Args& args) {
    std::ostringstream out, err;
    CliRun r;
    r.code = cli::runCli(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}
std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ConfigCommand : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/vorta_cli_cfg_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string p(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};
} // namespace

TEST_F(ConfigCommand, NewInfoExportImportGiveTheSameFile) {
    auto r = run({"config", "new", p("a.kkd"), "--name", "Biuro", "--id", "0A1B", "--modules", "1,2,5",
                  "--port", "COM3", "--description", "Opis", "--key", "sekret"});
    ASSERT_EQ(r.code, 0) << r.err;
    r = run({"config", "info", p("a.kkd"), "--key", "sekret"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("system id:   0A1BFFFFFFFFFFFFFFFF"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  5  Moduł o adresie 5"), std::string::npos) << r.out;
    r = run({"config", "info", p("a.kkd"), "--key", "sekret", "--json"});
    EXPECT_NE(r.out.find("\"portName\": \"COM3\""), std::string::npos) << r.out;
    ASSERT_EQ(run({"config", "export", p("a.kkd"), "--key", "sekret", "-o", p("a.json")}).code, 0);
    r = run({"config", "import", p("a.json"), "-o", p("b.kkd"), "--key", "sekret"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(fileText(dir / "a.kkd"), fileText(dir / "b.kkd"));
    r = run({"config", "export", p("a.kkd"), "--key", "sekret"});
    EXPECT_EQ(r.out, fileText(dir / "a.json"));
}

TEST_F(ConfigCommand, ErrorsAreOneSentenceAndNonZero) {
    ASSERT_EQ(run({"config", "new", p("a.kkd"), "--name", "X", "--id", "01"}).code, 0);
    std::ofstream(dir / "bad.kkd") << "not a configuration";
    std::ofstream(dir / "bad.json") << "{\"users\": 5}";
    std::ofstream(dir / "broken.json") << "{\"users\": [";
    const std::vector<cli::Args> cases = {
        {"config", "info", p("none.kkd")},
        {"config", "info", p("a.kkd"), "--key", "other"},
        {"config", "info", p("a.kkd"), "--key", "k"},
        {"config", "info", p("bad.kkd")},
        {"config", "new", p("a.kkd"), "--name", "X", "--id", "01"},
        {"config", "new", p("c.kkd"), "--name", "X", "--id", "XYZ"},
        {"config", "new", p("c.kkd"), "--id", "01"},
        {"config", "new", p("c.kkd"), "--name", "X", "--id", "01", "--modules", "1,0"},
        {"config", "import", p("bad.json"), "-o", p("c.kkd")},
        {"config", "import", p("broken.json"), "-o", p("c.kkd")},
        {"config", "import", p("a.json")},
        {"config", "bogus", p("a.kkd")},
    };
    for (const auto& args : cases) {
        const auto r = run(args);
        EXPECT_NE(r.code, 0) << args[1] << " " << args.back();
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_FALSE(fs::exists(dir / "c.kkd"));
}
