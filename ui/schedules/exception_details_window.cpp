/*
 * Shows and edits the exception schedules, their time frames and the value each weekly schedule
 * takes for each exception, all kept in the shared Configuration. refresh rebuilds the schedule
 * list and the value grid, and through showFrames the frame list, reading the configuration under
 * its lock. Every edit goes through a core call whose SchedResult report turns into
 * configurationChanged or a warning, and the tables are rebuilt afterwards. The value grid has two
 * views, per weekly schedule or per exception, with m_rowKeys mapping each row back to its key.
 * m_filling marks programmatic fills so the tables' change signals are ignored then.
 */
#include "ui/schedules/exception_details_window.hpp"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app/option_rules.hpp"
#include "core/model/configuration.hpp"
#include "core/schedules/daily_schedules.hpp"
#include "core/schedules/exception_calendar.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/text/ids_schedules.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {
// Every cell is enabled and selectable; only editable ones also take typing, which is what sends
// itemChanged to the edit handlers.
QTableWidgetItem* detailsCell(const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable)
        f |= Qt::ItemIsEditable;
    item->setFlags(f);
    return item;
}
} // namespace

ExceptionDetailsWindow::ExceptionDetailsWindow(Configuration& config, QWidget* parent)
    : QWidget(parent, Qt::Window), m_config(config) {
    setObjectName("TFTygodnie_I_wyjatki");
    setWindowTitle(tx(txt::kDetCaption));
    build();
    refresh();
    restoreWindow(this, nullptr, false); // no stored place: centred on the parent
}

namespace {
// Every column but the last as wide as its header and cells, the last one taking the rest: no header of
// these lists is cut short.
void wholeHeaders(QTableWidget* t) {
    QHeaderView* h = t->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    h->setStretchLastSection(true);
}
} // namespace

void ExceptionDetailsWindow::build() {
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    // Each button's clicked signal goes straight to a member slot of this window; the object name
    // lets refresh find the four edit buttons again.
    auto addButton = [this](QBoxLayout* l, const char* name, const QString& text,
                            void (ExceptionDetailsWindow::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        l->addWidget(b);
    };
    left->addWidget(new QLabel(tx(txt::kDetExcSchedules), this));
    m_schedules = new QTableWidget(0, 2, this);
    m_schedules->setObjectName("ListExcSchedules");
    m_schedules->setHorizontalHeaderLabels({tx(txt::kHarLp), tx(txt::kHarScheduleName)});
    m_schedules->verticalHeader()->hide();
    wholeHeaders(m_schedules);
    m_schedules->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_schedules->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only a user's selection change reloads the frames. During refresh, m_filling suppresses this
    // and refresh calls showFrames itself at the end.
    connect(m_schedules, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!m_filling)
            showFrames();
    });
    connect(m_schedules, &QTableWidget::itemChanged, this, &ExceptionDetailsWindow::scheduleEdited);
    left->addWidget(m_schedules);
    auto* sb = new QHBoxLayout;
    addButton(sb, "ButAddSchedule", tx(txt::kDetAddSchedule), &ExceptionDetailsWindow::addSchedule);
    addButton(sb, "ButRemoveSchedule", tx(txt::kDetRemoveSchedule), &ExceptionDetailsWindow::removeSchedule);
    left->addLayout(sb);
    left->addWidget(new QLabel(tx(txt::kDetExcFrames), this));
    m_frames = new QTableWidget(0, 3, this);
    m_frames->setObjectName("ListExcFrames");
    m_frames->setHorizontalHeaderLabels({tx(txt::kHarLp), tx(txt::kHarFrom), tx(txt::kHarTo)});
    m_frames->verticalHeader()->hide();
    wholeHeaders(m_frames);
    connect(m_frames, &QTableWidget::itemChanged, this, &ExceptionDetailsWindow::frameEdited);
    left->addWidget(m_frames);
    auto* fb = new QHBoxLayout;
    addButton(fb, "ButAddFrame", tx(txt::kHarAddFrame), &ExceptionDetailsWindow::addFrame);
    addButton(fb, "ButRemoveFrame", tx(txt::kHarRemoveFrame), &ExceptionDetailsWindow::removeFrame);
    left->addLayout(fb);
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* nav = new QHBoxLayout;
    addButton(nav, "ButPrevious", QStringLiteral("<"), &ExceptionDetailsWindow::previous);
    m_viewLabel = new QLabel(this);
    m_viewLabel->setObjectName("ViewLabel");
    nav->addWidget(m_viewLabel, 1);
    addButton(nav, "ButNext", QStringLiteral(">"), &ExceptionDetailsWindow::next);
    addButton(nav, "ButToggleView", tx(txt::kDetToggleView), &ExceptionDetailsWindow::toggleView);
    right->addLayout(nav);
    m_values = new QTableWidget(0, 2, this);
    m_values->setObjectName("GridValues");
    m_values->verticalHeader()->hide();
    wholeHeaders(m_values);
    right->addWidget(m_values, 1);
    top->addLayout(right, 1);
    resize(900, 520);
}

