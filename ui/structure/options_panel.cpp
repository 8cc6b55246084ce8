/*
 * Edits one module's option image through tabbed controls. Each control is bound to an option
 * identifier, and its change signal goes through edit(). edit() applies the change with
 * editModuleOptions, emits optionsEdited and refills every control from the image. refill() raises
 * m_filling, so the signals fired by its own setters are dropped by edit() and by the other
 * handlers; this keeps a refill from writing back into the image. The name and description fields
 * write to the module record directly and emit recordEdited, while refreshModel only re-evaluates
 * the transmission group.
 */
#include "ui/structure/options_panel.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <mutex>

#include "core/app/structure_rules.hpp"
#include "core/controller/kloc.hpp"
#include "core/controller/options_page.hpp"
#include "core/text/ids_structure.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {

// Formats a text with its arguments through trf and converts the result for Qt.
QString txf(TextId id, std::initializer_list<FormatArg> args) {
    return QString::fromStdString(trf(id, args));
}
QString qs(const std::string& s) { return QString::fromStdString(s); }
// Combo item texts are consecutive identifiers, so item i of a list starting at first is first +
// i; for instance the four keypad items are kPanelKeypadFirst + 0 to 3.
TextId textAt(TextId first, int i) { return static_cast<TextId>(first + i); }

// The name of the dynamic property on which each bound widget carries its option identifier.
constexpr char kOptionProperty[] = "option";
// Index of the anti-passback reset field in m_time; indices 0 to 3 hold the door fields, laid out
// as 2 * door + edge.
constexpr int kAntiPassbackPair = 4;

/// A tab page: the content in a scroll area, so the panel keeps a modest height.
QWidget* scrolled(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

ModuleOptionsPanel::ModuleOptionsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ModuleOptionsPanel"));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto* record = new QFormLayout;
    m_name = new QLineEdit(this);
    m_name->setMaxLength(32);
    m_description = new QLineEdit(this);
    m_description->setMaxLength(255);
    record->addRow(tx(txt::kStructColName), m_name);
    record->addRow(tx(txt::kPanelDescription), m_description);
    top->addLayout(record);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(scrolled(buildGeneral()), tx(txt::kPanelTabGeneral));
    m_tabs->addTab(scrolled(buildOutputs()), tx(txt::kPanelTabOutputs));
    m_tabs->addTab(scrolled(buildDoor()), tx(txt::kPanelTabDoor));
    m_tabs->addTab(scrolled(buildAdditional()), tx(txt::kPanelTabAdditional));
    m_tabs->addTab(scrolled(buildLcd()), tx(txt::kPanelTabLcd));
    m_tabs->addTab(scrolled(buildSummer()), tx(txt::kPanelTabSummer));
    top->addWidget(m_tabs, 1);
    // Connected only after all the build functions have run, because m_time is filled by buildDoor
    // and buildAdditional; each lambda keeps a copy of the field's widget pointers.
    for (const TimeField& field : m_time) {
        connect(field.tick, &QCheckBox::toggled, this, [this, field](bool on) { timeTicked(field, on); });
        connect(field.edit, &QLineEdit::editingFinished, this, [this, field] { timeEntered(field); });
    }

    // textEdited fires only for typing, not for setText, and the m_filling check also guards
    // against refills; the text is cut to 32 characters, as the field's max length is.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_module != nullptr && !m_filling) {
            setModuleName(*m_module, text.left(32).toStdString());
            emit recordEdited();
        }
    });
    connect(m_description, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_module != nullptr && !m_filling) {
            setModuleDescription(*m_module, text.left(255).toStdString());
            emit recordEdited();
        }
    });
    // The panel starts with no module: refill disables the fields and tabs and clears them.
    setModule(nullptr);
}

// --- Building ---------------------------------------------------------------------------------------------

