/*
 * Shows the alarm state of one module and signals alarms across all modules. A QTimer drives
 * updateAlarms, which reads the settings from the configuration header, feeds every module's
 * snapshot to m_watch, starts or stops the sound through m_synth, lists the modules with
 * unacknowledged alarms, notifies newly raised ones and may bring the window forward. render then
 * paints the groups, the I/O indicators and the edit-mode label of the module in m_shown. The
 * settings controls write into the configuration header under its lock; enable() starts and stops
 * the timer, and stopSignalling ends it all and closes the window.
 */
#include "ui/events/alarm_window.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/model/configuration.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/ids_controller.hpp"
#include "core/text/ids_events.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/common/notifier.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {

// Glyph pixmaps are 18x18; the drawing keeps a 2-pixel margin, so the circle is 14 across.
constexpr int kGlyphSize = 18;
constexpr int kIndicators = 8; // inputs 1..5, outputs 1 and 2, relay

QColor colourOf(AlarmColour c) {
    const AlarmRgb rgb = alarmRgb(c);
    return QColor(rgb.r, rgb.g, rgb.b);
}

// The colour shows only on widgets with autoFillBackground, which every label coloured here sets.
void setBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

} // namespace

// Glyph 0 gives the empty ring; any other value gives the red disc.
QPixmap acknowledgeGlyph(int glyph) {
    QPixmap p(kGlyphSize, kGlyphSize);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, kGlyphSize - 4, kGlyphSize - 4);
    if (glyph == 0) { // nothing raised: an empty ring
        g.setPen(QPen(QColor(150, 150, 150), 1.5));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(r);
        return p;
    }
    // Raised: a red disc with an exclamation mark (greyed by the style while the button is disabled).
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(210, 30, 30));
    g.drawEllipse(r);
    g.setBrush(Qt::white);
    // The bar is centred on 9: from 7.8 to 10.2 across and 5 to 10.5 down, with the dot below it
    // at 12.6.
    g.drawRoundedRect(QRectF(kGlyphSize / 2.0 - 1.2, 5, 2.4, 5.5), 1, 1);
    g.drawEllipse(QPointF(kGlyphSize / 2.0, 12.6), 1.3, 1.3);
    return p;
}

// A null output becomes NoSoundOutput, so m_synth always has an output to play on.
TFSyg::TFSyg(AlarmWindowContext context, std::unique_ptr<SoundOutput> output,
             std::unique_ptr<DesktopNotifier> notifier, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ctx(std::move(context)),
      m_output(output ? std::move(output) : std::make_unique<NoSoundOutput>()), m_synth(*m_output),
      m_notifier(std::move(notifier)) {
    setObjectName("FSyg");
    setWindowTitle(tx(txt::kAlWindowCaption));
    auto* top = new QVBoxLayout(this);
    top->addLayout(buildGroups());
    m_editMode = new QLabel(tx(txt::kDataEditMode), this);
    m_editMode->setObjectName("LabEditMode");
    m_editMode->setAutoFillBackground(true);
    m_editMode->setAlignment(Qt::AlignCenter);
    top->addWidget(m_editMode);
    m_notice = new QLabel(this);
    m_notice->setObjectName("LabNotice");
    m_notice->setWordWrap(true);
    m_notice->setVisible(false);
    top->addWidget(m_notice);
    m_modules = new QListWidget(this);
    m_modules->setObjectName("AlarmModules");
    m_modules->setToolTip(tx(txt::kAlAlarmModules));
    m_modules->setMaximumHeight(70);
    m_modules->setVisible(false);
    top->addWidget(m_modules);
    // A click pins the module in m_chosen, so later ticks keep it shown unless the module list has
    // a selection.
    connect(m_modules, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int address = item->data(Qt::UserRole).toInt();
        m_chosen = address;
        if (m_ctx.chooseModule)
            m_ctx.chooseModule(address);
        m_shown = address;
        render();
    });
    buildSettings();
    // Nothing starts the timer here; enable(true) does.
    m_timer.setInterval(kTimerMs);
    connect(&m_timer, &QTimer::timeout, this, &TFSyg::updateAlarms);
    // Only the position is restored; the layout decides the size.
    restoreWindow(this, "FSyg", false);
}

