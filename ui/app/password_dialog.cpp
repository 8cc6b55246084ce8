/*
 * Builds a tool window that stays on top, with a bold word-wrapped title, two labelled fields and
 * OK and Cancel buttons. Every way of accepting or leaving it is reported as okPressed or
 * cancelPressed carrying the current mode, and the caller reads the fields and acts. setMode
 * relabels, clears and masks the fields for each mode, then widens the dialog to fit the window
 * title.
 */
#include "ui/app/password_dialog.hpp"

#include <algorithm>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/sys/log.hpp"
#include "core/text/ids_app.hpp"
#include "ui/common/placement.hpp"

namespace vorta::ui {

PasswordDialog::PasswordDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("FInpPass");
    m_title = new QLabel(this);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setWordWrap(true);
    m_firstLabel = new QLabel(this);
    m_secondLabel = new QLabel(this);
    m_first = new QLineEdit(QStringLiteral("vrbex"), this);
    m_first->setObjectName("EditLogin");
    m_second = new QLineEdit(QStringLiteral("47290"), this);
    m_second->setObjectName("MaskInpPass");
    m_first->setMaxLength(64);
    m_second->setMaxLength(64);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName("BitOKPass");
    // Auto-default is off on both buttons so that Return is handled only by keyPressEvent and not
    // by a default button.
    m_ok->setAutoDefault(false);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName("ButAnulujPass");
    m_cancel->setAutoDefault(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_title, 0, 0, 1, 2);
    grid->addWidget(m_firstLabel, 1, 0);
    grid->addWidget(m_first, 1, 1);
    grid->addWidget(m_secondLabel, 2, 0);
    grid->addWidget(m_second, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    connect(m_ok, &QPushButton::clicked, this, [this] { emit okPressed(m_mode); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { emit cancelPressed(m_mode); });
    logWrite("TFInpPass.FormCreate");
    // The labels and the Cancel button are made without text; this call gives them their texts and
    // the login title.
    setMode(Mode::Login);
}

void PasswordDialog::setMode(Mode mode) {
    m_mode = mode;
    m_cancel->setText(tx(txt::kCancel));
    m_firstLabel->setText(tx(txt::kLogin));
    m_secondLabel->setText(tx(txt::kPassword));
    m_second->setVisible(true);
    m_secondLabel->setVisible(true);
    // Each mode sets the title and height; login leaves the field contents alone, while every
    // other mode clears the fields it uses.
    switch (mode) {
    case Mode::Login:
        setWindowTitle(tx(txt::kProgramPassword));
        m_title->setText(tx(txt::kEnterProgramPassword));
        m_first->setEchoMode(QLineEdit::Normal);
        m_second->setEchoMode(QLineEdit::Password);
        setFixedHeight(200);
        break;
    case Mode::FileKey:
        setWindowTitle(tx(txt::kDataKey));
        m_title->setText(tx(txt::kFileKeyTitle));
        m_firstLabel->setText(tx(txt::kCode));
        // The file key uses only the first field, so with the second hidden, Return in the first
        // field counts as OK.
        m_second->setVisible(false);
        m_secondLabel->setVisible(false);
        m_first->clear();
        m_first->setEchoMode(QLineEdit::Password);
        setFixedHeight(150);
        break;
    case Mode::PasswordChange:
    case Mode::KeyChange:
        setWindowTitle(tx(mode == Mode::PasswordChange ? txt::kUserPasswordChange : txt::kKeyChange));
        m_title->clear();
        m_firstLabel->setText(tx(txt::kNewPassword));
        m_secondLabel->setText(tx(txt::kRepeatPassword));
        m_first->clear();
        m_second->clear();
        m_first->setEchoMode(QLineEdit::Password);
        m_second->setEchoMode(QLineEdit::Password);
        setFixedHeight(200);
        break;
    }
    fitTitle();
}

int PasswordDialog::titleRoom() const {
    // The window manager draws the title in bold beside its icon and buttons: room for all of them.
    QFont bold = font();
    bold.setBold(true);
    // The title's bold width gets 160 pixels added for the icon and the title bar buttons.
    return QFontMetrics(bold).horizontalAdvance(windowTitle()) + 160;
}

void PasswordDialog::fitTitle() {
    // The dialog is at least 320 pixels wide, and wider when the title needs more room.
    setMinimumWidth(std::max(320, titleRoom()));
    resize(std::max(sizeHint().width(), minimumWidth()), height()); // not the 640 of a window never shown
}

QString PasswordDialog::firstText() const { return m_first->text(); }
QString PasswordDialog::secondText() const { return m_second->text(); }
void PasswordDialog::setTitleText(const QString& text) { m_title->setText(text); }
QString PasswordDialog::titleText() const { return m_title->text(); }
void PasswordDialog::clearSecond() { m_second->clear(); }
void PasswordDialog::clearFirst() { m_first->clear(); }

void PasswordDialog::closeEvent(QCloseEvent* event) {
    // Closing with the window frame counts as Cancel.
    event->ignore();
    emit cancelPressed(m_mode);
}

void PasswordDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // With the second field visible, Return in the first field moves focus to the second;
        // anywhere else it counts as OK.
        if (m_first->hasFocus() && m_second->isVisible())
            m_second->setFocus();
        else
            emit okPressed(m_mode);
        return;
    }
    // Escape is caught here before QDialog sees it, so it becomes cancelPressed and does not
    // reject the dialog directly.
    if (event->key() == Qt::Key_Escape) {
        emit cancelPressed(m_mode);
        return;
    }
    // Every other key gets QDialog's usual handling.
    QDialog::keyPressEvent(event);
}

} // namespace vorta::ui