void ModuleOptionsPanel::bind(QWidget* w, int identifier) {
    // Every bound widget gets the property, but only the first widget bound to an identifier is
    // entered in m_controls. For example, m_inputClosed shares kOptInputType with m_inputType, and
    // both backlight combos share kOptBacklight, so control() returns the first of them.
    w->setProperty(kOptionProperty, identifier);
    if (!m_controls.contains(identifier))
        m_controls.insert(identifier, w);
}

QCheckBox* ModuleOptionsPanel::checkBox(int identifier) const {
    // qobject_cast gives nullptr when the control bound to this identifier is not a check box.
    return qobject_cast<QCheckBox*>(control(identifier));
}

QComboBox* ModuleOptionsPanel::comboBox(int identifier) const {
    return qobject_cast<QComboBox*>(control(identifier));
}

QCheckBox* ModuleOptionsPanel::addCheck(QWidget* parent, TextId caption, int identifier) {
    auto* box = new QCheckBox(tx(caption), parent);
    bind(box, identifier);
    m_checks.push_back({box, identifier});
    // The time-pattern box is left out here because timePatternToggled may ask the user before
    // storing, and it is connected to that slot in buildAdditional.
    if (identifier != kOptTimePattern)
        connect(box, &QCheckBox::toggled, this,
                [this, identifier](bool on) { edit([&](CellImage& p) { editOption(p, identifier, on); }); });
    return box;
}

// The index of the chosen item is stored as the option's raw bits; refill selects the item at the
// stored value, or none when that value is past the list.
QComboBox* ModuleOptionsPanel::addByteCombo(QWidget* parent, int identifier, TextId first, int count) {
    auto* box = new QComboBox(parent);
    for (int i = 0; i < count; ++i)
        box->addItem(tx(textAt(first, i)));
    bind(box, identifier);
    m_byteCombos.push_back({box, identifier});
    connect(box, &QComboBox::currentIndexChanged, this, [this, identifier](int index) {
        // An index of -1 (no current item) is not stored.
        if (index >= 0)
            edit([&](CellImage& p) { changeOptionBits(p, identifier, static_cast<std::uint8_t>(index)); });
    });
    return box;
}

QSpinBox* ModuleOptionsPanel::addSpin(QWidget* parent, int lo, int hi) {
    auto* s = new QSpinBox(parent);
    s->setRange(lo, hi);
    return s;
}

ModuleOptionsPanel::TimeField ModuleOptionsPanel::makeTimeField(QWidget* parent, int identifier,
                                                                int tickIdentifier) {
    TimeField f;
    f.identifier = identifier;
    f.tick = new QCheckBox(parent);
    f.edit = new QLineEdit(parent);
    // The mask admits only digits in HH:MM form; timeOfDayParsed gives a negative value for a time
    // it rejects.
    f.edit->setInputMask(QStringLiteral("99:99"));
    f.edit->setMaximumWidth(70);
    bind(f.edit, identifier);
    // The tick has an identifier of its own, separate from the time's; both fields' signals are
    // connected in the constructor.
    bind(f.tick, tickIdentifier);
    return f;
}