// Maps the current row to its schedule number through m_scheduleRows. 0 means no row is selected,
// and the remove and frame actions treat 0 as nothing to act on.
int ExceptionDetailsWindow::selectedSchedule() const {
    const int row = m_schedules->currentRow();
    return row >= 0 && row < static_cast<int>(m_scheduleRows.size())
               ? m_scheduleRows[static_cast<std::size_t>(row)]
               : 0;
}

QComboBox* ExceptionDetailsWindow::valueBox(int row) const {
    return qobject_cast<QComboBox*>(m_values->cellWidget(row, 1));
}

void ExceptionDetailsWindow::showWeekly(int weekly) {
    m_perWeekly = true;
    m_weekly = weekly;
    refresh();
}

void ExceptionDetailsWindow::showException(int position) {
    m_perWeekly = false;
    m_exception = position;
    refresh();
}

void ExceptionDetailsWindow::toggleView() {
    m_perWeekly = !m_perWeekly;
    refresh();
}

// In the weekly view the step goes to the first entry, walking from the end of the list, whose
// number is below the current one; when there is none, m_weekly stays. In the exception view the
// position does not go below 1.
void ExceptionDetailsWindow::previous() {
    if (m_perWeekly) {
        auto lock = m_config.lock();
        const auto list = weeklyList(m_config);
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (it->number < m_weekly) {
                m_weekly = it->number;
                break;
            }
    } else if (m_exception > 1) {
        --m_exception;
    }
    refresh();
}

void ExceptionDetailsWindow::next() {
    if (m_perWeekly) {
        auto lock = m_config.lock();
        for (const WeeklyEntry& e : weeklyList(m_config))
            if (e.number > m_weekly) {
                m_weekly = e.number;
                break;
            }
    } else {
        // The position may pass the last exception, and refresh clamps it back: with 3 exceptions,
        // Next at 3 gives 4 and then 3 again.
        ++m_exception;
    }
    refresh();
}

