#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

using namespace Platform;
using TestSupport::LoopTest;

TEST(CancellationToken, DefaultTokenNeverCancels) {
    CancellationToken token;
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    bool called = false;
    CancellationRegistration registration = token.Register([&] { called = true; });
    EXPECT_FALSE(called);
}

TEST(CancellationToken, CancelRunsCallbacksInOrderAndSurvivesAFailingOne) {
    LogCapture capture;
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<std::string> calls;
    CancellationRegistration first = token.Register([&] { calls.push_back("first"); });
    CancellationRegistration failing = token.Register([&] {
        calls.push_back("failing");
        throw std::runtime_error("boom");
    });
    CancellationRegistration removed = token.Register([&] { calls.push_back("removed"); });
    CancellationRegistration last = token.Register([&] { calls.push_back("last"); });
    removed.Dispose();

    EXPECT_TRUE(token.CanBeCanceled());
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "failing", "last"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));

    CancellationRegistration late = token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late") << "registering on a cancelled token runs at once";
}

TEST(CancellationToken, CallbackMayRemoveALaterOneOrDestroyTheSource) {
    auto source = std::make_unique<CancellationTokenSource>();
    CancellationToken token = source->Token();
    std::vector<std::string> calls;
    std::optional<CancellationRegistration> second;
    CancellationRegistration first = token.Register([&] {
        calls.push_back("first");
        second.reset();
        source.reset();
    });
    second = token.Register([&] { calls.push_back("second"); });
    source->Cancel();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_TRUE(token.IsCancellationRequested()) << "the token outlives its source";
}

TEST(CancellationToken, RegistrationEndsWithItsScope) {
    CancellationTokenSource source;
    int calls = 0;
    {
        CancellationRegistration scoped = source.Token().Register([&] { ++calls; });
    }
    CancellationRegistration moved = source.Token().Register([&] { ++calls; });
    CancellationRegistration target = std::move(moved);
    source.Cancel();
    EXPECT_EQ(calls, 1);
}

TEST_F(LoopTest, CancelAfterUsesTheUnscaledClock) {
    loop_.SetTimeScale(0.0);
    CancellationTokenSource source;
    source.CancelAfter(1.0);
    Frames(3);
    EXPECT_FALSE(source.IsCancellationRequested());
    Frame();
    EXPECT_TRUE(source.IsCancellationRequested());

    CancellationTokenSource now;
    now.CancelAfter(0.0);
    EXPECT_TRUE(now.IsCancellationRequested());
}

TEST_F(LoopTest, CancelAfterCanBeMovedAndIsDroppedWithItsSource) {
    CancellationTokenSource replaced;
    replaced.CancelAfter(0.25);
    replaced.CancelAfter(1.0);
    Frame();
    EXPECT_FALSE(replaced.IsCancellationRequested()) << "the later deadline holds";
    Frames(3);
    EXPECT_TRUE(replaced.IsCancellationRequested());

    CancellationToken orphan;
    {
        CancellationTokenSource dropped;
        orphan = dropped.Token();
        dropped.CancelAfter(0.25);
    }
    Frame();
    EXPECT_FALSE(orphan.IsCancellationRequested());
}