QWidget* ModuleOptionsPanel::buildGeneral() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* group = new QGroupBox(tx(txt::kPanelInputs), page);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tx(txt::kPanelSensitivity), group), 0, 3);
    // Five inputs, one row each; row 0 carries only the sensitivity header.
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(txf(txt::kPanelInputN, {i + 1}), group), i + 1, 0);
        m_inputType[i] = new QComboBox(group);
        for (int item = 0; item < kInputTypeCount; ++item)
            m_inputType[i]->addItem(qs(inputTypeItemText(item)));
        m_inputClosed[i] = new QComboBox(group);
        m_inputClosed[i]->addItems({tx(txt::kPanelNormallyOpen), tx(txt::kPanelNormallyClosed)});
        m_sensitivity[i] = addSpin(group, 0, 255);
        bind(m_inputType[i], kOptInputType[i]);
        bind(m_inputClosed[i], kOptInputType[i]);
        bind(m_sensitivity[i], kOptInputSensitivity[i]);
        grid->addWidget(m_inputType[i], i + 1, 1);
        grid->addWidget(m_inputClosed[i], i + 1, 2);
        grid->addWidget(m_sensitivity[i], i + 1, 3);
        // The input type and its normally closed flag share one option, so both combos call the
        // same store, which always rewrites the combined value from both current indices.
        const auto store = [this, i] {
            const int item = m_inputType[i]->currentIndex();
            if (item >= 0)
                edit([&](CellImage& p) {
                    changeOptionBits(p, kOptInputType[i],
                                     inputTypeStored(item, m_inputClosed[i]->currentIndex() == 1));
                });
        };
        connect(m_inputType[i], &QComboBox::currentIndexChanged, this, store);
        connect(m_inputClosed[i], &QComboBox::currentIndexChanged, this, store);
        connect(m_sensitivity[i], &QSpinBox::valueChanged, this, [this, i](int value) {
            edit([&](CellImage& p) {
                changeOptionBits(p, kOptInputSensitivity[i], static_cast<std::uint8_t>(value));
            });
        });
    }
    grid->setColumnStretch(1, 1);
    v->addWidget(group);
    v->addStretch();
    return page;
}

QWidget* ModuleOptionsPanel::buildOutputs() {
    auto* page = new QWidget;
    auto* h = new QVBoxLayout(page);
    for (int o = 0; o < 2; ++o) {
        auto* group = new QGroupBox(txf(txt::kPanelOutputN, {o + 1}), page);
        auto* v = new QVBoxLayout(group);
        auto* triggers = new QGridLayout;
        auto* timeRow = new QHBoxLayout;
        timeRow->addWidget(new QLabel(tx(txt::kPanelOutputTime), group));
        // The output time is 1 to 120 in either unit; outputTimeStored combines it with the
        // minutes bit read from the image at the moment of the change.
        m_outTime[o] = addSpin(group, 1, 120);
        bind(m_outTime[o], kOptOutputTime[o]);
        m_outMinutes[o] = new QCheckBox(tx(txt::kPanelMinutes), group);
        bind(m_outMinutes[o], kOptOutputMinutes[o]);
        // The minutes box is listed in m_checks so that refill sets it, but it is connected by
        // hand below instead of through addCheck.
        m_checks.push_back({m_outMinutes[o], kOptOutputMinutes[o]});
        timeRow->addWidget(m_outTime[o]);
        timeRow->addWidget(m_outMinutes[o]);
        timeRow->addStretch();
        v->addLayout(timeRow);
        connect(m_outTime[o], &QSpinBox::valueChanged, this, [this, o](int value) {
            edit([&](CellImage& p) {
                changeOptionBits(p, kOptOutputTime[o],
                                 outputTimeStored(value, optionBits(p, kOptOutputMinutes[o]) != 0));
            });
        });
        connect(m_outMinutes[o], &QCheckBox::toggled, this,
                [this, o](bool on) { edit([&](CellImage& p) { editOption(p, kOptOutputMinutes[o], on); }); });
        v->addWidget(addCheck(group, txt::kPanelPolarity, kOptOutputPolarity[o]));
        for (int t = 0; t < kOutputTriggerCount; ++t) {
            m_trigger[o][t] = addCheck(group, textAt(txt::kPanelTriggerFirst, t), kOptOutputTrigger[o][t]);
            // The triggers fill columns of six: trigger t goes to row t % 6, column t / 6, so
            // trigger 7 lands in row 1 of column 1.
            triggers->addWidget(m_trigger[o][t], t % 6, t / 6);
        }
        v->addLayout(triggers);
        h->addWidget(group);
    }
    h->addStretch();
    return page;
}

