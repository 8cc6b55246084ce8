/*
 * Implements the exception calendar window: a priority-ordered list of exceptions with an editor
 * for the selected one, a row of year tabs and twelve month tables for the shown year. refresh
 * copies the list, the tabs and the per-day coverage from the configuration under its lock, then
 * showEditor, drawCalendar and updateReadOnly redraw from that copy; m_filling keeps the widget
 * signals fired during the rebuild from re-entering. Every edit calls a core operation, passes its
 * result to report (configurationChanged on success, a warning otherwise) and then refreshes. A
 * 500 ms timer polls the job callback so the controls lock while a job runs, and marked days live
 * in m_marked as month * 100 + day until the year changes.
 */
#include "ui/schedules/exceptions_window.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/model/configuration.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_schedules.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {
/// "dd mm" (mask "99 99") -> day, month; false when not two numbers.
bool dayMonth(const QString& text, int& day, int& month) {
    // Slash, dot or space may separate the parts and repeated separators are skipped, so "05/12",
    // "5.12" and " 5 12" all give day 5, month 12; the values are not range-checked here.
    const QStringList parts = text.simplified().split(QRegularExpression("[ /.]"), Qt::SkipEmptyParts);
    bool a = false, b = false;
    if (parts.size() != 2)
        return false;
    day = parts[0].toInt(&a);
    month = parts[1].toInt(&b);
    return a && b;
}
QString dayMonthText(int day, int month) {
    // Two zero-padded digits each: day 5, month 3 gives "05/03", the shape the "99/99" input mask
    // expects.
    return QStringLiteral("%1/%2").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}
} // namespace

ExceptionsWindow::ExceptionsWindow(Configuration& config, QWidget* parent)
    : QWidget(parent, Qt::Window), m_config(config) {
    setObjectName("TFWyjatki");
    setWindowTitle(tx(txt::kWyjCaption));
    // The window opens on the current local year, replacing the default from the header before the
    // first showYear.
    m_year = systemLocalNow().year;
    build();
    // The job state is polled, not signalled: every 500 ms updateReadOnly asks m_jobRunning and
    // enables or disables the controls.
    m_jobTimer = new QTimer(this);
    m_jobTimer->setInterval(500);
    connect(m_jobTimer, &QTimer::timeout, this, [this] { updateReadOnly(); });
    m_jobTimer->start();
    showYear(m_year);
    restoreWindow(this, nullptr, false); // no stored place: centred on the parent
}

QPushButton* ExceptionsWindow::button(const char* name) const { return findChild<QPushButton*>(name); }

