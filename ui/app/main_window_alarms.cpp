// The main window's side of the alarm signalling and the user preview: the module state window (TFSyg) made
// at start-up with the program's sound output and desktop notifier (or the environment's), following the
// module list's selection and acknowledging through the site; the user preview (TForm2) made at start-up,
// fed by the events window.
#include "core/controller/kloc.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_events.hpp"
#include "ui/app/main_window.hpp"
#include "ui/common/notifier.hpp"
#include "ui/common/sound_output.hpp"
#include "ui/events/alarm_window.hpp"
#include "ui/events/events_window.hpp"
#include "ui/events/user_preview_window.hpp"
#include "ui/structure/structure_window.hpp"

namespace vorta::ui {

// Returns 0 when there is no structure window or nothing is selected in it, so callers get 0 and
// never a null module.
int MainWindow::selectedModuleAddress() const {
    if (m_structure == nullptr)
        return 0;
    const TKloc* k = m_structure->selectedModule();
    return k != nullptr ? k->address() : 0;
}

// Until this runs, m_alarms and m_preview are null, and every method below that uses them does
// nothing.
void MainWindow::buildAlarmWindows() {
    AlarmWindowContext ctx;
    ctx.config = &m_site.configuration();
    // The state window calls this hook each time it needs the selection, so it always sees the
    // structure window's current choice and not a copy taken here.
    ctx.selectedAddress = [this] { return selectedModuleAddress(); };
    ctx.chooseModule = [this](int address) {
        if (m_structure != nullptr)
            m_structure->selectAddress(address);
    };
    // Acknowledging goes through the site, and the state window gets back whatever
    // acknowledgeAlarm returns for that address and group.
    ctx.acknowledge = [this](int address, int group) { return m_site.acknowledgeAlarm(address, group); };
    ctx.configChanged = [this] { setModified(true); };
    // A sound output or notifier factory set in the environment is used in place of the program's
    // own sound output or the desktop notifier, each chosen separately.
    m_alarms = new TFSyg(std::move(ctx), m_env.soundOutput ? m_env.soundOutput() : makeProgramSoundOutput(),
                         m_env.notifier ? m_env.notifier() : makeDesktopNotifier(), this);
    // The state window hears of each loaded configuration by this forwarding of the main window's
    // signal.
    connect(this, &MainWindow::configurationLoaded, m_alarms, &TFSyg::configurationLoaded);

    PreviewContext preview;
    preview.moduleName = [this](int address) {
        const TKloc* k = m_site.configuration().modules.moduleByAddress(address);
        // An address with no module in the configuration gives an empty name, not an error.
        return k != nullptr ? k->record().name() : std::string();
    };
    preview.userOf = [this](int user) -> std::optional<PreviewUser> {
        // The configuration lock is held only while the user is read from the store and is
        // released when the hook returns.
        const auto lock = m_site.configuration().lock();
        return previewUserOf(m_site.configuration().store, user);
    };
    m_preview = new TForm2(std::move(preview), this);
    logWrite("(TForm2, Form2)");
}

// Both pointers are reset to null so that later calls such as alarmsFollowLink or previewRow see
// no window and do nothing.
void MainWindow::destroyAlarmWindows() {
    delete m_alarms;
    m_alarms = nullptr;
    delete m_preview;
    m_preview = nullptr;
}

// The state window is enabled while the link is open and disabled while it is closed.
void MainWindow::alarmsFollowLink(bool open) {
    if (m_alarms != nullptr)
        m_alarms->enable(open);
}

void MainWindow::stopAlarmSignalling() {
    if (m_alarms == nullptr)
        return;
    m_alarms->enable(false);
    m_alarms->stopSignalling();
}

bool MainWindow::alarmWindowShown() const { return m_alarms != nullptr && m_alarms->isVisible(); }

void MainWindow::showModuleState(int address) {
    if (m_alarms != nullptr)
        m_alarms->showModule(address);
}

// Fills the events window's preview hooks; the user lookup takes the same configuration lock as
// the preview made in buildAlarmWindows.
void MainWindow::addPreview(EventsWindowContext& ctx) {
    ctx.preview = [this](const PreviewTexts& texts, bool show) { previewRow(texts, show); };
    ctx.previewUser = [this](int user) -> std::optional<PreviewUser> {
        const auto lock = m_site.configuration().lock();
        return previewUserOf(m_site.configuration().store, user);
    };
}

void MainWindow::previewRow(const PreviewTexts& texts, bool show) {
    // A row passed with show false only refreshes a preview that is already visible; a hidden
    // preview is filled and shown only when show is true.
    if (m_preview == nullptr || (!show && !m_preview->isVisible()))
        return;
    m_preview->setPreview(texts);
    if (show)
        m_preview->showWindow();
}

} // namespace vorta::ui
