#include <cstdlib>
#include <iostream>

#include "cli/commands/command.hpp"
#include "core/sys/folder_settings.hpp"
#include "core/sys/install_layout.hpp"
#include "core/sys/sys.hpp"
#include "core/sys/version.hpp"
#include "core/text/language_module.hpp"

namespace {
// The program's chosen language module, read without writing anything (the tool stores no defaults).
std::string storedLanguagePath() {
    try {
        const vorta::FolderSettings store(vorta::settingsRootFromEnv(),
                                          vorta::programKeyPath(vorta::kProgramIdent, ""));
        return vorta::readValueFile(store.valueFile("lang", "pth")).value_or("");
    } catch (const std::exception&) {
        return {};
    }
}
} // namespace

int main(int argc, char** argv) {
    // The language comes first: every sentence of the tool is taken from the string table.
    vorta::activateToolLanguage(vorta::languageFolder(vorta::currentExePath().parent_path()),
                                std::getenv("VORTA_LANG"), storedLanguagePath());
    vorta::cli::Args args(argv + 1, argv + argc);
    return vorta::cli::runCli(args, std::cout, std::cerr);
}