void ExceptionDetailsWindow::refresh() {
    // The selected schedule's number is read before the table is rebuilt, so the same schedule
    // stays selected even if its row moved.
    const int keepSchedule = selectedSchedule();
    // Set for the whole rebuild so that setItem and selectRow reach neither scheduleEdited nor
    // showFrames.
    m_filling = true;
    {
        auto lock = m_config.lock();
        m_scheduleRows.clear();
        m_schedules->setRowCount(static_cast<int>(m_config.excSchedules.size()));
        for (int r = 0; r < static_cast<int>(m_config.excSchedules.size()); ++r) {
            const int n = m_config.excSchedules[static_cast<std::size_t>(r)].number();
            m_scheduleRows.push_back(n);
            m_schedules->setItem(r, 0, detailsCell(QString::number(r + 1), false));
            m_schedules->setItem(r, 1, detailsCell(q(excScheduleName(m_config, n)), true));
            if (n == keepSchedule)
                m_schedules->selectRow(r);
        }
        // When the kept schedule no longer exists, the first row is selected.
        if (m_schedules->currentRow() < 0 && !m_scheduleRows.empty())
            m_schedules->selectRow(0);
        // The values: the shown weekly schedule or exception stays within what exists.
        const auto weekly = weeklyList(m_config);
        const int exceptions = static_cast<int>(m_config.exceptions.size());
        // A weekly number that no longer exists falls back to the first weekly schedule; with no
        // weekly schedules it stays as it was.
        if (!weekly.empty() && !weeklyExists(m_config, m_weekly))
            m_weekly = weekly.front().number;
        // With 0 exceptions the range is 0..0, so the position becomes 0 and the exception view
        // shows no rows; with 5 exceptions it is held in 1..5.
        m_exception = std::clamp(m_exception, exceptions > 0 ? 1 : 0, exceptions);
        // The choices are the three fixed codes followed by one per exception schedule, keyed by
        // its number; each combo box item carries that key as its data.
        std::vector<std::pair<int, QString>> choices{{kExcAccess, tx(txt::kSchAccess)},
                                                     {kExcNoAccess, tx(txt::kSchNoAccess)},
                                                     {kExcNoChange, tx(txt::kSchNoChange)}};
        for (const TRecSchematWyj& s : m_config.excSchedules)
            choices.emplace_back(s.number(), q(excScheduleName(m_config, s.number())));
        m_rowKeys.clear();
        m_values->setRowCount(0);
        m_values->setHorizontalHeaderLabels(
            {m_perWeekly ? tx(txt::kDetExceptionsRows) : tx(txt::kDetWeeklyRows), tx(txt::kDetValueColumn)});
        // m_rowKeys holds exception positions 1..count in the weekly view and weekly schedule
        // numbers in the exception view. A zero weekly number or position leaves the label empty
        // and the grid without rows.
        if (m_perWeekly && m_weekly > 0) {
            m_viewLabel->setText(QString::number(m_weekly) + ": " + q(weeklyName(m_config, m_weekly)));
            for (int p = 1; p <= exceptions; ++p)
                m_rowKeys.push_back(p);
        } else if (!m_perWeekly && m_exception > 0) {
            m_viewLabel->setText(QString::number(m_exception) + ": " +
                                 q(m_config.exceptions[static_cast<std::size_t>(m_exception - 1)].name()));
            for (const WeeklyEntry& e : weekly)
                m_rowKeys.push_back(e.number);
        } else {
            m_viewLabel->clear();
        }
        m_values->setRowCount(static_cast<int>(m_rowKeys.size()));
        for (int r = 0; r < static_cast<int>(m_rowKeys.size()); ++r) {
            const int key = m_rowKeys[static_cast<std::size_t>(r)];
            // Each row resolves to one pair of weekly number and exception position: in the weekly
            // view w is fixed and p comes from the row, and in the exception view the reverse.
            const int w = m_perWeekly ? m_weekly : key;
            const int p = m_perWeekly ? key : m_exception;
            const QString caption = m_perWeekly
                                        ? q(m_config.exceptions[static_cast<std::size_t>(p - 1)].name())
                                        : QString::number(w) + ": " + q(weeklyName(m_config, w));
            m_values->setItem(r, 0, detailsCell(caption, false));
            auto* box = new QComboBox(m_values);
            const int value = exceptionValue(m_config, w, p);
            // The item whose key equals the stored value becomes current; if none matches, the box
            // shows its first item.
            for (const auto& [v, text] : choices) {
                box->addItem(text, v);
                if (v == value)
                    box->setCurrentIndex(box->count() - 1);
            }
            box->setEnabled(!readOnly());
            // activated fires only on a user's choice, never on the setCurrentIndex above, so
            // filling the grid stores nothing. The row index is captured and checked again in
            // setRowValue.
            connect(box, &QComboBox::activated, this,
                    [this, r, box](int i) { setRowValue(r, box->itemData(i).toInt()); });
            m_values->setCellWidget(r, 1, box);
        }
    }
    m_filling = false;
    // The frames are refilled after the lock's scope has closed; showFrames takes the lock itself.
    showFrames();
    // The four edit buttons are found by the object names given in build and follow the read-only
    // state on every refresh.
    for (const char* name : {"ButAddSchedule", "ButRemoveSchedule", "ButAddFrame", "ButRemoveFrame"})
        findChild<QPushButton*>(name)->setEnabled(!readOnly());
}

