/*
 * Builds the reader-source list from the configuration's modules, restores the earlier choice and
 * enables controls for the current source. Typed sources use the masked field and are checked on
 * confirm; other sources start an IdentifierReading on its own thread. That thread's change and
 * end callbacks are posted back to this window with queued invokeMethod before showView or
 * readingEnded touch widgets. HandOver takes the program's link before a reading and returns it
 * afterwards. The destructor stops and joins the reading, then completes any give-back still
 * pending.
 */
#include "ui/users/identifier_reading_window.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model/configuration.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_users.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"

namespace vorta::ui {

/// The program's hand-over: the worker gives the link up and the port is opened for the reading; the
/// reading's thread closes the port and the GUI thread gives the link back to the worker.
class TFRdKarta::HandOver final : public ReadingHandOver {
public:
    // The hooks are the owning window's m_hooks; that member is declared before m_handOver and so
    // outlives this object.
    HandOver(TFRdKarta& window, const IdentifierReadingHooks& hooks) : m_window(window), m_hooks(hooks) {}

    // Refusals are checked in order: a transferring job, a busy link, then a missing engine or
    // empty port name. All of them come before the worker is touched.
    HandOverResult take() override {
        if (m_hooks.jobTransferring && m_hooks.jobTransferring())
            return HandOverResult::JobTransferring;
        if (m_hooks.linkBusy && m_hooks.linkBusy())
            return HandOverResult::LinkBusy;
        TChn* chn = m_hooks.chn ? m_hooks.chn() : nullptr;
        const std::string port = m_hooks.portName ? m_hooks.portName() : std::string();
        if (chn == nullptr || port.empty())
            return HandOverResult::PortClosed;
        // Whether the worker had the link is remembered, so restore reopens it only in that case.
        m_reopen = m_hooks.linkOpen && m_hooks.linkOpen();
        if (m_hooks.openCloseLink)
            m_hooks.openCloseLink(false); // the worker stops and gives the port up
        // Pending is set before the port is opened, so the failure path's restore still hands the
        // link back to the worker.
        m_pending = true;
        // If the port cannot be set or initialised, it is closed and the worker restarted at once,
        // and the reading gets PortClosed.
        if (!chn->setPort(port) || !chn->init()) {
            chn->Close();
            restore();
            return HandOverResult::PortClosed;
        }
        m_chn = chn;
        return HandOverResult::Taken;
    }
    // The port is closed on the reading's thread, while reopening the worker's link is posted to
    // the window's thread.
    void giveBack() override { // on the reading's thread
        if (m_chn != nullptr)
            m_chn->Close();
        QMetaObject::invokeMethod(
            &m_window, [this] { restore(); }, Qt::QueuedConnection);
    }
    /// On the GUI thread: the worker gets the link back when it had it.
    void restore() {
        // exchange makes restore act once per take: both the queued call and the destructor's call
        // arrive here, and only the first finds the take pending.
        if (!m_pending.exchange(false))
            return;
        m_chn = nullptr;
        if (m_reopen && m_hooks.openCloseLink)
            m_hooks.openCloseLink(true);
    }

private:
    TFRdKarta& m_window;
    const IdentifierReadingHooks& m_hooks;
    TChn* m_chn = nullptr;
    bool m_reopen = false;
    std::atomic<bool> m_pending{false};
};

// The user id is kept only in take-over mode; in search mode it is 0.
TFRdKarta::TFRdKarta(Configuration& config, ReadingMode mode, int userId, IdentifierReadingHooks hooks,
                     int preselect, IdentifierReadingSeams seams, QWidget* parent)
    : QDialog(parent), m_config(config), m_mode(mode), m_userId(mode == ReadingMode::TakeOver ? userId : 0),
      m_hooks(std::move(hooks)), m_seams(std::move(seams)) {
    setObjectName("FRdKarta");
    setWindowTitle(tx(txt::kRdTitle));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // This is the default hand-over; a test seam's hand-over replaces it in startReading.
    m_handOver = std::make_unique<HandOver>(*this, m_hooks);

    m_sources = new QComboBox;
    std::vector<std::pair<int, std::string>> modules;
    // Modules are listed by address as address and name pairs; readerSources turns them, with the
    // mode and converter flag, into items whose data is the source value.
    for (const TKloc* k : config.modules.byAddress())
        modules.emplace_back(k->address(), k->record().name());
    const bool converter = m_hooks.converterReader && m_hooks.converterReader();
    for (const ReaderSource& s : readerSources(mode, converter, std::move(modules)))
        m_sources->addItem(q(s.text), s.value);
    // The module selected in the structure window, else the item chosen last time when the list still has
    // the same text at that place, else the first item.
    if ((preselect == 0 || !selectSource(preselect)) && m_hooks.lastChoice) {
        const ReaderChoice& last = *m_hooks.lastChoice;
        if (last.index >= 0 && last.index < m_sources->count() &&
            m_sources->itemText(last.index).toStdString() == last.text)
            m_sources->setCurrentIndex(last.index);
    }

    m_field = new QLineEdit;
    // The mask takes five pairs of hex digits separated by dashes, forced to upper case, with
    // underscores as blanks.
    m_field->setInputMask(QStringLiteral(">HH-HH-HH-HH-HH;_"));
    m_help = new QLabel(tx(txt::kRdHelpStart));
    m_help->setWordWrap(true);
    m_read = new QPushButton(tx(txt::kRdRead));
    m_cancel = new QPushButton(tx(txt::kRdCancel));
    m_confirm = new QPushButton(tx(txt::kRdConfirm));
    m_repeat = new QPushButton(tx(txt::kRdRepeat));
    // Confirm and repeat stay hidden until a complete typed identifier or the reading's view shows
    // them.
    m_confirm->setVisible(false);
    m_repeat->setVisible(false);

    auto* form = new QHBoxLayout;
    form->addWidget(new QLabel(tx(txt::kRdSource)));
    form->addWidget(m_sources, 1);
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(new QLabel(tx(txt::kRdIdentifier)));
    idRow->addWidget(m_field, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_read);
    buttons->addStretch();
    buttons->addWidget(m_repeat);
    buttons->addWidget(m_confirm);
    buttons->addWidget(m_cancel);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(idRow);
    lay->addWidget(m_help);
    lay->addLayout(buttons);

    connect(m_sources, &QComboBox::currentIndexChanged, this, [this] { sourceChanged(); });
    connect(m_field, &QLineEdit::textChanged, this, [this] { fieldChanged(); });
    // Enter confirms only while the confirm button is visible.
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        if (m_confirm->isVisible())
            confirm();
    });
    connect(m_read, &QPushButton::clicked, this, &TFRdKarta::startReading);
    connect(m_repeat, &QPushButton::clicked, this, &TFRdKarta::startReading);
    connect(m_confirm, &QPushButton::clicked, this, &TFRdKarta::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &TFRdKarta::reject);
    // The index changes made by preselect or the restored choice happened before the connect above
    // and reached no slot, so the controls and lastChoice are set here by hand.
    sourceChanged();
    restoreWindow(this, "FRdKarta", false);
}

