/*
 * Gathers the form's rule grid, name text, ticked users and groups, dates and options into a
 * PresenceQuery and PresenceOptions, which runReport hands to a ReportThread; the worker reads and
 * computes the report off the GUI thread and queues the result back to reportEnded. The results
 * live in m_users, which rebuildTree draws as user, day and passage items. recalculate and
 * setPassageTime recompute those results in place, and exportReport and printReport write them
 * out. The rule comes from the rule list dialog, which is created on first use, and saveShownRule
 * or createRuleFromGrid store the grid back into the database.
 */
#include "ui/attendance/presence_report_window.hpp"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>
#include <memory>

#include "core/attendance/presence_export.hpp"
#include "core/events/event_database.hpp"
#include "core/model/configuration.hpp"
#include "core/reports/report_names.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_attendance.hpp"
#include "core/text/ids_events.hpp"
#include "core/text/ids_reports.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/saved_files.hpp"
#include "ui/common/desktop.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/ui_text.hpp"
#include "ui/events/report_progress.hpp"

namespace vorta::ui {

namespace {

// Each check-list item carries its entry code here. formQuery splits the codes into the all-users
// flag, user numbers and group numbers; groups are stored negated, so group 3 is kept as -3 and
// read back as 3.
constexpr int kReportEntryRole = Qt::UserRole + 1; // 0 all users, > 0 a user, < 0 a group
// Only passage items carry this three-index list (user, day, passage into m_users); user and day
// items have none. That is how the context menu and the time editor tell passages apart.
constexpr int kIndexRole = Qt::UserRole + 2;       // user, day, passage of a tree item

// Unix time of the local midnight that starts the day; the query's day bounds use it because the
// date edits hold dates only.
std::int64_t localMidnight(const QDate& d) { return toLocalUnix({d.year(), d.month(), d.day(), 0, 0, 0, 0}); }
// Seconds since midnight with the seconds dropped, e.g. 08:30 gives 8*3600 + 30*60 = 30600.
int reportSecondsOf(const QTime& t) { return t.hour() * 3600 + t.minute() * 60; }

} // namespace

// Lays out a left column (rule name, editable module grid, rule buttons, name text, user list,
// date and default-time form, options, action buttons) and a right column (info label and report
// tree with a hidden in-place time editor).
TFStatEV::TFStatEV(PresenceWindowContext context, QWidget* parent)
    : QMainWindow(parent), m_ctx(std::move(context)) {
    setObjectName("TFStatEV");
    setWindowTitle(tx(txt::kAttReportCaption));
    auto* central = new QWidget(this);
    auto* top = new QHBoxLayout(central);
    auto* left = new QVBoxLayout;
    m_ruleName = new QLabel(central);
    m_ruleName->setObjectName("LabRule");
    left->addWidget(m_ruleName);
    // Editable, so clicks and keys toggle the masks of the grid's own copy of the rule; the
    // database only changes through the save and new-rule buttons.
    m_grid = new StrGridRegulyKKD(central);
    m_grid->setEditable(true);
    left->addWidget(m_grid);
    auto* ruleButtons = new QHBoxLayout;
    // Creates a named button in the given layout and returns it, so the caller can connect it or
    // keep it.
    const auto button = [&](QLayout* into, const char* name, TextId text) {
        auto* b = new QPushButton(tx(text), central);
        b->setObjectName(name);
        into->addWidget(b);
        return b;
    };
    connect(button(ruleButtons, "ButSaveRule", txt::kAttSaveRule), &QPushButton::clicked, this,
            &TFStatEV::saveShownRule);
    connect(button(ruleButtons, "ButNewRule", txt::kAttNewRule), &QPushButton::clicked, this,
            &TFStatEV::createRuleFromGrid);
    // The current rule's number preselects its row in the list; number 0 leaves the first row
    // selected.
    connect(button(ruleButtons, "ButRules", txt::kAttRules), &QPushButton::clicked, this,
            [this] { ruleList()->showWindow(m_rule.number); });
    left->addLayout(ruleButtons);
    left->addWidget(new QLabel(tx(txt::kAttNames), central));
    m_names = new QLineEdit(central);
    m_names->setObjectName("GridEditUsr");
    left->addWidget(m_names);
    m_userList = new QListWidget(central);
    m_userList->setObjectName("ChBoxUsers");
    left->addWidget(m_userList);
    auto* form = new QGridLayout;
    m_fromBox = new QCheckBox(tx(txt::kAttFromDay), central);
    m_fromBox->setObjectName("OdChBox");
    // Both dates start at today; their check boxes decide whether they bound the query at all.
    m_from = new QDateEdit(QDate::currentDate(), central);
    m_from->setObjectName("FL_Data_Od");
    m_toBox = new QCheckBox(tx(txt::kAttToDay), central);
    m_toBox->setObjectName("DoChBox");
    m_to = new QDateEdit(QDate::currentDate(), central);
    m_to->setObjectName("FL_Data_Do");
    m_entryBox = new QCheckBox(tx(txt::kAttDefaultEntryTime), central);
    m_entryBox->setObjectName("ChBoxGGPocz");
    m_entryTime = new QTimeEdit(QTime(8, 0), central);
    m_entryTime->setObjectName("TimePocz");
    m_exitBox = new QCheckBox(tx(txt::kAttDefaultExitTime), central);
    m_exitBox->setObjectName("ChBoxGGKon");
    m_exitTime = new QTimeEdit(QTime(16, 0), central);
    m_exitTime->setObjectName("TimeKon");
    for (QDateEdit* d : {m_from, m_to}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    for (QTimeEdit* t : {m_entryTime, m_exitTime})
        t->setDisplayFormat(QStringLiteral("HH:mm"));
    form->addWidget(m_fromBox, 0, 0);
    form->addWidget(m_from, 0, 1);
    form->addWidget(m_toBox, 1, 0);
    form->addWidget(m_to, 1, 1);
    form->addWidget(m_entryBox, 2, 0);
    form->addWidget(m_entryTime, 2, 1);
    form->addWidget(m_exitBox, 3, 0);
    form->addWidget(m_exitTime, 3, 1);
    left->addLayout(form);
    m_firstLast = new QCheckBox(tx(txt::kAttFirstLast), central);
    m_firstLast->setObjectName("ChBoxWej_Wyj");
    m_skipOnDuty = new QCheckBox(tx(txt::kAttSkipOnDuty), central);
    m_skipOnDuty->setObjectName("ChBoxPrzejSluzbowe");
    left->addWidget(m_firstLast);
    left->addWidget(m_skipOnDuty);
    auto* actions = new QHBoxLayout;
    // runReport's result is dropped here; each refusal shows its own warning.
    connect(button(actions, "ButSzukaj", txt::kAttRun), &QPushButton::clicked, this, [this] { runReport(); });
    connect(button(actions, "ButPrzelicz", txt::kAttRecalculate), &QPushButton::clicked, this,
            &TFStatEV::recalculate);
    m_export = button(actions, "ButExport", txt::kAttExport);
    auto* menu = new QMenu(m_export);
    // The kind numbers are the ones exportReport takes: 0 CSV, 1 Excel, 2 Symfonia.
    const std::pair<TextId, int> kinds[] = {{txt::kEvCsv, 0}, {txt::kEvExcel, 1}, {txt::kAttSymfonia, 2}};
    for (const auto& [text, kind] : kinds) {
        // Copied into a plain int so the lambda captures a value rather than the structured
        // binding.
        const int k = kind;
        menu->addAction(q(vorta::trf(txt::kAttExportAs, {vorta::tr(text)})), this,
                        [this, k] { exportReport(k); });
    }
    m_export->setMenu(menu);
    m_print = button(actions, "BitWydruk", txt::kAttPrint);
    connect(m_print, &QPushButton::clicked, this, &TFStatEV::printReport);
    left->addLayout(actions);
    top->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    m_info = new QLabel(central);
    m_info->setObjectName("LabInfoRap");
    right->addWidget(m_info);
    m_tree = new QTreeWidget(central);
    m_tree->setObjectName("TreeRap");
    m_tree->setHeaderHidden(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Only passage items (three indices) get the "set time" menu; right clicks on users, days or
    // empty space open nothing.
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTreeWidgetItem* item = m_tree->itemAt(at);
        if (item == nullptr || item->data(0, kIndexRole).toList().size() != 3)
            return;
        auto* popup = new QMenu(this); // shown with popup(), never exec(): no nested event loop
        // The menu deletes itself once closed, so each right click builds a fresh one without
        // piling them up.
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->addAction(tx(txt::kAttSetTime), this, [this, item] { editTime(item); });
        popup->popup(m_tree->viewport()->mapToGlobal(at));
    });
    right->addWidget(m_tree);
    // A child of the viewport, so editTime can place it on the item's visual rect in the same
    // coordinates.
    m_timeEditor = new QTimeEdit(m_tree->viewport());
    m_timeEditor->setDisplayFormat(QStringLiteral("HH:mm"));
    m_timeEditor->hide();
    // The passage is read from the editor's property, which editTime set. editingFinished fires on
    // Return and on focus loss, so leaving the editor also applies the time.
    connect(m_timeEditor, &QTimeEdit::editingFinished, this, [this] {
        const QVariantList idx = m_timeEditor->property("passage").toList();
        m_timeEditor->hide();
        if (idx.size() == 3)
            setPassageTime(idx[0].toULongLong(), idx[1].toULongLong(), idx[2].toULongLong(),
                           reportSecondsOf(m_timeEditor->time()));
    });
    top->addLayout(right, 2);
    setCentralWidget(central);
    resize(1000, 640);
    // The tree is still empty, so this disables export and print.
    enableOutputs();
}

// The worker's function captures this, so it is stopped and joined before the members it uses are
// destroyed.
TFStatEV::~TFStatEV() {
    m_work.requestStop();
    m_work.join();
}

TFLstRegRCP* TFStatEV::ruleList() {
    // The QPointer turns null if the dialog has been destroyed; a new one is created then.
    if (m_ruleList.isNull()) {
        m_ruleList = new TFLstRegRCP(*m_ctx.db, m_ctx.config, this);
        connect(m_ruleList, &TFLstRegRCP::ruleChosen, this, &TFStatEV::chooseRule);
        // A deleted rule that the report is showing falls back to no rule.
        connect(m_ruleList, &TFLstRegRCP::ruleRemoved, this, [this](int number) {
            if (number == m_rule.number)
                chooseRule(AttendanceRule{}); // the report forgets a deleted rule
        });
    }
    return m_ruleList;
}

// Each show clears the name filter and fetches the remembered rule again from the database, so
// edits made in the rule list appear. A rule no longer stored, or a failed listing, leaves no rule
// (number 0).
void TFStatEV::showWindow() {
    m_names->clear();
    if (m_ctx.db != nullptr && m_ctx.db->isOpen()) {
        ensureRuleTables(*m_ctx.db);
        if (m_rule.number != 0) { // the remembered rule as stored now
            const auto rules = listRules(*m_ctx.db);
            const auto found = rules ? findRule(*rules, m_rule.number) : std::nullopt;
            m_rule = found.value_or(AttendanceRule{});
        }
    }
    chooseRule(m_rule);
    fillUsers();
    restoreWindow(this, nullptr, false); // centred on its parent, the whole frame on a screen
    show();
    raise();
    activateWindow();
}

// The grid shows only the modules the rule uses (allModules false); number 0 shows the "no rule"
// caption.
void TFStatEV::chooseRule(const AttendanceRule& rule) {
    m_rule = rule;
    m_ruleName->setText(rule.number != 0 ? q(rule.name) : tx(txt::kAttNoRule));
    m_grid->showRule(rule, gridModulesOf(m_ctx.config), false);
}

// The worker is stopped first because it reads the old database. m_rule is cleared before
// showWindow, so no old rule number is looked up in the new configuration.
void TFStatEV::configurationChanged() {
    m_work.requestStop();
    m_work.join();
    m_users.clear();
    m_rule = AttendanceRule{};
    rebuildTree();
    if (isVisible())
        showWindow();
}

// "All users" comes first and is ticked. Every group follows under its negated number and every
// user under its id, all unticked, read under the model lock.
void TFStatEV::fillUsers() {
    m_userList->clear();
    const auto add = [this](const QString& text, int entry, bool checked) {
        auto* item = new QListWidgetItem(text, m_userList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        item->setData(kReportEntryRole, entry);
    };
    add(tx(txt::kEvAllSystemUsers), 0, true);
    if (m_ctx.config == nullptr)
        return;
    const ModelLock lock = m_ctx.config->lock();
    for (const TRecGrupa& g : m_ctx.config->store.groups())
        add(q(g.name()), -static_cast<int>(g.number()), false);
    for (const TRecUsr& u : m_ctx.config->store.users())
        add(q(userDisplayName(u)), static_cast<int>(u.id()), false);
}

// The rule is taken from the grid as edited, not as stored. Both days are always filled in; the
// has-flags decide whether they apply.
PresenceQuery TFStatEV::formQuery() const {
    PresenceQuery query;
    query.rule = m_grid->rule();
    query.users.names = m_names->text().toStdString();
    for (int i = 0; i < m_userList->count(); ++i) {
        const QListWidgetItem* item = m_userList->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        const int entry = item->data(kReportEntryRole).toInt();
        if (entry == 0)
            query.users.all = true;
        else if (entry > 0)
            query.users.numbers.push_back(entry);
        else
            query.users.groups.push_back(-entry);
    }
    query.hasFrom = m_fromBox->isChecked();
    query.fromDay = localMidnight(m_from->date());
    query.hasTo = m_toBox->isChecked();
    query.toDay = localMidnight(m_to->date());
    return query;
}

// The default times are always filled in; their check boxes decide whether generated passages use
// them.
PresenceOptions TFStatEV::formOptions() const {
    PresenceOptions o;
    o.defaultEntry = m_entryBox->isChecked();
    o.defaultEntryTime = reportSecondsOf(m_entryTime->time());
    o.defaultExit = m_exitBox->isChecked();
    o.defaultExitTime = reportSecondsOf(m_exitTime->time());
    o.firstLast = m_firstLast->isChecked();
    o.skipOnDuty = m_skipOnDuty->isChecked();
    return o;
}

// Refused without an open database or while a report runs. A grid rule with no ticked role, or a
// selection naming no users, also gets a warning.
bool TFStatEV::runReport() {
    if (m_ctx.db == nullptr || !m_ctx.db->isOpen() || m_work.running())
        return false;
    PresenceQuery query = formQuery();
    if (!query.rule.anyRole()) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kAttNoPassage));
        return false;
    }
    if (!query.users.any()) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kAttNoUser));
        return false;
    }
    // What the work needs of the configuration, copied under the model lock: it runs on another thread.
    PresenceNames names;
    // Shared so every copy of the lambda points at one map, which stays alive on the worker thread
    // after this call. Only the ticked groups are resolved.
    auto members = std::make_shared<std::map<int, std::vector<int>>>();
    if (m_ctx.config != nullptr) {
        const ModelLock lock = m_ctx.config->lock();
        names = presenceNamesOf(*m_ctx.config);
        const GroupMembers of = groupMembersOf(m_ctx.config->store);
        for (const int g : query.users.groups)
            (*members)[g] = of(g);
    }
    const PresenceOptions options = formOptions();
    // The info label says whether users were matched by name or by id.
    const bool byName = query.users.byName();
    m_info->setText(tx(byName ? txt::kAttByName : txt::kAttById));
    auto* progress =
        new ReportProgressWindow(tx(txt::kAttWait) + QStringLiteral("..."), tx(txt::kAttCreating), this);
    // The progress window deletes itself on close, and m_progress (a QPointer) then reads null,
    // which later calls check for.
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->setWindowModality(Qt::WindowModal);
    // "Stop" only raises the worker's stop flag; the result still comes back through reportEnded.
    connect(progress, &ReportProgressWindow::stopRequested, this, [this] { m_work.requestStop(); });
    m_progress = progress;
    progress->show();
    TFDataMod* db = m_ctx.db;
    const bool started =
        m_work.start([this, db, query, options, names, members, byName](const std::atomic<bool>& stop) {
            // Members come from the copied map; a group not in it yields no users.
            const GroupMembers groups = [members](int g) {
                const auto it = members->find(g);
                return it != members->end() ? it->second : std::vector<int>{};
            };
            PresenceReport report = readPresence(*db, query, options, names, groups, &stop);
            // Only a fully read report is computed, using the current local time; other statuses
            // go back as they are.
            if (report.status == PresenceStatus::Ok)
                computePresence(report.users, options, systemClock().localUnixNow());
            // Queued to the GUI thread with this window as context, so reportEnded runs there, not
            // on the worker.
            QMetaObject::invokeMethod(
                this, [this, r = std::move(report), byName]() mutable { reportEnded(std::move(r), byName); },
                Qt::QueuedConnection);
        });
    // If the thread did not start, the progress window is closed at once, because no reportEnded
    // will come to close it.
    if (!started && m_progress != nullptr)
        m_progress->finish();
    // printReport prints these as the options the shown results were computed with.
    m_computedWith = options;
    return started;
}

