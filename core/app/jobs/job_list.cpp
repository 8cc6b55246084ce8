/*
 * Implements the progress record shared by a running job and whoever shows it, plus text helpers
 * for progress rows, state lines and module outcomes. Each JobList method here takes the one mutex
 * and returns copies, so a reader never holds a reference into vectors the job keeps growing. The
 * exception is openEntry: its progress object lives in a shared_ptr and survives reallocation.
 * Lines and entries accumulate across jobs. beginJob only records where the current job starts,
 * and anyError and the windows use that start to look at the current job alone.
 */
#include "core/app/jobs/job_list.hpp"

#include <algorithm>
#include <cstdio>

#include "core/text/ids_structure.hpp"
#include "core/text/text.hpp"

namespace vorta {

std::string progressText(std::int32_t count, std::int32_t total) {
    // Multiplied in 64 bits so count × 100 cannot overflow. For example, 7 of 9 gives 700 / 9 =
    // 77%. A total of 0 or less gives 0%. A count above the total is clamped to 100%, and a
    // negative count to 0%.
    std::int64_t pct = total > 0 ? static_cast<std::int64_t>(count) * 100 / total : 0;
    pct = std::clamp<std::int64_t>(pct, 0, 100);
    return std::to_string(pct) + "%";
}

std::string stateText(const LocalDateTime& at, const std::string& text) {
    // The 19-character stamp fits in 32 bytes. snprintf truncates rather than overruns if a field
    // is wider than its minimum width.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %02d.%02d.%04d", at.hour, at.minute, at.second, at.day,
                  at.month, at.year);
    return std::string(buf) + "\u00A0" + text;
}

const char* outcomeName(ModuleOutcome outcome) {
    switch (outcome) {
    case ModuleOutcome::Written:
        return "written";
    case ModuleOutcome::Read:
        return "read";
    case ModuleOutcome::NothingToSave:
        return "nothing to save";
    case ModuleOutcome::AlreadyRegistered:
        return "already registered";
    case ModuleOutcome::InStep:
        return "in step";
    case ModuleOutcome::Skipped:
        return "skipped";
    case ModuleOutcome::NotRegistered:
        return "not registered";
    case ModuleOutcome::NoAnswer:
        return "no answer";
    case ModuleOutcome::FirmwareTooOld:
        return "firmware too old";
    case ModuleOutcome::EditMode:
        return "edit mode";
    case ModuleOutcome::Failed:
        return "failed";
    case ModuleOutcome::Interrupted:
        return "interrupted";
    }
    // Reached only for a value outside the enumerators, such as a cast integer.
    return "failed";
}

// Skipped, NotRegistered, NoAnswer, FirmwareTooOld, EditMode, Failed and Interrupted count as not
// handled.
bool outcomeSucceeded(ModuleOutcome outcome) {
    switch (outcome) {
    case ModuleOutcome::Written:
    case ModuleOutcome::Read:
    case ModuleOutcome::NothingToSave:
    case ModuleOutcome::AlreadyRegistered:
    case ModuleOutcome::InStep:
        return true;
    default:
        return false;
    }
}

// A linear search keeps the first-recorded order. A second call for address 5 changes that row in
// place instead of adding one.
void JobList::setOutcome(int address, ModuleOutcome outcome) {
    std::lock_guard lock(m_mutex);
    for (auto& r : m_outcomes)
        if (r.address == address) {
            r.outcome = outcome;
            return;
        }
    m_outcomes.push_back({address, outcome});
}

std::vector<ModuleResult> JobList::outcomes() const {
    std::lock_guard lock(m_mutex);
    return m_outcomes;
}

