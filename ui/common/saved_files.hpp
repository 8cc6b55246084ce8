#pragma once
// Every file the program writes for the user says where it went and offers to open its folder.
#include <QString>
#include <filesystem>
#include <vector>

class QWidget;

namespace vorta::ui {

/// Shows the lead (e.g. "Zapisano do pliku:"), the full path of each file and asks whether to open the
/// folder of the first; Yes opens it through openFolder() (ui/common/desktop.hpp) and says so when that
/// fails. True when the folder was opened.
bool announceSavedFiles(QWidget* parent, const QString& title, const QString& lead,
                        const std::vector<std::filesystem::path>& files);

} // namespace vorta::ui
