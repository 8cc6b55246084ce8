/*
 * Runs the attendance window. A checkable list of all users, groups and single users picks whose
 * presence is followed, and a grid of coloured cells shows each followed user's state, last
 * passage and photo. rebuild reads the stored presence settings and rules from the event database,
 * loads them into the PresenceControl and replays the stored events. Live events come from the
 * decoder's worker thread through Observer, which queues them onto the window's thread, and a
 * one-second timer re-evaluates the states and redraws. TFPropObec edits the selected cells'
 * settings, which are written back before a rebuild, and the roll call prints the present users to
 * a PDF.
 */
#include "ui/attendance/presence_control_window.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <set>

#include "core/events/event_database.hpp"
#include "core/events/event_decoding.hpp"
#include "core/model/configuration.hpp"
#include "core/reports/report_names.hpp"
#include "core/reports/tfpdf.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_attendance.hpp"
#include "core/text/ids_events.hpp"
#include "core/users/photo_rules.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/desktop.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/ui_text.hpp"
#include "ui/users/photo_panel.hpp"

namespace vorta::ui {

namespace {

// The list's entry code: a positive value is a user id and a negative value is a group number
// negated, so group 3 is stored as -3. setEntry reads the sign to choose which users an entry
// covers.
constexpr int kEntryRole = Qt::UserRole + 1; // 0 all users, > 0 a user, < 0 a group
// Holds the user id on each grid cell, so openProperties and the tracking in tick can map a
// selected or current cell back to a user.
constexpr int kPresenceUserRole = Qt::UserRole + 2;
constexpr int kMaxColumns = 4;
constexpr int kPhotoWidth = 50; // the photo frame's 152 : 195
constexpr int kPhotoHeight = 64;

// Wraps any second count into one day before splitting it, and drops the seconds. For example -60
// becomes 86340, which is 23:59, and 90000 becomes 3600, which is 01:00.
QTime timeOfDay(std::int64_t seconds) {
    const auto s = static_cast<int>(((seconds % 86'400) + 86'400) % 86'400);
    return QTime(s / 3600, s / 60 % 60);
}
// The inverse of timeOfDay at minute precision: any seconds in the QTime are dropped.
int secondsOf(const QTime& t) { return t.hour() * 3600 + t.minute() * 60; }

} // namespace

/// Receives decoded events on the worker thread and hands the passages to the window's thread.
class TFObec::Observer final : public EventObserver {
public:
    explicit Observer(TFObec& w) : m_window(&w) {}
    // Copies the decoded event by value into the lambda, so the data outlives this call on the
    // worker thread. Because the window is the context object of the queued call, liveEvent runs
    // on the window's own thread.
    void eventDecoded(const DecodedEvent& d) override {
        PresenceEvent e;
        e.user = d.user;
        e.time = d.time;
        e.kind = d.kind;
        e.detail = d.detail;
        e.address = d.address;
        e.userText = d.userText;
        QMetaObject::invokeMethod(
            m_window, [w = m_window, e] { w->liveEvent(e); }, Qt::QueuedConnection);
    }

private:
    TFObec* m_window;
};

// --- TFPropObec ---

TFPropObec::TFPropObec(const std::vector<AttendanceRule>& rules, const Configuration* config, QWidget* parent)
    : QDialog(parent) {
    setObjectName("TFPropObec");
    setWindowTitle(tx(txt::kAttProperties));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tx(txt::kAttRule), this));
    // Combo index 0 is "none" with rule number -1, and m_ruleNumbers runs parallel to the combo's
    // indices. setSettings and settings translate between rule numbers and indices through it.
    m_rule = new QComboBox(this);
    m_rule->addItem(tx(txt::kAttNone));
    m_ruleNumbers.push_back(-1);
    for (const AttendanceRule& r : rules) {
        m_rule->addItem(q(r.name));
        m_ruleNumbers.push_back(r.number);
    }
    layout->addWidget(m_rule);
    layout->addWidget(new QLabel(tx(txt::kAttTimeControl), this));
    m_control = new QButtonGroup(this);
    // The button ids 0, 1 and 2 are the timeControl values: no control, by hours and by a weekly
    // schedule.
    const TextId controls[] = {txt::kAttNoControl, txt::kAttByHours, txt::kAttByWeekly};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(tx(controls[i]), this);
        b->setObjectName(QStringLiteral("RadioControl%1").arg(i));
        m_control->addButton(b, i);
        layout->addWidget(b);
    }
    auto* hours = new QHBoxLayout;
    m_in = new QTimeEdit(this);
    m_out = new QTimeEdit(this);
    hours->addWidget(m_in);
    hours->addWidget(m_out);
    layout->addLayout(hours);
    m_weekly = new QComboBox(this);
    // The item data is the weekly number, with 0 for none. Only numbers 1 to 254 that have a
    // non-empty name are offered, and they are read under the configuration's lock.
    m_weekly->addItem(tx(txt::kAttNone), 0);
    if (config != nullptr) {
        const ModelLock lock = config->lock();
        auto& header = const_cast<TConfigHeader&>(config->header); // the names are only read
        for (int w = 1; w <= 254; ++w)
            if (const std::string name = header.weeklyNames().name(w); !name.empty())
                m_weekly->addItem(q(name), w);
    }
    layout->addWidget(m_weekly);
    m_logOut = new QCheckBox(tx(txt::kAttDefaultExitTime), this);
    m_logOut->setObjectName("ChBoxLogOut");
    layout->addWidget(m_logOut);
    // The log-out's time: the picker's, or the hour out ("O godzinie wyjścia", time control 1 only).
    m_logOutKind = new QButtonGroup(this);
    auto* atTime = new QRadioButton(this);
    atTime->setObjectName("RadioLogOutAtTime");
    atTime->setAccessibleName(tx(txt::kAttDefaultExitTime));
    m_logOutTime = new QTimeEdit(this);
    m_logOutTime->setObjectName("TimeLogOut");
    auto* atHourOut = new QRadioButton(tx(txt::kAttLogOutAtHourOut), this);
    atHourOut->setObjectName("RadioLogOutAtHourOut");
    m_logOutKind->addButton(atTime, kLogOutAtTime);
    m_logOutKind->addButton(atHourOut, kLogOutAtHourOut);
    auto* atTimeRow = new QHBoxLayout;
    atTimeRow->addWidget(atTime);
    atTimeRow->addWidget(m_logOutTime);
    atTimeRow->addStretch();
    auto* logOutKinds = new QVBoxLayout;
    logOutKinds->setContentsMargins(20, 0, 0, 0); // under the check box they belong to
    logOutKinds->addLayout(atTimeRow);
    logOutKinds->addWidget(atHourOut);
    layout->addLayout(logOutKinds);
    auto* reset = new QPushButton(tx(txt::kAttResetState), this);
    reset->setObjectName("ButReset");
    // The reset emits resetRequested and then rejects, so a reset never also applies the dialog's
    // settings through accepted.
    connect(reset, &QPushButton::clicked, this, [this] {
        emit resetRequested();
        reject();
    });
    layout->addWidget(reset);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tx(txt::kAttOk), QDialogButtonBox::AcceptRole);
    buttons->addButton(tx(txt::kAttCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_control, &QButtonGroup::idClicked, this, &TFPropObec::updateEnabled);
    connect(m_logOutKind, &QButtonGroup::idClicked, this, &TFPropObec::updateEnabled);
    // Puts the controls into a consistent default state, including the enabling, before any
    // caller's setSettings.
    setSettings(PresenceSettings{});
}

