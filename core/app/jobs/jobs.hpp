#pragma once
// The long jobs on many modules: read, write, register one module and register all. Each walks the
// module set, skips modules that cannot take part (with a line saying why), runs the transfers for the
// others, lists its lines in the JobList, stops after the module in progress when the user cancels and
// saves the configuration at the end, interrupted or not.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/app/jobs/config_transfer.hpp"
#include "core/app/jobs/job_list.hpp"
#include "core/text/text.hpp"
#include "core/controller/transfer/transfer.hpp"
#include "core/users/user_merge.hpp"
#include "core/worker/job_procedures.hpp"

namespace vorta {

/// Idle states of the hand-over to the main window.
inline constexpr int kIdleJobStarted = 3;
inline constexpr int kIdleJobEnded = 5;

/// The answer to register-all's question for one module.
enum class RegisterDecision { Yes, YesToAll, Skip, Abort };

/// What the jobs need from the program around them.
class JobHost {
public:
    virtual ~JobHost() = default;
    virtual void setIdleState(int) {}
    virtual bool saveConfiguration() { return true; }
    virtual void refreshStructure() {}
    virtual void stopRefreshTimer() {}
    virtual void restartRefreshTimer() {}
    virtual void transferStarts(bool /*write*/) {}
    virtual void setMassJob(bool) {}
    /// The write-only-changes setting.
    virtual bool writeOnlyChanges() { return false; }
    virtual void setWriteOnlyChanges(bool) {}
    /// Lets time pass (ms); a real sleep unless overridden.
    virtual void pause(int ms);
    /// Register all asks before taking over each module ("Tak", "Tak na wszystkie", "Pomiń",
    /// "Przerwij"); called on the worker. After "Tak na wszystkie" it is not asked again in that job.
    virtual RegisterDecision registerDecision(const TKloc&) { return RegisterDecision::Yes; }
    /// Takes the users read from a module into the store (job 14), called on the worker. The program
    /// merges on the window's thread while the worker waits; nothing when the merge was cancelled (the
    /// worker is being stopped), and then nothing was merged. The default merges on the calling thread
    /// under the model lock (the command-line tool, tests).
    virtual std::optional<UserMergeResult> mergeModuleUsers(Configuration& config, int address,
                                                            const std::vector<UserImportEntry>& entries);
    /// A known user took data from a module: the users are to be written to all modules (job 12, kind 6).
    virtual void queueUsersWrite() {}
};

class TransferJobs final : public JobProcedures {
public:
    TransferJobs(Configuration& config, TransferRequests& link, JobList& list, JobHost& host);

    // Job procedures of the worker (the worker's link is not used: the transfers have their own).
    bool readJob(const QueueItem& item, WorkerLink&) override { return readJob(item); }
    bool writeJob(const QueueItem& item, WorkerLink&) override { return writeJob(item); }
    bool registerModule(const QueueItem& item, WorkerLink&) override { return registerModule(item); }
    bool registerAll(const QueueItem& item, WorkerLink&) override { return registerAll(item); }
    bool readForComparison(TKloc& module, WorkerLink&) override { return readForComparison(module); }
    bool writeSystemId(TKloc& module, WorkerLink&) override { return writeSystemId(module); }
    bool syncJob(const QueueItem& item, WorkerLink&) override { return syncJob(item); }

    /// Return whether the job ran to its end without an error line.
    bool readJob(const QueueItem& item);
    bool writeJob(const QueueItem& item);
    bool registerModule(const QueueItem& item);
    bool registerAll(const QueueItem& item);
    /// Job 14: reads the module's changed users, has the host merge them, sends the module the
    /// identifiers the program gave to users it numbered itself, erases its changed-users page, marks it
    /// synchronised and asks for a users write when a known user changed.
    bool syncJob(const QueueItem& item);
    /// Writes the configuration's system identifier into a module (write and verify).
    bool writeSystemId(TKloc& module);
    /// Reads everything of a module for the comparison, then runs its comparison marker.
    bool readForComparison(TKloc& module);

    /// Runs the comparison marker of a module whose comparison was requested (queued, on the worker);
    /// a module that could not be compared keeps its marker. True when differences remain.
    bool markComparison(TKloc& module, int userConflicts = 0);
    /// The user cases of a module's comparison, counted under the model lock without changing the store
    /// (0 when its users were not read).
    int userCases(const TKloc& module) const;

    /// Seams of the module checks (default: the image's own readModuleInfo and checkRegistration).
    std::function<bool(TKloc&)> readModuleInfo;
    std::function<int(TKloc&)> checkRegistration;

    TransferEnv& env() { return m_env; }
    /// The supervision values the jobs work with: the configuration as it is now and the host's
    /// write-only-changes (supervisionOf, the one rule).
    SupervisionContext supervision() const;

private:
    TKlocTransfer transferOf(TKloc& module, TransferProgress& progress);
    std::string nameOf(const TKloc& module) const;
    std::string titleFor(const std::string& title, int key) const;
    void skipEditMode(const TKloc& module);
    void noAnswer(const TKloc& module);
    void notRegistered(const TKloc& module);
    bool stoppedBefore(const TKloc& module);
    /// Runs the module checks a job starts a module with; false when the module does not answer.
    bool answers(TKloc& module, bool checkUnregistered);
    ModuleOutcome failureOf(const TKloc& module, int stateBefore, bool interrupted) const;
    bool inEditMode(const TKloc& module) const;
    std::uint8_t categoriesOfKind(int kind) const;
    /// The configuration's system identifier as the transfers write it (taken from the last transferOf).
    std::array<std::uint8_t, kSystemIdSize> systemId() const;
    /// The common end of a job: save, the interruption and end lines, the pause, idle state and flags.
    void endJob(TextId endText, bool interrupted);
    /// The steps of job 14 on one module that answers; false on a failure (its line is listed).
    bool syncModule(TKloc& module, TKlocTransfer& t, bool& usersChanged);

    Configuration& m_config;
    TransferRequests& m_link;
    JobList& m_list;
    JobHost& m_host;
    ConfigUserStore m_users;
    TransferEnv m_env;
};

} // namespace vorta