void ExceptionsWindow::build() {
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tx(txt::kWyjPriority), this));
    m_list = new QListWidget(this);
    m_list->setObjectName("ListExceptions");
    // m_filling is set while refresh refills the list, so the row changes it causes do not redraw
    // the editor and calendar halfway; refresh redraws them itself once done.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        if (!m_filling) {
            showEditor();
            drawCalendar();
        }
    });
    left->addWidget(m_list, 1);
    auto* rowButtons = new QHBoxLayout;
    auto addButton = [this](QBoxLayout* l, const char* name, const QString& text,
                            void (ExceptionsWindow::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        l->addWidget(b);
        return b;
    };
    addButton(rowButtons, "ButUp", QStringLiteral("▲"), &ExceptionsWindow::moveUp);
    addButton(rowButtons, "ButDown", QStringLiteral("▼"), &ExceptionsWindow::moveDown);
    addButton(rowButtons, "ButAdd", tx(txt::kWyjAdd), &ExceptionsWindow::addException);
    addButton(rowButtons, "ButRemove", tx(txt::kWyjRemove), &ExceptionsWindow::removeException);
    {
        auto* b = new QPushButton(tx(txt::kWyjDetails), this);
        b->setObjectName("ButDetails");
        // selected() is 1-based, so nothing is sent when no row is current.
        connect(b, &QPushButton::clicked, this, [this] {
            if (selected() > 0)
                emit detailsRequested(selected());
        });
        rowButtons->addWidget(b);
    }
    left->addLayout(rowButtons);
    m_name = new QLineEdit(this);
    m_name->setObjectName("EdName");
    // Same 64-character limit that applyEditor enforces again with left(64).
    m_name->setMaxLength(64);
    left->addWidget(new QLabel(tx(txt::kWyjName), this));
    left->addWidget(m_name);
    left->addWidget(new QLabel(tx(txt::kWyjDay), this));
    auto* dates = new QGridLayout;
    m_start = new QLineEdit(this);
    m_start->setObjectName("EdStart");
    // The mask allows two digits, a slash and two digits; dayMonth parses the text back.
    m_start->setInputMask(QStringLiteral("99/99;_"));
    m_end = new QLineEdit(this);
    m_end->setObjectName("EdEnd");
    m_end->setInputMask(QStringLiteral("99/99;_"));
    m_startYear = new QSpinBox(this);
    // The spin boxes accept 2000..2255, while showYear clamps the shown year to 2006..2255.
    m_startYear->setRange(2000, 2255);
    m_endYear = new QSpinBox(this);
    m_endYear->setRange(2000, 2255);
    dates->addWidget(m_start, 0, 0);
    dates->addWidget(m_startYear, 0, 1);
    dates->addWidget(new QLabel(tx(txt::kWyjEnd), this), 1, 0, 1, 2);
    dates->addWidget(m_end, 2, 0);
    dates->addWidget(m_endYear, 2, 1);
    left->addLayout(dates);
    m_everyYear = new QCheckBox(tx(txt::kWyjEveryYear), this);
    m_oneDay = new QCheckBox(tx(txt::kWyjOneDay), this);
    left->addWidget(m_everyYear);
    left->addWidget(m_oneDay);
    addButton(left, "ButApply", tx(txt::kWyjApply), &ExceptionsWindow::applyEditor);
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* tabRow = new QHBoxLayout;
    auto* back = new QPushButton(QStringLiteral("<<"), this);
    back->setObjectName("ButYearBack");
    connect(back, &QPushButton::clicked, this, [this] { showYear(m_year - 1); });
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName("YearTabs");
    // A tab's text is its year; ignored while refresh removes and re-adds the tabs, which moves
    // the current index.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) {
        if (!m_filling && i >= 0)
            showYear(m_tabs->tabText(i).toInt());
    });
    auto* forward = new QPushButton(QStringLiteral(">>"), this);
    forward->setObjectName("ButYearForward");
    connect(forward, &QPushButton::clicked, this, [this] { showYear(m_year + 1); });
    tabRow->addWidget(back);
    tabRow->addWidget(m_tabs, 1);
    tabRow->addWidget(forward);
    right->addLayout(tabRow);
    auto* grid = new QGridLayout;
    // Months are laid out in three rows of four: month m goes to row (m - 1) / 4, column (m - 1) %
    // 4, so May is row 1, column 0.
    for (int m = 1; m <= 12; ++m) {
        auto* box = new QVBoxLayout;
        box->addWidget(new QLabel(tx(txt::kWyjMonth1 + static_cast<TextId>(m - 1)), this));
        // Six rows of seven days hold any month: a 31-day month whose 1st falls in column 6 ends
        // at position 36, row 5.
        auto* t = new QTableWidget(6, 7, this);
        t->setObjectName(QStringLiteral("Month%1").arg(m));
        QStringList days;
        for (int d = 0; d < 7; ++d)
            days << q(weekdayText(d));
        t->setHorizontalHeaderLabels(days);
        // Column 6 is the last weekday column, since drawCalendar counts weekdays from Monday = 0.
        t->horizontalHeaderItem(6)->setForeground(QColor(255, 0, 0));
        t->verticalHeader()->hide();
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        // Every day column and week row fits the month's box: the style's minimum section sizes pushed
        // Sunday and the sixth week behind scroll bars at the default size.
        t->horizontalHeader()->setMinimumSectionSize(16);
        t->verticalHeader()->setMinimumSectionSize(12);
        t->setTextElideMode(Qt::ElideNone); // a day's two digits, not "..."
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        // Only numbered cells toggle; cells before the 1st and after the month's last day hold no
        // item.
        connect(t, &QTableWidget::cellDoubleClicked, this, [this, t, m](int r, int c) {
            if (QTableWidgetItem* it = t->item(r, c); it != nullptr && !it->text().isEmpty())
                toggleMark(m, it->text().toInt());
        });
        connect(t, &QTableWidget::customContextMenuRequested, this, [this, t](const QPoint& pos) {
            // The menu appears only when some day is marked and no job runs.
            if (m_marked.isEmpty() || m_readOnly)
                return;
            QMenu menu(this);
            connect(menu.addAction(tx(txt::kWyjRemoveMarking)), &QAction::triggered, this,
                    &ExceptionsWindow::clearMarks);
            connect(menu.addAction(tx(txt::kWyjCreate)), &QAction::triggered, this,
                    &ExceptionsWindow::createFromMarks);
            menu.exec(t->viewport()->mapToGlobal(pos));
        });
        m_months[static_cast<std::size_t>(m - 1)] = t;
        box->addWidget(t);
        grid->addLayout(box, (m - 1) / 4, (m - 1) % 4);
    }
    right->addLayout(grid, 1);
    top->addLayout(right, 3);
    resize(1100, 640);
}

// currentRow is -1 with no selection, giving 0; otherwise the 1-based priority position.
int ExceptionsWindow::selected() const { return m_list->currentRow() + 1; }