void ExceptionDetailsWindow::showFrames() {
    // Lists the frames of the selected schedule. The times are shown through minuteText and can be
    // typed over unless the window is read-only.
    const int n = selectedSchedule();
    m_filling = true;
    {
        auto lock = m_config.lock();
        const auto frames = excFramesOf(m_config, n);
        m_frames->setRowCount(static_cast<int>(frames.size()));
        for (int r = 0; r < static_cast<int>(frames.size()); ++r) {
            const FrameValue& f = frames[static_cast<std::size_t>(r)];
            m_frames->setItem(r, 0, detailsCell(QString::number(r + 1), false));
            m_frames->setItem(r, 1, detailsCell(q(minuteText(f.start)), !readOnly()));
            m_frames->setItem(r, 2, detailsCell(q(minuteText(f.end)), !readOnly()));
        }
    }
    m_filling = false;
}

void ExceptionDetailsWindow::report(const SchedResult& r) {
    if (r.ok) {
        emit configurationChanged();
        return;
    }
    QString text = q(r.text());
    // Core's text may break lines with carriage returns; each one becomes a newline for the
    // message box.
    text.replace('\r', '\n');
    messageBoxes().warning(this, windowTitle(), text);
}

void ExceptionDetailsWindow::addSchedule() {
    if (readOnly())
        return;
    const SchedResult r = addExcSchedule(m_config);
    report(r);
    refresh();
}

void ExceptionDetailsWindow::removeSchedule() {
    const int n = selectedSchedule();
    if (readOnly() || n == 0)
        return;
    // Removal asks first, with No as the default button.
    if (messageBoxes().question(this, windowTitle(), tx(txt::kSchDeleteExcDaily),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const SchedResult r = removeExcSchedule(m_config, n);
    report(r);
    refresh();
}

void ExceptionDetailsWindow::addFrame() {
    const int n = selectedSchedule();
    if (readOnly() || n == 0)
        return;
    const SchedResult r = addExcFrame(m_config, n);
    report(r);
    refresh();
}

void ExceptionDetailsWindow::removeFrame() {
    const int n = selectedSchedule();
    const int row = m_frames->currentRow();
    if (readOnly() || n == 0 || row < 0)
        return;
    // The frame table's rows count from 0 while core counts frames from 1, hence row + 1.
    const SchedResult r = removeExcFrame(m_config, n, row + 1); // the selected frame
    report(r);
    refresh();
}

void ExceptionDetailsWindow::setRowValue(int row, int value) {
    // A row outside m_rowKeys, as after the grid was rebuilt smaller, is ignored.
    if (readOnly() || row < 0 || row >= static_cast<int>(m_rowKeys.size()))
        return;
    const int key = m_rowKeys[static_cast<std::size_t>(row)];
    const int w = m_perWeekly ? m_weekly : key;
    const int p = m_perWeekly ? key : m_exception;
    const SchedResult r = setExceptionValue(m_config, w, p, value);
    report(r);
    // The refresh is put off to the event loop because it empties the grid, deleting the combo box
    // whose activated signal is still running.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void ExceptionDetailsWindow::scheduleEdited(QTableWidgetItem* item) {
    if (m_filling || item == nullptr || item->column() != 1)
        return;
    // item->row() indexes m_scheduleRows, which refresh filled in the same order as the rows.
    const int n = m_scheduleRows[static_cast<std::size_t>(item->row())];
    const SchedResult r = renameExcSchedule(m_config, n, item->text().toStdString());
    report(r);
    // Deferred for the same reason: refresh replaces the items, including the one whose
    // itemChanged is being handled.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void ExceptionDetailsWindow::frameEdited(QTableWidgetItem* item) {
    if (m_filling || item == nullptr || item->column() < 1)
        return;
    const int n = selectedSchedule();
    const int row = item->row();
    // Both cells are parsed together, so editing either end stores the frame's start and end as a
    // pair.
    const int start = timeOfDayParsed(m_frames->item(row, 1)->text().toStdString());
    const int end = timeOfDayParsed(m_frames->item(row, 2)->text().toStdString());
    // A start must lie in [0, kDayMinutes) and an end in [0, kDayMinutes]; a negative parse result
    // fails the test, and nothing is stored.
    if (start >= 0 && start < kDayMinutes && end >= 0 && end <= kDayMinutes) {
        const SchedResult r = setExcFrame(m_config, n, row + 1, {start, end});
        // Unlike the other edits, a refused frame shows no warning; the deferred refresh below
        // puts the stored times back in the cells.
        if (r.ok)
            emit configurationChanged();
    }
    QTimer::singleShot(0, this, [this] { refresh(); });
}

} // namespace vorta::ui