// Called with -1 when no control button is checked. In that case the log-out check box and its
// time stay enabled, because they are disabled only for id 0.
void TFPropObec::updateEnabled() {
    const int c = m_control->checkedId();
    m_in->setEnabled(c == 1);
    m_out->setEnabled(c == 1);
    m_weekly->setEnabled(c == 2);
    m_logOut->setEnabled(c != 0);
    QAbstractButton* atHourOut = m_logOutKind->button(kLogOutAtHourOut);
    // Moves the choice back to the picker's time first, so the disabled hour-out button cannot
    // stay chosen.
    if (c != 1 && atHourOut->isChecked()) // only time control 1 has an hour out
        m_logOutKind->button(kLogOutAtTime)->setChecked(true);
    m_logOutKind->button(kLogOutAtTime)->setEnabled(c != 0);
    atHourOut->setEnabled(c == 1);
    m_logOutTime->setEnabled(c != 0 && m_logOutKind->checkedId() == kLogOutAtTime);
}

// A rule number that is not in the list (for example a deleted rule) selects "none". A timeControl
// with no matching button leaves the previous choice checked, and an unknown weekly number falls
// back to the "none" item.
void TFPropObec::setSettings(const PresenceSettings& s) {
    const auto it = std::find(m_ruleNumbers.begin(), m_ruleNumbers.end(), s.rule);
    m_rule->setCurrentIndex(it != m_ruleNumbers.end() ? static_cast<int>(it - m_ruleNumbers.begin()) : 0);
    if (auto* b = m_control->button(s.timeControl))
        b->setChecked(true);
    m_in->setTime(timeOfDay(s.hourIn));
    m_out->setTime(timeOfDay(s.hourOut));
    m_weekly->setCurrentIndex(std::max(0, m_weekly->findData(s.weekly)));
    // Bit 0 of options is the default log-out flag; settings writes it back the same way.
    m_logOut->setChecked((s.options & 1) != 0);
    m_logOutTime->setTime(timeOfDay(s.logOut));
    // The log-out kind comes from settledLogOut's view of s, not from s.logOutKind directly.
    m_logOutKind->button(settledLogOut(s).logOutKind)->setChecked(true);
    updateEnabled(); // a control set here is not a click
}