// Runs on the GUI thread after the worker's function has queued this call, so the join ends
// quickly. A failed read shows the database's last error. Any status other than Ok keeps the
// previous users; the tree is rebuilt and reportReady is emitted either way.
void TFStatEV::reportEnded(PresenceReport report, bool) {
    m_work.join();
    if (m_progress != nullptr)
        m_progress->finish();
    m_progress = nullptr;
    if (report.status == PresenceStatus::Failed)
        messageBoxes().warning(
            this, windowTitle(),
            q(vorta::trf(txt::kAttReportFailed, {m_ctx.db != nullptr ? m_ctx.db->lastError().message : ""})));
    if (report.status == PresenceStatus::Ok)
        m_users = std::move(report.users);
    rebuildTree();
    emit reportReady();
}

// The time editor is hidden first, so it can't apply to indices of a rebuilt tree. The call is
// skipped while a report runs, because the worker will replace m_users.
void TFStatEV::recalculate() {
    m_timeEditor->hide();
    if (m_work.running())
        return;
    m_computedWith = formOptions();
    computePresence(m_users, m_computedWith, systemClock().localUnixNow());
    rebuildTree();
}

// Out-of-range indices and real (non-default) passages are ignored. The new time is the day's
// start plus the seconds, e.g. 08:30 on a day starting at T becomes T + 30600, and the whole
// report is recomputed.
void TFStatEV::setPassageTime(std::size_t user, std::size_t day, std::size_t passage, int secondsOfDay) {
    if (user >= m_users.size() || day >= m_users[user].days.size() ||
        passage >= m_users[user].days[day].passages.size())
        return;
    PresenceDay& d = m_users[user].days[day];
    PresencePassage& p = d.passages[passage];
    if (!p.isDefault)
        return; // only a generated passage is adjusted
    p.time = d.dayStart + secondsOfDay;
    recalculate();
}

