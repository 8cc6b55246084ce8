/*
 * Builds the new configuration window and runs its two jobs: the port probe when the window is
 * shown and the module search on Find. Each job takes the program's link through the Shell, runs
 * on m_thread, and posts its result to the GUI thread with a queued call. That call sets m_done,
 * joins the thread, gives the link back and re-enables the controls, so busy() holds only between
 * the start and that call. OK checks the name and identifier, closes an open configuration, builds
 * the model from the found addresses and serials, and hands it to the shell.
 */
#include "ui/controller/new_config_window.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <filesystem>

#include "core/app/new_config_rules.hpp"
#include "core/app/settings_rules.hpp"
#include "core/controller/kloc.hpp"
#include "core/link/ports.hpp"
#include "core/link/scan.hpp"
#include "core/sys/log.hpp"
#include "core/sys/version.hpp"
#include "core/text/ids_app.hpp"
#include "core/site/site.hpp"
#include "ui/common/shell.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {
// The caption of this window's message boxes comes from kWindowCaption, not from the window title.
QString newConfigCaption() { return QString::fromUtf8(kWindowCaption); }
} // namespace

NewConfigWindow::NewConfigWindow(Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), m_shell(shell) {
    setObjectName("FNowyPlik");
    setWindowTitle(tx(txt::kNewConfigTitle));
    m_name = new QLineEdit;
    m_name->setMaxLength(64);
    m_description = new QLineEdit;
    m_description->setMaxLength(128);
    m_identifier = new QLineEdit;
    m_identifier->setMaxLength(10);
    m_identifier->setEchoMode(QLineEdit::Password);
    // Accepts up to ten hex digits; the textEdited handler upper-cases them, so typing "ab12"
    // shows "AB12".
    m_identifier->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,10}")), m_identifier));
    connect(m_identifier, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText moves the cursor to the end, so its place is put back; setText does not emit
        // textEdited, so the handler does not call itself.
        const int pos = m_identifier->cursorPosition();
        m_identifier->setText(t.toUpper());
        m_identifier->setCursorPosition(pos);
    });
    m_port = new QComboBox;
    m_port->setEditable(true);
    m_modules = new QListWidget;
    m_progress = new QProgressBar;
    m_progress->setRange(0, 255);
    m_progress->setValue(0);
    m_find = new QPushButton(tx(txt::kFind));
    m_find->setObjectName("ButWyszukaj");
    m_stop = new QPushButton(tx(txt::kStop));
    m_stop->setEnabled(false);
    m_ok = new QPushButton(QStringLiteral("OK"));
    auto* cancel = new QPushButton(tx(txt::kCancel));

    auto* form = new QFormLayout;
    form->addRow(tx(txt::kSystemName), m_name);
    form->addRow(tx(txt::kSystemDescription), m_description);
    form->addRow(tx(txt::kSystemId), m_identifier);
    form->addRow(tx(txt::kRsPort), m_port);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(m_find);
    findRow->addWidget(m_stop);
    findRow->addWidget(m_progress, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addWidget(new QLabel(tx(txt::kNewModules)));
    lay->addWidget(m_modules, 1);
    lay->addLayout(findRow);
    lay->addLayout(buttons);
    connect(m_find, &QPushButton::clicked, this, &NewConfigWindow::findModules);
    connect(m_stop, &QPushButton::clicked, this, &NewConfigWindow::stopSearch);
    connect(m_ok, &QPushButton::clicked, this, &NewConfigWindow::ok);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    resize(460, 420);
    restoreWindow(this, "FNowyPlik", true);
}

// Stops first so a search ends early, then joins so no job outlives the window, then gives the
// link back; a port probe cannot be stopped and is waited for.
NewConfigWindow::~NewConfigWindow() {
    stopSearch();
    joinWorker();
    releaseLink();
    saveWindow(this, "FNowyPlik", true);
}

