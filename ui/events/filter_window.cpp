/*
 * Edits the events window's filter in a separate window: category tick boxes, a user and group
 * list, a module list mirrored into a text field, a date range, and filters saved in the event
 * database. formFilter reads the whole form into an EventFilter and setForm writes one back.
 * showWindow fills the user list, sets the form from TFEv's filter, then rebuilds the module list
 * from the module text that setForm wrote, and reloads the saved filters. The filter is applied
 * through TFEv::applyFilter. The last chosen saved filter is remembered in the "evFiltr" setting,
 * and m_filling keeps list rebuilding from rewriting the module text.
 */
#include "ui/events/filter_window.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "core/model/configuration.hpp"
#include "core/controller/model_lock.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_texts.hpp"
#include "core/sys/local_time.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_events.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"
#include "ui/events/events_window.hpp"

namespace vorta::ui {

namespace {

// The user list: a user's number, or minus a group's number; 0 all users.
constexpr int kFilterEntryRole = Qt::UserRole + 1;
// The setting that holds the id of the saved filter last chosen or saved; 0 stands for the "new
// filter" entry.
constexpr const char* kChosenKey = "evFiltr";

// Tag 101 gets the program-events caption. Other tags use their kind name, trimmed. A tag with no
// text id (0) shows its number, so tag 7 would read "7".
QString categoryCaption(const EventCategory& c) {
    if (c.tag == 101)
        return tx(txt::kEvProgramEvents);
    const TextId id = eventKindNameId(c.tag);
    return id != 0 ? tx(id).trimmed() : QString::number(c.tag);
}

// Both date bounds become Unix seconds at local 00:00 of the chosen day.
std::int64_t filterSecondsOf(const QDate& d) {
    return toLocalUnix({d.year(), d.month(), d.day(), 0, 0, 0, 0});
}

// The inverse of filterSecondsOf for the date edits; the time of day is dropped.
QDate dateOf(std::int64_t seconds) {
    const LocalDateTime t = fromLocalUnix(seconds);
    return QDate(t.year, t.month, t.day);
}

} // namespace

TFFiltr::TFFiltr(TFEv& events, TFDataMod* db, Configuration* config, QWidget* parent)
    : QWidget(parent, Qt::Window), m_events(events), m_db(db), m_config(config) {
    setObjectName("FFiltr");
    setWindowTitle(tx(txt::kEvMenuFilter));

    auto* kinds = new QGroupBox(tx(txt::kEvEventTypes), this);
    auto* kindGrid = new QGridLayout(kinds);
    const auto& table = eventCategories();
    // The boxes fill column by column, 13 rows each, so index 14 lands at row 1, column 1.
    // m_boxes[i] keeps the table's order, because formFilter and setForm index f.boxes with the
    // same i.
    for (std::size_t i = 0; i < table.size(); ++i) {
        auto* box = new QCheckBox(categoryCaption(table[i]), kinds);
        box->setObjectName(QString::fromLatin1(table[i].box.data(), static_cast<int>(table[i].box.size())));
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &TFFiltr::updateToggleCaption);
        kindGrid->addWidget(box, static_cast<int>(i % 13), static_cast<int>(i / 13));
        m_boxes[i] = box;
    }
    m_toggle = new QPushButton(kinds);
    m_toggle->setObjectName("Button1");
    m_invert = new QPushButton(tx(txt::kEvInvert), kinds);
    m_invert->setObjectName("Button2");
    kindGrid->addWidget(m_toggle, 13, 0);
    kindGrid->addWidget(m_invert, 13, 1);
    // When every box is ticked this unticks them all; otherwise it ticks them all. Each box's
    // toggled signal keeps the caption in step.
    connect(m_toggle, &QPushButton::clicked, this, [this] {
        const bool all =
            std::all_of(m_boxes.begin(), m_boxes.end(), [](QCheckBox* b) { return b->isChecked(); });
        for (QCheckBox* b : m_boxes)
            b->setChecked(!all);
    });
    connect(m_invert, &QPushButton::clicked, this, [this] {
        for (QCheckBox* b : m_boxes)
            b->setChecked(!b->isChecked());
    });

    auto* users = new QGroupBox(tx(txt::kEvUsersBox), this);
    auto* usersLay = new QVBoxLayout(users);
    m_userText = new QLineEdit(users);
    m_userText->setObjectName("GridEditUsr");
    m_users = new QListWidget(users);
    m_users->setObjectName("ChBoxUsersFiltr");
    {
        // At least as wide as its own first entry with its tick box, in every language (longer in some).
        const QStyle* st = m_users->style();
        // The width of the "all system users" text, plus the tick indicator, two label spacings, a
        // scroll bar, two frames and 8 px of margin.
        m_users->setMinimumWidth(m_users->fontMetrics().horizontalAdvance(tx(txt::kEvAllSystemUsers)) +
                                 st->pixelMetric(QStyle::PM_IndicatorWidth) +
                                 2 * st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
                                 st->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * m_users->frameWidth() + 8);
    }
    usersLay->addWidget(m_userText);
    usersLay->addWidget(m_users);

