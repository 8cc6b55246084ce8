/*
 * Builds the system settings window: a page list next to a stack of six pages. loadFromModel
 * copies the open configuration's header into the widgets and keeps those values in m_stored.
 * windowValues lays the widget state over m_stored, and apply compares the two through checkApply
 * and finishApply, then carries out the resulting plan. Closing, by the button or by the window
 * frame, applies first and stays open if apply refuses, then applies the language choice. Without
 * an open configuration only the languages page can be shown.
 */
#include "ui/app/settings_window.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QPixmap>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "core/app/language_choice.hpp"
#include "core/app/settings_rules.hpp"
#include "core/app/worker_values.hpp"
#include "core/config/file_io.hpp"
#include "core/link/ports.hpp"
#include "core/sys/log.hpp"
#include "core/sys/install_layout.hpp"
#include "core/sys/settings.hpp"
#include "core/sys/sys.hpp"
#include "core/sys/version.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/ids_events.hpp"
#include "ui/common/file_dialogs.hpp"
#include "core/site/site.hpp"
#include "ui/common/shell.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {

QString settingsCaption() { return QString::fromUtf8(kWindowCaption); }

// Keeps only the digit characters, e.g. "08:3_" from the time field's mask gives "083".
std::string digitsOf(const QString& text) {
    std::string out;
    for (const QChar c : text)
        if (c.isDigit())
            out.push_back(static_cast<char>(c.toLatin1()));
    return out;
}

/// Upper-cases what the identifier field accepts.
class HexUpperValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Upper-casing happens in place, so typed "ab" becomes "AB". Any character other than 0-9 or
    // A-F, or more than 10 characters, makes the input Invalid, and it is refused.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        for (const QChar c : input)
            if (!c.isDigit() && (c < QLatin1Char('A') || c > QLatin1Char('F')))
                return Invalid;
        return input.size() <= 10 ? Acceptable : Invalid;
    }
};

} // namespace