QWidget* ModuleOptionsPanel::buildDoor() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* times = new QFormLayout;
    m_accessTime = addSpin(page, 1, 60);
    m_doorTime = addSpin(page, 1, 60);
    bind(m_accessTime, kOptAccessTime);
    bind(m_doorTime, kOptDoorOpenTime);
    times->addRow(tx(txt::kPanelAccessTime), m_accessTime);
    times->addRow(tx(txt::kPanelDoorOpenTime), m_doorTime);
    v->addLayout(times);
    // Both door times go through the same conversion, accessTimeStored, each into its own option.
    for (auto [box, option] : {std::pair{m_accessTime, kOptAccessTime}, {m_doorTime, kOptDoorOpenTime}})
        connect(box, &QSpinBox::valueChanged, this, [this, option](int value) {
            edit([&](CellImage& p) { changeOptionBits(p, option, accessTimeStored(value)); });
        });
    v->addWidget(addCheck(page, txt::kPanelRelayOffOpening, kOptRelayOffOnOpening));
    v->addWidget(addCheck(page, txt::kPanelRelayOffClosing, kOptRelayOffOnClosing));
    for (int d = 0; d < 2; ++d) {
        auto* group = new QGroupBox(tx(d == 0 ? txt::kPanelUnblocking : txt::kPanelBlocking), page);
        auto* grid = new QGridLayout(group);
        m_doorChoice[d] = new QComboBox(group);
        m_doorChoice[d]->addItems({tx(txt::kPanelByTime), tx(txt::kPanelBySchedule)});
        bind(m_doorChoice[d], kOptDoorChoice[d]);
        grid->addWidget(m_doorChoice[d], 0, 0, 1, 3);
        for (int e = 0; e < 2; ++e) {
            // The door time fields in m_time: unblocking (d 0) uses 0 and 1 and blocking (d 1)
            // uses 2 and 3, start before end.
            const int pair = 2 * d + e;
            m_time[pair] = makeTimeField(group, kOptDoorTime[pair], kOptDoorTimeTicked[pair]);
            grid->addWidget(new QLabel(tx(e == 0 ? txt::kPanelStart : txt::kPanelEnd), group), e + 1, 0);
            grid->addWidget(m_time[pair].tick, e + 1, 1);
            grid->addWidget(m_time[pair].edit, e + 1, 2);
        }
        m_schedule[d] = new QComboBox(group);
        grid->addWidget(new QLabel(tx(txt::kPanelWeekly), group), 3, 0);
        grid->addWidget(m_schedule[d], 3, 1, 1, 2);
        grid->setColumnStretch(2, 1);
        v->addWidget(group);
        connect(m_doorChoice[d], &QComboBox::currentIndexChanged, this,
                [this, d](int index) { doorChoiceChanged(d, index); });
        connect(m_schedule[d], &QComboBox::currentIndexChanged, this, [this, d](int index) {
            // The item data is the schedule number that fillSchedules stored with the item.
            const int number = m_schedule[d]->itemData(index).toInt();
            if (index >= 0)
                edit([&](CellImage& p) { setScheduleChoice(p, kOptDoorChoice[d], number); });
        });
    }
    m_doorStatus = addCheck(page, txt::kPanelDoorStatusControl, kOptDoorStatusDisabled);
    m_unauthEvent = addCheck(page, txt::kPanelUnauthorisedEvent, kOptUnauthorisedEvent);
    m_unauthAlarm = addCheck(page, txt::kPanelUnauthorisedAlarm, kOptUnauthorisedAlarm);
    v->addWidget(m_doorStatus);
    v->addWidget(m_unauthEvent);
    v->addWidget(m_unauthAlarm);
    v->addStretch();
    return page;
}

