#include "core/app/jobs/register_question.hpp"

namespace vorta {

RegisterDecision RegisterQuestion::ask(const Post& post) {
    std::unique_lock lock(m_mutex);
    if (m_cancelled)
        return RegisterDecision::Abort;
    const std::uint64_t id = ++m_id;
    m_answer.reset();
    Answer answer = [this, id](RegisterDecision d) {
        const std::lock_guard answerLock(m_mutex);
        if (id != m_id || m_answer)
            return; // a stale answer: its question was cancelled or already answered
        m_answer = d;
        m_cv.notify_all();
    };
    lock.unlock(); // the post may answer at once
    if (!post(std::move(answer)))
        return RegisterDecision::Abort;
    lock.lock();
    m_cv.wait(lock, [&] { return m_answer.has_value() || m_cancelled; });
    const RegisterDecision d = m_answer.value_or(RegisterDecision::Abort);
    ++m_id; // late answers to this question are dropped
    return d;
}

void RegisterQuestion::cancel() {
    const std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_cv.notify_all();
}

void RegisterQuestion::allow() {
    const std::lock_guard lock(m_mutex);
    m_cancelled = false;
}

} // namespace vorta