SettingsWindow::SettingsWindow(Shell& shell, QWidget* parent) : QWidget(parent, Qt::Window), m_shell(shell) {
    setObjectName("Setings");
    setWindowTitle(tx(txt::kSystemSettings));
    m_pages = new QListWidget(this);
    m_pages->setObjectName("ListPages");
    // The first letter of this page title is upper-cased; an empty text is left as it is.
    QString input = tx(txt::kPageInfoInput);
    if (!input.isEmpty())
        input[0] = input[0].toUpper();
    // The list row is used as the stack index, so these titles must stay in the same order as the
    // addWidget calls below and the kCommunication, kEvents and kLanguages indexes.
    for (const QString& t : {tx(txt::kPageInformation), tx(txt::kPageCommunication), tx(txt::kPageEvents),
                             input, tx(txt::kPageOther), tx(txt::kPageLanguages)})
        m_pages->addItem(t);
    m_pages->setFixedWidth(170);
    m_stack = new QStackedWidget(this);

    // Information
    auto* info = new QWidget;
    auto* infoLay = new QFormLayout(info);
    m_description = new QLineEdit;
    m_description->setMaxLength(128);
    infoLay->addRow(tx(txt::kDescription), m_description);
    m_stack->addWidget(info);

    // Communication
    auto* comm = new QWidget;
    auto* commLay = new QFormLayout(comm);
    m_port = new QComboBox;
    m_port->setEditable(true);
    commLay->addRow(tx(txt::kRsPort), m_port);
    m_identifier = new QLineEdit;
    m_identifier->setObjectName("EditId");
    // Ten characters, the same limit as the validator.
    m_identifier->setMaxLength(10);
    m_identifier->setEchoMode(QLineEdit::Password);
    m_identifier->setValidator(new HexUpperValidator(m_identifier));
    // A word, not an emoji: the eye has no glyph in the usual fonts and drew as an empty box.
    auto* showId = new QPushButton(tx(txt::kShowIdentifier));
    // The identifier is shown in clear text only while the button is held down.
    connect(showId, &QPushButton::pressed, this, [this] { m_identifier->setEchoMode(QLineEdit::Normal); });
    connect(showId, &QPushButton::released, this, [this] { m_identifier->setEchoMode(QLineEdit::Password); });
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(m_identifier);
    idRow->addWidget(showId);
    commLay->addRow(tx(txt::kSystemId), idRow);
    m_stack->addWidget(comm);

    // Events
    auto* ev = new QWidget;
    auto* evLay = new QGridLayout(ev);
    m_exportFolder = new QLineEdit;
    auto* browse = new QPushButton(QStringLiteral("..."));
    browse->setFixedWidth(30);
    evLay->addWidget(new QLabel(tx(txt::kExportFolder)), 0, 0, 1, 3);
    evLay->addWidget(m_exportFolder, 1, 0, 1, 2);
    evLay->addWidget(browse, 1, 2);
    m_readout = new QCheckBox(tx(txt::kEventsReadout));
    evLay->addWidget(m_readout, 2, 0, 1, 3);
    m_linesLimit = new QCheckBox(tx(txt::kLinesInFile));
    m_lines = new QSpinBox;
    m_lines->setRange(1, 65635);
    m_lines->setValue(10000);
    evLay->addWidget(m_linesLimit, 3, 0, 1, 2);
    evLay->addWidget(m_lines, 3, 2);
    m_autoExport = new QCheckBox(tx(txt::kAutoExport));
    evLay->addWidget(m_autoExport, 4, 0, 1, 3);
    auto* fmtBox = new QGroupBox(tx(txt::kExportFormat));
    auto* fmtLay = new QVBoxLayout(fmtBox);
    m_csv = new QRadioButton(tx(txt::kCsv));
    m_excel = new QRadioButton(tx(txt::kExcel));
    fmtLay->addWidget(m_csv);
    fmtLay->addWidget(m_excel);
    auto* scopeBox = new QGroupBox(tx(txt::kExportScope));
    auto* scopeLay = new QVBoxLayout(scopeBox);
    m_allEvents = new QRadioButton(tx(txt::kAllEvents));
    m_newEvents = new QRadioButton(tx(txt::kNewEvents));
    scopeLay->addWidget(m_allEvents);
    scopeLay->addWidget(m_newEvents);
    evLay->addWidget(fmtBox, 5, 0);
    evLay->addWidget(scopeBox, 5, 1, 1, 2);
    auto* periodBox = new QGroupBox;
    auto* periodLay = new QGridLayout(periodBox);
    m_daily = new QRadioButton(tx(txt::kEveryDay));
    m_weekly = new QRadioButton(tx(txt::kDayOfWeek));
    m_monthly = new QRadioButton(tx(txt::kEveryMonth));
    // The period and time radios share one group box. Separate button groups keep the choice of
    // period apart from the choice of time, so each group has exactly one checked button.
    auto* periodGroup = new QButtonGroup(this);
    for (QRadioButton* r : {m_daily, m_weekly, m_monthly})
        periodGroup->addButton(r);
    m_weekday = new QComboBox;
    for (const int id : {txt::kMonday, txt::kTuesday, txt::kWednesday, txt::kThursday, txt::kFriday,
                         txt::kSaturday, txt::kSunday})
        m_weekday->addItem(tx(id));
    m_monthDay = new QSpinBox;
    m_monthDay->setRange(1, 31);
    periodLay->addWidget(m_daily, 0, 0);
    periodLay->addWidget(m_weekly, 1, 0);
    periodLay->addWidget(m_weekday, 1, 1);
    periodLay->addWidget(m_monthly, 2, 0);
    periodLay->addWidget(m_monthDay, 2, 1);
    m_atTime = new QRadioButton(tx(txt::kAtTime));
    m_intervalChoice = new QRadioButton(tx(txt::kInterval));
    auto* timeGroup = new QButtonGroup(this);
    timeGroup->addButton(m_atTime);
    timeGroup->addButton(m_intervalChoice);
    m_time = new QLineEdit;
    m_time->setObjectName("EditTime");
    // The mask takes two digits, a colon and two digits; empty places show "_", which digitsOf
    // removes later.
    m_time->setInputMask(QStringLiteral("99:99;_"));
    m_hours = new QSpinBox;
    m_hours->setRange(1, 23);
    periodLay->addWidget(m_atTime, 0, 2);
    periodLay->addWidget(m_time, 0, 3);
    periodLay->addWidget(m_intervalChoice, 1, 2);
    periodLay->addWidget(m_hours, 1, 3);
    evLay->addWidget(periodBox, 6, 0, 1, 3);
    auto* centralBox = new QGroupBox(tx(txt::kCentralGroup));
    auto* centralLay = new QFormLayout(centralBox);
    m_central = new QLineEdit;
    m_central->setObjectName("EditCentral");
    m_central->setPlaceholderText(QStringLiteral("host=... dbname=... user=..."));
    centralLay->addRow(tx(txt::kCentralConninfo), m_central);
    m_centralPush = new QCheckBox(tx(txt::kCentralPushOn));
    m_centralPush->setObjectName("CheckCentralPush");
    centralLay->addRow(m_centralPush);
    evLay->addWidget(centralBox, 7, 0, 1, 3);
    evLay->setRowStretch(8, 1);
    m_stack->addWidget(ev);

    // Information inputs
    auto* inputs = new QWidget;
    auto* inLay = new QFormLayout(inputs);
    inLay->addRow(new QLabel(tx(txt::kInfoInputDefinition)));
    for (int i = 0; i < 4; ++i) {
        m_info[i] = new QLineEdit;
        m_info[i]->setMaxLength(45);
        inLay->addRow(q(trf(txt::kInformationN, {i + 1})), m_info[i]);
        // Each edit goes straight into the configuration, cut to 45 characters, without waiting
        // for apply.
        connect(m_info[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            setInformationName(m_shell.site().configuration(), i, utf8(t.left(45)));
        });
    }
    m_stack->addWidget(inputs);

    // Other
    auto* other = new QWidget;
    auto* otherLay = new QVBoxLayout(other);
    m_saveOnlyChanges = new QCheckBox(tx(txt::kSaveOnlyChanges));
    m_userSync = new QCheckBox(tx(txt::kUsersSync));
    m_timeSync = new QCheckBox(tx(txt::kTimePattern));
    m_ledger = new QCheckBox(tx(txt::kUniqueLedger));
    for (QCheckBox* c : {m_saveOnlyChanges, m_userSync, m_timeSync, m_ledger})
        otherLay->addWidget(c);
    auto* histRow = new QHBoxLayout;
    histRow->addWidget(new QLabel(tx(txt::kClearHistory)));
    m_clearHistory = new QPushButton(tx(txt::kApply));
    m_clearHistory->setObjectName("ButClearHistory");
    histRow->addWidget(m_clearHistory);
    otherLay->addLayout(histRow);
    otherLay->addStretch();
    m_stack->addWidget(other);

    // Languages
    auto* langs = new QWidget;
    auto* langLay = new QVBoxLayout(langs);
    langLay->addWidget(new QLabel(tx(txt::kAvailableLanguages)));
    m_languages = new QTreeWidget;
    m_languages->setObjectName(QStringLiteral("Languages"));
    m_languages->setColumnCount(4);
    m_languages->setHeaderHidden(true);
    m_languages->setRootIsDecorated(false);
    m_languages->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_languages->setIconSize(QSize(24, 16));
    langLay->addWidget(m_languages);
    // Only a click in column 0, the tick column, chooses a language.
    connect(m_languages, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0)
            chooseLanguage(m_languages->indexOfTopLevelItem(item));
    });
    buildLanguagePage();
    m_stack->addWidget(langs);

    auto* closeButton = new QPushButton(tx(txt::kClose));
    closeButton->setObjectName("ButClose");
    auto* top = new QHBoxLayout;
    top->addWidget(m_pages);
    top->addWidget(m_stack, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton);
    lay->addLayout(bottom);

    connect(m_pages, &QListWidget::currentRowChanged, this, &SettingsWindow::selectPage);
    connect(closeButton, &QPushButton::clicked, this, &SettingsWindow::closeWindow);
    // Any change to these buttons recomputes which schedule controls are enabled.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             m_autoExport, m_daily, m_weekly, m_monthly, m_atTime, m_intervalChoice, m_linesLimit})
        connect(b, &QAbstractButton::toggled, this, &SettingsWindow::updateEnabling);
    connect(m_time, &QLineEdit::editingFinished, this, &SettingsWindow::timeFieldLeft);
    // When editing ends, the spin box value is replaced by clampLines of it.
    connect(m_lines, &QSpinBox::editingFinished, this,
            [this] { m_lines->setValue(clampLines(m_lines->value())); });
    // History is cleared only when a settings store exists, but the recent-files list is reloaded
    // in both cases.
    connect(m_clearHistory, &QPushButton::clicked, this, [this] {
        if (Settings* st = settings())
            clearRecentHistory(*st);
        m_shell.reloadRecentFiles();
    });
    // A folder that does not exist is created only after the operator answers Yes; No leaves the
    // field and the setting unchanged. An empty path skips the check. The setting is keyed by the
    // base name of the site's file and is written only while a configuration is open.
    auto storeFolder = [this](const QString& chosen) {
        const std::string path = utf8(chosen);
        std::error_code ec;
        if (!path.empty() && !std::filesystem::is_directory(path, ec)) {
            if (messageBoxes().question(this, settingsCaption(), tx(txt::kAskCreateFolder),
                                        QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No) != QMessageBox::Yes)
                return;
            std::filesystem::create_directories(path, ec);
        }
        m_exportFolder->setText(chosen);
        if (m_shell.configurationOpen())
            wrSetting("Syg\\" + TFileIO::baseName(m_shell.site().path()), "dirArch", path);
    };
    connect(browse, &QPushButton::clicked, this, [this, storeFolder] {
        const QString f = fileDialogs().folder(this, tx(txt::kChooseFolder), QDir::homePath());
        if (!f.isEmpty())
            storeFolder(f);
    });
    // The placeholder text for the default folder is not taken as a path.
    connect(m_exportFolder, &QLineEdit::editingFinished, this, [this, storeFolder] {
        if (m_exportFolder->text() != tx(txt::kDefaultFolder))
            storeFolder(m_exportFolder->text());
    });
    fillPorts();
    logWrite("Flog.FormCreate :finally");
    resize(640, 440);
    restoreWindow(this, "Setings", false);
}

