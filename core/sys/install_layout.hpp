#pragma once
// Where an installed or a built program finds its read-only parts (the language modules), and where it keeps
// its writable files. An installed program lies in <prefix>/bin and its language modules in
// <prefix>/<libdir>/vortalight/lang; the build writes the relative path from the one to the other into the
// program, so any prefix works. A program run from the build tree finds <build>/lang beside its own folder.
#include <filesystem>

namespace vorta {

/// The language folder of an installed program whose executable lies in exeDir (it may not exist).
std::filesystem::path installedLanguageFolder(const std::filesystem::path& exeDir);

/// True when exeDir is the program folder of an installation: its installed language folder exists.
bool isInstalledLayout(const std::filesystem::path& exeDir);

/// The folder of the language modules: the installed one, else the build tree's (<exeDir>/../lang), else
/// <exeDir>/lang (everything in one folder); empty when none of them exists.
std::filesystem::path languageFolder(const std::filesystem::path& exeDir);

/// The build tree a program lies in (exeDir/.. holds CMakeCache.txt), empty when it lies in none.
std::filesystem::path buildTreeOf(const std::filesystem::path& exeDir);

/// The folder of the documents (the user guide, the licence): the installed share/doc/vortalight, else the
/// build tree's <exeDir>/../doc, else <exeDir>/doc; the first that holds USER-GUIDE.md, empty when none does.
std::filesystem::path documentFolder(const std::filesystem::path& exeDir);

/// The program folder (logs, lock file, "dt.cf", "dane/", the ports folder) of a program whose executable
/// lies in exeDir: $VORTA_HOME when set; else for a program of a build tree <build>/home, one folder for
/// all its programs; else exeDir when it is writable and not an installation (an installed program never
/// writes beside itself, also not when root runs it); else ~/.local/share/VortaLight, one folder for all
/// programs of an installation.
std::filesystem::path programFolderOf(const std::filesystem::path& exeDir);

} // namespace vorta