// Starts from base, so the fields the dialog does not show, such as user, kind and group, survive
// unchanged. The result is still passed through settledLogOut.
PresenceSettings TFPropObec::settings(const PresenceSettings& base) const {
    PresenceSettings s = base;
    // max(0, ...) keeps an index of -1 (an empty combo) on the "none" entry instead of reading
    // before the vector.
    s.rule = m_ruleNumbers[static_cast<std::size_t>(std::max(0, m_rule->currentIndex()))];
    s.timeControl = std::max(0, m_control->checkedId());
    s.hourIn = secondsOf(m_in->time());
    s.hourOut = secondsOf(m_out->time());
    s.weekly = m_weekly->currentData().toInt();
    // Only bit 0 is replaced; the other option bits come from base. The log-out flag is stored
    // only when some time control is chosen.
    s.options = (s.options & ~1) | (m_logOut->isChecked() && s.timeControl != 0 ? 1 : 0);
    s.logOut = secondsOf(m_logOutTime->time());
    s.logOutKind = m_logOutKind->checkedId();
    return settledLogOut(s);
}

// --- TFObec ---

TFObec::TFObec(PresenceControlContext context, QWidget* parent)
    : QMainWindow(parent), m_ctx(std::move(context)) {
    setObjectName("TFObec");
    setWindowTitle(tx(txt::kAttControlCaption));
    // Uses the context's clock when one is given (for example in tests), otherwise the system
    // clock. Without a configuration the weekly minutes are empty.
    m_control = std::make_unique<PresenceControl>(m_ctx.clock != nullptr ? *m_ctx.clock : systemClock(),
                                                  m_ctx.config != nullptr ? weeklyMinutesOf(*m_ctx.config)
                                                                          : WeeklyMinutes{});
    auto* central = new QWidget(this);
    auto* top = new QHBoxLayout(central);
    m_list = new QListWidget(central);
    m_list->setObjectName("ChBoxUsersFiltrObec");
    top->addWidget(m_list, 1);
    auto* right = new QVBoxLayout;
    auto* bar = new QHBoxLayout;
    auto* props = new QPushButton(tx(txt::kAttProperties), central);
    props->setObjectName("ButProperty");
    connect(props, &QPushButton::clicked, this, [this] { openProperties(); });
    bar->addWidget(props);
    m_details = new QCheckBox(tx(txt::kAttShowDetails), central);
    m_details->setObjectName("ChBoxSzczegolu");
    m_tracking = new QCheckBox(tx(txt::kAttTracking), central);
    m_tracking->setObjectName("ChBoxSledzenie");
    bar->addWidget(m_details);
    bar->addWidget(m_tracking);
    auto* roll = new QPushButton(tx(txt::kAttRollCall), central);
    roll->setObjectName("ButRollCall");
    connect(roll, &QPushButton::clicked, this, [this] { printRollCall(); });
    bar->addWidget(roll);
    right->addLayout(bar);
    m_grid = new QTableWidget(central);
    m_grid->setObjectName("GridObec");
    m_grid->setColumnCount(kMaxColumns);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setIconSize(QSize(kPhotoWidth, kPhotoHeight));
    right->addWidget(m_grid);
    m_present = new QLabel(central);
    m_present->setObjectName("LabPresent");
    m_absent = new QLabel(central);
    m_absent->setObjectName("LabAbsent");
    right->addWidget(m_present);
    right->addWidget(m_absent);
    top->addLayout(right, 3);
    setCentralWidget(central);
    resize(900, 600);
    // itemChanged also fires when fillList sets check states; m_filling keeps those changes from
    // being written to the database as user choices.
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!m_filling)
            setEntry(item->data(kEntryRole).toInt(), item->checkState() == Qt::Checked);
    });
    // The two check boxes are persisted under the "c" settings keys as "+" or "-". Only the
    // details box redraws, because it changes the cell text.
    connect(m_details, &QCheckBox::toggled, this, [this](bool on) {
        wrSetting("c", "ckm", on ? "+" : "-");
        redraw();
    });
    connect(m_tracking, &QCheckBox::toggled, this, [](bool on) { wrSetting("c", "cks", on ? "+" : "-"); });
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TFObec::tick);
    // The observer is created here but registered with the decoder only in showWindow.
    m_observer = std::make_unique<Observer>(*this);
}

