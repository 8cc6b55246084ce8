#pragma once
// Hands register-all's question from the worker to the window's thread and the answer back. The worker
// waits until the answer comes or the questions are cancelled (the worker is being stopped): then, and
// when the question could not be posted, the answer is "Przerwij", so a job waiting for an answer never
// holds up the end of the program. An answer that comes after a cancellation is dropped.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "core/app/jobs/jobs.hpp"

namespace vorta {

class RegisterQuestion {
public:
    /// Delivers the answer; callable from any thread, at most once counts.
    using Answer = std::function<void(RegisterDecision)>;
    /// Shows the question on the other thread and arranges for answer to be called; false when it could
    /// not be posted.
    using Post = std::function<bool(Answer answer)>;

    /// Called on the worker: posts the question and waits for its answer.
    RegisterDecision ask(const Post& post);
    /// Ends a waiting question with "Przerwij" and answers every later one so at once.
    void cancel();
    /// Questions are asked again (a new worker starts).
    void allow();

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::optional<RegisterDecision> m_answer;
    std::uint64_t m_id = 0;
    bool m_cancelled = false;
};

} // namespace vorta
