/*
 * Finds a program's language, document and writable folders by probing paths relative to the
 * folder of its executable. Each search tries the installed location first, then the build tree's,
 * then the executable's own folder, and takes the first that exists. The installed paths come from
 * macros the build may override. programFolderOf chooses between the layouts and passes its
 * choice, with the VORTA_HOME and HOME variables, to programFolderFrom.
 */
#include "core/sys/install_layout.hpp"

#include <cstdlib>
#include <system_error>

#include "core/sys/sys.hpp"

#ifndef VORTA_LANG_FROM_BIN
#define VORTA_LANG_FROM_BIN "../lib/vortalight/lang"
#endif
#ifndef VORTA_DOC_FROM_BIN
#define VORTA_DOC_FROM_BIN "../share/doc/vortalight"
#endif

namespace fs = std::filesystem;

namespace vorta {

namespace {
// The error_code overload turns a missing or unreadable path into false instead of an exception.
bool isFolder(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}
} // namespace

fs::path installedLanguageFolder(const fs::path& exeDir) {
    // lexically_normal folds the ".." without touching the disk, so with the default path
    // /opt/x/bin gives /opt/x/lib/vortalight/lang.
    return (exeDir / VORTA_LANG_FROM_BIN).lexically_normal();
}

bool isInstalledLayout(const fs::path& exeDir) {
    return !exeDir.empty() && isFolder(installedLanguageFolder(exeDir));
}

fs::path languageFolder(const fs::path& exeDir) {
    if (exeDir.empty())
        return {};
    for (const fs::path& candidate :
         {installedLanguageFolder(exeDir), (exeDir / ".." / "lang").lexically_normal(), exeDir / "lang"}) {
        if (isFolder(candidate))
            return candidate;
    }
    return {};
}

fs::path buildTreeOf(const fs::path& exeDir) {
    if (exeDir.empty())
        return {};
    const fs::path build = (exeDir / "..").lexically_normal();
    std::error_code ec;
    // Only a regular file named CMakeCache.txt one level up marks a build tree; a folder of that
    // name does not.
    return fs::is_regular_file(build / "CMakeCache.txt", ec) ? build : fs::path();
}

fs::path documentFolder(const fs::path& exeDir) {
    if (exeDir.empty())
        return {};
    for (const fs::path& candidate : {(exeDir / VORTA_DOC_FROM_BIN).lexically_normal(),
                                      (exeDir / ".." / "doc").lexically_normal(), exeDir / "doc"}) {
        std::error_code ec;
        if (fs::is_regular_file(candidate / "USER-GUIDE.md", ec))
            return candidate;
    }
    return {};
}

fs::path programFolderOf(const fs::path& exeDir) {
    fs::path own = isInstalledLayout(exeDir) ? fs::path() : exeDir;
    // Every program of a build tree (build/ui, build/cli, build/sim) shares <build>/home, so vorta-sim's COM
    // name is where vorta and VortaLight look; it is made here when the build folder may be written.
    if (const fs::path build = buildTreeOf(exeDir); !build.empty()) {
        std::error_code ec;
        fs::create_directories(build / "home", ec);
        own = build / "home";
    }
    return programFolderFrom(std::getenv("VORTA_HOME"), own, std::getenv("HOME"));
}

} // namespace vorta