std::string outcomeText(ModuleOutcome outcome) {
    switch (outcome) {
    case ModuleOutcome::Written:
        return tr(txt::kOutcomeWritten);
    case ModuleOutcome::Read:
        return tr(txt::kOutcomeRead);
    case ModuleOutcome::NothingToSave:
        return tr(txt::kOutcomeNothingToSave);
    case ModuleOutcome::AlreadyRegistered:
        return tr(txt::kOutcomeAlreadyRegistered);
    case ModuleOutcome::InStep:
        return tr(txt::kOutcomeInStep);
    case ModuleOutcome::Skipped:
        return tr(txt::kOutcomeSkipped);
    case ModuleOutcome::NotRegistered:
        return tr(txt::kOutcomeNotRegistered);
    case ModuleOutcome::NoAnswer:
        return tr(txt::kOutcomeNoAnswer);
    case ModuleOutcome::FirmwareTooOld:
        return tr(txt::kOutcomeFirmwareTooOld);
    case ModuleOutcome::EditMode:
        return tr(txt::kOutcomeEditMode);
    case ModuleOutcome::Failed:
        // Failed falls through to the shared return below, which also covers values outside the
        // enumerators.
        break;
    case ModuleOutcome::Interrupted:
        return tr(txt::kOutcomeInterrupted);
    }
    return tr(txt::kOutcomeFailed);
}

void JobList::beginJob(std::string title) {
    std::lock_guard lock(m_mutex);
    m_title = std::move(title);
    // The job starts at the current ends of lines and entries. Its number is one above the last,
    // so the first job is number 1.
    m_start = {m_lines.size(), m_entries.size(), m_start.number + 1};
}

JobStart JobList::jobStart() const {
    std::lock_guard lock(m_mutex);
    return m_start;
}

void JobList::setTitle(std::string title) {
    std::lock_guard lock(m_mutex);
    m_title = std::move(title);
}

std::string JobList::title() const {
    std::lock_guard lock(m_mutex);
    return m_title;
}

// The line is stored under the lock, but onLine runs after the lock is released. A callback that
// reads the list back therefore does not block on the same non-recursive mutex.
void JobList::addLine(std::string text, int address, std::uint8_t status) {
    JobLine line{std::move(text), address, status};
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(line);
    }
    if (onLine)
        onLine(line);
}

std::vector<JobLine> JobList::lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

// A from at or past the end gives an empty vector, so a window that has copied every line can pass
// its count safely.
std::vector<JobLine> JobList::linesFrom(std::size_t from) const {
    std::lock_guard lock(m_mutex);
    if (from >= m_lines.size())
        return {};
    return std::vector<JobLine>(m_lines.begin() + static_cast<std::ptrdiff_t>(from), m_lines.end());
}

bool JobList::anyError() const {
    std::lock_guard lock(m_mutex);
    // The list keeps every job's lines; an earlier job's failure is not this job's.
    const auto from = m_lines.begin() + static_cast<std::ptrdiff_t>(std::min(m_start.line, m_lines.size()));
    return std::any_of(from, m_lines.end(), [](const JobLine& l) { return l.status == kLineError; });
}

TransferProgress& JobList::openEntry(std::string name, int address) {
    std::lock_guard lock(m_mutex);
    // The progress object is held by shared_ptr so the returned reference stays valid when later
    // entries reallocate the vector.
    m_entries.push_back({std::move(name), address, std::make_shared<TransferProgress>(), true});
    return *m_entries.back().progress;
}

// Closes only the newest entry, and does nothing when there is none.
void JobList::closeEntry() {
    std::lock_guard lock(m_mutex);
    if (!m_entries.empty())
        m_entries.back().open = false;
}

std::vector<JobEntry> JobList::entries() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}

// Passing nullptr has the same effect as unregisterAbort.
void JobList::registerAbort(std::atomic<bool>* flag) {
    std::lock_guard lock(m_mutex);
    m_abort = flag;
    // A stop asked for while no module was in progress stops the next one at once.
    if (flag != nullptr && m_stop.load())
        flag->store(true);
}

void JobList::unregisterAbort() {
    std::lock_guard lock(m_mutex);
    m_abort = nullptr;
}

// The stop flag is set even when no module is registered. The job then sees it at its next loop
// check or in stoppedBefore, and a later registerAbort passes it on.
bool JobList::requestAbort() {
    std::lock_guard lock(m_mutex);
    m_stop.store(true);
    if (m_abort == nullptr)
        return false;
    m_abort->store(true);
    return true;
}

} // namespace vorta
