/*
 * Implements the schedules window: a table of weekly schedules whose seven day cells hold a daily
 * schedule number or an access value, a table of daily schedules and, for the selected one, its
 * time frames above a minute bar. refresh copies everything from the configuration under its lock
 * and records the schedule number behind each row in m_weeklyRows and m_dailyRows; m_filling keeps
 * the itemChanged and selection handlers quiet while cells are refilled. Edits, menu choices and
 * drops of a daily schedule onto a day cell call core operations, report the result
 * (configurationChanged on success, a warning otherwise) and refresh. Reading and writing put a
 * transfer job on the queue, and a 500 ms timer polls the job callback to make the window
 * read-only while a job runs. The two exception windows are created on first use and share that
 * job callback.
 */
#include "ui/schedules/schedules_window.hpp"

#include <algorithm>
#include <utility>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTableWidget>
#include <QMouseEvent>
#include <QMimeData>
#include <QDropEvent>
#include <QDrag>
#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app/option_rules.hpp"
#include "core/model/configuration.hpp"
#include "core/schedules/daily_schedules.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_schedules.hpp"
#include "core/worker/kolejka.hpp"
#include "core/controller/transfer/transfer.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"
#include "ui/schedules/exception_details_window.hpp"
#include "ui/schedules/exceptions_window.hpp"

namespace vorta::ui {

namespace {

// Items are always enabled and selectable; only the editable ones accept in-place edits, and then
// only while the table's edit triggers allow them.
QTableWidgetItem* cell(const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable)
        f |= Qt::ItemIsEditable;
    item->setFlags(f);
    return item;
}

/// Digits only: the number, else -1.
int typedNumber(const QString& text) {
    // At most six digits after trimming, so the value always fits in an int: "042" gives 42, while
    // "4a", "-3" and "" give -1.
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 6)
        return -1;
    for (QChar ch : t)
        if (!ch.isDigit())
            return -1;
    return t.toInt();
}

/// Frames of a day cell, kept in the item as start * 2048 + end per frame.
constexpr int kFramesRole = Qt::UserRole + 1;

/// Draws a day cell: its text above and, under it, the day bar of its daily schedule.
class DayCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the normal cell first, then a strip 5 pixels high along the bottom with 2-pixel side
    // margins; cells without frame data get no strip.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(p, option, index);
        const QVariantList frames = index.data(kFramesRole).toList();
        if (frames.isEmpty())
            return;
        const QRect r = option.rect.adjusted(2, option.rect.height() - 7, -2, -2);
        p->save();
        p->fillRect(r, QColor(255, 255, 255));
        // cov counts, for each minute 0..kDayMinutes, how many frames hold it.
        std::array<int, kDayMinutes + 1> cov{};
        for (const QVariant& v : frames) {
            // Unpacks start * 2048 + end: the bits above the lowest 11 are the start and the low
            // 11 bits (0x7FF = 2047) the end, so 984060 gives 480 and 1020.
            const FrameValue f{v.toInt() >> 11, v.toInt() & 0x7FF};
            for (int m = 0; m <= kDayMinutes; ++m)
                if (frameHolds(f, m))
                    ++cov[static_cast<std::size_t>(m)];
        }
        // Each minute gets 1 / (kDayMinutes + 1) of the width; adding 0.5 to each strip lets
        // neighbours overlap so fractional edges leave no gaps.
        const double w = r.width() / double(kDayMinutes + 1);
        // Minutes for which czyTenCzasJestWzwarciu reports true on cov are orange, other held
        // minutes green, and free minutes stay white.
        for (int m = 0; m <= kDayMinutes; ++m)
            if (cov[static_cast<std::size_t>(m)] > 0)
                p->fillRect(QRectF(r.left() + m * w, r.top(), w + 0.5, r.height()),
                            czyTenCzasJestWzwarciu(cov, m) ? QColor(255, 165, 0) : QColor(0, 170, 0));
        p->restore();
    }
};

} // namespace

DayBar::DayBar(QWidget* parent) : QWidget(parent) { setMinimumHeight(18); }