// The timer stops first, so no tick starts the sound again after it is stopped.
TFSyg::~TFSyg() {
    m_timer.stop();
    m_synth.stopSound();
    saveWindow(this, "FSyg", false);
}

QGridLayout* TFSyg::buildGroups() {
    auto* grid = new QGridLayout;
    struct Section {
        AlarmSection section;
        TextId heading;
        int row, column;
    };
    // The row and column place the four boxes in a two-by-two grid.
    const Section sections[] = {{AlarmSection::Module, txt::kRightModuleState, 0, 0},
                                {AlarmSection::Power, txt::kAlPowerGroup, 1, 0},
                                {AlarmSection::Terminals, txt::kAlTerminalsGroup, 0, 1},
                                {AlarmSection::Door, txt::kAlDoorGroup, 1, 1}};
    for (const Section& sec : sections) {
        auto* box = new QGroupBox(tx(sec.heading), this);
        auto* lay = new QGridLayout(box);
        int line = 0;
        // Each group goes into the box whose section matches the entry of its first row, so each
        // box lists its groups in group order.
        for (int g = 0; g < kAlarmGroups; ++g) {
            const AlarmEntry* e = alarmEntry(alarmGroupFirstRow(g));
            if (e == nullptr || e->section != sec.section)
                continue;
            auto* button = new QToolButton(box);
            button->setObjectName(QStringLiteral("SpeedButton%1").arg(g));
            button->setIcon(acknowledgeGlyph(0));
            // The glyph property records the icon drawn, so render redraws it only when it
            // changes.
            button->setProperty("glyph", 0);
            button->setToolTip(tx(txt::kAlAcknowledgeHint));
            // Disabled until render enables it from the module's view.
            button->setEnabled(false);
            connect(button, &QToolButton::clicked, this, [this, g] { acknowledge(g); });
            auto* label = new QLabel(QString::fromStdString(alarmEntryText(e->row)), box);
            label->setObjectName(QStringLiteral("ST_%1").arg(g));
            label->setAutoFillBackground(true);
            label->setMinimumWidth(220);
            lay->addWidget(button, line, 0);
            lay->addWidget(label, line, 1);
            m_buttons[static_cast<std::size_t>(g)] = button;
            m_texts[static_cast<std::size_t>(g)] = label;
            ++line;
        }
        grid->addWidget(box, sec.row, sec.column);
    }
    auto* io = new QGroupBox(tx(txt::kAlIoGroup), this);
    auto* ioLay = new QHBoxLayout(io);
    for (int i = 0; i < kIndicators; ++i) {
        QString caption;
        // Indicators 0 to 4 are inputs 1 to 5, e.g. i = 3 is input 4; 5 and 6 are the outputs, and
        // 7 is the relay.
        if (i < 5)
            caption = q(trf(txt::kEvInputN, {i + 1}));
        else
            caption = tx(i == 5 ? txt::kAlOutput1 : i == 6 ? txt::kAlOutput2 : txt::kAlRelay);
        auto* dot = new QLabel(io);
        dot->setObjectName(QStringLiteral("Indicator%1").arg(i));
        dot->setFixedSize(14, 14);
        dot->setAutoFillBackground(true);
        dot->setFrameShape(QFrame::Box);
        setBackground(dot, QColor(128, 128, 128));
        dot->setToolTip(caption);
        auto* name = new QLabel(caption, io);
        ioLay->addWidget(dot);
        ioLay->addWidget(name);
        m_indicators[static_cast<std::size_t>(i)] = dot;
    }
    ioLay->addStretch();
    // The I/O box fills the third row across both columns.
    grid->addWidget(io, 2, 0, 1, 2);
    return grid;
}