TFObec::~TFObec() {
    // Removing waits for a call in progress: no event reaches a window that is gone.
    if (m_ctx.decoder != nullptr)
        m_ctx.decoder->removeObserver(m_observer.get());
}

// The two "left" bits win over everything else, so any state with kStateLeftOnDuty set is cyan
// whatever other bits it has. The other states are matched exactly, and unlisted values are olive.
QColor TFObec::stateColour(int state) {
    if ((state & kStateLeftOnDuty) != 0)
        return Qt::cyan;
    if ((state & kStateLeft) != 0)
        return QColor(255, 138, 21);
    switch (state) {
    case kStateAbsent:
        return QColor(234, 234, 234);
    case kStateMissing:
        return Qt::red;
    case kStatePresent:
    case 8:
        return QColor(0, 255, 0);
    case kStateCameIn:
        return Qt::yellow;
    case 64:
        return Qt::cyan;
    default:
        return QColor(128, 128, 0);
    }
}

void TFObec::showWindow() {
    m_filling = true;
    // Restores both check boxes, with "-" (unchecked) when nothing is stored.
    m_details->setChecked(rdSetting("c", "ckm", "-") == "+");
    m_tracking->setChecked(rdSetting("c", "cks", "-") == "+");
    m_filling = false;
    // The stored events are replayed before the observer is registered and before the timer
    // starts.
    rebuild();
    if (m_ctx.decoder != nullptr)
        m_ctx.decoder->addObserver(m_observer.get());
    m_timer.start();
    restoreWindow(this, nullptr, false); // centred on its parent, the whole frame on a screen
    show();
    raise();
}

