#include "core/app/jobs/register_question.hpp"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace vorta {
namespace {

/// Asks on a worker thread; the posted answer callback is handed to the test's thread.
struct AskingWorker {
    explicit AskingWorker(RegisterQuestion& q) {
        thread = std::thread([this, &q] {
            result = q.ask([this](RegisterQuestion::Answer a) {
                posted.set_value(std::move(a));
                return true;
            });
        });
    }
    RegisterDecision finish() {
        thread.join();
        return result;
    }
    std::promise<RegisterQuestion::Answer> posted;
    RegisterDecision result = RegisterDecision::Yes;
    std::thread thread;
};

TEST(RegisterQuestion, TheAnswerGivenOnTheOtherThreadReachesTheWaitingWorker) {
    RegisterQuestion q;
    AskingWorker w(q);
    w.posted.get_future().get()(RegisterDecision::YesToAll);
    EXPECT_EQ(w.finish(), RegisterDecision::YesToAll);
}

TEST(RegisterQuestion, CancellingEndsTheWaitWithAbortAndLaterAnswersAreDropped) {
    RegisterQuestion q;
    AskingWorker w(q);
    const RegisterQuestion::Answer late = w.posted.get_future().get();
    q.cancel(); // the worker is being stopped while the question is on screen
    EXPECT_EQ(w.finish(), RegisterDecision::Abort);
    late(RegisterDecision::Yes); // the dialog closes afterwards: nothing waits for it

    int posts = 0;
    const auto answerAtOnce = [&posts](RegisterQuestion::Answer a) {
        ++posts;
        a(RegisterDecision::Skip);
        return true;
    };
    EXPECT_EQ(q.ask(answerAtOnce), RegisterDecision::Abort); // not even asked while cancelled
    EXPECT_EQ(posts, 0);
    q.allow();
    EXPECT_EQ(q.ask(answerAtOnce), RegisterDecision::Skip);
    EXPECT_EQ(q.ask([](RegisterQuestion::Answer) { return false; }), RegisterDecision::Abort); // no window
}

} // namespace
} // namespace vorta
