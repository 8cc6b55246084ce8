/*
 * Computes one step of the main window's idle state machine as a pure function. It takes the
 * current state, the firmware flags, the pending-message flag and the clock, and returns the next
 * state, the actions to carry out in order, and the updated time of the last periodic work. It
 * touches no window itself, so the caller must run the actions and keep the returned state and
 * time for the next call.
 */
#include "core/app/idle_machine.hpp"

namespace vorta {

IdleStep idleStep(const IdleInput& in) {
    IdleStep out;
    // State and period time carry over unchanged unless a case below moves them, so a step that
    // does nothing returns the input as it was.
    out.state = in.state;
    out.lastPeriodicMs = in.lastPeriodicMs;
    // The firmware checks come before any state work and end the step at once, without the pending
    // message. When both flags are set, only the unsupported one is handled and cleared, and the
    // old-firmware flag waits for a later step.
    if (in.unsupportedFirmware) {
        out.actions.push_back(IdleAction::CloseLinkUnsupportedFirmware);
        out.clearUnsupportedFirmware = true;
        return out;
    }
    if (in.oldFirmware) {
        out.actions.push_back(IdleAction::CloseLinkOldFirmware);
        out.clearOldFirmware = true;
        return out;
    }
    // Due after 300 ms or more, or when the clock reads earlier than the last run: with last 1000,
    // now 1250 is not due, 1300 is, and 900 is too.
    const bool periodDue = in.nowMs - in.lastPeriodicMs >= idle::kPeriodMs || in.nowMs < in.lastPeriodicMs;
    switch (in.state) {
    case idle::kLogin:
        out.actions.push_back(IdleAction::ShowLogin);
        out.state = idle::kAfterLogin;
        break;
    case idle::kAfterLogin:
        out.state = idle::kRunning;
        break;
    case idle::kRunning:
    case idle::kArchiving: // the archive's end sets state 2 again
        if (periodDue) {
            out.actions.push_back(IdleAction::UpdateLinkIndicators);
            out.lastPeriodicMs = in.nowMs;
        }
        break;
    case idle::kMassJobStarted:
        out.actions.push_back(IdleAction::ShowSaveAllList);
        out.state = idle::kMassJobRunning;
        break;
    case idle::kMassJobRunning:
        if (periodDue) {
            out.actions.push_back(IdleAction::CopyJobEntries);
            out.lastPeriodicMs = in.nowMs;
        }
        break;
    case idle::kMassJobEnded:
        out.actions.push_back(IdleAction::FinishSaveAllList);
        out.state = idle::kRunning;
        break;
    case idle::kSaveAllClosed:
        out.actions.push_back(IdleAction::AfterSaveAllClosed);
        out.state = idle::kRunning;
        break;
    case idle::kArchiveDue:
        out.actions.push_back(IdleAction::Archive);
        out.state = idle::kArchiving;
        break;
    case idle::kEventTask9:
    case idle::kEventTask10:
    case idle::kEventTask12:
        out.actions.push_back(IdleAction::EventTask);
        break;
    case idle::kRepaintStructure:
        out.actions.push_back(IdleAction::RepaintStructure);
        out.state = idle::kRunning;
        break;
    case idle::kModuleDeleted:
        out.actions.push_back(IdleAction::SelectRememberedModule);
        out.state = idle::kRunning;
        break;
    // State 15 emits nothing, not even the pending message. Unlisted states such as 11 keep their
    // state and get only the message below.
    case idle::kQuiet:
        return out;
    default:
        break;
    }
    if (in.pendingMessage)
        out.actions.push_back(IdleAction::ShowPendingMessage);
    return out;
}

} // namespace vorta
