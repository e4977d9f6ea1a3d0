#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "platform/async/Delay.h"
#include "platform/async/WhenAll.h"
#include "platform/async/WhenAny.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

using namespace Platform;
using TestSupport::LoopTest;

namespace {

Task<int> ValueAfter(double seconds, int value) {
    co_await Delay(seconds);
    co_return value;
}

Task<int> FailAfter(double seconds, std::string message) {
    co_await Delay(seconds);
    throw std::runtime_error(message);
}

Task<> VoidAfter(double seconds, int* done) {
    co_await Delay(seconds);
    ++*done;
}

}  // namespace

TEST_F(LoopTest, WhenAllGivesValuesInArgumentOrder) {
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(0.75, 1));
    tasks.push_back(ValueAfter(0.25, 2));
    tasks.push_back(Task<int>::FromResult(3));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    Frames(2);
    EXPECT_FALSE(all.IsCompleted());
    Frame();
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    Task<std::vector<int>> none = WhenAll(std::vector<Task<int>>{});
    EXPECT_TRUE(none.Result().empty());
}

TEST_F(LoopTest, WhenAllWaitsForEveryTaskThenRethrowsTheFirstFailureInArgumentOrder) {
    LogCapture capture;
    int done = 0;
    std::vector<Task<>> voids;
    voids.push_back(VoidAfter(1.0, &done));
    voids.push_back(Task<>::FromException(std::make_exception_ptr(std::runtime_error("void"))));
    Task<> allVoids = WhenAll(std::move(voids));

    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(1.0, 1));
    tasks.push_back(FailAfter(0.5, "second fails late"));
    tasks.push_back(FailAfter(0.25, "third fails first"));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));

    Frames(3);
    EXPECT_FALSE(all.IsCompleted()) << "a failure does not end the wait early";
    EXPECT_FALSE(allVoids.IsCompleted());
    Frame();
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        FAIL() << "no failure rethrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "second fails late");
    }
    EXPECT_THROW(allVoids.Result(), std::runtime_error);
    EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"[Task] third fails first"})
        << "the failure not rethrown is still reported";
}

TEST_F(LoopTest, WhenAllOverMixedTypesGivesATuple) {
    CompletionSource<std::string> text;
    int done = 0;
    Task<std::tuple<int, std::string, std::monostate>> all =
        WhenAll(ValueAfter(0.25, 4), text.GetTask(), VoidAfter(0.5, &done));
    Frames(2);
    EXPECT_FALSE(all.IsCompleted());
    text.TrySetResult("text");
    ASSERT_TRUE(all.IsCompleted());
    auto [number, word, nothing] = all.Result();
    EXPECT_EQ(number, 4);
    EXPECT_EQ(word, "text");

    CompletionSource<int> canceled;
    Task<std::tuple<int, int>> failing = WhenAll(canceled.GetTask(), FailAfter(0.25, "later"));
    canceled.TrySetCanceled();
    LogCapture capture;
    Frame();
    EXPECT_TRUE(failing.IsCanceled()) << "the first in argument order wins";
}

TEST_F(LoopTest, WhenAnyGivesTheFirstToEnd) {
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(0.75, 1));
    tasks.push_back(ValueAfter(0.25, 2));
    Task<WhenAnyResult<int>> any = WhenAny(std::move(tasks));
    Frame();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result().index, 1u);
    EXPECT_EQ(any.Result().value, 2);

    int done = 0;
    std::vector<Task<>> voids;
    voids.push_back(VoidAfter(0.5, &done));
    voids.push_back(Task<>::Completed());
    EXPECT_EQ(WhenAny(std::move(voids)).Result(), 1u) << "an ended task wins at once";

    Frames(3);
    EXPECT_EQ(done, 1) << "the others go on";
    EXPECT_EQ(loop_.PendingCount(), 0u);

    std::vector<Task<int>> failing;
    failing.push_back(FailAfter(0.25, "first"));
    failing.push_back(ValueAfter(0.5, 1));
    Task<WhenAnyResult<int>> failed = WhenAny(std::move(failing));
    Frames(2);
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_THROW(WhenAny(std::vector<Task<int>>{}).Result(), std::invalid_argument);
}
