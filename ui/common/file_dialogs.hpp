#pragma once
// The file-dialog seam: windows ask for file and folder names through fileDialogs(), so tests can answer
// with scripted paths and nothing blocks.
#include <QString>
#include <QStringList>
#include <deque>

class QWidget;

namespace vorta::ui {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    /// An empty text means Cancel.
    virtual QString openFile(QWidget* parent, const QString& title, const QString& folder,
                             const QString& filter) = 0;
    virtual QString saveFile(QWidget* parent, const QString& title, const QString& path,
                             const QString& filter) = 0;
    virtual QString folder(QWidget* parent, const QString& title, const QString& start) = 0;
};

FileDialogs& fileDialogs();
/// Installs a replacement (nullptr: the real dialogs again); returns the previous one.
FileDialogs* setFileDialogs(FileDialogs* dialogs);

/// Answers every dialog from a queue of paths (Cancel when the queue is empty); installs itself.
class ScriptedFileDialogs final : public FileDialogs {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return next(); }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return next(); }
    QString folder(QWidget*, const QString&, const QString&) override { return next(); }
    void answer(const QString& path) { m_answers.push_back(path); }

private:
    QString next();
    FileDialogs* m_previous;
    std::deque<QString> m_answers;
};

} // namespace vorta::ui