// Places the editor over the item with the passage's local hour and minute, and tags the editor
// with the item's indices. Stale indices and real passages open nothing.
void TFStatEV::editTime(QTreeWidgetItem* item) {
    const QVariantList idx = item->data(0, kIndexRole).toList();
    const auto u = idx[0].toULongLong(), d = idx[1].toULongLong(), p = idx[2].toULongLong();
    if (u >= m_users.size() || d >= m_users[u].days.size() || p >= m_users[u].days[d].passages.size())
        return;
    const PresencePassage& passage = m_users[u].days[d].passages[p];
    if (!passage.isDefault)
        return;
    const LocalDateTime t = fromLocalUnix(passage.time);
    m_timeEditor->setTime(QTime(t.hour, t.minute));
    m_timeEditor->setProperty("passage", idx);
    m_timeEditor->setGeometry(m_tree->visualItemRect(item));
    m_timeEditor->show();
    m_timeEditor->setFocus();
}

// Rebuilt whole from m_users. Marked days and generated passages are red; the icon is a left arrow
// for direction 0, a right arrow for 1, and a question mark otherwise.
void TFStatEV::rebuildTree() {
    m_tree->clear();
    QFont bold = m_tree->font();
    bold.setBold(true);
    for (std::size_t u = 0; u < m_users.size(); ++u) {
        const PresenceUser& user = m_users[u];
        auto* userItem = new QTreeWidgetItem(m_tree, {q(user.name)});
        userItem->setFont(0, bold);
        for (std::size_t d = 0; d < user.days.size(); ++d) {
            const PresenceDay& day = user.days[d];
            auto* dayItem = new QTreeWidgetItem(
                userItem, {q(formatText("%s %s", {presenceDayText(day.dayStart), durationText(day.shown)}))});
            if (day.mark)
                dayItem->setForeground(0, Qt::red);
            // p runs from size-1 down to 0; the p-- > 0 test stops before the unsigned index
            // wraps.
            for (std::size_t p = day.passages.size(); p-- > 0;) { // oldest first
                const PresencePassage& passage = day.passages[p];
                auto* item = new QTreeWidgetItem(
                    dayItem, {q(formatText("%s  %s", {presenceClockText(passage.time), passage.text}))});
                // These indices are what the context menu and setPassageTime use to find the
                // passage again.
                item->setData(0, kIndexRole, QVariantList{qulonglong(u), qulonglong(d), qulonglong(p)});
                item->setIcon(0, style()->standardIcon(passage.direction == 0 ? QStyle::SP_ArrowLeft
                                                       : passage.direction == 1
                                                           ? QStyle::SP_ArrowRight
                                                           : QStyle::SP_MessageBoxQuestion));
                if (passage.isDefault)
                    item->setForeground(0, Qt::red);
            }
        }
        userItem->setExpanded(true);
    }
    enableOutputs();
}

