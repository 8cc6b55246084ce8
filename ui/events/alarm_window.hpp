#pragma once
// The module state window (TFSyg, "Stan modułu"): the 18 alarm and state texts of one module in five groups
// with their acknowledge buttons, the inputs, outputs and relay, the edit-mode label, the three signalling
// settings of the configuration, and the list of modules with unacknowledged alarms. Its 500 ms timer
// (TimerSygAL) runs while the link is open (the main window's one-second timer switches it, enable()), also
// while the window is hidden: at each update the sound follows the states of every answering module (plays
// while some module has an unacknowledged alarm), a newly raised alarm is notified to the desktop, alerts
// the taskbar and, with pop-up alarms on, brings the window forward; the table shows the module selected
// in the module list (else the one chosen in the list of alarming modules, else the first of them) and
// blinks the unacknowledged entries. Everything that can be wrong is core's (core/events/alarms.hpp,
// core/controller/alarm_entries.hpp); the sound goes through TSynalizator.
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/alarm_sound.hpp"
#include "core/events/alarms.hpp"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace vorta {
class Configuration;
} // namespace vorta

namespace vorta::ui {

class DesktopNotifier;

/// What the window works on; the main window fills it in.
struct AlarmWindowContext {
    Configuration* config = nullptr;
    /// The module selected in the module list (0: none or no list).
    std::function<int()> selectedAddress;
    /// A module chosen in the list of alarming modules: the module list selects it.
    std::function<void(int address)> chooseModule;
    /// The operator acknowledges a group of the shown module (Site::acknowledgeAlarm); the rows changed.
    std::function<std::vector<int>(int address, int group)> acknowledge;
    /// A setting was edited: the configuration is marked changed.
    std::function<void()> configChanged;
};

/// The two pictures of an acknowledge button: 0 nothing raised, 1 raised (enabled: to acknowledge).
QPixmap acknowledgeGlyph(int glyph);

class TFSyg final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTimerMs = 500;

    TFSyg(AlarmWindowContext context, std::unique_ptr<SoundOutput> output,
          std::unique_ptr<DesktopNotifier> notifier, QWidget* parent = nullptr);
    ~TFSyg() override;

    /// The timer runs exactly while on (the link is open); on updates at once. Nothing when unchanged.
    void enable(bool on);
    bool enabled() const { return m_timer.isActive(); }
    /// "Stan modułu" of the module list: the window shows (the table follows the selection).
    void showModule(int address);
    /// A configuration was loaded: the settings are shown, nothing sounds yet.
    void configurationLoaded();
    /// The configuration closes, the program quits or a signal ends it: the sound stops, the window
    /// closes (whatever the alarms) and forgets what sounded.
    void stopSignalling();

    /// One update of the timer (tests call it directly).
    void updateAlarms();

    // ---- for tests ----
    int shownAddress() const { return m_shown; }
    const AlarmView& view() const { return m_view; }
    const AlarmSignal& signal() const { return m_signal; }
    TSynalizator& synthesiser() { return m_synth; }
    QLabel* textLabel(int group) const { return m_texts[static_cast<std::size_t>(group)]; }
    QToolButton* ackButton(int group) const { return m_buttons[static_cast<std::size_t>(group)]; }
    QLabel* indicator(int i) const {
        return m_indicators[static_cast<std::size_t>(i)];
    } ///< inputs, outputs, relay
    QLabel* editModeLabel() const { return m_editMode; }
    QLabel* noticeLabel() const { return m_notice; }
    QListWidget* alarmModules() const { return m_modules; }
    QCheckBox* popupBox() const { return m_popup; }
    QCheckBox* soundBox() const { return m_sound; }
    QLineEdit* soundFileEdit() const { return m_file; }
    QToolButton* soundFileButton() const { return m_browse; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Settings {
        bool popup = false;
        bool sound = false;
        std::string file;
    };
    Settings readSettings() const;
    QGridLayout* buildGroups();
    void buildSettings();
    void render();
    void signal(const Settings& s);
    void acknowledge(int group);
    void chooseSoundFile();
    void storeSetting(const std::function<void()>& change);
    void say(const QString& text);

    AlarmWindowContext m_ctx;
    std::unique_ptr<SoundOutput> m_output;
    TSynalizator m_synth;
    std::unique_ptr<DesktopNotifier> m_notifier;
    AlarmWatch m_watch;
    QTimer m_timer;
    bool m_phase = false;
    int m_shown = 0;  ///< the module whose table shows
    int m_chosen = 0; ///< chosen in the list of alarming modules while the module list selects nothing
    AlarmView m_view;
    AlarmSignal m_signal;
    bool m_closing = false;       ///< stopSignalling closes the window whatever the alarms
    bool m_noDeviceSaid = false;  ///< "Brak urządzenia dźwiękowego" is said once
    std::string m_unplayableSaid; ///< the file last said to be unplayable
    bool m_loading = false;       ///< the settings controls are being filled

    std::array<QLabel*, kAlarmGroups> m_texts{};
    std::array<QToolButton*, kAlarmGroups> m_buttons{};
    std::array<QLabel*, 8> m_indicators{};
    QLabel* m_editMode = nullptr;
    QLabel* m_notice = nullptr;
    QListWidget* m_modules = nullptr;
    QCheckBox* m_popup = nullptr;
    QCheckBox* m_sound = nullptr;
    QLineEdit* m_file = nullptr;
    QToolButton* m_browse = nullptr;
};

} // namespace vorta::ui