// Rebuilds the list from scratch. "All users" and the groups are always unticked; a user is ticked
// only when a presence record exists for them.
void TFObec::fillList() {
    m_filling = true;
    m_list->clear();
    std::set<int> shown;
    for (const PresenceRecord& r : m_control->records())
        shown.insert(r.settings.user);
    const auto add = [this](const QString& text, int entry, bool ticked) {
        auto* item = new QListWidgetItem(text, m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        item->setData(kEntryRole, entry);
    };
    add(tx(txt::kEvAllSystemUsers), 0, false);
    if (m_ctx.config != nullptr) {
        const ModelLock lock = m_ctx.config->lock();
        for (const TRecGrupa& g : m_ctx.config->store.groups())
            add(q(g.name()), -static_cast<int>(g.number()), false);
        for (const TRecUsr& u : m_ctx.config->store.users())
            add(q(userDisplayName(u)), u.id(), shown.count(u.id()) > 0);
    }
    m_filling = false;
}

// Does nothing without an open database. Every cache is cleared and refilled, so names, photos and
// schedule names follow the current configuration.
void TFObec::rebuild() {
    if (m_ctx.db == nullptr || !m_ctx.db->isOpen())
        return;
    const auto settings = loadPresenceSettings(*m_ctx.db);
    m_names.clear();
    m_photoPaths.clear();
    m_photos.clear(); // a photo changed since is read again
    m_ruleNames.clear();
    m_weeklyNames.clear();
    std::vector<PresenceSettings> shown;
    // When the settings fail to load or there is no configuration, the control is loaded with no
    // records.
    if (m_ctx.config != nullptr && settings) {
        const ModelLock lock = m_ctx.config->lock();
        for (const PresenceSettings& s : *settings)
            if (const TRecUsr* u = m_ctx.config->store.userById(s.user)) { // unknown users are not shown
                shown.push_back(s);
                m_names[s.user] = userDisplayName(*u);
                m_photoPaths[s.user] = u->photo();
                // Schedule names are looked up only for weekly control and for numbers from 0 to
                // 255.
                if (s.timeControl == 2 && s.weekly >= 0 && s.weekly <= 255) // a stored number may be any
                    m_weeklyNames[s.weekly] = m_ctx.config->header.weeklyNames().name(s.weekly);
            }
    }
    // A failed rule read gives an empty rule list rather than stopping the rebuild.
    const auto rules = listRules(*m_ctx.db).value_or(std::vector<AttendanceRule>{});
    for (const AttendanceRule& r : rules)
        m_ruleNames[r.number] = r.name;
    // The rules and records must be loaded before replay, which recomputes each record's state
    // from the stored events.
    m_control->setRules(rules);
    m_control->load(shown);
    m_control->replay(*m_ctx.db);
    fillList();
    redraw();
}

// Writes the list choice to the database and rebuilds. For example, ticking group 3 (entry -3)
// adds every user whose group is 3 with kind 2 and group 3, and unticking it removes them.
void TFObec::setEntry(int entry, bool ticked) {
    if (m_ctx.db == nullptr || m_ctx.config == nullptr)
        return;
    m_timer.stop();
    std::vector<int> users;
    {
        const ModelLock lock = m_ctx.config->lock();
        for (const TRecUsr& u : m_ctx.config->store.users())
            if (entry == 0 || u.id() == entry || (entry < 0 && u.group() == -entry))
                users.push_back(u.id());
    }
    // Ticking or unticking "all users" first removes every currently followed user, so ticking
    // re-adds all users with kind 0 and unticking leaves none followed.
    if (entry == 0) // all users: the shown set starts again
        removePresenceUsers(*m_ctx.db, [&] {
            std::vector<int> all;
            for (const PresenceRecord& r : m_control->records())
                all.push_back(r.settings.user);
            return all;
        }());
    if (ticked) {
        std::vector<PresenceSettings> add;
        for (const int u : users) {
            PresenceSettings s;
            s.kind = entry == 0 ? 0 : entry > 0 ? 1 : 2;
            s.user = u;
            s.group = entry < 0 ? -entry : 0;
            add.push_back(s);
        }
        addPresenceUsers(*m_ctx.db, add);
    } else {
        removePresenceUsers(*m_ctx.db, users);
    }
    rebuild();
    m_timer.start();
}

// Only users that have a record are changed. Each keeps its own user, kind and group, and takes
// every other field from settings.
void TFObec::applySettings(const std::vector<int>& users, const PresenceSettings& settings) {
    if (m_ctx.db == nullptr)
        return;
    std::vector<PresenceSettings> changed;
    for (const PresenceRecord& r : m_control->records())
        if (std::find(users.begin(), users.end(), r.settings.user) != users.end()) {
            PresenceSettings s = settings;
            s.user = r.settings.user;
            s.kind = r.settings.kind;
            s.group = r.settings.group;
            changed.push_back(s);
        }
    // A failed write is reported with the database's last error, and the rebuild still runs, so
    // the grid shows what is actually stored.
    if (!updatePresenceSettings(*m_ctx.db, changed))
        messageBoxes().warning(this, windowTitle(),
                               q(vorta::trf(txt::kAttDbFailed, {m_ctx.db->lastError().message})));
    rebuild();
}

// Returns null when no cell is selected or there is no database. Otherwise it returns the dialog,
// which open() shows window-modally and returns from at once.
TFPropObec* TFObec::openProperties() {
    std::vector<int> users;
    for (const QTableWidgetItem* item : m_grid->selectedItems())
        users.push_back(item->data(kPresenceUserRole).toInt());
    if (users.empty() || m_ctx.db == nullptr)
        return nullptr;
    auto* dialog =
        new TFPropObec(listRules(*m_ctx.db).value_or(std::vector<AttendanceRule>{}), m_ctx.config, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is seeded from sharedSettings of the selected users, and the same base is kept so
    // that settings(base) returns those values plus the edits.
    const PresenceSettings base = m_control->sharedSettings(users);
    dialog->setSettings(base);
    m_timer.stop(); // the tick is skipped while the dialog shows
    connect(dialog, &QDialog::accepted, this,
            [this, dialog, users, base] { applySettings(users, dialog->settings(base)); });
    // Resetting changes only the in-memory state of the selected users and redraws; nothing is
    // written to the database.
    connect(dialog, &TFPropObec::resetRequested, this, [this, users] {
        for (const int u : users)
            m_control->resetState(u);
        redraw();
    });
    // finished follows both accept and reject, including the reset, so the timer always restarts.
    connect(dialog, &QDialog::finished, this, [this] { m_timer.start(); });
    dialog->open();
    return dialog;
}

// Runs on the window's thread through the Observer's queued call. Events that the control does not
// apply leave the tracked user unchanged.
void TFObec::liveEvent(const PresenceEvent& e) {
    if (!m_control->apply(e))
        return;
    m_changed = true;
    m_lastUser = e.user;
}

// Every second the states are re-evaluated against the clock. With tracking on, the cell of the
// user from the most recent applied event is made current on each tick.
void TFObec::tick() {
    m_control->evaluateAll();
    redraw();
    if (m_tracking->isChecked() && m_lastUser >= 0)
        for (int r = 0; r < m_grid->rowCount(); ++r)
            for (int c = 0; c < m_grid->columnCount(); ++c)
                if (const QTableWidgetItem* item = m_grid->item(r, c);
                    item && item->data(kPresenceUserRole).toInt() == m_lastUser)
                    m_grid->setCurrentCell(r, c);
    m_changed = false;
}

void TFObec::redraw() {
    const auto& records = m_control->records();
    // As many cells side by side as show the photo and a passage's time unclipped.
    QFont bold = m_grid->font();
    bold.setBold(true);
    // The cell width is the photo plus the widest time-and-date line in bold, plus 24 pixels. For
    // example, with a 700-pixel viewport and a 130-pixel text, a cell is 204 pixels wide, which
    // gives 3 columns.
    const int cellWidth =
        kPhotoWidth + QFontMetrics(bold).horizontalAdvance(QStringLiteral("00:00:00 00.00.0000")) + 24;
    const auto columns =
        static_cast<std::size_t>(std::clamp(m_grid->viewport()->width() / cellWidth, 1, kMaxColumns));
    m_grid->setColumnCount(static_cast<int>(columns));
    // Rows round up: 10 records in 3 columns need 4 rows, that is 12 cells.
    m_grid->setRowCount(static_cast<int>((records.size() + columns - 1) / columns));
    // The cells are updated in place: new items on every tick would drop the selection that
    // "Właściwości" works on.
    for (std::size_t i = records.size(); i < columns * static_cast<std::size_t>(m_grid->rowCount()); ++i)
        delete m_grid->takeItem(static_cast<int>(i / columns), static_cast<int>(i % columns));
    // Maps each module's address to its name, read under the configuration's lock, so a passage's
    // address can be shown by name.
    std::map<int, std::string> moduleNames;
    if (m_ctx.config != nullptr) {
        const ModelLock lock = m_ctx.config->lock();
        for (const TKloc* k : m_ctx.config->modules.byAddress())
            moduleNames[k->address()] = k->record().name();
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PresenceRecord& r = records[i];
        QString text = q(m_names[r.settings.user]);
        // A record with no passage (lastPassage of 0) shows only the name.
        if (r.lastPassage != 0) {
            const LocalDateTime t = fromLocalUnix(r.lastPassage);
            text += QStringLiteral("\n") +
                    q(formatText("%00.2d:%00.2d:%00.2d %00.2d.%00.2d.%0000.4d",
                                 {t.hour, t.minute, t.second, t.day, t.month, t.year})) +
                    QStringLiteral("\n") + q(moduleNames[r.address]);
        }
        if (m_details->isChecked()) {
            if (r.settings.timeControl == 1)
                text += QStringLiteral("\n") +
                        timeOfDay(r.settings.hourIn).toString(QStringLiteral("HH:mm")) + QStringLiteral("-") +
                        timeOfDay(r.settings.hourOut).toString(QStringLiteral("HH:mm"));
            else if (r.settings.timeControl == 2)
                text += QStringLiteral("\n") + q(m_weeklyNames[r.settings.weekly]);
            if (const auto rule = m_ruleNames.find(r.settings.rule); rule != m_ruleNames.end())
                text += QStringLiteral("\n") + q(rule->second);
        }
        const int row = static_cast<int>(i / columns);
        const int column = static_cast<int>(i % columns);
        QTableWidgetItem* item = m_grid->item(row, column);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            m_grid->setItem(row, column, item);
        }
        item->setText(text);
        item->setFont(bold);
        item->setBackground(stateColour(r.state));
        item->setForeground(Qt::black);
        item->setData(Qt::DecorationRole, cellPhoto(m_photoPaths[r.settings.user]));
        item->setData(kPresenceUserRole, r.settings.user);
    }
    m_grid->resizeRowsToContents();
    m_present->setText(q(formatText("%s %d", {vorta::tr(txt::kAttPresentCount), m_control->presentCount()})));
    m_absent->setText(q(formatText("%s %d", {vorta::tr(txt::kAttAbsentCount), m_control->absentCount()})));
}

// Redraw needs the PresenceControl, which is created at the start of the constructor.
void TFObec::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (m_control != nullptr)
        redraw(); // the cells side by side follow the width
}

