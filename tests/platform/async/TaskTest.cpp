#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Task.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

using namespace Platform;
using TestSupport::LoopTest;

namespace {

Task<int> Immediate(int value) {
    co_return value;
}

Task<int> AfterFrame(std::vector<std::string>* trace, int value) {
    trace->push_back("start " + std::to_string(value));
    co_await NextFrame();
    trace->push_back("resumed " + std::to_string(value));
    co_return value;
}

Task<int> Outer(std::vector<std::string>* trace) {
    trace->push_back("outer start");
    int inline_ = co_await Immediate(1);
    trace->push_back("outer got " + std::to_string(inline_));
    int later = co_await AfterFrame(trace, 2);
    trace->push_back("outer got " + std::to_string(later));
    co_return inline_ + later;
}

Task<> ThrowAfterFrame(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

Task<int> Middle(std::string message) {
    co_await ThrowAfterFrame(message);
    co_return 0;
}

Task<std::string> CatchAtTop(std::string message) {
    try {
        co_await Middle(message);
    } catch (const std::runtime_error& error) {
        co_return std::string("caught ") + error.what();
    }
    co_return "not thrown";
}

Task<> CancelAfterFrame() {
    co_await NextFrame();
    throw OperationCanceledException();
}

Task<int> AwaitCanceled() {
    co_await CancelAfterFrame();
    co_return 1;
}

// Counts live frames through a guard in the coroutine's locals.
struct LiveCounter {
    explicit LiveCounter(int* count) : count_(count) { ++*count_; }
    ~LiveCounter() { --*count_; }
    int* count_;
};

Task<int> Counted(int* live, CompletionSource<int> source) {
    LiveCounter guard(live);
    co_return co_await source.GetTask();
}

}  // namespace

TEST_F(LoopTest, BodyRunsSynchronouslyUntilItsFirstSuspension) {
    std::vector<std::string> trace;
    Task<int> task = Outer(&trace);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "outer got 1", "start 2"}));
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(task.Status(), TaskStatus::Running);

    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "outer got 1", "start 2", "resumed 2",
                                               "outer got 2"}));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 3);
}

TEST_F(LoopTest, ReadyMadeTasks) {
    EXPECT_EQ(Task<int>::FromResult(7).Result(), 7);
    EXPECT_TRUE(Task<>::Completed().IsCompletedSuccessfully());

    Task<int> failed = Task<int>::FromException(std::make_exception_ptr(std::logic_error("bad")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::logic_error);

    Task<> canceled = Task<>::FromException(std::make_exception_ptr(OperationCanceledException()));
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(canceled.IsFaulted());
    EXPECT_THROW(canceled.Result(), OperationCanceledException);
}

TEST_F(LoopTest, ResultOfARunningTaskIsAnError) {
    Task<bool> waiting = NextFrame();
    EXPECT_THROW(waiting.Result(), std::logic_error);
    Frame();
    EXPECT_TRUE(waiting.Result());
}

TEST_F(LoopTest, ExceptionsPropagateThroughNestedAwaits) {
    LogCapture capture;
    Task<int> middle = Middle("deep");
    Task<std::string> top = CatchAtTop("deep");
    Frame();
    ASSERT_TRUE(middle.IsFaulted());
    EXPECT_THROW(middle.Result(), std::runtime_error);
    EXPECT_EQ(top.Result(), "caught deep");
    EXPECT_TRUE(capture.Texts(LogLevel::Error).empty()) << "observed failures are not logged";
}

TEST_F(LoopTest, AwaitedCancellationCancelsTheAwaiter) {
    Task<int> task = AwaitCanceled();
    Frame();
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(LoopTest, DroppedTaskRunsOnAndFreesItsFrame) {
    int live = 0;
    CompletionSource<int> source;
    std::vector<std::string> trace;
    {
        Task<int> dropped = Counted(&live, source);
        Task<int> droppedChain = AfterFrame(&trace, 5);
    }
    EXPECT_EQ(live, 1) << "a dropped task is detached, not destroyed";
    source.TrySetResult(4);
    EXPECT_EQ(live, 0);
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"start 5", "resumed 5"}));
    EXPECT_EQ(loop_.PendingCount(), 0u);
}

TEST_F(LoopTest, UnobservedFailuresAreLoggedOnce) {
    LogCapture capture;
    {
        Task<> ended = ThrowAfterFrame("ended unobserved");
        Frame();
        ASSERT_TRUE(ended.IsFaulted());
    }
    { Task<> detached = ThrowAfterFrame("detached"); }
    Frame();
    {
        Task<> observed = ThrowAfterFrame("observed");
        Frame();
        EXPECT_NE(observed.Exception(), nullptr);
    }
    { Task<> canceled = CancelAfterFrame(); }
    Frame();
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              (std::vector<std::string>{"[Task] ended unobserved", "[Task] detached"}));
}

TEST_F(LoopTest, ForgetLogsFailuresButNotCancellation) {
    LogCapture capture;
    Forget(ThrowAfterFrame("later"));
    Forget(Task<>::FromException(std::make_exception_ptr(std::runtime_error("at once"))));
    Forget(CancelAfterFrame());
    Forget(Immediate(3));
    EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"[Task] at once"});
    Frame();
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              (std::vector<std::string>{"[Task] at once", "[Task] later"}));
    EXPECT_EQ(loop_.PendingCount(), 0u);
}

TEST_F(LoopTest, MovedTaskKeepsItsFrame) {
    Task<int> first = Immediate(9);
    Task<int> second = std::move(first);
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(second.Result(), 9);
    second = Immediate(10);
    EXPECT_EQ(second.Result(), 10);
}

TEST(TaskWithoutLoop, WaitWithoutCurrentLoopFaultsTheTask) {
    LogCapture capture;
    Task<bool> task = NextFrame();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::logic_error);
}

TEST_F(LoopTest, MoveOnlyValues) {
    struct Local {
        static Task<std::unique_ptr<int>> Make() {
            co_await NextFrame();
            co_return std::make_unique<int>(5);
        }
        static Task<int> Read() {
            std::unique_ptr<int> value = co_await Make();
            co_return *value;
        }
    };
    Task<int> task = Local::Read();
    Frame();
    EXPECT_EQ(task.Result(), 5);
}