void DayBar::setFrames(std::vector<FrameValue> frames) {
    m_frames = std::move(frames);
    // update schedules a repaint with the new frames.
    update();
}

// The same per-minute counting and colouring as the day cells, on a white bar with a grey border,
// for the frames of the selected daily schedule.
void DayBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 255));
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    std::array<int, kDayMinutes + 1> cov{};
    for (const FrameValue& f : m_frames)
        for (int m = 0; m <= kDayMinutes; ++m)
            if (frameHolds(f, m))
                ++cov[static_cast<std::size_t>(m)];
    const double w = width() / double(kDayMinutes + 1);
    for (int m = 0; m <= kDayMinutes; ++m) {
        const int n = cov[static_cast<std::size_t>(m)];
        if (n == 0)
            continue;
        const bool overlap = czyTenCzasJestWzwarciu(cov, m);
        p.fillRect(QRectF(m * w, 1, w + 0.5, height() - 2),
                   overlap ? QColor(255, 165, 0) : QColor(0, 170, 0));
    }
}

SchedulesWindow::SchedulesWindow(Configuration& config, TKolejka& queue, QWidget* parent)
    : QWidget(parent, Qt::Window), m_config(config), m_queue(queue) {
    setObjectName("TFHarmon");
    setWindowTitle(tx(txt::kHarCaption));
    build();
    // The job state is polled: every 500 ms updateReadOnly asks m_jobRunning.
    m_jobTimer = new QTimer(this);
    m_jobTimer->setInterval(500);
    connect(m_jobTimer, &QTimer::timeout, this, [this] { updateReadOnly(); });
    m_jobTimer->start();
    refresh();
    restoreWindow(this, nullptr, false); // no stored place: centred on the parent
}

QPushButton* SchedulesWindow::button(const char* name) const { return findChild<QPushButton*>(name); }

