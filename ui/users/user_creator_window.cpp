/*
 * Collects how many users to create, from which template, with what kind of access code and how
 * many digits, then hands the choice to the core createUsers on the configuration's store. refill
 * reads the templates and the number of users still offered under the configuration lock. It then
 * rebuilds the template list and the count range. codeKindChanged keeps the digits and must-change
 * controls usable only where they apply. create builds the spec from the widgets, warns when the
 * limit stopped it, emits usersCreated for any users made and closes the dialog when anything
 * happened.
 */
#include "ui/users/user_creator_window.hpp"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/model/configuration.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_users.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {
// Each template item carries a user id and a group under these two roles. A zero value is never
// matched when the selection is kept.
constexpr int kCreatorUserRole = Qt::UserRole;
constexpr int kCreatorGroupRole = Qt::UserRole + 1;
} // namespace

UserCreatorWindow::UserCreatorWindow(Configuration& config, QWidget* parent)
    : QDialog(parent), m_config(config) {
    setObjectName("FUserCreator");
    setWindowTitle(tx(txt::kUcTitle));
    setWindowModality(Qt::WindowModal);

    m_count = new QSpinBox(this);
    m_count->setObjectName("SpCount");
    m_template = new QComboBox(this);
    m_template->setObjectName("CbTemplate");
    m_code = new QComboBox(this);
    m_code->setObjectName("CbCode");
    m_code->addItem(tx(txt::kUcNoCode), static_cast<int>(NewCodeKind::None));
    m_code->addItem(tx(txt::kUcUserIdCode), static_cast<int>(NewCodeKind::UserId));
    m_code->addItem(tx(txt::kUcRandomCode), static_cast<int>(NewCodeKind::Random));
    m_digits = new QSpinBox(this);
    m_digits->setObjectName("SpDigits");
    // Digit counts run from 4 to 12 and are used only for random codes.
    m_digits->setRange(4, 12);
    m_digits->setValue(4);
    m_mustChange = new QCheckBox(tx(txt::kUfMustChange), this);
    m_mustChange->setObjectName("ChkMustChange");
    m_mustChange->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(tx(txt::kUcCount), m_count);
    form->addRow(tx(txt::kUcTemplate), m_template);
    form->addRow(tx(txt::kUcCode), m_code);
    form->addRow(tx(txt::kUcDigits), m_digits);
    form->addRow(QString(), m_mustChange);
    m_create = new QPushButton(tx(txt::kUcCreate), this);
    m_create->setObjectName("ButCreate");
    m_create->setDefault(true);
    auto* cancel = new QPushButton(tx(txt::kPhCancel), this);
    cancel->setObjectName("ButCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_create);
    buttons->addWidget(cancel);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(buttons);

    connect(m_code, &QComboBox::currentIndexChanged, this, [this] { codeKindChanged(); });
    connect(m_create, &QPushButton::clicked, this, [this] { create(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Runs once so that the enabled state fits the initial "no code" choice.
    codeKindChanged();
    refill();
}

void UserCreatorWindow::codeKindChanged() {
    const auto kind = static_cast<NewCodeKind>(m_code->currentData().toInt());
    m_digits->setEnabled(kind == NewCodeKind::Random);
    m_mustChange->setEnabled(kind != NewCodeKind::None);
}

void UserCreatorWindow::refill() {
    std::vector<CreatorTemplate> templates;
    int offered = 0;
    {
        // Templates and the offered count are copied out under the lock. The lock ends before any
        // widget is touched.
        const auto lock = m_config.lock();
        templates = creatorTemplates(m_config.store);
        offered = usersOffered(m_config.store);
    }
    // The chosen template stays chosen when the list still names it.
    const int keptUser =
        m_template->currentIndex() >= 0 ? m_template->currentData(kCreatorUserRole).toInt() : 0;
    const int keptGroup =
        m_template->currentIndex() >= 0 ? m_template->currentData(kCreatorGroupRole).toInt() : 0;
    m_template->clear();
    int keep = 0;
    QFont bold = m_template->font();
    bold.setBold(true);
    for (const CreatorTemplate& t : templates) {
        const int i = m_template->count();
        m_template->addItem(q(t.text));
        m_template->setItemData(i, t.userId, kCreatorUserRole);
        m_template->setItemData(i, t.group, kCreatorGroupRole);
        if (t.bold)
            m_template->setItemData(i, bold, Qt::FontRole);
        // A template is kept when it names the same user or the same group as the previous choice.
        // If several match, the last one wins; if none match, the first item is chosen.
        if ((keptUser != 0 && t.userId == keptUser) || (keptGroup != 0 && t.group == keptGroup))
            keep = i;
    }
    m_template->setCurrentIndex(keep);
    // With users offered, the count runs from 1 to that number and the old value is clamped into
    // it: offered 3 and value 0 gives 1. With none offered, the count is fixed at 0 and Create is
    // disabled.
    m_count->setRange(offered > 0 ? 1 : 0, offered);
    m_count->setValue(offered > 0 ? std::max(1, std::min(m_count->value(), offered)) : 0);
    m_create->setEnabled(offered > 0);
}

CreateUsersResult UserCreatorWindow::create() {
    CreateUsersSpec spec;
    spec.count = m_count->value();
    spec.templateUserId =
        m_template->currentIndex() >= 0 ? m_template->currentData(kCreatorUserRole).toInt() : 0;
    spec.templateGroup =
        m_template->currentIndex() >= 0 ? m_template->currentData(kCreatorGroupRole).toInt() : 0;
    spec.code = static_cast<NewCodeKind>(m_code->currentData().toInt());
    spec.digits = m_digits->value();
    // Must-change is sent only with a real code, whatever the disabled checkbox still shows.
    spec.mustChangeCode = spec.code != NewCodeKind::None && m_mustChange->isChecked();
    spec.random = m_random;
    const CreateUsersResult r = createUsers(m_config.store, spec);
    logWrite("FUserCreator: users made");
    if (r.stoppedAtLimit)
        messageBoxes().warning(this, windowTitle(), q(createUsersStoppedText(r)));
    if (r.made > 0)
        emit usersCreated(r.firstId, r.made);
    // The dialog stays open only when nothing was made and the limit did not stop the run.
    if (r.made > 0 || r.stoppedAtLimit)
        accept();
    return r;
}

} // namespace vorta::ui