// Photos are cached by path, including the empty path, and scaled to fit 50 by 64 with the aspect
// ratio kept. rebuild clears the cache.
QPixmap TFObec::cellPhoto(const std::string& path) {
    if (const auto it = m_photos.find(path); it != m_photos.end())
        return it->second;
    const QString file = q(path);
    const bool exists = !path.empty() && QFileInfo(file).isFile();
    QImage image;
    if (exists) {
        QImageReader reader(file);
        // Applies the orientation stored in the image file, so photos taken sideways are shown
        // upright.
        reader.setAutoTransform(true);
        image = reader.read();
    }
    // The user's photo file when it exists and reads, otherwise the placeholder.
    const PhotoShown shown = photoShown(path, exists, !image.isNull());
    const QPixmap picture = shown.picture ? QPixmap::fromImage(image) : placeholderPicture();
    const QPixmap cell =
        picture.scaled(kPhotoWidth, kPhotoHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_photos.emplace(path, cell);
    return cell;
}

// Lists only the records that countsPresent accepts, numbered from 1, with a new page whenever one
// fills. Returns the saved path, or an empty string when there is no database or the PDF cannot be
// started or saved.
std::string TFObec::printRollCall() {
    if (m_ctx.db == nullptr)
        return {};
    const LocalDateTime now = (m_ctx.clock != nullptr ? *m_ctx.clock : systemClock()).localNow();
    TFPdf pdf;
    if (!pdf.beginDocument()) {
        messageBoxes().warning(this, windowTitle(), q(pdf.error()));
        return {};
    }
    pdf.setMargins(20, 0, 30, 20);
    pdf.newPage();
    pdf.title(vorta::tr(txt::kAttRollCall) + " " + formatDateTime(now));
    int n = 0;
    for (const PresenceRecord& r : m_control->records()) {
        if (!countsPresent(r.state))
            continue;
        if (pdf.pageFull())
            pdf.newPage();
        pdf.textLine(std::to_string(++n) + ". " + m_names[r.settings.user], 0, 0, false, 10);
    }
    // The report is written into the database file's folder under a time-stamped "obecni" name.
    const auto folder = m_ctx.db->path().parent_path();
    const auto path = stampedReportPath(folder, now, "obecni", "pdf");
    if (!pdf.save(path)) {
        messageBoxes().warning(this, windowTitle(), q(pdf.error()));
        return {};
    }
    showPdf(path.string());
    return path.string();
}

} // namespace vorta::ui