void SchedulesWindow::build() {
    auto* top = new QVBoxLayout(this);
    auto addButton = [this](QHBoxLayout* row, const char* name, TextId text,
                            void (SchedulesWindow::*slot)()) {
        auto* b = new QPushButton(tx(text), this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
        return b;
    };
    // A number box says what it is for beside it, not only in its tooltip.
    auto addLabel = [this](QHBoxLayout* row, QLineEdit* box) {
        auto* label = new QLabel(tx(txt::kHarNewNumber), this);
        label->setBuddy(box);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16); // three digits
        row->addWidget(label);
    };
    top->addWidget(new QLabel(tx(txt::kHarWeeklyPart), this));
    auto* weeklyButtons = new QHBoxLayout;
    m_weeklyNumber = new QLineEdit(this);
    m_weeklyNumber->setObjectName("EdWeeklyNumber");
    m_weeklyNumber->setMaxLength(3);
    m_weeklyNumber->setToolTip(tx(txt::kHarWeeklyNumberHint));
    addLabel(weeklyButtons, m_weeklyNumber);
    weeklyButtons->addWidget(m_weeklyNumber);
    addButton(weeklyButtons, "ButAddWeekly", txt::kHarAddWeekly, &SchedulesWindow::addWeekly);
    addButton(weeklyButtons, "ButRemoveWeekly", txt::kHarRemoveWeekly, &SchedulesWindow::removeWeekly);
    addButton(weeklyButtons, "ButExceptions", txt::kHarExceptions, &SchedulesWindow::showExceptions);
    {
        auto* b = new QPushButton(tx(txt::kHarExceptionDetails), this);
        b->setObjectName("ButExceptionDetails");
        connect(b, &QPushButton::clicked, this,
                [this] { showExceptionDetails(weeklyOfRow(m_weekly->currentRow())); });
        weeklyButtons->addWidget(b);
    }
    weeklyButtons->addStretch();
    addButton(weeklyButtons, "ButRead", txt::kHarRead, &SchedulesWindow::readSchedules);
    addButton(weeklyButtons, "ButWrite", txt::kHarWrite, &SchedulesWindow::writeSchedules);
    top->addLayout(weeklyButtons);

    // Column 0 is the number, column 1 the name and columns 2..8 the seven days, the last with a
    // red title.
    m_weekly = new QTableWidget(0, 9, this);
    m_weekly->setObjectName("GridWeekly");
    QStringList headers{tx(txt::kHarNr), tx(txt::kHarScheduleName)};
    for (int d = 0; d < 7; ++d)
        headers << q(weekdayText(d));
    m_weekly->setHorizontalHeaderLabels(headers);
    m_weekly->horizontalHeaderItem(8)->setForeground(QColor(255, 0, 0));
    m_weekly->verticalHeader()->hide();
    m_weekly->verticalHeader()->setDefaultSectionSize(34);
    m_weekly->setWordWrap(false);
    // Number and name at least as wide as their titles (longer in some languages).
    for (const auto& [c, least] : {std::pair{0, 40}, std::pair{1, 120}}) {
        m_weekly->resizeColumnToContents(c);
        m_weekly->setColumnWidth(c, std::max(least, m_weekly->columnWidth(c)));
    }
    // The seven days share the rest of the width: Sunday stays in view at the default size.
    for (int c = 2; c < 9; ++c)
        m_weekly->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    m_weekly->horizontalHeader()->setMinimumSectionSize(40);
    for (int c = 2; c < 9; ++c)
        m_weekly->setItemDelegateForColumn(c, new DayCellDelegate(m_weekly));
    m_weekly->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_weekly, &QTableWidget::customContextMenuRequested, this, &SchedulesWindow::dayMenu);
    connect(m_weekly, &QTableWidget::itemChanged, this, &SchedulesWindow::weeklyEdited);
    // Both viewports are filtered: the daily list starts drags and the weekly grid takes the
    // drops.
    m_weekly->viewport()->setAcceptDrops(true);
    m_weekly->viewport()->installEventFilter(this);
    top->addWidget(m_weekly, 2);

    top->addWidget(new QLabel(tx(txt::kHarDailyPart), this));
    auto* dailyButtons = new QHBoxLayout;
    m_dailyNumber = new QLineEdit(this);
    m_dailyNumber->setObjectName("EdDailyNumber");
    m_dailyNumber->setMaxLength(3);
    m_dailyNumber->setToolTip(tx(txt::kHarDailyNumberHint));
    addLabel(dailyButtons, m_dailyNumber);
    dailyButtons->addWidget(m_dailyNumber);
    addButton(dailyButtons, "ButAddDaily", txt::kHarAddDaily, &SchedulesWindow::addDaily);
    addButton(dailyButtons, "ButRemoveDaily", txt::kHarRemoveDaily, &SchedulesWindow::removeDaily);
    addButton(dailyButtons, "ButAddFrame", txt::kHarAddFrame, &SchedulesWindow::addFrame);
    addButton(dailyButtons, "ButRemoveFrame", txt::kHarRemoveFrame, &SchedulesWindow::removeFrame);
    dailyButtons->addStretch();
    top->addLayout(dailyButtons);

    auto* lists = new QHBoxLayout;
    m_daily = new QTableWidget(0, 2, this);
    m_daily->setObjectName("ListDaily");
    m_daily->setHorizontalHeaderLabels({tx(txt::kHarLp), tx(txt::kHarScheduleName)});
    m_daily->verticalHeader()->hide();
    m_daily->setColumnWidth(0, 40);
    m_daily->horizontalHeader()->setStretchLastSection(true);
    m_daily->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_daily->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_daily, &QTableWidget::itemChanged, this, &SchedulesWindow::dailyEdited);
    m_daily->viewport()->installEventFilter(this);
    // Selection changes caused by refresh are ignored; refresh calls showDaily itself afterwards.
    connect(m_daily, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!m_filling)
            showDaily();
    });
    lists->addWidget(m_daily, 2);
    auto* frameSide = new QVBoxLayout;
    frameSide->addWidget(new QLabel(tx(txt::kHarTimeSlots), this));
    m_frames = new QTableWidget(0, 3, this);
    m_frames->setObjectName("ListFrames");
    m_frames->setToolTip(tx(txt::kHarFrameListHint));
    m_frames->setHorizontalHeaderLabels({tx(txt::kHarLp), tx(txt::kHarFrom), tx(txt::kHarTo)});
    m_frames->verticalHeader()->hide();
    m_frames->setColumnWidth(0, 40);
    m_frames->setColumnWidth(1, 70);
    m_frames->horizontalHeader()->setStretchLastSection(true);
    connect(m_frames, &QTableWidget::itemChanged, this, &SchedulesWindow::frameEdited);
    frameSide->addWidget(m_frames);
    m_bar = new DayBar(this);
    m_bar->setObjectName("DayBar");
    frameSide->addWidget(m_bar);
    lists->addLayout(frameSide, 1);
    top->addLayout(lists, 2);

    m_status = new QLabel(this);
    m_status->setObjectName("StatusLine");
    top->addWidget(m_status);
    resize(760, 620);
}