QWidget* ModuleOptionsPanel::buildAdditional() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* group = new QGroupBox(tx(txt::kPanelAdditional), page);
    auto* g = new QVBoxLayout(group);
    g->addWidget(addCheck(group, txt::kPanelAntiScanner, kOptAntiScanner));
    g->addWidget(addCheck(group, txt::kPanelPresenceA, kOptPresenceA));
    g->addWidget(addCheck(group, txt::kPanelPresenceB, kOptPresenceB));
    m_antiPassback = addCheck(group, txt::kPanelAntiPassback, kOptAntiPassback);
    g->addWidget(m_antiPassback);
    auto* apb = new QHBoxLayout;
    apb->addSpacing(20);
    apb->addWidget(addCheck(group, txt::kPanelEventOnly, kOptAntiPassbackEventOnly));
    // The fifth time field, with its own tick identifier; it is connected in the constructor along
    // with the door fields.
    m_time[kAntiPassbackPair] = makeTimeField(group, kOptAntiPassbackReset, kOptAntiPassbackResetTicked);
    apb->addWidget(new QLabel(tx(txt::kPanelDailyReset), group));
    apb->addWidget(m_time[kAntiPassbackPair].tick);
    apb->addWidget(m_time[kAntiPassbackPair].edit);
    apb->addStretch();
    g->addLayout(apb);
    m_timePattern = addCheck(group, txt::kPanelTimePattern, kOptTimePattern);
    connect(m_timePattern, &QCheckBox::toggled, this, &ModuleOptionsPanel::timePatternToggled);
    g->addWidget(m_timePattern);
    auto* form = new QFormLayout;
    m_acDelay = addSpin(group, 0, 255);
    bind(m_acDelay, kOptAcLossDelay);
    connect(m_acDelay, &QSpinBox::valueChanged, this, [this](int value) {
        edit([&](CellImage& p) { changeOptionBits(p, kOptAcLossDelay, static_cast<std::uint8_t>(value)); });
    });
    m_clockCorr = addSpin(group, -15, 15);
    bind(m_clockCorr, kOptClockCorrection);
    connect(m_clockCorr, &QSpinBox::valueChanged, this, [this](int value) {
        edit([&](CellImage& p) { changeOptionBits(p, kOptClockCorrection, clockCorrectionStored(value)); });
    });
    form->addRow(tx(txt::kPanelAcLossDelay), m_acDelay);
    form->addRow(tx(txt::kPanelClockCorrection), m_clockCorr);
    g->addLayout(form);
    v->addWidget(group);

    auto* keypad = new QGroupBox(tx(txt::kPanelKeypad), page);
    auto* k = new QVBoxLayout(keypad);
    m_keypad = new QComboBox(keypad);
    for (int i = 0; i < 4; ++i)
        m_keypad->addItem(tx(textAt(txt::kPanelKeypadFirst, i)));
    // The keypad combo is bound to the first keypad option only; setKeypadMethod writes the method
    // from the item index.
    bind(m_keypad, kOptKeypadMethod[0]);
    connect(m_keypad, &QComboBox::currentIndexChanged, this,
            [this](int index) { edit([&](CellImage& p) { setKeypadMethod(p, index); }); });
    k->addWidget(m_keypad);
    v->addWidget(keypad);

    m_transmission = new QGroupBox(tx(txt::kPanelTransmission), page);
    auto* f = new QFormLayout(m_transmission);
    // Two terminals, each with a three-item format combo; refreshModel and updateEnabling enable
    // the group from the module's record.
    for (int t = 0; t < 2; ++t)
        f->addRow(tx(t == 0 ? txt::kPanelTerminalA : txt::kPanelTerminalB),
                  addByteCombo(m_transmission, kOptTransmissionFormat[t], txt::kPanelFormatFirst, 3));
    v->addWidget(m_transmission);
    v->addStretch();

    return page;
}