TFRdKarta::~TFRdKarta() {
    saveWindow(this, "FRdKarta", false);
    // Stopping, then joining, ends the reading's thread before the link and hand-over it uses are
    // destroyed.
    if (m_reading) {
        m_reading->stop();
        m_reading->join();
    }
    // A give-back queued to this window is not delivered once the window is gone, so it is
    // finished here; if it was already done, pending makes this call do nothing.
    m_handOver->restore(); // a give-back still queued is done here
}

bool TFRdKarta::selectSource(int value) {
    // Looks for the item whose data is the source value, not for an index.
    const int i = m_sources->findData(value);
    if (i < 0)
        return false;
    m_sources->setCurrentIndex(i);
    return true;
}

int TFRdKarta::currentSource() const {
    // An empty list gives -1, which every caller treats as no source.
    return m_sources->currentIndex() < 0 ? -1 : m_sources->currentData().toInt();
}

bool TFRdKarta::readingRunning() const { return m_reading && m_reading->running(); }

void TFRdKarta::sourceChanged() {
    const int source = currentSource();
    // Only the two typed sources use the field; any other source value starts a reading instead.
    const bool manual = source == kSourceManualCard || source == kSourceManualIButton;
    m_field->setEnabled(manual);
    m_read->setEnabled(!manual && source >= 0 && !readingRunning());
    m_repeat->setVisible(false);
    m_confirm->setVisible(manual && manualIdentifierComplete(m_field->text().toStdString()));
    // Every index change stores the index and text to the shared last choice, which is compared on
    // the next open.
    if (m_sources->currentIndex() >= 0 && m_hooks.lastChoice)
        *m_hooks.lastChoice = ReaderChoice{m_sources->currentIndex(), m_sources->currentText().toStdString()};
}

void TFRdKarta::fieldChanged() {
    const int source = currentSource();
    const bool manual = source == kSourceManualCard || source == kSourceManualIButton;
    // Fewer than 10 digits hide "Zatwierdź".
    m_confirm->setVisible(manual && manualIdentifierComplete(m_field->text().toStdString()));
}

