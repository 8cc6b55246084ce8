#pragma once
// The help window: the user guide (Markdown with its pictures) or the licence, read from the documents'
// folder installed with the program.
#include <QWidget>
#include <filesystem>

class QTextBrowser;

namespace vorta::ui {

class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    enum class Document { Guide, Licence };
    explicit HelpWindow(QWidget* parent);
    /// Shows the document from folder; false (nothing shown) when its file cannot be read.
    bool showDocument(const std::filesystem::path& folder, Document doc);
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

} // namespace vorta::ui