// Repeated calls hold the link once: beginLinkSearch is asked again only after releaseLink.
bool NewConfigWindow::takeLink() {
    // The probe and the search use the program's link: the worker stops and File > Open waits for them.
    if (m_holdsLink)
        return true;
    m_holdsLink = m_shell.beginLinkSearch();
    return m_holdsLink;
}

void NewConfigWindow::releaseLink() {
    if (!m_holdsLink)
        return;
    m_holdsLink = false;
    m_shell.endLinkSearch();
}

void NewConfigWindow::joinWorker() {
    if (m_thread.joinable())
        m_thread.join();
}

// OK and the port box are off during a job, so no configuration is built and no port changed while
// the link is in use.
void NewConfigWindow::setBusy(bool on) {
    m_find->setEnabled(!on);
    m_stop->setEnabled(on);
    m_ok->setEnabled(!on);
    m_port->setEnabled(!on);
}

void NewConfigWindow::showWindow() {
    m_name->clear();
    m_description->clear();
    m_identifier->clear();
    m_modules->clear();
    m_found.clear();
    m_progress->setValue(0);
    show();
    raise();
    scanPorts();
}

void NewConfigWindow::scanPorts() {
    if (busy())
        return;
    // A finished job leaves a joinable thread; it must be joined before m_thread is assigned,
    // since assigning to a joinable std::thread calls std::terminate.
    joinWorker();
    // When another search holds the link, nothing is probed and the list stays as it was.
    if (!takeLink())
        return;
    m_port->clear();
    setBusy(true);
    // The probe has no stop flag, so Stop stays off although setBusy turned it on.
    m_stop->setEnabled(false);
    m_done = false;
    // The thread reaches the window only through queued calls aimed at this QPointer, which
    // follows the window's lifetime.
    QPointer<NewConfigWindow> self(this);
    TChn* chn = &m_shell.site().chn();
    m_thread = std::thread([this, self, chn] {
        std::vector<std::string> entries;
        // An exception is logged and the result is still posted, so the window leaves its busy
        // state.
        try {
            for (const PortEntry& e : vorta::scanPorts(*chn))
                entries.push_back(portListText(e));
        } catch (...) {
            logWrite("Wyjątek skan com");
        }
        logWrite("Wyjście skanowania com");
        QMetaObject::invokeMethod(
            self.data(),
            [this, entries] {
                for (const std::string& e : entries)
                    m_port->addItem(q(e));
                // The converter first: it is the port a new system is most likely on.
                for (int i = 0; i < m_port->count(); ++i)
                    if (m_port->itemText(i).contains(QLatin1Char(' '))) {
                        // The first entry with a space in its text is selected; without one, the
                        // box keeps its own current item.
                        m_port->setCurrentIndex(i);
                        break;
                    }
                // m_done goes true before the join so busy() reads false; the join returns soon
                // because posting this call is the thread's last step.
                m_done = true;
                joinWorker();
                releaseLink();
                setBusy(false);
                emit portsScanned(m_port->count());
            },
            Qt::QueuedConnection);
    });
}