    auto* modules = new QGroupBox(tx(txt::kEvModulesBox), this);
    auto* modulesLay = new QVBoxLayout(modules);
    m_moduleText = new QLineEdit(modules);
    m_moduleText->setObjectName("FL_AdresGrid");
    m_modules = new QListWidget(modules);
    m_modules->setObjectName("BoxLstMod");
    modulesLay->addWidget(m_moduleText);
    modulesLay->addWidget(m_modules);
    // Ticking a module rewrites the module text. modulesTicked ignores the changes fillModules
    // makes while it builds the list.
    connect(m_modules, &QListWidget::itemChanged, this, [this] { modulesTicked(); });

    auto* dates = new QGroupBox(tx(txt::kEvDateRange), this);
    auto* datesLay = new QGridLayout(dates);
    m_fromBox = new QCheckBox(tx(txt::kEvFromDate), dates);
    m_fromBox->setObjectName("OdChBox");
    m_toBox = new QCheckBox(tx(txt::kEvToDate), dates);
    m_toBox->setObjectName("DoChBox");
    // Both dates start at today. showWindow moves any date before 2004-09-14 back to today.
    m_from = new QDateEdit(QDate::currentDate(), dates);
    m_from->setObjectName("FL_Data_Od");
    m_to = new QDateEdit(QDate::currentDate(), dates);
    m_to->setObjectName("FL_Data_Do");
    for (QDateEdit* d : {m_from, m_to}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    datesLay->addWidget(m_fromBox, 0, 0);
    datesLay->addWidget(m_from, 0, 1);
    datesLay->addWidget(m_toBox, 1, 0);
    datesLay->addWidget(m_to, 1, 1);

    auto* saved = new QGroupBox(tx(txt::kEvSavedFilters), this);
    auto* savedLay = new QGridLayout(saved);
    m_list = new QComboBox(saved);
    m_list->setObjectName("ComboFiltr");
    m_list->setToolTip(tx(txt::kEvChooseFilter));
    m_name = new QLineEdit(saved);
    m_name->setObjectName("FilterName");
    auto* saveButton = new QPushButton(tx(txt::kEvSave), saved);
    saveButton->setObjectName("ButSaveFiltr");
    auto* deleteButton = new QPushButton(tx(txt::kEvDelete), saved);
    deleteButton->setObjectName("ButDelFiltr");
    savedLay->addWidget(m_list, 0, 0, 1, 2);
    savedLay->addWidget(m_name, 1, 0, 1, 2);
    savedLay->addWidget(saveButton, 2, 0);
    savedLay->addWidget(deleteButton, 2, 1);
    // activated fires only on the user's own choice, so reloadList's setCurrentIndex does not load
    // a saved filter.
    connect(m_list, &QComboBox::activated, this, [this](int i) { choose(i); });
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { remove(); });

    auto* ok = new QPushButton(tx(txt::kEvApply), this);
    ok->setObjectName("ButOK");
    auto* off = new QPushButton(tx(txt::kEvReset), this);
    off->setObjectName("ButWylacz");
    auto* cancel = new QPushButton(tx(txt::kEvCancel), this);
    cancel->setObjectName("ButCancel");
    connect(ok, &QPushButton::clicked, this, [this] { apply(); });
    connect(off, &QPushButton::clicked, this, [this] { reset(); });
    // Cancel only hides the window and applies nothing. The next showWindow sets the form again
    // from TFEv's filter.
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);

    auto* right = new QVBoxLayout;
    right->addWidget(users, 2);
    right->addWidget(modules, 1);
    right->addWidget(dates);
    right->addWidget(saved);
    auto* columns = new QHBoxLayout;
    columns->addWidget(kinds);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(off);
    buttons->addWidget(cancel);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(columns);
    lay->addLayout(buttons);
    updateToggleCaption();
    // The geometry is kept under "FFiltr" and saved again by the destructor.
    restoreWindow(this, "FFiltr", false);
}

TFFiltr::~TFFiltr() { saveWindow(this, "FFiltr", false); }

void TFFiltr::updateToggleCaption() {
    const bool all = std::all_of(m_boxes.begin(), m_boxes.end(), [](QCheckBox* b) { return b->isChecked(); });
    m_toggle->setText(tx(all ? txt::kDeselectAll : txt::kSelectAll));
}