int SchedulesWindow::weeklyOfRow(int row) const {
    // Rows map to schedule numbers through the vectors refresh fills; any other row, including -1,
    // gives 0, which callers treat as none.
    return row >= 0 && row < static_cast<int>(m_weeklyRows.size())
               ? m_weeklyRows[static_cast<std::size_t>(row)]
               : 0;
}

int SchedulesWindow::selectedDaily() const {
    const int row = m_daily->currentRow();
    return row >= 0 && row < static_cast<int>(m_dailyRows.size()) ? m_dailyRows[static_cast<std::size_t>(row)]
                                                                  : 0;
}

void SchedulesWindow::refresh() {
    // Selections are remembered by schedule number, not by row, so they survive rows moving when
    // the list changes.
    const int keepWeekly = weeklyOfRow(m_weekly->currentRow());
    const int keepDaily = selectedDaily();
    // Keeps itemChanged from treating the refill as user edits.
    m_filling = true;
    {
        auto lock = m_config.lock();
        const auto list = weeklyList(m_config);
        m_weeklyRows.clear();
        m_weekly->setRowCount(static_cast<int>(list.size()));
        for (int r = 0; r < static_cast<int>(list.size()); ++r) {
            const WeeklyEntry& e = list[static_cast<std::size_t>(r)];
            m_weeklyRows.push_back(e.number);
            m_weekly->setItem(r, 0, cell(QString::number(e.number), false));
            m_weekly->setItem(r, 1, cell(q(weeklyName(m_config, e.number)), true));
            for (int d = 0; d < 7; ++d) {
                // A day value is kDayAccess, kDayNoAccess or a daily schedule number; a number
                // with no such schedule is coloured and described like no access.
                const std::uint8_t v = e.days[static_cast<std::size_t>(d)];
                auto* item = cell(q(dayValueText(m_config, v)), true);
                QString hint;
                if (v == kDayAccess) {
                    item->setForeground(QColor(0, 128, 0));
                    hint = tx(txt::kSchDoorOpenAllDay);
                } else if (v == kDayNoAccess || !dailyExists(m_config, v)) {
                    item->setForeground(QColor(255, 0, 0));
                    hint = tx(txt::kSchDoorClosedAllDay);
                } else {
                    hint = q(std::to_string(v) + ": " + dailyName(m_config, v)) + "\n " +
                           tx(txt::kHarDailySchedule);
                    QVariantList bar;
                    for (const FrameEntry& f : vorta::frameList(m_config, v)) {
                        hint += "\n  " + q(minuteText(f.value.start)) + " - " + q(minuteText(f.value.end));
                        // Each frame is packed into one int for the delegate: start 480, end 1020
                        // gives 480 * 2048 + 1020 = 984060.
                        bar << (f.value.start * 2048 + f.value.end);
                    }
                    item->setData(kFramesRole, bar); // the day bar under the text
                }
                item->setToolTip(hint);
                m_weekly->setItem(r, 2 + d, item);
            }
            // The remembered weekly schedule becomes current again when its row is rebuilt.
            if (e.number == keepWeekly)
                m_weekly->setCurrentCell(r, 0);
        }
        const auto daily = dailySchedules(m_config);
        m_dailyRows = daily;
        m_daily->setRowCount(static_cast<int>(daily.size()));
        for (int r = 0; r < static_cast<int>(daily.size()); ++r) {
            const int n = daily[static_cast<std::size_t>(r)];
            m_daily->setItem(r, 0, cell(QString::number(n), false));
            m_daily->setItem(r, 1, cell(q(dailyName(m_config, n)), true));
            if (n == keepDaily)
                m_daily->selectRow(r);
        }
        // When no remembered daily schedule was found the first one is selected, so the frame list
        // shows something whenever daily schedules exist.
        if (m_daily->currentRow() < 0 && !daily.empty())
            m_daily->selectRow(0);
        m_status->setText(q(weeklyCounters(m_config)) + "    " + q(frameCounters(m_config)));
    }
    m_filling = false;
    // These run after the lock is released; updateReadOnly takes it again itself.
    showDaily();
    updateReadOnly();
}