SettingsWindow::~SettingsWindow() { saveWindow(this, "Setings", true); }

// If the port scan throws, the failure is logged and the entries added so far stay. The first
// entry, if any, becomes current until loadFromModel sets the stored port name.
void SettingsWindow::fillPorts() {
    m_port->clear();
    try {
        for (const PortEntry& e : discoverPorts())
            m_port->addItem(q(portListText(e)));
    } catch (...) {
        logWrite("Flog.FormCreate :except");
    }
    if (m_port->count() > 0)
        m_port->setCurrentIndex(0);
}

int SettingsWindow::currentPage() const { return m_stack->currentIndex(); }

// Without an open configuration, any requested page is replaced by the languages page. The list
// row is set under a signal blocker, because otherwise it would call selectPage again.
void SettingsWindow::selectPage(int row) {
    if (!m_shell.configurationOpen())
        row = kLanguages;
    m_stack->setCurrentIndex(row);
    if (m_pages->currentRow() != row) {
        const QSignalBlocker block(m_pages);
        m_pages->setCurrentRow(row);
    }
}

// Rebuilds the list from the language folder beside the executable and marks the entry that
// matches the stored "lang"/"pth" setting. That entry's info becomes both the active and the
// chosen info, so nothing counts as changed yet. The columns hold tick, flag, abbreviation and
// name.
void SettingsWindow::buildLanguagePage() {
    m_languageList = buildLanguageList(languageFolder(currentExePath().parent_path()));
    m_languageChoice = LanguageChoice{};
    m_languageChoice.activePath = rdSetting("lang", "pth", "");
    const std::size_t active = markActiveLanguage(m_languageList, m_languageChoice.activePath);
    m_languageChoice.activeInfo = m_languageList[active].info;
    m_languageChoice.chosenInfo = m_languageChoice.activeInfo;
    m_languages->clear();
    for (const auto& e : m_languageList) {
        auto* item = new QTreeWidgetItem(m_languages);
        QPixmap flag;
        // The flag is drawn from SVG data and scaled to 24x16 to match the icon size; an entry
        // with no data, or with data that fails to load, gets no icon.
        if (!e.flagSvg.empty())
            flag.loadFromData(reinterpret_cast<const uchar*>(e.flagSvg.data()),
                              static_cast<uint>(e.flagSvg.size()), "SVG");
        if (!flag.isNull())
            item->setIcon(1, QIcon(flag.scaled(24, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        item->setText(2, QString::fromStdString(e.abbreviation));
        item->setText(3, QString::fromStdString(e.name));
    }
    paintLanguageTicks();
    m_languages->setCurrentItem(m_languages->topLevelItem(static_cast<int>(active)));
    for (int c = 0; c < 3; ++c)
        m_languages->resizeColumnToContents(c);
}

// Column 0 shows a checked or an empty ballot box, following each entry's selected flag.
void SettingsWindow::paintLanguageTicks() {
    for (std::size_t i = 0; i < m_languageList.size(); ++i)
        m_languages->topLevelItem(static_cast<int>(i))
            ->setText(0, m_languageList[i].selected ? QStringLiteral("\u2611") : QStringLiteral("\u2610"));
}

// After a valid row, exactly one entry is selected. The choice is only recorded here;
// applyLanguage acts on it when the window closes.
void SettingsWindow::chooseLanguage(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_languageList.size())
        return;
    for (std::size_t i = 0; i < m_languageList.size(); ++i)
        m_languageList[i].selected = static_cast<int>(i) == row;
    const LanguageEntry& e = m_languageList[static_cast<std::size_t>(row)];
    m_languageChoice.chosenPath = e.path;
    m_languageChoice.chosenAbbreviation = e.abbreviation;
    m_languageChoice.chosenInfo = e.info;
    paintLanguageTicks();
}

// Without a settings store nothing is applied. A message is shown only when applyLanguageChoice
// reports a change.
void SettingsWindow::applyLanguage() {
    Settings* store = settings();
    if (store == nullptr)
        return;
    const LanguageChoiceResult r = applyLanguageChoice(m_languageChoice, m_shell.mainPath(), *store);
    if (r.changed)
        messageBoxes().information(this, settingsCaption(), QString::fromStdString(r.message));
}

void SettingsWindow::showWindow() {
    // A new showing starts from the language in use.
    m_languageChoice.chosenPath = m_languageChoice.activePath;
    restoreWindow(this, "Setings", false);
    const bool open = m_shell.configurationOpen();
    // Every page except the last one, languages, is greyed when no configuration is open; with six
    // pages, rows 0 to 4 turn grey.
    for (int i = 0; i < m_pages->count() - 1; ++i)
        m_pages->item(i)->setForeground(open ? palette().text() : QBrush(Qt::gray));
    if (open)
        loadFromModel();
    // std::max turns a missing current row (-1) into the first page.
    selectPage(open ? std::max(0, m_pages->currentRow()) : kLanguages);
    show();
    raise();
}

// m_stored keeps the values as loaded, so apply can tell what the operator changed. Stored values
// outside a widget's range are clamped, e.g. weekday 9 shows as index 6, and 500 lines shows as
// 1000.
void SettingsWindow::loadFromModel() {
    m_loading = true;
    Configuration& c = m_shell.site().configuration();
    m_stored = valuesFromHeader(c.header, m_shell.site().writeOnlyChanges());
    const SettingsValues& v = m_stored;
    m_userSync->setChecked((v.flags & kFlagUserSync) != 0);
    m_timeSync->setChecked((v.flags & kFlagTimeSync) != 0);
    m_ledger->setChecked((v.flags & kFlagUniqueLedger) != 0);
    (((v.flags & kFlagExportNewOnly) != 0) ? m_newEvents : m_allEvents)->setChecked(true);
    (((v.flags & kFlagExportExcel) != 0) ? m_excel : m_csv)->setChecked(true);
    m_readout->setChecked(v.autoDownload);
    m_autoExport->setChecked(v.autoArchive);
    m_saveOnlyChanges->setChecked(v.saveOnlyChanges);
    m_port->setEditText(q(v.portName));
    m_description->setText(q(v.description));
    m_identifier->setText(q(v.identifier));
    for (int i = 0; i < 4; ++i)
        m_info[i]->setText(q(c.infoNames.name(i)));
    m_time->setText(q(v.dailyTime));
    m_weekday->setCurrentIndex(std::clamp(v.weekday, 0, 6));
    m_monthDay->setValue(std::clamp(v.monthDay, 1, 31));
    m_hours->setValue(std::clamp(v.hours, 1, 23));
    (v.interval ? m_intervalChoice : m_atTime)->setChecked(true);
    m_linesLimit->setChecked(v.linesLimit);
    m_lines->setValue(std::clamp(v.linesPerFile, 1000, 65635));
    (v.archivePeriod == 1 ? m_weekly : v.archivePeriod == 2 ? m_monthly : m_daily)->setChecked(true);
    // The export folder comes from the settings store, not from the header; an empty value shows
    // the default-folder text.
    const std::string folder = rdSetting("Syg\\" + TFileIO::baseName(m_shell.site().path()), "dirArch", "");
    m_exportFolder->setText(folder.empty() ? tx(txt::kDefaultFolder) : q(folder));
    // The loaded central values are kept so that applyCentral writes only when they change.
    const CentralSettings central = readCentralSettings(c.header.name());
    m_centralStored = central.conninfo;
    m_centralPushStored = central.push;
    m_central->setText(q(central.conninfo));
    m_centralPush->setChecked(central.push);
    m_loading = false;
    updateEnabling();
}

// The schedule controls follow the auto-export box. Interval is offered only for daily export, so
// switching to weekly or monthly while interval is checked moves the choice back to a fixed time.
// The line count depends only on its own box.
void SettingsWindow::updateEnabling() {
    const bool on = m_autoExport->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_daily, m_weekly, m_monthly, m_atTime, m_intervalChoice})
        w->setEnabled(on);
    const bool daily = m_daily->isChecked();
    if (!daily && m_intervalChoice->isChecked())
        m_atTime->setChecked(true);
    m_weekday->setEnabled(on && m_weekly->isChecked());
    m_monthDay->setEnabled(on && m_monthly->isChecked());
    m_intervalChoice->setEnabled(on && daily);
    m_atTime->setEnabled(on);
    m_time->setEnabled(on && m_atTime->isChecked());
    m_hours->setEnabled(on && daily && m_intervalChoice->isChecked());
    m_lines->setEnabled(m_linesLimit->isChecked());
}

