#pragma once
// The new configuration window ("Nowy plik konfiguracyjny"): name, description, system identifier, the
// port list with converter detection and the module search ("Wyszukaj"). Port probing and the search run
// on a thread of their own and report through queued calls; "Stop" ends the search early.
#include <QWidget>
#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

class QLineEdit;
class QComboBox;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace vorta::ui {

class Shell;

class NewConfigWindow final : public QWidget {
    Q_OBJECT
public:
    NewConfigWindow(Shell& shell, QWidget* parent);
    ~NewConfigWindow() override;

    void showWindow();
    /// Starts probing the ports for the converter (off the GUI thread).
    void scanPorts();
    /// "Wyszukaj": searches the chosen port for modules (off the GUI thread).
    void findModules();
    void stopSearch();
    bool busy() const { return m_thread.joinable() && !m_done.load(); }
    /// OK: checks, creates the configuration and saves it; false when the window stays open.
    bool ok();

    QLineEdit* nameField() const { return m_name; }
    QLineEdit* descriptionField() const { return m_description; }
    QLineEdit* identifierField() const { return m_identifier; }
    QComboBox* portBox() const { return m_port; }
    QListWidget* modulesList() const { return m_modules; }
    QProgressBar* progressBar() const { return m_progress; }
    QPushButton* findButton() const { return m_find; }
    QPushButton* stopButton() const { return m_stop; }
    const std::vector<int>& foundAddresses() const { return m_found; }
    /// The addresses "Wyszukaj" asks (1..255 unless narrowed, e.g. for a quick search of a small bus).
    void setSearchRange(int from, int to) {
        m_from = from;
        m_to = to;
    }

signals:
    void searchFinished(int found);
    void portsScanned(int count);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void joinWorker();
    void setBusy(bool on);
    /// The port probe and the search hold the program's link (Shell::beginLinkSearch).
    bool takeLink();
    void releaseLink();

    Shell& m_shell;
    QLineEdit* m_name;
    QLineEdit* m_description;
    QLineEdit* m_identifier;
    QComboBox* m_port;
    QListWidget* m_modules;
    QProgressBar* m_progress;
    QPushButton* m_find;
    QPushButton* m_stop;
    QPushButton* m_ok;
    std::vector<int> m_found;
    std::vector<std::array<std::uint8_t, 4>> m_serials; ///< the serial number read from each found module
    int m_from = 1;
    int m_to = 255;
    std::thread m_thread;
    std::atomic<bool> m_stopFlag{false};
    std::atomic<bool> m_done{true};
    bool m_holdsLink = false;
};

} // namespace vorta::ui
