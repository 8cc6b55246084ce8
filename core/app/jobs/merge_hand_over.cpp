#include "core/app/jobs/merge_hand_over.hpp"

#include <memory>

namespace vorta {

std::optional<UserMergeResult> MergeHandOver::merge(const Post& post, Work work) {
    std::unique_lock lock(m_mutex);
    if (m_cancelled)
        return std::nullopt;
    const std::uint64_t id = ++m_id;
    m_result.reset();
    lock.unlock();
    auto shared = std::make_shared<Work>(std::move(work));
    // The merge runs under the hand-over's mutex (it takes the model lock inside), so a cancellation
    // comes either before it (nothing merged) or after it (the result stands).
    Run run = [this, id, shared] {
        const std::lock_guard runLock(m_mutex);
        if (id != m_id || m_cancelled || m_result)
            return;
        m_result = (*shared)();
        m_cv.notify_all();
    };
    if (!post(std::move(run))) {
        const std::lock_guard dropLock(m_mutex);
        ++m_id; // a run that still comes does nothing
        return std::nullopt;
    }
    lock.lock();
    m_cv.wait(lock, [&] { return m_result.has_value() || m_cancelled; });
    std::optional<UserMergeResult> result = std::move(m_result);
    m_result.reset();
    ++m_id; // a late run of this merge does nothing
    return result;
}

void MergeHandOver::cancel() {
    const std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_cv.notify_all();
}

void MergeHandOver::allow() {
    const std::lock_guard lock(m_mutex);
    m_cancelled = false;
}

} // namespace vorta