QWidget* ModuleOptionsPanel::buildLcd() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(addCheck(page, txt::kPanelOnDutyPassage, kOptOnDutyPassage));
    v->addWidget(addCheck(page, txt::kPanelNameOnLcd, kOptNameOnLcd));
    v->addWidget(addCheck(page, txt::kPanelNameOnSecondLcd, kOptNameOnSecondLcd));
    auto* form = new QFormLayout;
    form->addRow(tx(txt::kPanelTimeFormat),
                 addByteCombo(page, kOptLcdTimeFormat, txt::kPanelTimeFormatFirst, 7));
    for (int t = 0; t < 2; ++t) {
        m_backlight[t] = new QComboBox(page);
        for (int i = 0; i < 3; ++i)
            m_backlight[t]->addItem(tx(textAt(txt::kPanelBacklightFirst, i)));
        // Both backlight combos are bound to one option; a change in either recomputes the stored
        // value from both indices.
        bind(m_backlight[t], kOptBacklight);
        form->addRow(tx(t == 0 ? txt::kPanelBacklightA : txt::kPanelBacklightB), m_backlight[t]);
        connect(m_backlight[t], &QComboBox::currentIndexChanged, this, [this] {
            edit([&](CellImage& p) {
                changeOptionBits(
                    p, kOptBacklight,
                    backlightStored(m_backlight[0]->currentIndex(), m_backlight[1]->currentIndex()));
            });
        });
    }
    v->addLayout(form);
    v->addStretch();
    return page;
}

QWidget* ModuleOptionsPanel::buildSummer() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    form->addRow(tx(txt::kPanelSummerMode),
                 addByteCombo(page, kOptSummerMode, txt::kPanelSummerModeFirst, 4));
    for (int w = 0; w < 2; ++w) {
        const int option = w == 0 ? kOptSummerStart : kOptSummerEnd;
        m_summerDate[w] = new QLineEdit(page);
        m_summerDate[w]->setInputMask(QStringLiteral("99.99"));
        m_summerDate[w]->setMaximumWidth(70);
        bind(m_summerDate[w], option);
        form->addRow(tx(w == 0 ? txt::kPanelSummerStart : txt::kPanelSummerEnd), m_summerDate[w]);
        connect(m_summerDate[w], &QLineEdit::editingFinished, this, [this, w, option] {
            // editingFinished also fires when focus simply leaves the field; isModified skips
            // those, and setText in refill clears the flag again.
            if (!m_summerDate[w]->isModified())
                return;
            const std::string text = m_summerDate[w]->text().toStdString();
            edit([&](CellImage& p) { setSummerDate(p, option, text); });
        });
    }
    v->addLayout(form);
    v->addStretch();
    return page;
}

// --- Editing ----------------------------------------------------------------------------------------------

void ModuleOptionsPanel::edit(const std::function<void(CellImage&)>& change) {
    // This guard keeps refill's own setters, and a panel with no module, from writing to an image.
    if (m_filling || m_module == nullptr)
        return;
    editModuleOptions(*m_module, change);
    emit optionsEdited();
    // Refilling after each change shows the stored value as the core converted it and updates the
    // enabled state of the dependent controls.
    refill();
}

void ModuleOptionsPanel::timeTicked(const TimeField& field, bool on) {
    // Ticking stores the pair with the typed time, or 0 when it does not parse; unticking passes
    // on as false.
    const int entered = timeOfDayParsed(field.edit->text().toStdString());
    edit([&](CellImage& p) { setTimePair(p, field.identifier, on, entered >= 0 ? entered : 0); });
}

void ModuleOptionsPanel::timeEntered(const TimeField& field) {
    if (!field.edit->isModified())
        return;
    const int entered = timeOfDayParsed(field.edit->text().toStdString());
    // A time is stored only while its tick is set; an unparsed entry or an unticked field falls
    // back to the stored value.
    if (entered < 0 || !field.tick->isChecked()) {
        refill(); // a wrong time is not stored; the field shows the stored one again
        return;
    }
    edit([&](CellImage& p) { setTimePair(p, field.identifier, true, entered); });
}