void TFSyg::buildSettings() {
    auto* box = new QGroupBox(tx(txt::kAlSettingsGroup), this);
    auto* lay = new QGridLayout(box);
    m_popup = new QCheckBox(tx(txt::kAlPopupSetting), box);
    m_popup->setObjectName("ChBoxAutoAlarm");
    m_sound = new QCheckBox(tx(txt::kAlSoundSetting), box);
    m_sound->setObjectName("ChBoxSygBox");
    m_file = new QLineEdit(box);
    m_file->setObjectName("EdPthSyg");
    m_file->setReadOnly(true);
    m_browse = new QToolButton(box);
    m_browse->setText(QStringLiteral("..."));
    m_browse->setToolTip(tx(txt::kAlChooseSound));
    lay->addWidget(m_popup, 0, 0, 1, 3);
    lay->addWidget(m_sound, 1, 0, 1, 3);
    lay->addWidget(new QLabel(tx(txt::kAlSoundFile), box), 2, 0);
    lay->addWidget(m_file, 2, 1);
    lay->addWidget(m_browse, 2, 2);
    // layout() is the VBox made in the constructor, so the settings box goes below the
    // alarming-module list.
    layout()->addWidget(box);
    connect(m_popup, &QCheckBox::toggled, this, [this](bool on) {
        // Writes go through storeSetting, which takes the configuration's lock and ignores the
        // toggles that configurationLoaded makes.
        storeSetting([&] { m_ctx.config->header.b[TConfigHeader::kPopupAlarms] = on ? 1 : 0; });
    });
    connect(m_sound, &QCheckBox::toggled, this, [this](bool on) {
        storeSetting([&] { m_ctx.config->header.b[TConfigHeader::kSoundAlarms] = on ? 1 : 0; });
    });
    connect(m_browse, &QToolButton::clicked, this, &TFSyg::chooseSoundFile);
    // Fills the controls at once, also when no configuration is given.
    configurationLoaded();
}

// Without a configuration, the Settings defaults come back unchanged.
TFSyg::Settings TFSyg::readSettings() const {
    Settings s;
    if (m_ctx.config == nullptr)
        return s;
    // All three values are read under one hold of the configuration's lock.
    const auto lock = m_ctx.config->lock();
    s.popup = m_ctx.config->header.b[TConfigHeader::kPopupAlarms] != 0;
    s.sound = m_ctx.config->header.b[TConfigHeader::kSoundAlarms] != 0;
    s.file = m_ctx.config->header.alarmSound();
    return s;
}

// m_loading drops the writes that setChecked in configurationLoaded would cause; configChanged is
// called after the lock is released.
void TFSyg::storeSetting(const std::function<void()>& change) {
    if (m_loading || m_ctx.config == nullptr)
        return;
    {
        const auto lock = m_ctx.config->lock();
        change();
    }
    if (m_ctx.configChanged)
        m_ctx.configChanged();
}

void TFSyg::configurationLoaded() {
    const Settings s = readSettings();
    m_loading = true;
    m_popup->setChecked(s.popup);
    m_sound->setChecked(s.sound);
    m_file->setText(q(s.file));
    m_loading = false;
    // The controls are enabled only when the configuration has at least one module.
    const bool open = m_ctx.config != nullptr && m_ctx.config->modules.count() > 0;
    for (QWidget* w :
         {static_cast<QWidget*>(m_popup), static_cast<QWidget*>(m_sound), static_cast<QWidget*>(m_browse)})
        w->setEnabled(open);
    // m_watch forgets the states of the previous configuration, and a cleared m_unplayableSaid
    // lets an unplayable file be reported again.
    m_watch.reset();
    m_unplayableSaid.clear();
}

void TFSyg::chooseSoundFile() {
    const QString current = m_file->text();
    // The dialog opens in the current file's folder, or in its default folder when the field is
    // empty.
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString chosen =
        fileDialogs().openFile(this, tx(txt::kAlChooseSound), folder, tx(txt::kAlWavFilter));
    if (chosen.isEmpty())
        return;
    storeSetting([&] { m_ctx.config->header.setAlarmSound(chosen.toStdString()); });
    // The field shows what the header holds after the store, so a store that was dropped does not
    // show the unsaved choice.
    m_file->setText(q(readSettings().file));
    // A newly chosen file may be reported unplayable again.
    m_unplayableSaid.clear();
}

void TFSyg::enable(bool on) {
    // Nothing happens when the timer already matches; turning on runs one update at once instead
    // of waiting a tick.
    if (on == m_timer.isActive())
        return;
    if (!on) {
        m_timer.stop();
        // Without the link nothing is known of the modules: nothing sounds.
        m_synth.stopSound();
        m_watch.reset();
        return;
    }
    m_timer.start();
    updateAlarms();
}

