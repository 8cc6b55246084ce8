/*
 * Runs the transfer jobs on the worker: reading, writing and registering modules. Each job walks
 * the configuration's modules in load order and records a line and an outcome per module in the
 * JobList. Most jobs share one frame. They clear the stop request, begin the job, and signal the
 * start through the host's idle state. For each module they check the stop request, whether it
 * answers, its state and edit mode, then open a progress entry and run a TKlocTransfer. They
 * finish by saving, setting the end idle state and refreshing. transferOf refills the shared m_env
 * before every transfer, so each module sees the configuration as it is at that moment.
 */
#include "core/app/jobs/jobs.hpp"
#include "core/users/user_compare.hpp"

#include <chrono>
#include <thread>

#include "core/app/sync/compare.hpp"
#include "core/app/worker_values.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_controller.hpp"
#include "core/text/ids_structure.hpp"

namespace vorta {

void JobHost::pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// m_users is built from config and handed to every env by transferOf, so it lives as long as the
// jobs object.
TransferJobs::TransferJobs(Configuration& config, TransferRequests& link, JobList& list, JobHost& host)
    : m_config(config), m_link(link), m_list(list), m_host(host), m_users(config) {
    // A successful information read also records that the module answered. A failed read changes
    // nothing.
    readModuleInfo = [this](TKloc& m) {
        if (!m.readModuleInfo(m_link))
            return false;
        m.noteAnswer(true); // the module answers: its link is up
        return true;
    };
    // -1 is the no-answer result the jobs test for. Any other result re-evaluates the module's
    // state against the current supervision context.
    checkRegistration = [this](TKloc& m) {
        const SupervisionContext ctx = supervision();
        const int r = m.checkRegistration(m_link, ctx, true);
        if (r != -1)
            m.evaluateState(ctx);
        return r;
    };
}

SupervisionContext TransferJobs::supervision() const {
    return supervisionOf(m_config, m_host.writeOnlyChanges());
}

// Overwrites m_env on every call, so a transfer made earlier and still alive now sees the new env.
// The pause callback captures this, so the returned transfer must not outlive the jobs object.
TKlocTransfer TransferJobs::transferOf(TKloc& module, TransferProgress& progress) {
    fillTransferEnv(m_env, m_config, m_users);
    m_env.writeOnlyChanges = m_host.writeOnlyChanges();
    m_env.pause = [this](int ms) { m_host.pause(ms); };
    return TKlocTransfer(module, m_link, m_env, progress);
}

std::string TransferJobs::nameOf(const TKloc& module) const {
    auto lock = module.lockImage();
    return module.record().name();
}

bool TransferJobs::inEditMode(const TKloc& module) const { return module.liveSnapshot().power.editMode != 0; }

void TransferJobs::skipEditMode(const TKloc& module) {
    m_list.addLine(tr(txt::kOmitted) + "." + tr(txt::kDataEditMode) + " " + nameOf(module), module.address(),
                   kLineError);
    m_list.setOutcome(module.address(), ModuleOutcome::EditMode);
}

void TransferJobs::noAnswer(const TKloc& module) {
    // A module whose firmware is too old is not asked (its registration is not checked), so it is not
    // "silent": it is named with what stops the job.
    const TKlocLive live = module.liveSnapshot();
    if (static_cast<FirmwareCheck>(live.firmwareNotice) == FirmwareCheck::TooOld) {
        m_list.addLine(trf(txt::kFirmwareTooOldLine, {live.power.versionText, kRequiredFirmwareText}) + " " +
                           nameOf(module),
                       module.address(), kLineError);
        m_list.setOutcome(module.address(), ModuleOutcome::FirmwareTooOld);
        return;
    }
    // A module that does not answer is named, never passed over in silence.
    m_list.addLine(tr(txt::kJobNoLink) + " " + nameOf(module), module.address(), kLineError);
    m_list.setOutcome(module.address(), ModuleOutcome::NoAnswer);
}

void TransferJobs::notRegistered(const TKloc& module) {
    m_list.addLine(tr(txt::kJobNotRegistered), module.address(), kLineError);
    m_list.setOutcome(module.address(), ModuleOutcome::NotRegistered);
}

// A module silent at the last poll gets the short registration check first, and counts as
// answering once it replies, whatever the information read then gives. Any other module gets the
// information read. With checkUnregistered, a module at or below the not-registered state must
// also pass the registration check.
bool TransferJobs::answers(TKloc& module, bool checkUnregistered) {
    if (module.moduleState() == kModNoLink) {
        // Silent at the last poll: the short registration check decides before the longer information
        // request, so a module that still does not answer costs a fraction of a second, not five.
        if (checkRegistration(module) == -1)
            return false;
        readModuleInfo(module);
        return true;
    }
    readModuleInfo(module);
    return !(checkUnregistered && module.moduleState() <= kModNotRegistered &&
             checkRegistration(module) == -1);
}

// On a stop, the module is recorded as interrupted and its abort flag is unregistered. The caller
// then breaks its loop.
bool TransferJobs::stoppedBefore(const TKloc& module) {
    // The transfers clear the module's abort flag as they start, so a stop asked for before that point
    // is taken here, before anything is sent to the module.
    if (!m_list.stopRequested())
        return false;
    m_list.setOutcome(module.address(), ModuleOutcome::Interrupted);
    m_list.unregisterAbort();
    return true;
}

// Without an interrupt, the failure is NoAnswer when the module was silent before the transfer or
// link() reads 0 afterwards, and Failed otherwise.
ModuleOutcome TransferJobs::failureOf(const TKloc& module, int stateBefore, bool interrupted) const {
    if (interrupted)
        return ModuleOutcome::Interrupted;
    return stateBefore == kModNoLink || module.link() == 0 ? ModuleOutcome::NoAnswer : ModuleOutcome::Failed;
}

// Maps a transfer kind to the category bits passed to markSynchronised after a write: options
// 0x01, users 0x02, all and copies 0x0F. Schedules and any other kind give 0.
std::uint8_t TransferJobs::categoriesOfKind(int kind) const {
    switch (kind) {
    case kTransferOptions:
        return 0x01;
    case kTransferUsers:
        return 0x02;
    case kTransferAll:
    case kTransferCopies:
        return 0x0F;
    default:
        return 0;
    }
}

/// A job's title; a job for one module names it, so the title says what runs.
std::string TransferJobs::titleFor(const std::string& title, int key) const {
    // Key 0 means the job covers all modules. Both key 0 and an address no longer in the
    // configuration keep the title as given. Otherwise trailing spaces are cut before ": " and the
    // module's name are appended.
    if (key == 0)
        return title;
    const TKloc* m = m_config.moduleByAddress(key);
    if (m == nullptr)
        return title;
    std::string t = title;
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t + ": " + nameOf(*m);
}

// ---- read -----------------------------------------------------------------------------------------------

bool TransferJobs::readJob(const QueueItem& item) {
    const int kind = item.kind;
    // A kind of 0 or below starts no job and counts as success.
    if (kind <= 0)
        return true;
    const bool comparison = item.type == kJobReadCompare;
    m_list.clearStop();
    // Any kind other than options, schedules or users reads everything under the read-all title.
    const TextId title = kind == kTransferOptions     ? txt::kJobReadOptions
                         : kind == kTransferSchedules ? txt::kJobReadSchedules
                         : kind == kTransferUsers     ? txt::kJobReadUsers
                                                      : txt::kJobReadAll;
    m_list.beginJob(titleFor(tr(title), item.key));
    m_list.addLine(tr(txt::kJobReadStart));
    // The idle state is how the worker signals the user-interface thread that a job began.
    m_host.setIdleState(kIdleJobStarted);
    m_host.transferStarts(false);
    bool interrupted = false;
    for (TKloc* m : m_config.modules.loadOrder()) {
        // The list is taken once; a module removed since (it stays alive, marked) is skipped.
        if ((item.key != 0 && m->address() != item.key) || m->removed())
            continue;
        if (m_list.stopRequested()) {
            interrupted = true;
            break;
        }
        // Clears an abort left over from an earlier transfer. A stop asked for from here until
        // registration is caught by the list's own stop flag.
        m->abortRequest().store(false);
        m_host.pause(10);
        if (!answers(*m, true)) {
            noAnswer(*m);
            continue;
        }
        const auto live = m->liveSnapshot();
        // In a comparison, a module with no changes that is already synchronised is counted as in
        // step and not read.
        if (comparison && live.changeSummary == 0 && live.moduleState == kModSynchronised) {
            m_list.setOutcome(m->address(), ModuleOutcome::InStep);
            continue;
        }
        const int state = live.moduleState;
        // A module never evaluated, or with a state above registered, is named as not answering
        // and is not read.
        if (state == kModNotEvaluated || state > kModRegistered) {
            noAnswer(*m);
            continue;
        }
        if (state == kModNotRegistered) {
            notRegistered(*m);
            continue;
        }
        // The abort flag is registered before the edit-mode and stop checks, so a stop pressed
        // from here on reaches this module. Each early exit unregisters it again.
        m_list.registerAbort(&m->abortRequest());
        if (inEditMode(*m)) {
            skipEditMode(*m);
            m_list.unregisterAbort();
            continue;
        }
        if (stoppedBefore(*m)) {
            interrupted = true;
            break;
        }
        TransferProgress& progress = m_list.openEntry(nameOf(*m), m->address());
        TKlocTransfer t = transferOf(*m, progress);
        const bool ok = t.readModule(kind);
        // The abort flag is read after the transfer to tell an interrupted transfer from a failed
        // one, and it also ends the loop.
        interrupted = m->abortRequest().load();
        // A module removed during the transfer gets no error line, but its outcome is still
        // recorded.
        if (!ok && !interrupted && !m->removed())
            m_list.addLine(tr(txt::kJobNoLink) + " " + nameOf(*m), m->address(), kLineError);
        m_list.setOutcome(m->address(),
                          ok && !interrupted ? ModuleOutcome::Read : failureOf(*m, state, interrupted));
        if (ok) {
            // Only a module that was read completely is made ours and marked.
            const auto id = systemId();
            // The identifier comes from m_env as transferOf filled it for this module. The
            // marker's difference callback compares the module with that same env and its counted
            // user cases.
            t.writeSystemIdentifier(id);
            t.markSynchronised(1, 0, false, [&] { return moduleDifference(*m, m_env, userCases(*m)) != 0; });
        }
        m_list.closeEntry();
        m_list.unregisterAbort();
        if (interrupted)
            break;
    }
    // Runs whether the loop finished, broke on a stop or touched no module.
    endJob(txt::kJobReadEnd, interrupted);
    // Success means no error line since beginJob. In-step modules add no line, and modules with
    // nothing to write add an ordinary line.
    return !m_list.anyError();
}

// Copies from m_env, so the value is only as current as the last transferOf call.
std::array<std::uint8_t, kSystemIdSize> TransferJobs::systemId() const {
    std::array<std::uint8_t, kSystemIdSize> id{};
    std::copy_n(m_env.systemId.begin(), id.size(), id.begin());
    return id;
}

// The configuration is saved before the end lines are added. The end idle state is set only after
// the job's last line is in the list.
void TransferJobs::endJob(TextId endText, bool interrupted) {
    m_host.saveConfiguration();
    if (interrupted)
        m_list.addLine(tr(txt::kJobInterrupted), 0, kLineError);
    m_list.addLine(tr(endText));
    m_host.pause(500);
    m_host.setIdleState(kIdleJobEnded);
    m_host.refreshStructure();
    m_host.setMassJob(false);
}

// Uses a local progress object, so this write shows in no job entry.
bool TransferJobs::writeSystemId(TKloc& module) {
    TransferProgress progress;
    TKlocTransfer t = transferOf(module, progress);
    const auto id = systemId();
    return t.writeSystemIdentifier(id);
}

// Reads everything into an entry of the current job. On failure it returns false with no
// comparison marker set and no outcome recorded.
bool TransferJobs::readForComparison(TKloc& module) {
    TransferProgress& progress = m_list.openEntry(nameOf(module), module.address());
    TKlocTransfer t = transferOf(module, progress);
    const bool ok = t.readModule(kTransferAll);
    m_list.closeEntry();
    if (!ok)
        return false;
    // The comparison marker follows the read here, on the worker, never from a window's timer.
    module.withLive([](TKlocLive& l) { l.comparisonRequested = 1; });
    // The user cases are counted with the store untouched (the agreements are applied only when the
    // comparison is opened), so user differences keep the module out of step.
    markComparison(module, userCases(module));
    return true;
}

// Counts user differences between the store and the module under the model lock. A module whose
// users could not be compared counts 0.
int TransferJobs::userCases(const TKloc& module) const {
    const auto lock = m_config.lock();
    const UserMatch match = matchModuleUsers(m_config.store, module);
    return match.compared ? static_cast<int>(match.cases.size()) : 0;
}

// Builds the mask from the env that transferOf has just refilled. Returns the marker write's
// result, or true when nothing could be compared.
bool TransferJobs::markComparison(TKloc& module, int userConflicts) {
    TransferProgress progress;
    TKlocTransfer t = transferOf(module, progress);
    const auto mask = comparisonMask(module, m_env, userConflicts);
    if (!mask) {
        // Nothing could be read: not compared, so the module is not taken for synchronised.
        module.withLive([](TKlocLive& l) { l.comparisonRequested = 0; });
        return true;
    }
    return t.markComparison([&] { return *mask; });
}

// ---- write ----------------------------------------------------------------------------------------------

bool TransferJobs::writeJob(const QueueItem& item) {
    const int kind = item.kind;
    if (kind <= 0)
        return true;
    // The refresh timer stays stopped for the whole write. It restarts only after
    // write-only-changes is switched back on.
    m_host.stopRefreshTimer();
    m_list.clearStop();
    const TextId title = kind == kTransferOptions     ? txt::kJobWriteOptions
                         : kind == kTransferSchedules ? txt::kJobWriteSchedules
                         : kind == kTransferUsers     ? txt::kJobWriteUsers
                         : kind == kTransferCopies    ? txt::kJobSynchronise
                                                      : txt::kJobWriteAll;
    m_list.beginJob(titleFor(tr(title), item.key));
    m_list.addLine(kind == kTransferSchedules ? tr(txt::kJobWriteStart) + " " + tr(txt::kJobSchedulesWord)
                                              : tr(txt::kJobWriteStart));
    m_host.setIdleState(kIdleJobStarted);
    m_host.transferStarts(true);
    bool interrupted = false;
    for (TKloc* m : m_config.modules.loadOrder()) {
        // The list is taken once; a module removed since (it stays alive, marked) is skipped.
        if ((item.key != 0 && m->address() != item.key) || m->removed())
            continue;
        if (m_list.stopRequested()) {
            interrupted = true;
            break;
        }
        m->abortRequest().store(false);
        m_host.pause(10);
        // Only a job over all modules (key 0) asks an unregistered module for its registration
        // again. A one-module job goes by the state left after the information read.
        if (!answers(*m, item.key == 0)) {
            noAnswer(*m);
            continue;
        }
        const int state = m->moduleState();
        if (state == kModNotRegistered) {
            notRegistered(*m);
            continue;
        }
        // A module known not to answer (or never evaluated) is named and not written to.
        if (state == kModNotEvaluated || state > kModRegistered || state == kModNoLink) {
            noAnswer(*m);
            continue;
        }
        m_list.registerAbort(&m->abortRequest());
        // The change flags are tested after pcChanges(true). Only the option, schedule and user
        // bits count as pending.
        m->pcChanges(true);
        const bool pending = (m->changeFlags() & (kChgPcOptions | kChgPcSchedules | kChgPcUsers)) != 0;
        // With write-only-changes on and nothing pending, the module is reported as nothing to
        // save, with an ordinary line and no entry. A copies job always writes.
        if (kind != kTransferCopies && !pending && m_host.writeOnlyChanges()) {
            m_list.addLine(tr(txt::kJobNothingToWrite), m->address());
            m_list.setOutcome(m->address(), ModuleOutcome::NothingToSave);
            m_list.unregisterAbort();
            m_host.pause(100);
            continue;
        }
        if (inEditMode(*m)) {
            skipEditMode(*m);
            m_list.unregisterAbort();
            continue;
        }
        if (stoppedBefore(*m)) {
            interrupted = true;
            break;
        }
        TransferProgress& progress = m_list.openEntry(nameOf(*m), m->address());
        TKlocTransfer t = transferOf(*m, progress);
        // A copies job writes the module copies; every other kind writes that kind's data.
        bool ok = kind == kTransferCopies ? t.writeModuleCopies() : t.writeModule(kind);
        if (ok) {
            // A module is marked synchronised only after its write succeeded; the user pairs follow the
            // data they concern (a pair not sent stays queued and the module is reported as not written).
            t.markSynchronised(0, categoriesOfKind(kind), true);
            ok = t.sendUserPairs();
        }
        interrupted = m->abortRequest().load();
        if (!ok && !interrupted && !m->removed())
            m_list.addLine(nameOf(*m) + " " + tr(txt::kJobWriteError), m->address(), kLineError);
        m_list.setOutcome(m->address(),
                          ok && !interrupted ? ModuleOutcome::Written : failureOf(*m, state, interrupted));
        m_list.closeEntry();
        m_list.unregisterAbort();
        if (interrupted)
            break;
    }
    endJob(txt::kJobWriteEnd, interrupted);
    // Whatever this write used, the next one is changes-only again.
    m_host.setWriteOnlyChanges(true);
    m_host.restartRefreshTimer();
    return !m_list.anyError();
}

// ---- registration ---------------------------------------------------------------------------------------

bool TransferJobs::registerModule(const QueueItem& item) {
    // Looked up by address: a queued item may outlive the image it was queued for.
    TKloc* m = m_config.moduleByAddress(item.key);
    // An address no longer in the configuration returns false with no job begun and no line added.
    if (m == nullptr)
        return false;
    m->abortRequest().store(false);
    m_host.setMassJob(true);
    m_list.beginJob(trf(txt::kJobRegisterOne, {nameOf(*m)}));
    m_list.addLine(tr(txt::kJobRegisterStart));
    m_host.setIdleState(kIdleJobStarted);
    m_host.pause(1000);
    m_list.registerAbort(&m->abortRequest());
    // The entry is opened before the state checks, so a module in edit mode or a silent module
    // also shows one.
    TransferProgress& progress = m_list.openEntry(nameOf(*m), m->address());
    // Taken before the transfer so that failureOf sees the state the module had when the job
    // began.
    const int state = m->moduleState();
    if (inEditMode(*m)) {
        skipEditMode(*m);
    } else if (state == kModNoLink) {
        noAnswer(*m);
    } else {
        TKlocTransfer t = transferOf(*m, progress);
        const bool ok = t.readModule(kTransferAll);
        const bool interrupted = m->abortRequest().load();
        if (!ok && !interrupted)
            m_list.addLine(nameOf(*m) + " " + tr(txt::kJobWriteError), m->address(), kLineError);
        // This job does not end through endJob, so the interrupt line is added here.
        if (interrupted)
            m_list.addLine(tr(txt::kJobInterrupted), 0, kLineError);
        m_list.setOutcome(m->address(),
                          ok && !interrupted ? ModuleOutcome::Read : failureOf(*m, state, interrupted));
        if (ok) {
            const auto id = systemId();
            // The state is re-evaluated only when both the system identifier and wrSerial2FL are
            // written. After a successful read, the synchronised marker is set either way.
            if (t.writeSystemIdentifier(id) && t.wrSerial2FL())
                m->evaluateState(supervision());
            t.markSynchronised(1, 0, true);
        }
        m_list.closeEntry();
        m_list.addLine(tr(txt::kJobWriteEnd));
        m_host.saveConfiguration();
        m_host.pause(500);
    }
    // In the transfer branch, this closes the newest entry a second time. In the edit-mode and
    // silent branches, it is the only close.
    m_list.closeEntry();
    m_list.unregisterAbort();
    m_host.setIdleState(kIdleJobEnded);
    m_host.refreshStructure();
    m_host.setMassJob(false);
    return !m_list.anyError();
}

// Registers every module not already in this system, asking the host per module until the operator
// chooses yes to all. The queued item itself is not used.
bool TransferJobs::registerAll(const QueueItem&) {
    m_list.clearStop();
    m_host.setMassJob(true);
    m_list.beginJob(tr(txt::kJobRegisterAll));
    m_list.addLine(tr(txt::kJobRegisterStart));
    m_host.setIdleState(kIdleJobStarted);
    bool interrupted = false;
    bool yesToAll = false;
    for (TKloc* m : m_config.modules.loadOrder()) {
        if (m->removed())
            continue;
        if (m_list.stopRequested()) {
            interrupted = true;
            break;
        }
        // Every module gets the short registration check first, and silent ones are named and
        // left.
        if (checkRegistration(*m) == -1) {
            noAnswer(*m);
            continue;
        }
        readModuleInfo(*m);
        // A module whose identity already matches is recorded without a line and left untouched.
        if (m->identity() == kIdMatches) {
            m_list.setOutcome(m->address(), ModuleOutcome::AlreadyRegistered);
            continue;
        }
        m->abortRequest().store(false);
        const std::uint8_t reg = m->registration();
        // Only factory, own and foreign registrations go on; any other value is reported as not
        // answering.
        if (reg != kRegFactory && reg != kRegOwn && reg != kRegForeign) {
            noAnswer(*m);
            continue;
        }
        // Asked before anything is done to the module (a foreign one is returned to defaults below).
        const RegisterDecision decision = yesToAll ? RegisterDecision::Yes : m_host.registerDecision(*m);
        // Abort ends the whole job and marks this module interrupted. Skip adds an ordinary line,
        // not an error, so a skipped module does not fail the job.
        if (decision == RegisterDecision::Abort) {
            interrupted = true;
            m_list.setOutcome(m->address(), ModuleOutcome::Interrupted);
            break;
        }
        if (decision == RegisterDecision::Skip) {
            m_list.addLine(tr(txt::kRegisterSkipped) + " " + nameOf(*m), m->address());
            m_list.setOutcome(m->address(), ModuleOutcome::Skipped);
            continue;
        }
        // Once YesToAll is chosen, the host is not asked again for the rest of this job.
        yesToAll = yesToAll || decision == RegisterDecision::YesToAll;
        if (stoppedBefore(*m)) {
            interrupted = true;
            break;
        }
        // A foreign module is reset to defaults and then written with the program's data. A
        // factory or own module is read into the program.
        const bool byWriting = reg == kRegForeign;
        TransferProgress& progress = m_list.openEntry(nameOf(*m), m->address());
        TKlocTransfer t = transferOf(*m, progress);
        if (byWriting) {
            m->withLive([](TKlocLive& l) { l.resetPending = 1; });
            t.resetToDefaults();
            m_host.refreshStructure();
        }
        m_list.registerAbort(&m->abortRequest());
        // The entry was opened above, so an edit-mode module closes it here before moving on.
        if (inEditMode(*m)) {
            skipEditMode(*m);
            m_list.closeEntry();
            m_list.unregisterAbort();
            continue;
        }
        const bool ok = byWriting ? t.writeModule(kTransferAll) : t.readModule(kTransferAll);
        interrupted = m->abortRequest().load();
        if (!ok && !interrupted && !m->removed())
            m_list.addLine(tr(txt::kJobNoLink) + " " + nameOf(*m), m->address(), kLineError);
        m_list.setOutcome(m->address(), ok && !interrupted
                                            ? (byWriting ? ModuleOutcome::Written : ModuleOutcome::Read)
                                            : failureOf(*m, kModRegistered, interrupted));
        if (ok && !interrupted) {
            const auto id = systemId();
            if (t.writeSystemIdentifier(id) && t.wrSerial2FL())
                m->evaluateState(supervision());
            // The marker records what was done: 1 after reading, 0 after writing.
            t.markSynchronised(byWriting ? 0 : 1, byWriting ? 0x0F : 0, true);
        }
        m_list.closeEntry();
        m_list.unregisterAbort();
        if (interrupted)
            break;
    }
    endJob(txt::kJobRegisterEnd, interrupted);
    // As in the other jobs, success means no error line. Skipped and already registered modules
    // add none.
    return !m_list.anyError();
}

} // namespace vorta
