/*
 * Lists the full path of each saved file under a lead, asks whether to open the folder of the
 * first, and opens it, warning when that fails; an empty list shows nothing.
 */
#include "ui/common/saved_files.hpp"

#include "core/text/ids_app.hpp"
#include "ui/common/desktop.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {
// The full path (the error_code form: no exception crosses the window).
std::filesystem::path full(const std::filesystem::path& p) {
    std::error_code ec;
    const std::filesystem::path a = std::filesystem::absolute(p, ec);
    // When absolute() fails, the given path is normalised as it stands, e.g. "a/../b.csv" becomes
    // "b.csv".
    return (ec ? p : a).lexically_normal();
}
} // namespace

bool announceSavedFiles(QWidget* parent, const QString& title, const QString& lead,
                        const std::vector<std::filesystem::path>& files) {
    if (files.empty())
        return false;
    QString text = lead;
    for (const std::filesystem::path& f : files)
        text += QStringLiteral("\n") + q(full(f).string());
    text += QStringLiteral("\n\n") + tx(txt::kOpenFolderAsk);
    if (messageBoxes().question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
        QMessageBox::Yes)
        return false;
    // Made absolute first, so a bare name like "x.csv", whose own parent is empty, yields the
    // current folder.
    const std::string folder = full(files.front()).parent_path().string();
    if (openFolder(folder))
        return true;
    messageBoxes().warning(parent, title, q(vorta::trf(txt::kOpenFolderFailed, {folder})));
    return false;
}

} // namespace vorta::ui