void ExceptionsWindow::showYear(int year) {
    // Marks are keyed by month and day without a year, so they are dropped whenever the year
    // changes.
    m_year = std::clamp(year, 2006, 2255);
    m_marked.clear();
    refresh();
}

void ExceptionsWindow::refresh() {
    // With nothing selected keep is 1, so the first exception becomes current; otherwise the same
    // position is kept, clamped to the new count, and an empty list gives row -1.
    const int keep = std::max(selected(), 1);
    m_filling = true;
    {
        auto lock = m_config.lock();
        m_list->clear();
        for (const TRecWyjatek& e : m_config.exceptions)
            m_list->addItem(q(e.name()));
        m_list->setCurrentRow(std::min(keep, m_list->count()) - 1);
        // The tabs are rebuilt around m_year; a year in which an exception falls gets a red title.
        while (m_tabs->count() > 0)
            m_tabs->removeTab(0);
        for (int y : calendarTabYears(m_year)) {
            const int i = m_tabs->addTab(QString::number(y));
            m_tabs->setTabTextColor(i, yearHasException(m_config, y) ? QColor(255, 0, 0) : QColor(0, 0, 0));
            if (y == m_year)
                m_tabs->setCurrentIndex(i);
        }
        // Coverage is copied under the lock so that drawing afterwards does not read the model.
        m_coverage = yearCoverage(m_config, m_year);
    }
    m_filling = false;
    // Redrawing runs after the lock is released; showEditor takes the lock itself.
    showEditor();
    drawCalendar();
    updateReadOnly();
}

std::vector<int> ExceptionsWindow::coverageOf(int month, int day) const {
    // Converts month and day into a 0-based day of the year: 1 March of a non-leap year is 31 + 28
    // + 0 = 59. A day beyond the stored coverage yields an empty list.
    int index = 0;
    for (int m = 1; m < month; ++m)
        index += daysInMonth(m_year, m);
    index += day - 1;
    return index < static_cast<int>(m_coverage.size()) ? m_coverage[static_cast<std::size_t>(index)]
                                                       : std::vector<int>{};
}

void ExceptionsWindow::drawCalendar() {
    const int sel = selected();
    for (int m = 1; m <= 12; ++m) {
        QTableWidget* t = month(m);
        // Removes the previous items; cells before the 1st and after the last day stay empty.
        t->clearContents();
        // The weekday of the 1st, Monday = 0, shifts every day: if the 1st is a Wednesday (2), day
        // 10 sits at position 11, row 1, column 4.
        const int first = dayOfWeekMonday0(LocalDateTime{m_year, m, 1, 0, 0, 0, 0});
        for (int d = 1; d <= daysInMonth(m_year, m); ++d) {
            const int pos = first + d - 1;
            auto* item = new QTableWidgetItem(QString::number(d));
            const int col = pos % 7;
            QColor back = col == 6   ? QColor(255, 200, 200)
                          : col == 5 ? QColor(255, 255, 180)
                                     : QColor(200, 255, 200);
            QColor fore(0, 0, 0);
            const std::vector<int> cov = coverageOf(m, d);
            QFont font = item->font();
            // Any covering exception makes the day bold; more than one turns its text red.
            if (!cov.empty()) {
                font.setBold(true);
                fore = cov.size() > 1 ? QColor(255, 0, 0) : QColor(0, 0, 0);
            }
            // The day is filled red when the selected exception covers it.
            if (sel > 0 && std::find(cov.begin(), cov.end(), sel) != cov.end())
                back = QColor(255, 0, 0);
            // A marked day overrides both colours with white on blue.
            if (m_marked.contains(m * 100 + d)) {
                back = QColor(0, 0, 255);
                fore = QColor(255, 255, 255);
            }
            item->setFont(font);
            item->setBackground(back);
            item->setForeground(fore);
            item->setTextAlignment(Qt::AlignCenter);
            t->setItem(pos / 7, col, item);
        }
    }
}

void ExceptionsWindow::showEditor() {
    const int p = selected();
    ExceptionEdit e;
    {
        auto lock = m_config.lock();
        // Without a valid selection the fields keep their previous contents.
        if (p < 1 || p > static_cast<int>(m_config.exceptions.size()))
            return;
        // The record is converted to an edit copy under the lock; the widgets are filled after the
        // lock is released.
        e = exceptionEdit(m_config.exceptions[static_cast<std::size_t>(p - 1)]);
    }
    m_name->setText(q(e.name));
    m_start->setText(dayMonthText(e.startDay, e.startMonth));
    m_end->setText(dayMonthText(e.endDay, e.endMonth));
    m_startYear->setValue(e.startYear);
    m_endYear->setValue(e.endYear);
    m_everyYear->setChecked(e.everyYear);
    m_oneDay->setChecked(e.oneDay);
}

