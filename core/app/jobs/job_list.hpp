#pragma once
// JobList: what a running job shows — its title, its lines (text, module, status 0 or 255), a progress
// entry per module and the abort flag of the module in progress. Written by the job on the worker,
// read by the progress window or the command line; every member is safe across threads.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/controller/transfer/transfer_link.hpp"
#include "core/sys/local_time.hpp"

namespace vorta {

inline constexpr std::uint8_t kLineOk = 0;
inline constexpr std::uint8_t kLineError = 255;

struct JobLine {
    std::string text;
    int address = 0; // 0: the line concerns no module
    std::uint8_t status = kLineOk;
    friend bool operator==(const JobLine&, const JobLine&) = default;
};

struct JobEntry {
    std::string name;
    int address = 0;
    std::shared_ptr<TransferProgress> progress;
    bool open = true;
};

/// What a job did with one module. Every module a job walks ends with one, so nothing is passed over
/// in silence.
enum class ModuleOutcome {
    Written,           ///< the module's data were written
    Read,              ///< the module's data were read
    NothingToSave,     ///< only changes were to be written and there were none
    AlreadyRegistered, ///< register all: the module is registered in this system already
    InStep,            ///< a read for comparison: the module is in step with the program
    Skipped,           ///< register all: the operator chose to skip it
    NotRegistered,     ///< the module is not registered in this system
    NoAnswer,          ///< the module does not answer
    FirmwareTooOld,    ///< the module answers, but its firmware is too old for the job
    EditMode,          ///< the module is in data edit mode
    Failed,            ///< the transfer failed
    Interrupted,       ///< the job was interrupted before the module was done
};
/// The outcome as a short English word list for tools ("written", "not registered", ...).
const char* outcomeName(ModuleOutcome outcome);
/// True for the outcomes that count as the module handled successfully.
bool outcomeSucceeded(ModuleOutcome outcome);

struct ModuleResult {
    int address = 0;
    ModuleOutcome outcome = ModuleOutcome::Failed;
};

/// The outcome's text for the progress window ("zapisano", "brak odpowiedzi", ...).
std::string outcomeText(ModuleOutcome outcome);

/// Where the current job begins in a list that keeps every job's lines and entries.
struct JobStart {
    std::size_t line = 0;
    std::size_t entry = 0;
    unsigned number = 0; ///< counts the jobs begun, so a window sees that a new one began
};

/// A progress row's text: counter x 100 / total followed by "%" (0% for a total of 0, at most 100%).
std::string progressText(std::int32_t count, std::int32_t total);
/// A state text as the progress window shows it: "hh:mm:ss dd.mm.yyyy", a non-breaking space, the text.
std::string stateText(const LocalDateTime& at, const std::string& text);

class JobList {
public:
    /// A job begins under its title: its lines and entries are the ones added from now on.
    void beginJob(std::string title);
    JobStart jobStart() const;
    void setTitle(std::string title);
    std::string title() const;
    void addLine(std::string text, int address = 0, std::uint8_t status = kLineOk);
    std::vector<JobLine> lines() const;
    /// Lines from index from on (for copying new lines into a window).
    std::vector<JobLine> linesFrom(std::size_t from) const;
    /// True when a line of the current job (since the last beginJob) is an error.
    bool anyError() const;

    /// Opens a progress entry for a module; its counter is the job's progress.
    TransferProgress& openEntry(std::string name, int address);
    void closeEntry();
    std::vector<JobEntry> entries() const;

    /// The abort flag of the module being transferred; "Przerwij" sets it.
    void registerAbort(std::atomic<bool>* flag);
    void unregisterAbort();
    /// Sets the registered abort flag (false when none is registered) and asks the job to stop before
    /// its next module, so a request between two modules is not lost.
    bool requestAbort();
    bool stopRequested() const { return m_stop.load(); }
    /// A new job starts without the stop request of the previous one.
    void clearStop() { m_stop.store(false); }

    /// Records what happened to a module (a later call for the same module replaces it).
    void setOutcome(int address, ModuleOutcome outcome);
    /// The outcomes in the order the modules were first recorded.
    std::vector<ModuleResult> outcomes() const;

    /// Called for every new line, on the thread that added it (outside the list's lock).
    std::function<void(const JobLine&)> onLine;

private:
    mutable std::mutex m_mutex;
    std::string m_title;
    std::vector<JobLine> m_lines;
    std::vector<JobEntry> m_entries;
    std::vector<ModuleResult> m_outcomes;
    JobStart m_start;
    std::atomic<bool>* m_abort = nullptr;
    std::atomic<bool> m_stop{false};
};

} // namespace vorta
