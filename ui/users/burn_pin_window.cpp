/*
 * Builds a tool window holding one flat red button with no margins; its click emits usersWanted,
 * and follow ties the window's visibility to a collision flag.
 */
#include "ui/users/burn_pin_window.hpp"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/text/ids_users.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

// The Tool and stay-on-top flags keep it floating above the main window.
BurnPinWindow::BurnPinWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("TFBurnPIN");
    setWindowTitle(tx(txt::kUfCodeHit));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    m_panel = new QPushButton(tx(txt::kUfCodeHit), this);
    m_panel->setObjectName("PanelBurnPin");
    m_panel->setFlat(true);
    m_panel->setMinimumSize(260, 60);
    m_panel->setStyleSheet("background-color: rgb(255, 0, 0); color: white; font-weight: bold;");
    connect(m_panel, &QPushButton::clicked, this, &BurnPinWindow::usersWanted);
    v->addWidget(m_panel);
}

// Only a change of state acts, so repeated calls with the same flag neither show nor hide again.
void BurnPinWindow::follow(bool anyCollision) {
    if (anyCollision && !isVisible())
        show();
    else if (!anyCollision && isVisible())
        hide();
}

} // namespace vorta::ui
