#pragma once
// The main window's idle state machine as a pure step function. The window calls idleStep() from its
// idle hook (a zero-interval timer), carries out the returned actions without blocking and keeps the
// returned state. Background jobs hand results to the user-interface thread by setting the state.
#include <cstdint>
#include <vector>

namespace vorta {

namespace idle {
inline constexpr int kLogin = 0;
inline constexpr int kAfterLogin = 1;
inline constexpr int kRunning = 2;
inline constexpr int kMassJobStarted = 3;
inline constexpr int kMassJobRunning = 4;
inline constexpr int kMassJobEnded = 5;
inline constexpr int kSaveAllClosed = 6;
inline constexpr int kArchiveDue = 7;
inline constexpr int kArchiving = 8;
inline constexpr int kEventTask9 = 9;
inline constexpr int kEventTask10 = 10;
inline constexpr int kEventTask12 = 12;
inline constexpr int kRepaintStructure = 13;
inline constexpr int kModuleDeleted = 14;
inline constexpr int kQuiet = 15;
/// States 2 and 4 do their work at most this often.
inline constexpr std::int64_t kPeriodMs = 300;
} // namespace idle

enum class IdleAction {
    CloseLinkUnsupportedFirmware, ///< close the link, show "Ten program nie obsługuje tych modułów..."
    CloseLinkOldFirmware,         ///< close the link, show "Zaktualizuj oprogramowanie modułów..."
    ShowLogin,                    ///< mode 0 and the login dialog
    UpdateLinkIndicators,         ///< state 2: port button, receive indicator (or close the link)
    ShowSaveAllList,              ///< state 3
    CopyJobEntries,               ///< state 4
    FinishSaveAllList,            ///< state 5
    AfterSaveAllClosed,           ///< state 6: comparison job, refresh windows, save
    Archive,                      ///< state 7: start the archive; state 8 until it ends
    EventTask,                    ///< states 9, 10, 12
    RepaintStructure,             ///< state 13
    SelectRememberedModule,       ///< state 14
    ShowPendingMessage,           ///< after the state action
};

struct IdleInput {
    int state = idle::kLogin;
    bool unsupportedFirmware = false;
    bool oldFirmware = false;
    bool pendingMessage = false;
    std::int64_t nowMs = 0;
    std::int64_t lastPeriodicMs = 0; ///< when state 2 or 4 last did its work
};

struct IdleStep {
    int state = idle::kLogin;
    std::vector<IdleAction> actions;
    std::int64_t lastPeriodicMs = 0;
    bool clearUnsupportedFirmware = false;
    bool clearOldFirmware = false;
};

IdleStep idleStep(const IdleInput& in);

} // namespace vorta