void TFStatEV::enableOutputs() {
    const bool any = m_tree->topLevelItemCount() > 0;
    m_export->setEnabled(any);
    m_print->setEnabled(any);
}

// The proposal's folder is the last export folder from the settings, or the database's folder when
// none is stored or it is gone. The chosen file's folder is stored back after the dialog.
void TFStatEV::exportReport(int kind) {
    if (m_users.empty() || m_ctx.db == nullptr)
        return;
    // The extension follows the kind: 0 csv, 1 xls, anything else rcp.
    const char* ext = kind == 0 ? "csv" : kind == 1 ? "xls" : "rcp";
    const QString title = q(vorta::trf(txt::kAttExportAs, {vorta::tr(kind == 0   ? txt::kEvCsv
                                                                     : kind == 1 ? txt::kEvExcel
                                                                                 : txt::kAttSymfonia)}));
    std::filesystem::path folder = rdSetting("", "exp", "");
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec))
        folder = m_ctx.db->path().parent_path();
    const auto proposal = proposedExportPath(folder, vorta::tr(txt::kRepDataName), ext);
    const QString chosen = fileDialogs().saveFile(
        this, title, q(proposal.string()),
        q(vorta::trf(txt::kRepDataFilter, {std::string("(*.") + ext + ")|*." + ext + ")"})));
    if (chosen.isEmpty())
        return;
    std::filesystem::path path = chosen.toStdString();
    if (path.extension() != std::string(".") + ext)
        path += std::string(".") + ext; // the chosen name always gets the extension
    wrSetting("", "exp", path.parent_path().string());
    const PresenceWrite w = kind == 0   ? writePresenceCsv(m_users, path)
                            : kind == 1 ? writePresenceSylk(m_users, path)
                                        : writePresenceRcp(m_users, path);
    if (!w.ok) {
        messageBoxes().warning(this, windowTitle(),
                               q(vorta::trf(txt::kRepWriteFailed, {path.string(), w.error})));
        return;
    }
    QString lead = tx(txt::kRepSaved);
    // When the Symfonia export left rows out, their count is put above the usual saved message.
    if (w.leftOut > 0)
        lead = q(vorta::trf(txt::kAttRcpLeftOut, {w.leftOut})) + QStringLiteral("\n") + lead;
    announceSavedFiles(this, windowTitle(), lead, {path});
}