void SchedulesWindow::showDaily() {
    const int n = selectedDaily();
    // Fills the frame table and the bar for the selected daily schedule (0 when none); m_filling
    // stops the cell fills from reaching frameEdited.
    m_filling = true;
    std::vector<FrameValue> values;
    {
        auto lock = m_config.lock();
        const auto frames = vorta::frameList(m_config, n);
        m_frames->setRowCount(static_cast<int>(frames.size()));
        for (int r = 0; r < static_cast<int>(frames.size()); ++r) {
            const FrameEntry& f = frames[static_cast<std::size_t>(r)];
            m_frames->setItem(r, 0, cell(QString::number(f.ordinal), false));
            // Start and end cells are editable only while no job runs; updateReadOnly calls
            // showDaily again when that changes, so the flags follow.
            m_frames->setItem(r, 1, cell(q(minuteText(f.value.start)), !m_readOnly));
            m_frames->setItem(r, 2, cell(q(minuteText(f.value.end)), !m_readOnly));
            values.push_back(f.value);
        }
    }
    m_bar->setFrames(values);
    m_filling = false;
}

void SchedulesWindow::updateReadOnly() {
    // Runs every 500 ms and right after a job is queued.
    const bool ro = m_jobRunning && m_jobRunning();
    const bool changed = ro != m_readOnly;
    m_readOnly = ro;
    // Editing by double click, the edit key or typing is switched off entirely while a job runs.
    const auto triggers = ro ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed;
    for (QTableWidget* t : {m_weekly, m_daily, m_frames})
        t->setEditTriggers(triggers);
    for (const char* name : {"ButAddWeekly", "ButRemoveWeekly", "ButAddDaily", "ButRemoveDaily",
                             "ButAddFrame", "ButRemoveFrame", "ButRead", "ButWrite"})
        if (QPushButton* b = button(name))
            b->setEnabled(!ro);
    // Without a job the remove buttons need something to remove, the frame buttons need a daily
    // schedule, and exception details need both a weekly schedule and at least one exception.
    if (!ro) {
        button("ButRemoveWeekly")->setEnabled(!m_weeklyRows.empty());
        const bool anyDaily = !m_dailyRows.empty();
        button("ButRemoveDaily")->setEnabled(anyDaily);
        button("ButAddFrame")->setEnabled(anyDaily);
        button("ButRemoveFrame")->setEnabled(anyDaily);
        bool anyException = false;
        {
            auto lock = m_config.lock();
            anyException = !m_config.exceptions.empty();
        }
        button("ButExceptionDetails")->setEnabled(!m_weeklyRows.empty() && anyException);
    }
    m_weeklyNumber->setReadOnly(ro);
    m_dailyNumber->setReadOnly(ro);
    setToolTip(ro ? tx(txt::kHarJobRunning) : QString());
    // Frame cells carry the read-only state in their flags, so they are rebuilt only when it
    // changes.
    if (changed)
        showDaily();
}

// Returns whether the operation succeeded so callers can stop early; failure texts get newlines
// for carriage returns.
bool SchedulesWindow::report(const SchedResult& r) {
    if (r.ok) {
        emit configurationChanged();
        return true;
    }
    QString text = q(r.text());
    text.replace('\r', '\n');
    messageBoxes().warning(this, windowTitle(), text);
    return false;
}