// An empty time turns auto-export off instead of warning. An invalid one is cleared, reported and
// focused again. The return value tells whether the field was accepted.
bool SettingsWindow::timeFieldLeft() {
    switch (checkTimeField(digitsOf(m_time->text()))) {
    case TimeFieldCheck::Empty:
        m_autoExport->setChecked(false);
        return true;
    case TimeFieldCheck::Invalid:
        m_time->clear();
        messageBoxes().warning(this, settingsCaption(), tx(txt::kIncorrectValue));
        m_time->setFocus();
        return false;
    case TimeFieldCheck::Ok:
        return true;
    }
    return true;
}

// Starts from m_stored, so fields this window does not show keep their loaded values.
SettingsValues SettingsWindow::windowValues() const {
    SettingsValues v = m_stored;
    v.description = utf8(m_description->text().left(128));
    v.identifier = identifierFieldText(utf8(m_identifier->text()));
    v.portName = portNameOfEntry(utf8(m_port->currentText()));
    int flags = 0;
    if (m_userSync->isChecked())
        flags |= kFlagUserSync;
    if (m_timeSync->isChecked())
        flags |= kFlagTimeSync;
    if (m_ledger->isChecked())
        flags |= kFlagUniqueLedger;
    if (m_newEvents->isChecked())
        flags |= kFlagExportNewOnly;
    if (m_excel->isChecked())
        flags |= kFlagExportExcel;
    // Only these five flag bits come from the boxes; any other bit set in the loaded flags passes
    // through unchanged.
    v.flags = (m_stored.flags &
               ~(kFlagUserSync | kFlagTimeSync | kFlagUniqueLedger | kFlagExportNewOnly | kFlagExportExcel)) |
              flags;
    v.autoDownload = m_readout->isChecked();
    v.autoArchive = m_autoExport->isChecked();
    // The inverse of the period coding in loadFromModel.
    v.archivePeriod = m_weekly->isChecked() ? 1 : m_monthly->isChecked() ? 2 : 0;
    v.linesLimit = m_linesLimit->isChecked();
    v.linesPerFile = m_lines->value();
    // Digits only, so "08:30" is kept as "0830".
    v.dailyTime = digitsOf(m_time->text());
    v.weekday = m_weekday->currentIndex();
    v.monthDay = m_monthDay->value();
    v.hours = m_hours->value();
    v.interval = m_intervalChoice->isChecked();
    v.saveOnlyChanges = m_saveOnlyChanges->isChecked();
    return v;
}