void ModuleOptionsPanel::doorChoiceChanged(int door, int index) {
    if (m_filling || m_module == nullptr)
        return;
    // Item 1 means by schedule, which needs a weekly schedule number of at least 1; when there is
    // none the choice reverts to the stored one.
    if (index == 1) {
        const int number =
            m_schedule[door]->currentIndex() >= 0 ? m_schedule[door]->currentData().toInt() : -1;
        if (number < 1) {
            refill(); // no weekly schedule to choose
            return;
        }
        edit([&](CellImage& p) { setScheduleChoice(p, kOptDoorChoice[door], number); });
    } else {
        edit([&](CellImage& p) { setTimeChoice(p, kOptDoorChoice[door]); });
    }
}

void ModuleOptionsPanel::timePatternToggled(bool on) {
    if (m_filling || m_module == nullptr)
        return;
    if (on && m_modules != nullptr) {
        // A positive owner is another module that already has the time pattern; if the user
        // agrees, it is cleared there and each of those modules is marked with pcChanges(true).
        const int owner = timePatternOwner(*m_modules, m_module);
        if (owner > 0) {
            const QString text = tx(txt::kPanelTimePatternTaken) + QString::number(owner) +
                                 QLatin1Char('\n') + tx(txt::kPanelTimePatternAsk);
            if (messageBoxes().question(this, window()->windowTitle(), text,
                                        QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No) != QMessageBox::Yes) {
                refill(); // unticked again
                return;
            }
            for (TKloc* other : clearTimePatternElsewhere(*m_modules, m_module))
                other->pcChanges(true);
        }
    }
    // Reached for unticking too, and for ticking when no other module holds the pattern or no
    // module list is set.
    edit([&](CellImage& p) { editOption(p, kOptTimePattern, on); });
}

// --- Showing ----------------------------------------------------------------------------------------------

void ModuleOptionsPanel::setWeeklySource(std::function<std::vector<WeeklyChoice>()> source) {
    m_weekly = std::move(source);
    refill();
}

void ModuleOptionsPanel::setModule(TKloc* module) {
    m_module = module;
    refill();
}

// Called only from refill, with a module set and its image locked.
void ModuleOptionsPanel::fillSchedules(int door) {
    QComboBox* box = m_schedule[door];
    box->clear();
    const int chosen = chosenSchedule(m_module->options(), kOptDoorChoice[door]);
    bool present = false;
    if (m_weekly)
        for (const WeeklyChoice& w : m_weekly()) {
            box->addItem(txf(txt::kPanelWeeklyItem, {w.number, w.name}), w.number);
            present = present || w.number == chosen;
        }
    if (chosen > 0 && !present) // a schedule the configuration lacks is still shown, never lost
        box->addItem(QString::number(chosen), chosen);
    // The stored number is selected; with none chosen the first item is selected, or none if the
    // list is empty. For example, chosen 3 with schedules 1 and 2 appends an item "3" and selects
    // it.
    box->setCurrentIndex(chosen > 0 ? box->findData(chosen) : (box->count() > 0 ? 0 : -1));
}