void SchedulesWindow::addWeekly() {
    if (m_readOnly)
        return;
    const QString typed = m_weeklyNumber->text().trimmed();
    // An empty box gives 0, a positive number is passed as typed, and anything else, including
    // "0", gives -1; createWeekly decides what each means.
    const int number = typed.isEmpty() ? 0 : (typedNumber(typed) > 0 ? typedNumber(typed) : -1);
    const SchedResult r = createWeekly(m_config, number);
    // On failure the box is cleared and focused for another number.
    if (!report(r)) {
        m_weeklyNumber->clear();
        m_weeklyNumber->setFocus();
        return;
    }
    m_weeklyNumber->clear();
    refresh();
    // The new schedule is found by the number createWeekly returned and made current on its name
    // cell.
    for (int row = 0; row < m_weekly->rowCount(); ++row)
        if (weeklyOfRow(row) == r.number)
            m_weekly->setCurrentCell(row, 1);
}

void SchedulesWindow::removeWeekly() {
    const int w = weeklyOfRow(m_weekly->currentRow());
    if (m_readOnly || w == 0)
        return;
    QString question;
    {
        auto lock = m_config.lock();
        // The confirmation text comes from the core under the lock; No is the default answer.
        question = q(weeklyDeletionQuestion(m_config, w));
    }
    question.replace('\r', '\n');
    if (messageBoxes().question(this, tx(txt::kSchAttention), question, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return;
    const SchedResult r = deleteWeekly(m_config, w);
    report(r);
    refresh();
}

void SchedulesWindow::addDaily() {
    if (m_readOnly)
        return;
    const QString typed = m_dailyNumber->text().trimmed();
    const int number = typed.isEmpty() ? 0 : (typedNumber(typed) > 0 ? typedNumber(typed) : -1);
    const SchedResult r = createDaily(m_config, number);
    // The number box is cleared whether or not the creation succeeds.
    m_dailyNumber->clear();
    if (!report(r))
        return;
    refresh();
    // Selects the new daily schedule by the number createDaily returned.
    for (int row = 0; row < m_daily->rowCount(); ++row)
        if (m_dailyRows[static_cast<std::size_t>(row)] == r.number)
            m_daily->selectRow(row);
}

void SchedulesWindow::removeDaily() {
    const int n = selectedDaily();
    if (m_readOnly || n == 0)
        return;
    QString question;
    {
        auto lock = m_config.lock();
        question = q(dailyDeletionQuestion(m_config, n));
    }
    question.replace('\r', '\n');
    if (messageBoxes().question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return;
    const SchedResult r = deleteDaily(m_config, n);
    report(r);
    refresh();
}

void SchedulesWindow::addFrame() {
    const int n = selectedDaily();
    if (m_readOnly || n == 0)
        return;
    // refresh then redraws the frame table, the bar and the day cells that use this daily
    // schedule.
    const SchedResult r = vorta::addFrame(m_config, n);
    report(r);
    refresh();
}

void SchedulesWindow::removeFrame() {
    const int n = selectedDaily();
    const int row = m_frames->currentRow();
    if (m_readOnly || n == 0 || row < 0)
        return;
    // The ordinal shown in column 0, not the row index, identifies the frame to the core.
    const int ordinal = m_frames->item(row, 0)->text().toInt();
    if (m_frames->rowCount() == 1) {
        // The last frame takes the schedule with it: asked as the removal of the schedule.
        QString question;
        {
            auto lock = m_config.lock();
            question = q(dailyDeletionQuestion(m_config, n));
        }
        question.replace('\r', '\n');
        if (messageBoxes().question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    // Frames other than the last are removed without a question.
    const SchedResult r = vorta::removeFrame(m_config, n, ordinal);
    report(r);
    refresh();
}

void SchedulesWindow::readSchedules() {
    if (m_readOnly)
        return;
    logWrite("ButReadHarmClick");
    if (messageBoxes().question(this, windowTitle(), tx(txt::kHarAskRead), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return;
    // Queued jobs are dropped before the read job is added; updateReadOnly runs at once instead of
    // waiting for the timer.
    m_queue.clear();
    m_queue.add(0, nullptr, 1, kTransferSchedules, kJobReadSchedules);
    updateReadOnly();
}

void SchedulesWindow::writeSchedules() {
    // m_canWrite, when set, can block the write; the method then returns without a message.
    if (m_readOnly || (m_canWrite && !m_canWrite()))
        return;
    logWrite("ButWriteHarmClick");
    if (messageBoxes().question(this, windowTitle(), tx(txt::kHarAskWrite),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    m_queue.clear();
    m_queue.add(0, nullptr, 1, kTransferSchedules, kJobWriteSchedules);
    updateReadOnly();
}

void SchedulesWindow::showExceptions() {
    // Created once as a separate child window and reused; its job state comes through this
    // window's callback.
    if (m_exceptions == nullptr) {
        m_exceptions = new ExceptionsWindow(m_config, this);
        m_exceptions->setJobRunning([this] { return m_jobRunning && m_jobRunning(); });
        // Exception changes alter what this window shows, such as whether details are enabled, so
        // it refreshes and passes the signal on.
        connect(m_exceptions, &ExceptionsWindow::configurationChanged, this, [this] {
            emit configurationChanged();
            refresh();
        });
        connect(m_exceptions, &ExceptionsWindow::detailsRequested, this,
                [this](int position) { showExceptionDetails(0, position); });
    }
    // Refreshed before every show so it reflects changes made since it was last open.
    m_exceptions->refresh();
    m_exceptions->show();
    m_exceptions->raise();
}

void SchedulesWindow::showExceptionDetails(int weekly, int exceptionPosition) {
    if (m_details == nullptr) {
        m_details = new ExceptionDetailsWindow(m_config, this);
        m_details->setJobRunning([this] { return m_jobRunning && m_jobRunning(); });
        connect(m_details, &ExceptionDetailsWindow::configurationChanged, this,
                [this] { emit configurationChanged(); });
    }
    // A positive position opens the per-exception view; otherwise the per-weekly view of the given
    // number.
    if (exceptionPosition > 0)
        m_details->showException(exceptionPosition);
    else
        m_details->showWeekly(weekly);
    m_details->show();
    m_details->raise();
}

std::vector<std::pair<int, QString>> SchedulesWindow::dayChoices() const {
    // The choices are access and no access first, then each daily schedule as "number: name".
    std::vector<std::pair<int, QString>> out{{kDayAccess, tx(txt::kSchAccess)},
                                             {kDayNoAccess, tx(txt::kSchNoAccess)}};
    auto lock = m_config.lock();
    for (int n : dailySchedules(m_config))
        out.emplace_back(n, q(std::to_string(n) + ": " + dailyName(m_config, n)));
    return out;
}

void SchedulesWindow::setDayValue(int row, int day, int value) {
    // day is 0..6, the day column minus 2; a row without a schedule does nothing.
    const int w = weeklyOfRow(row);
    if (m_readOnly || w == 0)
        return;
    const SchedResult r = setWeeklyDay(m_config, w, day, value);
    report(r);
    refresh();
}

bool SchedulesWindow::eventFilter(QObject* watched, QEvent* event) {
    // Daily list: a left-button move of at least the platform drag distance from the press starts
    // a copy drag carrying the selected daily number as digits under kDailyMime.
    if (watched == m_daily->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            m_dragStart = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (event->type() == QEvent::MouseMove && !m_readOnly) {
            const auto* move = static_cast<QMouseEvent*>(event);
            const int n = selectedDaily();
            if ((move->buttons() & Qt::LeftButton) != 0 && n > 0 &&
                (move->position().toPoint() - m_dragStart).manhattanLength() >=
                    QApplication::startDragDistance()) {
                auto* mime = new QMimeData;
                mime->setData(kDailyMime, QByteArray::number(n));
                auto* drag = new QDrag(m_daily);
                drag->setMimeData(mime);
                // exec blocks until the drag ends; returning true keeps this move from reaching
                // the table.
                drag->exec(Qt::CopyAction);
                return true;
            }
        }
        return false;
    }
    if (watched != m_weekly->viewport())
        return QWidget::eventFilter(watched, event);
    const auto type = event->type();
    // Weekly grid: only drag and drop events are handled here; everything else goes on to the
    // table.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QTableWidgetItem* item = m_weekly->itemAt(drop->position().toPoint());
    bool ok = false;
    const int n = QString::fromLatin1(drop->mimeData()->data(kDailyMime)).toInt(&ok);
    const bool onDay = item != nullptr && item->column() >= 2;
    // DragEnter is accepted anywhere over the grid so DragMove events keep arriving; moves and the
    // drop are accepted only over a day column. Other data, an unparsable number or a running job
    // refuse the drag.
    if (m_readOnly || !drop->mimeData()->hasFormat(kDailyMime) || !ok ||
        (type != QEvent::DragEnter && !onDay)) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        setDayValue(item->row(), item->column() - 2, n);
    return true;
}

void SchedulesWindow::dayMenu(const QPoint& pos) {
    QTableWidgetItem* item = m_weekly->itemAt(pos);
    if (m_readOnly || item == nullptr || item->column() < 2)
        return;
    const int row = item->row();
    const int day = item->column() - 2;
    QMenu menu(this);
    for (const auto& [value, text] : dayChoices()) {
        QAction* a = menu.addAction(text);
        // The structured-binding name is copied into v because a lambda cannot capture it directly
        // before C++20.
        connect(a, &QAction::triggered, this, [this, row, day, v = value] { setDayValue(row, day, v); });
    }
    menu.exec(m_weekly->viewport()->mapToGlobal(pos));
}

void SchedulesWindow::weeklyEdited(QTableWidgetItem* item) {
    if (m_filling || item == nullptr)
        return;
    const int w = weeklyOfRow(item->row());
    // Column 1 holds the weekly name.
    if (item->column() == 1) {
        const SchedResult r = renameWeekly(m_config, w, item->text().toStdString());
        report(r);
        // refresh replaces every item, including the one whose change is being delivered, so it
        // runs only after this handler returns.
        QTimer::singleShot(0, this, [this] { refresh(); });
        return;
    }
    if (item->column() >= 2) {
        // A typed day value must be digits; numbers over 255 are stored as 255, and any other text
        // is undone by a refresh.
        const int typed = typedNumber(item->text());
        if (typed >= 0) {
            const int row = item->row(), day = item->column() - 2;
            // Deferred for the same reason: setDayValue refreshes.
            QTimer::singleShot(0, this,
                               [this, row, day, typed] { setDayValue(row, day, typed > 255 ? 255 : typed); });
        } else {
            QTimer::singleShot(0, this, [this] { refresh(); });
        }
    }
}

void SchedulesWindow::dailyEdited(QTableWidgetItem* item) {
    if (m_filling || item == nullptr || item->column() != 1)
        return;
    // Only the name column is handled; the schedule number comes from m_dailyRows, not from the
    // cell text.
    const int n = m_dailyRows[static_cast<std::size_t>(item->row())];
    const SchedResult r = renameDaily(m_config, n, item->text().toStdString());
    report(r);
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void SchedulesWindow::frameEdited(QTableWidgetItem* item) {
    if (m_filling || item == nullptr || item->column() < 1)
        return;
    const int n = selectedDaily();
    const int row = item->row();
    // Both times are read from the row, so editing either column resubmits the pair.
    const int ordinal = m_frames->item(row, 0)->text().toInt();
    const int start = timeOfDayParsed(m_frames->item(row, 1)->text().toStdString());
    const int end = timeOfDayParsed(m_frames->item(row, 2)->text().toStdString());
    // Invalid times are ignored: the row shows the stored frame again.
    if (start >= 0 && start < kDayMinutes && end >= 0 && end <= kDayMinutes) {
        // A refused frame shows no warning; the deferred refresh restores the stored times.
        const SchedResult r = setFrame(m_config, n, ordinal, {start, end});
        if (r.ok)
            emit configurationChanged();
    }
    QTimer::singleShot(0, this, [this] { refresh(); });
}

} // namespace vorta::ui