// Nothing is written when the trimmed text and the push flag equal the values last loaded or
// written. The configuration name is read while holding the configuration's lock. A refused write
// shows the events page with the field focused. A successful one records the new values and
// restarts the push.
bool SettingsWindow::applyCentral() {
    const CentralSettings central{utf8(m_central->text().trimmed()), m_centralPush->isChecked()};
    if (central.conninfo == m_centralStored && central.push == m_centralPushStored)
        return true;
    std::string name;
    {
        const auto lock = m_shell.site().configuration().lock();
        name = m_shell.site().configuration().header.name();
    }
    if (!writeCentralSettings(name, central)) {
        selectPage(kEvents);
        m_central->setFocus();
        messageBoxes().warning(this, settingsCaption(), tx(txt::kCentralPasswordRefused));
        return false;
    }
    m_centralStored = central.conninfo;
    m_centralPushStored = central.push;
    m_shell.site().restartPush();
    return true;
}

// A Refused check stops everything before any change is made. For AskIdentifier, answering No
// keeps the old identifier, but the other settings are still applied.
bool SettingsWindow::apply() {
    m_shell.updateTitle();
    const SettingsValues w = windowValues();
    const int silent = m_shell.site().modulesWithoutLink();
    const ApplyCheck check = checkApply(m_stored, w, silent);
    if (check == ApplyCheck::Refused) {
        selectPage(kCommunication);
        m_identifier->setFocus();
        messageBoxes().warning(this, settingsCaption(), tx(txt::kEnterValidId));
        return false;
    }
    // Refused before anything else is applied, so the window stays as the operator left it.
    if (!applyCentral())
        return false;
    bool confirmed = true;
    if (check == ApplyCheck::AskIdentifier &&
        messageBoxes().question(this, settingsCaption(), tx(txt::kAskChangeId),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        messageBoxes().information(this, settingsCaption(), tx(txt::kIdNotChanged));
        confirmed = false;
    }
    // The plan from finishApply decides every step that follows.
    const ApplyPlan plan = finishApply(m_stored, w, silent, confirmed, m_shell.site().linkOpen());
    if (plan.resetIdentities)
        m_shell.site().resetModuleIdentities();
    if (plan.resetExportProgress)
        wrSetting("Arch\\" + m_shell.site().configuration().header.name(), "lastAutoInc", "0");
    Configuration& c = m_shell.site().configuration();
    SettingsValues toStore = w;
    // Without a confirmed identifier change, the loaded identifier is stored again instead of the
    // typed one.
    if (!plan.identifierChanged)
        toStore.identifier = m_stored.identifier;
    // The modules that are ours now are marked for the identifier job in the step that stores it.
    applySettings(c, toStore, plan.identifierChanged, plan.queueIdentifierJob);
    m_shell.site().setWriteOnlyChanges(w.saveOnlyChanges);
    const bool portChanged = w.portName != m_stored.portName;
    m_shell.setPortName(w.portName);
    // The link is closed and opened again when the plan asks for it, or when the port name changed
    // while the link is open.
    if (plan.reopenLink || (portChanged && m_shell.site().linkOpen())) {
        m_shell.OpenCloseCom(false);
        m_shell.OpenCloseCom(true);
    }
    if (plan.modified)
        m_shell.setModified(true);
    // The next export time is computed from the site clock's local time now and the new schedule.
    if (plan.scheduleExport) {
        ExportSchedule e;
        e.autoExport = true;
        e.period = w.archivePeriod;
        e.dailyTime = w.dailyTime;
        e.periodSetting = w.periodSetting();
        e.weekday = w.weekday;
        e.monthDay = w.monthDay;
        if (Settings* st = settings())
            storeNextExportTime(*st, e, m_shell.site().clock().localUnixNow());
    }
    if (plan.queueIdentifierJob)
        m_shell.queueSystemIdJob();
    // Reloaded from the header, so the next apply compares against what was actually stored.
    m_stored = valuesFromHeader(c.header, w.saveOnlyChanges);
    return true;
}

// Returns false and stays visible when apply refuses. Without an open configuration, only the
// language choice is applied.
bool SettingsWindow::closeWindow() {
    if (m_shell.configurationOpen() && !apply())
        return false;
    applyLanguage();
    hide();
    return true;
}

// Clears the information names and description in the widgets and in the configuration, then hides
// without applying anything.
void SettingsWindow::resetSettings() {
    for (QLineEdit* f : m_info)
        f->clear();
    m_description->clear();
    clearConfigurationNames(m_shell.site().configuration());
    hide();
}

// A close from the window frame follows the same rule as the close button: a refused apply ignores
// the event, so the window stays open.
void SettingsWindow::closeEvent(QCloseEvent* event) {
    if (m_shell.configurationOpen() && !apply()) {
        event->ignore();
        return;
    }
    applyLanguage();
    event->accept();
}

} // namespace vorta::ui
