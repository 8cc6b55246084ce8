#pragma once
// TFBurnPIN, "Trafienie w kod użytkownika": a small stay-on-top red window the main window shows while any
// user's code collides with another user's (code state 173). A click asks for the users window, where such
// users are drawn red and their data tab says the same.
#include <QWidget>

class QPushButton;

namespace vorta::ui {

class BurnPinWindow final : public QWidget {
    Q_OBJECT
public:
    explicit BurnPinWindow(QWidget* parent = nullptr);
    /// Shows or hides the window (only when that changes, so it is not raised every second).
    void follow(bool anyCollision);
    QPushButton* panel() const { return m_panel; }

signals:
    void usersWanted();

private:
    QPushButton* m_panel = nullptr;
};

} // namespace vorta::ui