void TFRdKarta::startReading() {
    const int source = currentSource();
    // A source outside 0 to 255, or a reading still running, makes the click do nothing.
    if (source < 0 || source > 255 || readingRunning())
        return;
    m_confirmWhenEnded = false;
    m_confirm->setEnabled(true);
    m_reading.reset(); // the previous reading has ended; its thread is joined here
    CardReaderLink* link = m_seams.link;
    // Without a test link, a link over the program's engine is built; it replaces the one kept
    // from an earlier reading, which was destroyed just above.
    if (link == nullptr) {
        TChn* chn = m_hooks.chn ? m_hooks.chn() : nullptr;
        if (chn == nullptr) {
            m_help->setText(tx(txt::kRdPortClosed));
            return;
        }
        m_ownLink = std::make_unique<ChnCardReaderLink>(*chn);
        link = m_ownLink.get();
    }
    Configuration& config = m_config;
    // Each owner lookup takes the configuration lock for its duration, because it may run on the
    // reading's thread.
    CardOwnerLookup owners = [&config](std::span<const std::uint8_t, 5> card, int except) {
        const auto lock = config.lock();
        return findCardOwner(config.store, card, except);
    };
    m_reading = std::make_unique<IdentifierReading>(*link, m_seams.clock ? *m_seams.clock : systemClock(),
                                                    std::move(owners), m_seams.pause);
    if (m_seams.times)
        m_reading->setTimes(*m_seams.times);
    m_reading->setOnChange([this] {
        QMetaObject::invokeMethod(
            this, [this] { showView(); }, Qt::QueuedConnection);
    });
    // A test seam's hand-over wins over the window's own.
    ReadingHandOver* handOver = m_seams.handOver != nullptr ? m_seams.handOver : m_handOver.get();
    logWrite("TFRdKarta: Odczyt");
    const bool started = m_reading->start(m_mode, source, m_userId, handOver, [this] {
        QMetaObject::invokeMethod(
            this, [this] { readingEnded(); }, Qt::QueuedConnection);
    });
    // A refused start is only logged; showView below shows the reason.
    if (!started)
        logWrite("TFRdKarta: reading refused");
    showView(); // the refusal's text, or the first help line
}

void TFRdKarta::showView() {
    if (!m_reading)
        return;
    const ReadingView v = m_reading->view();
    m_help->setText(q(v.help));
    m_help->setStyleSheet(v.helpRed ? QStringLiteral("color: red") : QString());
    const int source = currentSource();
    const bool manual = source == kSourceManualCard || source == kSourceManualIButton;
    // Controls stay locked while either the snapshot or the reading reports running, which
    // includes the pause before the link goes back.
    const bool running = v.running || m_reading->running();
    m_sources->setEnabled(!running);
    m_read->setEnabled(!running && !manual);
    m_confirm->setVisible(v.confirmShown);
    // Repeat is offered only once the reading has stopped.
    m_repeat->setVisible(v.repeatShown && !running);
}

void TFRdKarta::readingEnded() {
    showView();
    if (!m_reading)
        return;
    // A confirm held back during the pause runs now; running is false, so confirm takes its
    // emitting path.
    if (m_confirmWhenEnded) {
        m_confirmWhenEnded = false;
        m_confirm->setEnabled(true);
        confirm();
        return;
    }
    // In search mode a found end closes the dialog, and ownerFound is emitted only when found()
    // names an owner.
    if (m_mode == ReadingMode::Search && m_reading->view().end == ReadingEnd::Found) {
        if (const auto owner = m_reading->found())
            emit ownerFound(owner->id);
        accept();
    }
}

void TFRdKarta::confirm() {
    const int source = currentSource();
    // A typed identifier is checked on the GUI thread with the same owner lookup; no reading is
    // involved.
    if (source == kSourceManualCard || source == kSourceManualIButton) {
        Configuration& config = m_config;
        const CardOwnerLookup owners = [&config](std::span<const std::uint8_t, 5> card, int except) {
            const auto lock = config.lock();
            return findCardOwner(config.store, card, except);
        };
        const ManualCheck check =
            checkManualIdentifier(m_field->text().toStdString(), source, m_userId, owners);
        // A message means refusal and the dialog stays open; no identifier and no message means
        // nothing happens.
        if (!check.message.empty()) {
            messageBoxes().warning(this, windowTitle(), q(check.message));
            return;
        }
        if (!check.identifier)
            return;
        const auto& b = check.identifier->bytes;
        emit identifierConfirmed(m_userId, QByteArray(reinterpret_cast<const char*>(b.data()), 5),
                                 check.identifier->iButton);
        accept();
        return;
    }
    if (!m_reading)
        return;
    // With no accepted identifier yet, the click is ignored.
    const auto id = m_reading->accepted();
    if (!id)
        return;
    if (m_reading->running()) {
        // Still pausing before the link goes back: the click is kept and carried out when the reading ends.
        m_confirmWhenEnded = true;
        m_confirm->setEnabled(false);
        return;
    }
    emit identifierConfirmed(m_userId, QByteArray(reinterpret_cast<const char*>(id->bytes.data()), 5),
                             id->iButton);
    accept();
}

void TFRdKarta::reject() {
    // "Anuluj": the reading ends within 100 ms on its thread and gives the link back; the dialog closes.
    if (m_reading)
        m_reading->stop();
    // The base reject closes without waiting; the destructor joins the thread.
    QDialog::reject();
}

void TFRdKarta::closeEvent(QCloseEvent* event) {
    // The title-bar close stops the reading the same way as reject.
    if (m_reading)
        m_reading->stop();
    QDialog::closeEvent(event);
}

} // namespace vorta::ui