void ExceptionsWindow::updateReadOnly() {
    m_readOnly = m_jobRunning && m_jobRunning();
    // While a job runs all of these buttons are disabled; ButDetails is in neither list.
    for (const char* name : {"ButUp", "ButDown", "ButAdd", "ButRemove", "ButApply"})
        if (QPushButton* b = button(name))
            b->setEnabled(!m_readOnly);
    const bool any = m_list->count() > 0;
    // Without a job every listed button but Add also needs at least one exception to act on, and
    // the editor fields need the same.
    if (!m_readOnly)
        for (const char* name : {"ButUp", "ButDown", "ButRemove", "ButApply"})
            button(name)->setEnabled(any);
    for (QWidget* w : std::initializer_list<QWidget*>{m_name, m_start, m_end, m_startYear, m_endYear,
                                                      m_everyYear, m_oneDay})
        w->setEnabled(!m_readOnly && any);
}

void ExceptionsWindow::report(const SchedResult& r) {
    if (r.ok) {
        emit configurationChanged();
        return;
    }
    QString text = q(r.text());
    // The message box is given newlines where the core text has carriage returns.
    text.replace('\r', '\n');
    messageBoxes().warning(this, windowTitle(), text);
}

void ExceptionsWindow::addException() {
    if (m_readOnly)
        return;
    const SchedResult r = vorta::addException(m_config, m_year);
    report(r);
    // Clearing the current row makes refresh fall back to the first row instead of the old
    // position; the new exception, at 1-based r.number, is then selected, which redraws the editor
    // and calendar for it.
    if (r.ok)
        m_list->setCurrentRow(-1);
    refresh();
    if (r.ok)
        m_list->setCurrentRow(r.number - 1);
}

void ExceptionsWindow::removeException() {
    const int p = selected();
    if (m_readOnly || p < 1)
        return;
    const SchedResult r = vorta::removeException(m_config, p);
    report(r);
    // refresh keeps the old position, so the exception that moved into it, or the new last one,
    // becomes current.
    refresh();
}

void ExceptionsWindow::moveUp() {
    const int p = selected();
    if (m_readOnly || p <= 1)
        return;
    const SchedResult r = moveException(m_config, p, p - 1);
    report(r);
    refresh();
    // The selection follows the moved exception: position p - 1 is row p - 2.
    m_list->setCurrentRow(p - 2);
}

void ExceptionsWindow::moveDown() {
    const int p = selected();
    // The last exception, p equal to the count, cannot move further down.
    if (m_readOnly || p < 1 || p >= m_list->count())
        return;
    const SchedResult r = moveException(m_config, p, p + 1);
    report(r);
    refresh();
    // Position p + 1 is row p.
    m_list->setCurrentRow(p);
}

void ExceptionsWindow::applyEditor() {
    const int p = selected();
    if (m_readOnly || p < 1)
        return;
    ExceptionEdit e;
    e.name = m_name->text().left(64).toStdString();
    e.everyYear = m_everyYear->isChecked();
    e.oneDay = m_oneDay->isChecked();
    e.startYear = m_startYear->value();
    e.endYear = m_endYear->value();
    if (!dayMonth(m_start->text(), e.startDay, e.startMonth))
        e.startMonth = 0; // refused as an invalid date
    // A one-day exception does not read the end field; its end day and month are left as
    // ExceptionEdit has them.
    if (!e.oneDay && !dayMonth(m_end->text(), e.endDay, e.endMonth))
        e.endMonth = 0;
    const SchedResult r = applyException(m_config, p, e);
    report(r);
    // When the core asks for a name, the cursor goes to the name field.
    if (!r.ok && r.message == txt::kSchEnterExceptionName)
        m_name->setFocus();
    refresh();
}

void ExceptionsWindow::toggleMark(int month, int day) {
    if (m_readOnly)
        return;
    // For example 14 March is key 314; toggling it again removes it.
    const int key = month * 100 + day;
    if (m_marked.contains(key))
        m_marked.remove(key);
    else
        m_marked.insert(key);
    drawCalendar();
}

void ExceptionsWindow::clearMarks() {
    m_marked.clear();
    drawCalendar();
}

void ExceptionsWindow::createFromMarks() {
    if (m_readOnly)
        return;
    std::vector<CalDate> days;
    // Keys decode as month = key / 100 and day = key % 100 (314 gives 14 March), in the set's own
    // iteration order, which is unsorted.
    for (int key : m_marked)
        days.push_back({m_year, key / 100, key % 100});
    const SchedResult r = createExceptionFromDays(m_config, days);
    report(r);
    // On failure the marks and the calendar stay as they were.
    if (r.ok) {
        m_marked.clear();
        refresh();
        m_list->setCurrentRow(r.number - 1);
    }
}

} // namespace vorta::ui