void ModuleOptionsPanel::refill() {
    m_filling = true;
    TKloc* k = m_module;
    m_name->setEnabled(k != nullptr);
    m_description->setEnabled(k != nullptr);
    m_tabs->setEnabled(k != nullptr);
    if (k == nullptr) {
        m_name->clear();
        m_description->clear();
        // The schedule lists depend on the module, so they are emptied with it.
        for (auto* box : m_schedule)
            box->clear();
        m_filling = false;
        return;
    }
    m_name->setText(qs(k->record().name()));
    m_description->setText(qs(k->record().description()));
    {
        // The lock is held while the image is read and through updateEnabling, and is released at
        // the end of this block.
        const auto lock = k->lockImage();
        const CellImage& p = k->options();
        for (int i = 0; i < 5; ++i) {
            const std::uint8_t type = optionBits(p, kOptInputType[i]);
            m_inputType[i]->setCurrentIndex(inputTypeItemShown(type));
            m_inputClosed[i]->setCurrentIndex(inputNormallyClosed(type) ? 1 : 0);
            m_sensitivity[i]->setValue(optionBits(p, kOptInputSensitivity[i]));
        }
        for (int o = 0; o < 2; ++o)
            m_outTime[o]->setValue(outputTimeShown(optionBits(p, kOptOutputTime[o])));
        m_accessTime->setValue(accessTimeShown(optionBits(p, kOptAccessTime)));
        m_doorTime->setValue(accessTimeShown(optionBits(p, kOptDoorOpenTime)));
        m_acDelay->setValue(optionBits(p, kOptAcLossDelay));
        m_clockCorr->setValue(clockCorrectionShown(optionBits(p, kOptClockCorrection)));
        for (const CheckOption& c : m_checks)
            c.box->setChecked(optionOn(p, c.identifier));
        for (const ComboOption& c : m_byteCombos) {
            const int v = optionBits(p, c.identifier);
            // A stored value past the list shows no selection; for example, a 5 in a three-item
            // combo gives index -1.
            c.box->setCurrentIndex(v < c.box->count() ? v : -1);
        }
        for (const TimeField& f : m_time) {
            const int minutes = timePairMinutes(p, f.identifier);
            // A negative value from timePairMinutes means the time is unset, so the tick is
            // cleared.
            f.tick->setChecked(minutes >= 0);
            f.edit->setText(qs(timeOfDayShown(minutes)));
        }
        for (int d = 0; d < 2; ++d) {
            m_doorChoice[d]->setCurrentIndex(bySchedule(p, kOptDoorChoice[d]) ? 1 : 0);
            fillSchedules(d);
        }
        m_keypad->setCurrentIndex(keypadMethod(p));
        for (int t = 0; t < 2; ++t)
            m_backlight[t]->setCurrentIndex(backlightIndex(optionBits(p, kOptBacklight), t));
        m_summerDate[0]->setText(qs(summerDateShown(p, kOptSummerStart)));
        m_summerDate[1]->setText(qs(summerDateShown(p, kOptSummerEnd)));
        updateEnabling();
    }
    m_filling = false;
}

// Only the transmission group depends on the record's model, so this is lighter than a full
// refill.
void ModuleOptionsPanel::refreshModel() {
    if (m_module == nullptr)
        return;
    const auto lock = m_module->lockImage(); // the worker keeps the model bits up to date
    m_transmission->setEnabled(transmissionFormatEnabled(m_module->record()));
}

// Called with the image lock held.
void ModuleOptionsPanel::updateEnabling() {
    const CellImage& p = m_module->options();
    for (int i = 0; i < 5; ++i)
        m_inputClosed[i]->setEnabled(m_inputType[i]->currentIndex() > 0);
    for (int o = 0; o < 2; ++o)
        for (int t = 0; t < kOutputTriggerCount; ++t)
            m_trigger[o][t]->setEnabled(outputTriggerEnabled(p, o, t));
    for (int d = 0; d < 2; ++d) {
        const bool schedule = bySchedule(p, kOptDoorChoice[d]);
        m_schedule[d]->setEnabled(schedule);
        for (int e = 0; e < 2; ++e) {
            const TimeField& f = m_time[2 * d + e];
            f.tick->setEnabled(!schedule);
            // The time edit is usable only when the door goes by time and its tick is set.
            f.edit->setEnabled(!schedule && f.tick->isChecked());
        }
    }
    m_time[kAntiPassbackPair].edit->setEnabled(m_time[kAntiPassbackPair].tick->isChecked());
    m_unauthEvent->setEnabled(unauthorisedEventEnabled(p));
    m_unauthAlarm->setEnabled(unauthorisedAlarmEnabled(p));
    m_transmission->setEnabled(transmissionFormatEnabled(m_module->record()));
}

} // namespace vorta::ui