void TFSyg::showModule(int address) {
    // Pins the module like a click in the alarming-module list.
    m_chosen = address;
    m_shown = address;
    render();
    show();
    raise();
    activateWindow();
}

void TFSyg::stopSignalling() {
    m_synth.stopSound();
    m_watch.reset();
    m_signal = {};
    m_modules->clear();
    m_modules->setVisible(false);
    m_shown = 0;
    m_chosen = 0;
    // m_closing lets this close pass closeEvent even with pop-up alarms waiting; it is cleared
    // right after, so the operator's closes are checked again.
    m_closing = true;
    close();
    m_closing = false;
    // render may have put a module's name in the title, so the plain caption is restored.
    setWindowTitle(tx(txt::kAlWindowCaption));
}

void TFSyg::say(const QString& text) {
    // The notice stays shown; a later message replaces its text.
    m_notice->setText(text);
    m_notice->setVisible(true);
}

void TFSyg::updateAlarms() {
    // An exception is logged and goes no further, so the next tick runs as usual.
    try {
        if (m_ctx.config == nullptr)
            return;
        const Settings s = readSettings();
        // m_phase flips each tick and is passed to alarmView, so the shown module's view
        // alternates between ticks.
        m_phase = !m_phase;
        signal(s);
        // The table follows the module list's selection; without one, the module chosen in the list of
        // alarming modules, else the first of them.
        const int selected = m_ctx.selectedAddress ? m_ctx.selectedAddress() : 0;
        if (selected > 0)
            m_shown = selected;
        else if (m_chosen > 0)
            m_shown = m_chosen;
        else if (!m_signal.soundingModules.empty())
            m_shown = m_signal.soundingModules.front();
        render();
    } catch (...) {
        logWrite("TFSyg.TimerSygALTimer except");
    }
}

void TFSyg::signal(const Settings& s) {
    std::vector<ModuleAlarms> modules;
    // Modules marked removed are left out; the rest go in load order.
    for (TKloc* k : m_ctx.config->modules.loadOrder())
        if (!k->removed())
            modules.push_back(moduleAlarmsOf(k->address(), k->liveSnapshot()));
    // m_watch keeps the states between calls, which is why configurationLoaded, enable(false) and
    // stopSignalling reset it.
    m_signal = m_watch.update(modules);

    // The sound follows the states at every update (and the setting): on while some answering module has an
    // unacknowledged alarm, off otherwise.
    if (s.sound && m_signal.sounds) {
        // Asked on every tick while alarms sound; the chosen file comes first and
        // kAlarmSoundResource is the fallback, so Resource with a file set means the file did not
        // play.
        const TSynalizator::Start started = m_synth.playSound(s.file, kAlarmSoundResource);
        // Each notice is said once: the missing device once per window, since nothing here clears
        // m_noDeviceSaid, and an unplayable file once per file name.
        if (started == TSynalizator::Start::NoDevice && !m_noDeviceSaid) {
            m_noDeviceSaid = true;
            logWrite("TFSyg: no sound output device");
            say(tx(txt::kAlNoSoundDevice));
        } else if (started == TSynalizator::Start::Resource && !s.file.empty() &&
                   m_unplayableSaid != s.file) {
            m_unplayableSaid = s.file;
            say(q(trf(txt::kAlSoundUnplayable, {s.file})));
        }
    } else if (m_synth.playing()) {
        m_synth.stopSound();
    }

    // The list of modules with unacknowledged alarms (a click shows one).
    std::vector<int> listed;
    // The list is rebuilt only when its addresses differ, so a selection in it survives unchanged
    // ticks.
    for (int i = 0; i < m_modules->count(); ++i)
        listed.push_back(m_modules->item(i)->data(Qt::UserRole).toInt());
    if (listed != m_signal.soundingModules) {
        m_modules->clear();
        for (const int address : m_signal.soundingModules) {
            const TKloc* k = m_ctx.config->modules.moduleByAddress(address);
            // For example, address 12 of a module named "Hall" reads "12  Hall"; an unknown
            // address shows only the number.
            auto* item = new QListWidgetItem(
                QStringLiteral("%1  %2").arg(address).arg(k != nullptr ? q(k->record().name()) : QString()));
            item->setData(Qt::UserRole, address);
            m_modules->addItem(item);
        }
    }
    m_modules->setVisible(!m_signal.soundingModules.empty());

    // Each raised alarm is logged and notified, whether the window is shown or not.
    for (const RaisedAlarm& r : m_signal.raised) {
        const TKloc* k = m_ctx.config->modules.moduleByAddress(r.address);
        const std::string name = k != nullptr ? k->record().name() : std::string();
        logWrite("TFSyg alarm adr=" + std::to_string(r.address) + " row=" + std::to_string(r.row));
        if (m_notifier)
            m_notifier->notify(q(alarmEntryText(r.row)), q(trf(txt::kAlNotifyBody, {r.address, name})));
    }
    if (!m_signal.raised.empty()) {
        // A raised alarm switches the view to its module only when neither a list click nor a
        // module-list selection pins one; alert calls attention to the window when it is not
        // active.
        if (m_chosen <= 0 && (!m_ctx.selectedAddress || m_ctx.selectedAddress() <= 0))
            m_shown = m_signal.raised.front().address;
        QApplication::alert(this);
    }
    // Pop-up alarms: the window comes forward while an alarm waits, and takes the focus when one is raised.
    if (s.popup && m_signal.sounds) {
        if (!isVisible())
            show();
        raise();
        if (!m_signal.raised.empty())
            activateWindow();
    }
}