// The header takes the form's dates as they stand now, the options of the last computation, the
// remembered rule's name and, for each module with a role in the grid's rule, its entry and exit
// masks. The config base name is filled only when a path getter was given.
void TFStatEV::printReport() {
    if (m_users.empty() || m_ctx.db == nullptr)
        return;
    const LocalDateTime now = systemClock().localNow();
    PresencePrintInfo info;
    info.configBase = m_ctx.configPath ? configBaseName(m_ctx.configPath()) : std::string();
    info.printed = now;
    const PresenceQuery query = formQuery();
    info.hasFrom = query.hasFrom;
    info.fromDay = query.fromDay;
    info.hasTo = query.hasTo;
    info.toDay = query.toDay;
    info.options = m_computedWith;
    info.ruleName = m_rule.name;
    const AttendanceRule& shown = m_grid->rule();
    for (const GridModule& m : gridModulesOf(m_ctx.config))
        if (shown.hasRole(m.address))
            info.modules.push_back({m.name, shown.entryMask[static_cast<std::size_t>(m.address)],
                                    shown.exitMask[static_cast<std::size_t>(m.address)]});
    // The PDF is written beside the database under a name built from the print time. When it can't
    // be shown, the saved-file message names it instead.
    const auto path = presencePdfPath(m_ctx.db->path().parent_path(), now);
    const PresenceWrite w = writePresencePdf(m_users, info, path);
    if (!w.ok) {
        messageBoxes().warning(this, windowTitle(),
                               q(vorta::trf(txt::kRepWriteFailed, {path.string(), w.error})));
        return;
    }
    m_lastPdf = path.string();
    if (!showPdf(m_lastPdf))
        announceSavedFiles(this, windowTitle(), tx(txt::kRepSaved), {path});
}

