#include "ui/sync/conflict_editor_window.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/config/configuration.hpp"
#include "core/text/ids_structure.hpp"
#include "core/text/ids_sync.hpp"
#include "core/text/ids_users.hpp"
#include "ui/app/message_box.hpp"
#include "ui/app/ui_text.hpp"

namespace vorta::ui {

namespace {

constexpr int kColumns = 9;
const QColor kRed(0xff, 0x80, 0x80);
const QColor kGreen(0x90, 0xee, 0x90);
const QColor kGrey(128, 128, 128);

QTableWidget* makeGrid(QWidget* parent) {
    auto* g = new QTableWidget(0, kColumns, parent);
    g->setHorizontalHeaderLabels({tx(txt::kSyncColId), tx(txt::kSyncColName), tx(txt::kSyncColCard),
                                  tx(txt::kSyncColCode), tx(txt::kSyncColSchedule), tx(txt::kSyncColPresent),
                                  QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("K")});
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return g;
}

QString idText(const TRecUserGlowny& u) {
    if (u.userId < 0)
        return {};
    if (u.isNew())
        return QStringLiteral("%1 (%2)").arg(u.userId & 0x0FFF).arg(tx(txt::kSyncNewWord));
    return QString::number(u.userId);
}

QString codeText(const TRecUserGlowny& u) {
    if (u.codeText.empty())
        return {};
    return u.codeState == TRecUserGlowny::kCodeShown ? q(u.codeText) : QStringLiteral("****");
}

void fillRow(QTableWidget* g, int row, const TRecUserGlowny& u) {
    const QString texts[kColumns] = {idText(u),
                                     q(u.name),
                                     q(u.cardText),
                                     codeText(u),
                                     QString::number(u.schedule),
                                     QString::number(u.present),
                                     QString::number((u.rights & 1) != 0 ? 1 : 0),
                                     QString::number((u.rights & 2) != 0 ? 1 : 0),
                                     QString::number((u.rights & 16) != 0 ? 1 : 0)};
    for (int c = 0; c < kColumns; ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        if (c == 0)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        g->setItem(row, c, item);
    }
}

/// Whether column c of module user m disagrees with program user r.
bool disagrees(const TRecUserGlowny& m, const TRecUserGlowny& r, int c) {
    switch (c) {
    case 1:
        return m.name != r.name;
    case 2:
        return m.cardText != r.cardText && !(m.cardText.empty() && r.cardText.empty());
    case 3:
        return m.codeText != r.codeText;
    case 4:
        return m.schedule != r.schedule;
    case 5:
        return r.present == 0;
    case 6:
        return ((m.rights ^ r.rights) & 1) != 0;
    case 7:
        return ((m.rights ^ r.rights) & 2) != 0;
    case 8:
        return ((m.rights ^ r.rights) & 16) != 0;
    default:
        return false;
    }
}

} // namespace

ConflictEditorWindow::ConflictEditorWindow(Configuration& config, TKloc& module, TUserComparison& comparison,
                                           int criteria, QWidget* parent)
    : QDialog(parent), m_config(config), m_cmp(comparison), m_criteria(criteria),
      m_editor(std::make_unique<ConflictEditor>(config.store, module, comparison)) {
    setObjectName("TFEditKonflikUser");
    setWindowTitle(tx(txt::kSyncEditorTitle));
    auto* layout = new QVBoxLayout(this);
    auto* upper = new QGroupBox(tx(txt::kCmpColModule), this);
    (new QVBoxLayout(upper))->addWidget(m_module = makeGrid(upper));
    auto* lower = new QGroupBox(tx(txt::kCmpColProgram), this);
    (new QVBoxLayout(lower))->addWidget(m_program = makeGrid(lower));
    layout->addWidget(upper);
    layout->addWidget(lower);
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(tx(txt::kSyncOk), this);
    m_cancel = new QPushButton(tx(txt::kSyncCancel), this);
    m_previous = new QPushButton(tx(txt::kSyncPrevious), this);
    m_next = new QPushButton(tx(txt::kSyncNext), this);
    m_remove = new QPushButton(tx(txt::kSyncRemove), this);
    for (QPushButton* b : {m_ok, m_cancel, m_previous, m_next, m_remove})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, [this] { decide(); });
    connect(m_cancel, &QPushButton::clicked, this, &ConflictEditorWindow::reject);
    connect(m_previous, &QPushButton::clicked, this, [this] { move(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { move(1); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeUser(); });
    for (QTableWidget* g : {m_module, m_program})
        connect(g, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { cellEdited(item); });
    resize(860, 360);
}

ConflictEditorWindow::~ConflictEditorWindow() = default;

bool ConflictEditorWindow::showCase(std::size_t i) {
    {
        auto lock = m_config.lock();
        if (!m_editor->show(i))
            return false;
    }
    load();
    return true;
}

void ConflictEditorWindow::load() {
    m_loading = true;
    TRekUseKonflikt& c = m_editor->current();
    m_module->setRowCount(1);
    fillRow(m_module, 0, c.module);
    m_module->setEnabled(c.hasModuleUser());
    m_remove->setEnabled(c.hasModuleUser());
    m_program->setRowCount(std::max<int>(1, static_cast<int>(c.candidates.size())));
    for (std::size_t r = 0; r < c.candidates.size(); ++r)
        fillRow(m_program, static_cast<int>(r), m_editor->programUser(r));
    m_program->setEnabled(!c.candidates.empty());
    m_loading = false;
    paint();
}

void ConflictEditorWindow::paint() {
    m_loading = true;
    const TRekUseKonflikt& c = m_editor->current();
    bool anyRed = false;
    for (int col = 1; col < kColumns; ++col) {
        QTableWidgetItem* item = m_module->item(0, col);
        if (item == nullptr)
            continue;
        QColor colour = kGreen;
        if (c.removed || !c.hasModuleUser()) {
            colour = kGrey;
        } else if (!c.candidates.empty() && disagrees(c.module, m_editor->programUser(0), col)) {
            colour = kRed;
            anyRed = true;
        }
        item->setBackground(colour);
    }
    for (int r = 0; r < m_program->rowCount(); ++r)
        for (int col = 1; col < kColumns; ++col)
            if (QTableWidgetItem* item = m_program->item(r, col))
                item->setBackground(c.removed ? QColor(192, 192, 192) : kGreen);
    m_ok->setEnabled(!anyRed);
    m_loading = false;
}

void ConflictEditorWindow::cellEdited(QTableWidgetItem* item) {
    if (m_loading)
        return;
    const bool upper = item->tableWidget() == m_module;
    if (!upper && static_cast<std::size_t>(item->row()) >= m_editor->current().candidates.size())
        return;
    TRecUserGlowny& u =
        upper ? m_editor->moduleUser() : m_editor->programUser(static_cast<std::size_t>(item->row()));
    const std::string text = item->text().trimmed().toStdString();
    const auto bit = [&](std::uint8_t mask) {
        u.rights = static_cast<std::uint8_t>(text == "1" ? (u.rights | mask) : (u.rights & ~mask));
    };
    {
        auto lock = m_config.lock();
        switch (item->column()) {
        case 1:
            if (!text.empty())
                u.name = text.substr(0, 16);
            break;
        case 2:
            u.cardText = text;
            break;
        case 3:
            if (text != "****") {
                u.codeText = isValidCodeText(text) ? text : std::string();
                u.codeState = TRecUserGlowny::kCodeShown;
                u.collision = 0;
            }
            break;
        case 4:
            u.schedule = static_cast<std::uint8_t>(std::min(255, std::max(0, item->text().toInt())));
            break;
        case 5:
            if (!upper)
                u.present = text == "0" ? 0 : 1;
            break;
        case 6:
            bit(1);
            break;
        case 7:
            bit(2);
            break;
        case 8:
            bit(16);
            break;
        default:
            break;
        }
    }
    load();
}

void ConflictEditorWindow::removeUser() {
    if (m_editor->moduleUser().userId == 1) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kSyncUserOneKept));
        return;
    }
    if (messageBoxes().question(this, windowTitle(), tx(txt::kSyncAskRemove),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    bool twin = false;
    {
        auto lock = m_config.lock();
        twin = m_editor->hasProgramTwin();
    }
    const bool alsoProgram =
        twin &&
        messageBoxes().question(this, windowTitle(), tx(txt::kSyncAskRemoveProgram),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    {
        auto lock = m_config.lock();
        m_editor->removeModuleUser(alsoProgram);
    }
    load();
}

bool ConflictEditorWindow::decide() {
    if (!decideCase())
        return false;
    emit caseDecided();
    QDialog::accept();
    return true;
}

bool ConflictEditorWindow::decideCase() {
    ConflictEditor::Outcome o;
    {
        auto lock = m_config.lock();
        o = m_editor->ok(m_criteria);
    }
    if (o == ConflictEditor::Outcome::NeedsAnswer) {
        const auto a = messageBoxes().question(this, windowTitle(), tx(txt::kSyncAskUpdateProgram),
                                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                               QMessageBox::Cancel);
        const ConflictEditor::Answer answer = a == QMessageBox::Yes  ? ConflictEditor::Answer::Yes
                                              : a == QMessageBox::No ? ConflictEditor::Answer::No
                                                                     : ConflictEditor::Answer::Cancel;
        auto lock = m_config.lock();
        o = m_editor->ok(m_criteria, answer);
    }
    if (o == ConflictEditor::Outcome::LimitReached)
        messageBoxes().warning(this, windowTitle(), tx(txt::kUsrLimitReached));
    if (o == ConflictEditor::Outcome::NoFreeSlot)
        messageBoxes().warning(this, windowTitle(), tx(txt::kSyncNoFreeSlot));
    return o == ConflictEditor::Outcome::Decided;
}

void ConflictEditorWindow::reject() {
    {
        auto lock = m_config.lock();
        m_editor->cancel();
    }
    QDialog::reject();
}

void ConflictEditorWindow::move(int step) {
    // With nothing red the case is decided first; the refreshed list then holds the next case where the
    // decided one was.
    const long from = static_cast<long>(m_editor->position());
    if (m_ok->isEnabled() && decideCase()) {
        emit caseDecided();
        if (step > 0)
            step = 0;
    } else {
        auto lock = m_config.lock();
        m_editor->cancel();
    }
    const std::size_t n = m_cmp.cases().size();
    if (n == 0) {
        QDialog::accept();
        return;
    }
    const long next = (from + step + static_cast<long>(n)) % static_cast<long>(n);
    showCase(static_cast<std::size_t>(next));
}

} // namespace vorta::ui