void NewConfigWindow::findModules() {
    if (busy())
        return;
    joinWorker();
    // The port name is taken from the entry's text; an empty name or a link held elsewhere starts
    // nothing.
    const std::string port = portNameOfEntry(utf8(m_port->currentText()));
    if (port.empty() || !takeLink())
        return;
    m_modules->clear();
    m_found.clear();
    m_serials.clear();
    m_progress->setValue(0);
    // Cleared so an earlier Stop does not end this search at once.
    m_stopFlag = false;
    m_done = false;
    setBusy(true);
    QPointer<NewConfigWindow> self(this);
    TChn* chn = &m_shell.site().chn();
    // Copied on the GUI thread, so setSearchRange during a search does not change it; the bar
    // spans the same range, e.g. with 1..255, address 128 shows about half way.
    const int from = m_from;
    const int to = m_to;
    m_progress->setRange(from, to);
    m_thread = std::thread([this, self, chn, port, from, to] {
        ScanOptions opt;
        opt.port = port;
        opt.from = from;
        opt.to = to;
        // m_stopFlag is passed by pointer, so stopSearch on the GUI thread can end the scan early.
        const BusScan scan = searchModules(
            *chn, opt,
            [self](int address, int) {
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, address] {
                        if (self)
                            self->m_progress->setValue(address);
                    },
                    Qt::QueuedConnection);
            },
            &m_stopFlag);
        std::vector<int> found;
        std::vector<std::array<std::uint8_t, 4>> serials;
        // Addresses and serials keep the same order, so index i of each belongs to one module,
        // which ok() relies on.
        for (const FoundModule& m : scan.modules) {
            found.push_back(m.address);
            serials.push_back(m.serial);
        }
        QMetaObject::invokeMethod(
            self.data(),
            [this, found, serials] {
                m_found = found;
                m_serials = serials;
                for (const int a : found)
                    m_modules->addItem(QString::number(a));
                m_done = true;
                joinWorker();
                releaseLink();
                setBusy(false);
                emit searchFinished(static_cast<int>(found.size()));
            },
            Qt::QueuedConnection);
    });
}

// Only sets the flag; the search returns by itself, and its queued result still arrives and clears
// the busy state.
void NewConfigWindow::stopSearch() { m_stopFlag = true; }

bool NewConfigWindow::ok() {
    if (busy())
        return false;
    const std::string name = utf8(m_name->text().trimmed());
    const std::string id = identifierFieldText(utf8(m_identifier->text()));
    switch (checkNewConfiguration(name, id)) {
    case NewConfigCheck::NameMissing:
        m_name->setFocus();
        messageBoxes().warning(this, newConfigCaption(), tx(txt::kSystemName));
        return false;
    case NewConfigCheck::IdentifierInvalid:
        m_identifier->setFocus();
        messageBoxes().warning(this, newConfigCaption(), tx(txt::kEnterValidId));
        return false;
    case NewConfigCheck::Ok:
        break;
    }
    const std::filesystem::path path = newConfigurationPath(m_shell.mainPath(), name);
    std::error_code ec;
    // An existing file is replaced only after Yes; No, the default, keeps the window open.
    if (std::filesystem::exists(path, ec) &&
        messageBoxes().question(this, newConfigCaption(),
                                tx(txt::kAskReplaceFile) + QStringLiteral("\r") + tx(txt::kAskReplaceFile2),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    // A configuration opened meanwhile is closed first (with its question): the worker stops before the
    // model is replaced.
    if (m_shell.configurationOpen() && !m_shell.closeConfiguration(true))
        return false;
    std::filesystem::create_directories(path.parent_path(), ec);
    const auto idBytes = identifierBytes(id);
    m_shell.OpenCloseCom(false);
    {
        Configuration& c = m_shell.site().configuration();
        // makeNew runs under the configuration's lock, which is released at the block's end before
        // modules are looked up.
        const auto lock = c.lock();
        c.makeNew(name, utf8(m_description->text()), portNameOfEntry(utf8(m_port->currentText())), idBytes,
                  m_found);
    }
    // The images keep the serial numbers the search read, so the modules are known at once.
    for (std::size_t i = 0; i < m_found.size() && i < m_serials.size(); ++i)
        if (TKloc* k = m_shell.site().configuration().moduleByAddress(m_found[i])) {
            // Each module's image is locked only while its serial is set; the loop stops at the
            // shorter of the two vectors.
            const auto lock = k->lockImage();
            k->record().setSerial(m_serials[i]);
        }
    if (!m_shell.adoptNewConfiguration(path.string()))
        return false;
    hide();
    return true;
}

// A close asks a running search to stop; the thread is then joined by the result's queued call,
// the next job or the destructor.
void NewConfigWindow::closeEvent(QCloseEvent* event) {
    stopSearch();
    QWidget::closeEvent(event);
}

} // namespace vorta::ui
