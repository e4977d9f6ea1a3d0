#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/CompletionSource.h"
#include "tests/support/LoopFixture.h"

using namespace Platform;
using TestSupport::LoopTest;

namespace {

Task<> Record(Task<std::string> task, std::vector<std::string>* trace, std::string name) {
    trace->push_back(name + " got " + co_await task);
}

Task<> AwaitTwice(CompletionSource<> source, int* resumes) {
    co_await source.GetTask();
    ++*resumes;
    co_await source.GetTask();
    ++*resumes;
}

}  // namespace

TEST_F(LoopTest, EveryAwaiterResumesInlineInAwaitOrder) {
    CompletionSource<std::string> source;
    std::vector<std::string> trace;
    Task<> first = Record(source.GetTask(), &trace, "first");
    Task<> second = Record(source.GetTask(), &trace, "second");
    EXPECT_FALSE(source.IsCompleted());
    EXPECT_TRUE(source.TrySetResult("value"));
    EXPECT_EQ(trace, (std::vector<std::string>{"first got value", "second got value"}));
    EXPECT_TRUE(source.IsCompleted());

    EXPECT_FALSE(source.TrySetResult("other"));
    EXPECT_FALSE(source.TrySetCanceled());
    Task<> late = Record(source.GetTask(), &trace, "late");
    EXPECT_EQ(trace.back(), "late got value") << "awaiting a completed source is inline";
}

TEST_F(LoopTest, CancelledOrFailedSourceThrowsInEachAwaiter) {
    CompletionSource<int> canceled;
    Task<int> a = canceled.GetTask();
    Task<int> b = canceled.GetTask();
    EXPECT_TRUE(canceled.TrySetCanceled());
    EXPECT_TRUE(a.IsCanceled());
    EXPECT_THROW(b.Result(), OperationCanceledException);

    CompletionSource<> failed;
    Task<> c = failed.GetTask();
    EXPECT_TRUE(failed.TrySetException(std::make_exception_ptr(std::runtime_error("lost"))));
    EXPECT_FALSE(failed.TrySetResult());
    EXPECT_THROW(c.Result(), std::runtime_error);
}

TEST_F(LoopTest, AwaiterMayAwaitAgainOrDropTheSourceWhileResumed) {
    int resumes = 0;
    auto source = std::make_unique<CompletionSource<>>();
    Task<> twice = AwaitTwice(*source, &resumes);
    Task<> dropping = [](std::unique_ptr<CompletionSource<>>* owner) -> Task<> {
        co_await (*owner)->GetTask();
        owner->reset();
    }(&source);
    source->TrySetResult();
    EXPECT_EQ(resumes, 2);
    EXPECT_TRUE(twice.IsCompleted());
    EXPECT_TRUE(dropping.IsCompleted());
    EXPECT_EQ(source, nullptr);
}

TEST_F(LoopTest, CancellationTokenCanCompleteASource) {
    CancellationTokenSource cancel;
    CompletionSource<int> source;
    CancellationRegistration registration =
        cancel.Token().Register([source]() mutable { source.TrySetCanceled(); });
    Task<int> task = source.GetTask();
    cancel.Cancel();
    EXPECT_TRUE(task.IsCanceled());
}
