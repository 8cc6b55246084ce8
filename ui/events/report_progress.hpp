#pragma once
// The progress window of a report or export ("Raport", or the export dialog's title): the file name, a bar
// up to the row count and "Przerwij". The work runs on its own thread; the window shows what the owner
// hands it and says when the user wants it stopped.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorta::ui {

class ReportProgressWindow final : public QDialog {
    Q_OBJECT
public:
    ReportProgressWindow(const QString& title, const QString& file, QWidget* parent);
    void setProgress(qint64 done, qint64 total);
    QProgressBar* bar() const { return m_bar; }
    QPushButton* abortButton() const { return m_abort; }
    QLabel* fileLabel() const { return m_file; }
    /// The owner's end of the window when the work is over. close() would not do: the close button's reject()
    /// only asks the work to stop, so the window stayed open, invisible on some desktops, and being modal it
    /// kept every window of the program from taking input.
    void finish() { done(QDialog::Accepted); }

signals:
    void stopRequested();

protected:
    void reject() override; // Esc and the close button stop the work as "Przerwij" does

private:
    QLabel* m_file = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_abort = nullptr;
};

} // namespace vorta::ui
