#pragma once
// The module search window ("Wyszukiwanie modułów kontrolera przejścia"): a progress bar, the counter of
// detected modules and one button ("Przerwij" while the search runs, "Anuluj" afterwards) next to OK.
// The search runs on a thread of its own and reports through queued signals; "Przerwij" sets the stop
// flag and the search ends before the next address. When it ends the window shows the summary (found,
// new, of this system, foreign, not answering) and stays until OK; addresses() then holds the found
// modules that have no image yet.
#include <QDialog>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/link/scan.hpp"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorta::ui {

class ModuleSearchWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ModuleSearchWindow(TChn& chn, QWidget* parent = nullptr);
    ~ModuleSearchWindow() override;

    /// Shows the window and starts searching `port`; `configured` are the addresses that already have an
    /// image (they are never reported as new). from..to narrows the addresses asked. `own` is the
    /// configuration's system identifier (nullptr: none), against which the found modules are counted.
    void start(const std::string& port, const std::vector<int>& configured, int from = 1, int to = 255,
               const std::array<std::uint8_t, 10>* own = nullptr);
    /// "Przerwij": the search ends before the next address.
    void stop() { m_stopFlag = true; }
    bool running() const { return m_running; }

    /// After searchEnded(): the whole scan (every module that answered) and the found addresses without an
    /// image, ascending.
    const BusScan& scan() const { return m_scan; }
    const std::vector<int>& addresses() const { return m_addresses; }

    QProgressBar* progressBar() const { return m_bar; }
    QLabel* countLabel() const { return m_count; }
    /// The summary line shown when the search has ended.
    QLabel* summaryLabel() const { return m_summary; }
    QPushButton* button() const { return m_button; }
    QPushButton* okButton() const { return m_ok; }

signals:
    /// The search has ended (completed, stopped or failed); emitted on the window's thread.
    void searchEnded();
    // From the search thread, delivered queued.
    void addressAsked(int address, int found);
    void scanDone();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void onAddressAsked(int address, int found);
    void onScanDone();
    void joinWorker();

    TChn& m_chn;
    QProgressBar* m_bar = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_button = nullptr;
    QPushButton* m_ok = nullptr;
    std::vector<int> m_configured;
    std::array<std::uint8_t, 10> m_own{};
    bool m_hasOwn = false;
    int m_from = 1;
    int m_to = 255;
    std::string m_port;
    std::mutex m_mutex; ///< guards m_result between the search thread and the window
    BusScan m_result;
    BusScan m_scan;
    std::vector<int> m_addresses;
    std::thread m_thread;
    std::atomic<bool> m_stopFlag{false};
    bool m_running = false;
};

} // namespace vorta::ui
