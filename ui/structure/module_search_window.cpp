/*
 * Runs the module search on a worker thread and mirrors its progress in the dialog. start() resets
 * the window's state, then launches a thread that calls searchModules with the shared stop flag.
 * Progress per address comes back through the queued addressAsked signal. The thread hands the
 * final BusScan over under m_mutex and then emits scanDone. onScanDone runs on the window's
 * thread: it joins the worker, copies the result, works out the addresses without an image and the
 * summary, and emits searchEnded. Closing or rejecting while the search runs only sets the stop
 * flag, so the dialog stays open until the worker has finished.
 */
#include "ui/structure/module_search_window.hpp"

#include <QCloseEvent>
#include <optional>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/module_search.hpp"
#include "core/link/ports.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_link.hpp"
#include "core/text/ids_structure.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"

namespace vorta::ui {

ModuleSearchWindow::ModuleSearchWindow(TChn& chn, QWidget* parent) : QDialog(parent), m_chn(chn) {
    setObjectName("FWyszukiwanie");
    setWindowTitle(tx(txt::kSearchTitle));
    setWindowModality(Qt::ApplicationModal);
    m_bar = new QProgressBar;
    m_count = new QLabel(QString::fromStdString(foundCountText(0)));
    m_summary = new QLabel;
    m_summary->setObjectName("SearchSummary");
    m_summary->setWordWrap(true);
    m_summary->hide();
    m_button = new QPushButton(tx(txt::kSearchAbort));
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_button);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_bar);
    lay->addWidget(m_count);
    lay->addWidget(m_summary);
    lay->addLayout(buttons);
    // One button serves both phases: while the search runs it only raises the stop flag and the
    // window stays, and afterwards it rejects the dialog.
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_running)
            stop();
        else
            QDialog::reject();
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Queued because both signals are emitted from the worker thread; the slots then touch the
    // widgets only on the window's thread.
    connect(this, &ModuleSearchWindow::addressAsked, this, &ModuleSearchWindow::onAddressAsked,
            Qt::QueuedConnection);
    connect(this, &ModuleSearchWindow::scanDone, this, &ModuleSearchWindow::onScanDone, Qt::QueuedConnection);
    resize(420, 120);
}

// Setting the flag before joining lets the join end; the worker captures this, so it must not
// outlive the window.
ModuleSearchWindow::~ModuleSearchWindow() {
    stop();
    joinWorker();
}

void ModuleSearchWindow::joinWorker() {
    if (m_thread.joinable())
        m_thread.join();
}

void ModuleSearchWindow::start(const std::string& port, const std::vector<int>& configured, int from, int to,
                               const std::array<std::uint8_t, 10>* own) {
    // A second start during a search is ignored. After a finished search the old thread is joined
    // before m_thread is reassigned, because assigning to a joinable std::thread calls
    // std::terminate.
    if (m_running)
        return;
    joinWorker();
    m_port = port;
    m_configured = configured;
    m_hasOwn = own != nullptr;
    m_own = own != nullptr ? *own : std::array<std::uint8_t, 10>{};
    m_from = from;
    m_to = to;
    m_summary->hide();
    m_scan = BusScan{};
    m_addresses.clear();
    m_stopFlag = false;
    m_running = true;
    m_count->setText(QString::fromStdString(foundCountText(0)));
    m_button->setText(tx(txt::kSearchAbort));
    m_ok->setEnabled(false);
    // The bar's value is the address currently asked, so with from 1 and to 255 it moves from 1 to
    // 255 as onAddressAsked reports each address.
    m_bar->setRange(from, to);
    m_bar->setValue(from);
    m_bar->show();
    show();
    ScanOptions options;
    options.port = port;
    options.from = from;
    options.to = to;
    options.inspect = readFoundSystemId; // new and foreign modules are told apart in the summary
    // The options are captured by value, so the thread does not depend on this function's locals;
    // m_chn and m_stopFlag are reached through this.
    m_thread = std::thread([this, options] {
        BusScan result = searchModules(
            m_chn, options, [this](int address, int found) { emit addressAsked(address, found); },
            &m_stopFlag);
        {
            // m_result is the only member the worker writes; onScanDone reads it under the same
            // mutex.
            const std::lock_guard lock(m_mutex);
            m_result = std::move(result);
        }
        // Emitted after the lock is released; the queued slot joins this thread, which is about to
        // return.
        emit scanDone();
    });
}

void ModuleSearchWindow::onAddressAsked(int address, int found) {
    m_bar->setValue(address);
    m_count->setText(QString::fromStdString(foundCountText(found)));
}

void ModuleSearchWindow::onScanDone() {
    // scanDone is the worker's last step, so this join only waits for the lambda to return.
    joinWorker();
    {
        const std::lock_guard lock(m_mutex);
        m_scan = m_result;
    }
    m_running = false;
    // The modules that have no image yet, also after a stop (on a copy: the summary counts the whole table).
    std::array<std::uint8_t, 255> table = m_scan.table;
    m_addresses = newModuleAddresses(table, m_configured);
    m_button->setText(tx(txt::kSearchCancel));
    m_bar->hide();
    m_ok->setEnabled(true);
    // A port that failed to open gets a warning and no summary, while a lost port still gets the
    // summary plus a log line.
    if (m_scan.outcome != ScanOutcome::PortOpenFailed) {
        std::optional<std::array<std::uint8_t, 10>> own;
        if (m_hasOwn)
            own = m_own;
        const ScanSummary summary = summarizeScan(m_scan, own, m_configured, m_from, m_to);
        m_summary->setText(QString::fromStdString(scanSummaryText(summary, m_hasOwn)));
        m_summary->show();
        m_ok->setDefault(true);
        m_ok->setFocus();
    }
    if (m_scan.outcome == ScanOutcome::PortOpenFailed)
        messageBoxes().warning(this, windowTitle(), QString::fromStdString(portOpenError(m_port)));
    else if (m_scan.outcome == ScanOutcome::PortLost)
        logWrite("Utrata portu podczas wyszukiwania modułów");
    emit searchEnded(); // the window stays with its summary until OK
}

// Escape comes here; while the search runs it only stops it, and the window stays open.
void ModuleSearchWindow::reject() {
    if (m_running) {
        stop(); // the window closes once the search has ended
        return;
    }
    QDialog::reject();
}

// While the search runs the close is refused; once onScanDone has cleared m_running, a close goes
// through.
void ModuleSearchWindow::closeEvent(QCloseEvent* event) {
    if (m_running) {
        stop();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace vorta::ui
