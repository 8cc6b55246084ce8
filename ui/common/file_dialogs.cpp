/*
 * Routes file and folder prompts to QFileDialog unless setFileDialogs installed a replacement.
 * ScriptedFileDialogs installs itself when constructed and reinstates the previous one when
 * destroyed, so scripted instances nest like a stack and must be destroyed in reverse order of
 * creation.
 */
#include "ui/common/file_dialogs.hpp"

#include <QFileDialog>

namespace vorta::ui {

namespace {

class RealFileDialogs final : public FileDialogs {
public:
    QString openFile(QWidget* parent, const QString& title, const QString& folder,
                     const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    }
    QString saveFile(QWidget* parent, const QString& title, const QString& path,
                     const QString& filter) override {
        // Overwrite confirmation is off here, so any check on an existing file is left to the
        // caller.
        return QFileDialog::getSaveFileName(parent, title, path, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
    QString folder(QWidget* parent, const QString& title, const QString& start) override {
        return QFileDialog::getExistingDirectory(parent, title, start);
    }
};

RealFileDialogs g_real;
FileDialogs* g_current = nullptr;

} // namespace

FileDialogs& fileDialogs() { return g_current != nullptr ? *g_current : g_real; }

FileDialogs* setFileDialogs(FileDialogs* dialogs) {
    FileDialogs* previous = g_current;
    g_current = dialogs;
    return previous;
}

ScriptedFileDialogs::ScriptedFileDialogs() : m_previous(setFileDialogs(this)) {}
ScriptedFileDialogs::~ScriptedFileDialogs() { setFileDialogs(m_previous); }

// Answers come out in queue order; an empty queue gives an empty string, which callers read as
// Cancel.
QString ScriptedFileDialogs::next() {
    if (m_answers.empty())
        return {};
    QString p = m_answers.front();
    m_answers.pop_front();
    return p;
}

} // namespace vorta::ui
