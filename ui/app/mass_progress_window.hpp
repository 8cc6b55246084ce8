#pragma once
// The modal progress window of a mass command (set time of all modules, system identifier, comparison of
// all modules). The main window's one-second timer feeds it the worker's remaining count and end flag.
#include <QDialog>

class QProgressBar;

namespace vorta::ui {

class MassProgressWindow final : public QDialog {
    Q_OBJECT
public:
    explicit MassProgressWindow(QWidget* parent = nullptr);
    /// Opens the window for a job over `total` modules.
    void start(const QString& title, int total);
    /// One timer step; true when the job ended and the window closed.
    bool step(int remaining, bool finished);
    QProgressBar* bar() const { return m_bar; }

private:
    QProgressBar* m_bar = nullptr;
    int m_total = 0;
};

} // namespace vorta::ui
