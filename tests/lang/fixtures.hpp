#pragma once
// Fixtures of the language tests: a scratch folder, fixture libraries compiled from C source, catalogs
// compiled by lrelease, and a log that keeps its lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/sys/log.hpp"

namespace vorta::test {

namespace fs = std::filesystem;

inline fs::path builtLangFolder() { return fs::path(VORTA_BUILD_DIR) / "lang"; }

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "vorta-lang-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

inline void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline int run(const std::string& command) { return std::system(command.c_str()); }

/// Compiles C source into a shared library; true on success.
inline bool compileLibrary(const std::string& source, const fs::path& out) {
    const fs::path c = out.string() + ".c";
    writeFile(c, source);
    return run(std::string(VORTA_C_COMPILER) + " -shared -fPIC -o '" + out.string() + "' '" + c.string() +
               "'") == 0;
}

/// The C source vorta-langtool writes for a catalog (flag "-": none).
inline std::string moduleSource(const fs::path& qm, const std::string& flag, const fs::path& scratch) {
    const fs::path out = scratch / "module.c";
    if (run(std::string(VORTA_LANGTOOL) + " module '" + qm.string() + "' '" + flag + "' '" + out.string() +
            "' 2>/dev/null") != 0)
        return {};
    return readFile(out);
}

/// Compiles a .ts with lrelease as the build does; true on success.
inline bool lrelease(const fs::path& ts, const fs::path& qm) {
    return run(std::string(VORTA_LRELEASE) + " -idbased -nounfinished -silent '" + ts.string() + "' -qm '" +
               qm.string() + "'") == 0;
}

} // namespace vorta::test