// Clearing the list drops its ticks, so the form is read first and written back by setForm after
// the rebuild. Users and groups that still exist stay ticked. Entry 0 is all users, groups are
// stored as minus their number, and users as their id.
void TFFiltr::fillUsers() {
    const EventFilter f = formFilter();
    m_filling = true;
    m_users->clear();
    const auto addEntry = [this](const QString& text, int entry) {
        auto* item = new QListWidgetItem(text, m_users);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(kFilterEntryRole, entry);
    };
    addEntry(tx(txt::kEvAllSystemUsers), 0);
    if (m_config != nullptr) {
        const ModelLock lock = m_config->lock();
        for (const TRecGrupa& g : m_config->store.groups())
            addEntry(q(g.name()), -static_cast<int>(g.number()));
        for (const TRecUsr& u : m_config->store.users())
            addEntry(q(userDisplayName(u)), static_cast<int>(u.id()));
    }
    m_filling = false;
    setForm(f);
}

// Rebuilds the list from the module text. parseModuleText gives a selection indexed directly by
// address. Only modules with a positive address that are not removed are listed. Addresses and
// names are copied under the model lock, and the items are made after it is released.
void TFFiltr::fillModules() {
    const std::string text = m_moduleText->text().toStdString();
    m_filling = true;
    m_modules->clear();
    if (m_config != nullptr) {
        const auto selected = parseModuleText(text);
        std::vector<std::pair<int, std::string>> modules;
        {
            const ModelLock lock = m_config->lock();
            for (const TKloc* k : m_config->modules.byAddress())
                if (k->address() > 0 && !k->removed())
                    modules.emplace_back(k->address(), k->record().name());
        }
        for (const auto& [address, name] : modules) {
            auto* item =
                new QListWidgetItem(QString::number(address) + QStringLiteral(" ") + q(name), m_modules);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(selected[static_cast<std::size_t>(address)] ? Qt::Checked : Qt::Unchecked);
            item->setData(kFilterEntryRole, address);
        }
    }
    m_filling = false;
}

// Writes the ticked addresses in list order, so ticking 3 and 12 gives "3, 12".
void TFFiltr::modulesTicked() {
    if (m_filling)
        return;
    QStringList ticked;
    for (int i = 0; i < m_modules->count(); ++i)
        if (m_modules->item(i)->checkState() == Qt::Checked)
            ticked << QString::number(m_modules->item(i)->data(kFilterEntryRole).toInt());
    m_moduleText->setText(ticked.join(QStringLiteral(", ")));
}

// allUsers starts true, so a user list not yet filled means all users. A ticked entry 0 decides
// it, positive entries go to users and negative ones, negated, to groups. The module text is taken
// as typed, and each date only when its box is ticked.
EventFilter TFFiltr::formFilter() const {
    EventFilter f;
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        f.boxes[i] = m_boxes[i]->isChecked();
    f.userNames = m_userText->text().toStdString();
    f.allUsers = true;
    for (int i = 0; i < m_users->count(); ++i) {
        const QListWidgetItem* item = m_users->item(i);
        const int entry = item->data(kFilterEntryRole).toInt();
        const bool on = item->checkState() == Qt::Checked;
        if (entry == 0)
            f.allUsers = on;
        else if (on && entry > 0)
            f.users.insert(entry);
        else if (on)
            f.groups.insert(-entry);
    }
    f.modules = m_moduleText->text().toStdString();
    // Copied so that applying the form keeps the events window's value.
    f.userNumber = m_events.filter().userNumber; // not shown in the window
    if (m_fromBox->isChecked())
        f.from = filterSecondsOf(m_from->date());
    if (m_toBox->isChecked())
        f.to = filterSecondsOf(m_to->date());
    return f;
}

