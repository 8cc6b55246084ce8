#pragma once
// TFObec, "Kontrola obecności": the chosen users as coloured cells with their photos, live. On show it
// rebuilds the shown set from tabA_of_P_Users and replays today's passages; afterwards every decoded passage
// reaches it from the event decoding (on the worker thread, marshalled here); a one-second timer evaluates
// the records and updates the counts. The check list adds and removes users; "Właściwości" (TFPropObec) edits
// their settings; "Pokaż szczegóły" ("ckm") and "Śledzenie" ("cks") are kept in the settings store; "Lista
// obecnych" prints the roll call (an evacuation). The rules are core/attendance/presence_control.hpp.
#include <QDialog>
#include <QPixmap>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/attendance/presence_control.hpp"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTableWidget;
class QTimeEdit;

namespace vorta {
class EventDecoder;
}

namespace vorta::ui {

struct PresenceControlContext {
    TFDataMod* db = nullptr;
    Configuration* config = nullptr;
    EventDecoder* decoder = nullptr; ///< live events; may be null
    const Clock* clock = nullptr;    ///< null: the system clock
};

/// "Właściwości": rule, time control with hours or weekly schedule, automatic log-out (at the time chosen
/// for it, or at the exit hour under time control 1), "Resetuj stan".
class TFPropObec final : public QDialog {
    Q_OBJECT
public:
    TFPropObec(const std::vector<AttendanceRule>& rules, const Configuration* config, QWidget* parent);
    void setSettings(const PresenceSettings& s);
    /// The settings shown (user and kind are the caller's).
    PresenceSettings settings(const PresenceSettings& base) const;

signals:
    void resetRequested();

private:
    QComboBox* m_rule = nullptr;
    QButtonGroup* m_control = nullptr;
    QTimeEdit* m_in = nullptr;
    QTimeEdit* m_out = nullptr;
    QComboBox* m_weekly = nullptr;
    void updateEnabled();

    QCheckBox* m_logOut = nullptr;
    QButtonGroup* m_logOutKind = nullptr;
    QTimeEdit* m_logOutTime = nullptr;
    std::vector<int> m_ruleNumbers;
};

class TFObec final : public QMainWindow {
    Q_OBJECT
public:
    explicit TFObec(PresenceControlContext context, QWidget* parent = nullptr);
    ~TFObec() override;

    void showWindow();
    /// Ticks or unticks a check-list entry (0 all users, > 0 a user, < 0 a group).
    void setEntry(int entry, bool ticked);
    /// Applies settings to users (the dialog's OK): stored, and their passages of today replayed.
    void applySettings(const std::vector<int>& users, const PresenceSettings& settings);
    /// "Lista obecnych": the PDF roll call; the file's path ("" when it failed).
    std::string printRollCall();
    /// "Właściwości" for the selected cells; the dialog (null when no cell is selected).
    TFPropObec* openProperties();
    /// The timer's work (tests call it).
    void tick();

    const PresenceControl& control() const { return *m_control; }
    QTableWidget* grid() const { return m_grid; }
    QLabel* presentLabel() const { return m_present; }
    /// The background a state is drawn with.
    static QColor stateColour(int state);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Observer;
    void liveEvent(const PresenceEvent& e);
    void rebuild();
    void redraw();
    void fillList();
    QPixmap cellPhoto(const std::string& path);

    PresenceControlContext m_ctx;
    std::unique_ptr<PresenceControl> m_control;
    std::unique_ptr<Observer> m_observer;
    std::map<int, std::string> m_names;
    std::map<int, std::string> m_photoPaths;
    std::map<int, std::string> m_ruleNames;   ///< details: by rule number
    std::map<int, std::string> m_weeklyNames; ///< details: by weekly schedule number
    std::map<std::string, QPixmap> m_photos;  ///< by path, as drawn in a cell; read again on every rebuild
    QListWidget* m_list = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_present = nullptr;
    QLabel* m_absent = nullptr;
    QCheckBox* m_details = nullptr;
    QCheckBox* m_tracking = nullptr;
    QTimer m_timer;
    bool m_filling = false;
    bool m_changed = false;
    int m_lastUser = -1;
};

} // namespace vorta::ui
