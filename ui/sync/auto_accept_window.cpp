/*
 * Builds the criteria dialog from three check boxes and an OK button, and fills the boxes from the
 * remembered criteria when it is constructed and again each time it is shown. OK, Escape and the
 * title bar all go through accept. accept reads the boxes, keeps the dialog open while none is
 * ticked, and otherwise saves the criteria before closing. The window geometry is restored under
 * "FAutoAccept" in the constructor and saved in the destructor.
 */
#include "ui/sync/auto_accept_window.hpp"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/text/ids_structure.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {} // namespace

AutoAcceptWindow::AutoAcceptWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("FAutoAccept");
    setWindowTitle(tx(txt::kAutoAccept));
    auto* layout = new QVBoxLayout(this);
    m_presence = new QCheckBox(tx(txt::kAutoPresence), this);
    m_card = new QCheckBox(tx(txt::kAutoCard), this);
    m_code = new QCheckBox(tx(txt::kAutoCode), this);
    m_ok = new QPushButton(tx(txt::kProgressOk), this);
    for (QWidget* w : {static_cast<QWidget*>(m_presence), static_cast<QWidget*>(m_card),
                       static_cast<QWidget*>(m_code), static_cast<QWidget*>(m_ok)})
        layout->addWidget(w);
    connect(m_ok, &QPushButton::clicked, this, &AutoAcceptWindow::accept);
    // showEvent loads the criteria again on each showing, so a window that is kept and reopened
    // starts from the remembered choice.
    load();
    restoreWindow(this, "FAutoAccept", false);
}

AutoAcceptWindow::~AutoAcceptWindow() { saveWindow(this, "FAutoAccept", false); }

void AutoAcceptWindow::load() {
    const AutoAcceptCriteria c = AutoAcceptCriteria::load();
    m_presence->setChecked(c.presence);
    m_card->setChecked(c.card);
    m_code->setChecked(c.code);
}

AutoAcceptCriteria AutoAcceptWindow::criteria() const {
    AutoAcceptCriteria c;
    c.presence = m_presence->isChecked();
    c.card = m_card->isChecked();
    c.code = m_code->isChecked();
    return c;
}

void AutoAcceptWindow::accept() {
    const AutoAcceptCriteria c = criteria();
    // With no box ticked nothing is saved and the dialog stays open, so a save from here always
    // carries at least one criterion.
    if (!c.anyChosen()) {
        messageBoxes().warning(this, windowTitle(),
                               QString::fromStdString(AutoAcceptCriteria::noneChosenText()));
        return;
    }
    // The criteria are saved before the dialog finishes. ComparisonWindow's finished handler
    // reloads them from storage, so saving after QDialog::accept would hand it the old choice.
    c.save();
    QDialog::accept();
}

// Closing by the title bar or Escape follows the same rule as "OK".
void AutoAcceptWindow::reject() { accept(); }

void AutoAcceptWindow::showEvent(QShowEvent* event) {
    load();
    QDialog::showEvent(event);
}

} // namespace vorta::ui