// setChecked signals only on a change, so the final caption update covers the case where no box
// changed. Unticked date boxes leave their date edits as they were. The module list is not touched
// here; callers run fillModules afterwards.
void TFFiltr::setForm(const EventFilter& f) {
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(f.boxes[i]);
    m_userText->setText(q(f.userNames));
    for (int i = 0; i < m_users->count(); ++i) {
        QListWidgetItem* item = m_users->item(i);
        const int entry = item->data(kFilterEntryRole).toInt();
        const bool on = entry == 0  ? f.allUsers
                        : entry > 0 ? f.users.count(entry) > 0
                                    : f.groups.count(-entry) > 0;
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    m_moduleText->setText(q(f.modules));
    m_fromBox->setChecked(f.from.has_value());
    if (f.from)
        m_from->setDate(dateOf(*f.from));
    m_toBox->setChecked(f.to.has_value());
    if (f.to)
        m_to->setDate(dateOf(*f.to));
    updateToggleCaption();
}

// fillUsers must run before setForm so the user ticks can land. fillModules must run after it,
// because it reads the module text that setForm wrote.
void TFFiltr::showWindow() {
    const QDate earliest(2004, 9, 14);
    for (QDateEdit* d : {m_from, m_to})
        if (d->date() < earliest)
            d->setDate(QDate::currentDate());
    fillUsers();
    setForm(m_events.filter());
    fillModules();
    reloadList();
    show();
    raise();
    activateWindow();
}

void TFFiltr::reloadList() {
    // A setting that is not numeric parses to 0, the "new filter" entry.
    const std::int64_t chosen = std::atoll(rdSetting("", kChosenKey, "0").c_str());
    m_list->clear();
    // m_ids runs parallel to the combo items; index 0, with id 0, is the "new filter" entry.
    m_ids.assign(1, 0);
    m_list->addItem(tx(txt::kEvNewFilter));
    // With no open database, or a failed listing, only the "new filter" entry remains.
    if (m_db != nullptr && m_db->isOpen())
        if (const auto list = listSavedFilters(*m_db))
            for (const SavedFilter& s : *list) {
                m_list->addItem(q(s.name));
                m_ids.push_back(s.id);
            }
    // A remembered id that is no longer listed, for example after a deletion, selects entry 0 and
    // clears the name.
    const auto it = std::find(m_ids.begin(), m_ids.end(), chosen);
    m_list->setCurrentIndex(it == m_ids.end() ? 0 : static_cast<int>(it - m_ids.begin()));
    if (it == m_ids.end() || *it == 0)
        m_name->clear();
    else
        m_name->setText(m_list->currentText());
}

// Any index out of range, including -1 for an empty combo, gives 0 as if "new filter" were chosen.
std::int64_t TFFiltr::savedId(int index) const {
    return index >= 0 && index < static_cast<int>(m_ids.size()) ? m_ids[static_cast<std::size_t>(index)] : 0;
}

// The choice is remembered even when it is 0. A loaded filter is laid over the current form, and
// the module list is rebuilt because the module text may have changed. When loading fails, the
// form is left as it was, but the setting has already been written.
void TFFiltr::choose(int index) {
    m_list->setCurrentIndex(index);
    const std::int64_t id = savedId(index);
    wrSetting("", kChosenKey, std::to_string(id));
    if (id == 0 || m_db == nullptr) {
        m_name->clear();
        return;
    }
    const auto saved = loadSavedFilter(*m_db, id);
    if (!saved)
        return;
    EventFilter f = formFilter();
    applySavedFilter(*saved, f);
    setForm(f);
    fillModules();
    m_name->setText(q(saved->name));
}

// The box check gives its warning over this window. TFEv::applyFilter can still refuse. On failure
// the window stays open.
bool TFFiltr::apply() {
    const EventFilter f = formFilter();
    if (!f.anyBoxTicked()) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kEvSelectEvents));
        return false;
    }
    if (!m_events.applyFilter(f))
        return false;
    hide();
    return true;
}

// The form follows the filter the events window has after its reset.
void TFFiltr::reset() {
    m_events.resetFilter();
    setForm(m_events.filter());
    fillModules();
}

// Fails on an empty trimmed name or no database. The current entry's id goes with the filter, 0
// for the "new filter" entry. The returned id becomes the chosen one, so reloadList selects it.
bool TFFiltr::save() {
    const std::string name = m_name->text().trimmed().toStdString();
    if (m_db == nullptr || name.empty())
        return false;
    SavedFilter s = toSavedFilter(formFilter(), name);
    s.id = savedId(m_list->currentIndex());
    const std::optional<std::int64_t> id = saveFilter(*m_db, s);
    if (!id)
        return false;
    wrSetting("", kChosenKey, std::to_string(*id));
    reloadList();
    return true;
}

// Nothing happens for the "new filter" entry. The question names the filter and defaults to No.
// After deletion the setting goes back to 0, so reloadList selects "new filter".
bool TFFiltr::remove() {
    const int index = m_list->currentIndex();
    const std::int64_t id = savedId(index);
    if (id == 0 || m_db == nullptr)
        return false;
    const QString ask = q(vorta::trf(txt::kEvDeleteFilterAsk, {m_list->itemText(index).toStdString()}));
    if (messageBoxes().question(this, windowTitle(), ask, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return false;
    if (!deleteSavedFilter(*m_db, id))
        return false;
    wrSetting("", kChosenKey, "0");
    reloadList();
    return true;
}

} // namespace vorta::ui