// Needs a remembered rule. The grid's masks are saved under that rule's number and name, and once
// saved they become the remembered rule.
void TFStatEV::saveShownRule() {
    if (m_ctx.db == nullptr || m_rule.number == 0)
        return;
    AttendanceRule r = m_grid->rule();
    r.number = m_rule.number;
    r.name = m_rule.name; // the name stays
    const RuleSave s = saveRule(*m_ctx.db, r);
    if (s != RuleSave::Saved) {
        messageBoxes().warning(this, windowTitle(), ruleSaveMessage(s, *m_ctx.db));
        return;
    }
    chooseRule(r);
}

// The new rule is named after the stored rule count plus one, e.g. with 3 rules the name for 4; a
// failed listing counts as 0. An open rule list is reloaded on it.
void TFStatEV::createRuleFromGrid() {
    if (m_ctx.db == nullptr)
        return;
    const auto rules = listRules(*m_ctx.db);
    AttendanceRule r = m_grid->rule();
    r.number = 0; // the insert gives it
    r.name = ruleNameFor(static_cast<int>(rules ? rules->size() : 0) + 1);
    const RuleSave s = vorta::addRule(*m_ctx.db, r);
    if (s != RuleSave::Saved) {
        messageBoxes().warning(this, windowTitle(), ruleSaveMessage(s, *m_ctx.db));
        return;
    }
    chooseRule(r);
    if (!m_ruleList.isNull())
        m_ruleList->reload(r.number);
}

} // namespace vorta::ui