void TFSyg::render() {
    const TKloc* k =
        m_ctx.config != nullptr && m_shown > 0 ? m_ctx.config->modules.moduleByAddress(m_shown) : nullptr;
    // With no module, the view is an all-off AlarmView; the title keeps whatever was set last.
    if (k == nullptr) {
        m_view = AlarmView{};
    } else {
        setWindowTitle(tx(txt::kRightModuleState) + QStringLiteral(" ") + q(k->record().name()));
        m_view = alarmView(k->liveSnapshot(), m_phase);
    }
    // Unlit labels get the application palette's window colour, which undoes an earlier alarm
    // colour.
    const QColor plain = QApplication::palette().color(QPalette::Window);
    for (int g = 0; g < kAlarmGroups; ++g) {
        const AlarmGroupView& gv = m_view.groups[static_cast<std::size_t>(g)];
        QLabel* label = m_texts[static_cast<std::size_t>(g)];
        QToolButton* button = m_buttons[static_cast<std::size_t>(g)];
        // The text of the row with the highest state (rows 10 and 19, 11 and 20 share a text).
        setBackground(label, gv.lit ? colourOf(gv.colour) : plain);
        label->setProperty("lit", gv.lit);
        // Only secondGlyph chooses the red disc; the icon is redrawn just when that choice
        // changes.
        const int glyph = gv.secondGlyph ? 1 : 0;
        if (button->property("glyph").toInt() != glyph) {
            button->setIcon(acknowledgeGlyph(glyph));
            button->setProperty("glyph", glyph);
        }
        button->setEnabled(gv.buttonEnabled);
    }
    for (int i = 0; i < kIndicators; ++i) {
        // For example, i = 6 reads outputs[1], and i = 7 reads the relay.
        const bool on = i < 5   ? m_view.inputs[static_cast<std::size_t>(i)]
                        : i < 7 ? m_view.outputs[static_cast<std::size_t>(i - 5)]
                                : m_view.relay;
        setBackground(m_indicators[static_cast<std::size_t>(i)],
                      on ? QColor(0, 255, 0) : QColor(128, 128, 128));
    }
    // The edit-mode label turns yellow when the view says so, and is plain otherwise.
    setBackground(m_editMode, m_view.editModeLit ? QColor(255, 255, 0) : plain);
}

void TFSyg::acknowledge(int group) {
    // Nothing happens without an acknowledge callback or a shown module.
    if (!m_ctx.acknowledge || m_shown <= 0)
        return;
    // The program event names the module whose rows were shown.
    m_ctx.acknowledge(m_shown, group);
    // Redrawn at once from the module's current snapshot.
    render();
}

void TFSyg::closeEvent(QCloseEvent* event) {
    // Only the operator's own close is refused while pop-up alarms are on and an alarm waits.
    if (!m_closing && readSettings().popup && m_signal.sounds) {
        // Ignoring the event keeps the window shown.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace vorta::ui
