#pragma once
// Hands the merge of users read from a module (job 14) from the worker to the window's thread, which owns
// the users the windows show, and the result back. The worker waits until the merge ran or the hand-over
// was cancelled (the worker is being stopped). A merge runs whole or not at all: once cancelled, a merge
// still waiting to be run on the window's thread does nothing, so a stop never leaves half an import.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "core/users/user_merge.hpp"

namespace vorta {

class MergeHandOver {
public:
    /// What runs on the window's thread.
    using Run = std::function<void()>;
    /// Arranges for run to be called on the window's thread; false when it could not be posted.
    using Post = std::function<bool(Run run)>;
    using Work = std::function<UserMergeResult()>;

    /// Called on the worker: posts the work and waits; nothing when cancelled or not posted (then the work
    /// never runs).
    std::optional<UserMergeResult> merge(const Post& post, Work work);
    /// Ends a waiting merge without result; later merges are refused until allow().
    void cancel();
    void allow();

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::optional<UserMergeResult> m_result;
    std::uint64_t m_id = 0;
    bool m_cancelled = false;
};

} // namespace vorta
