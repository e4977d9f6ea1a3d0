#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Delay.h"
#include "platform/async/WaitUntil.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

using namespace Platform;
using TestSupport::LoopTest;

namespace {

// Records the frame a delay ended in and what it answered.
Task<> Mark(Task<bool> wait, const MainLoop* loop, std::uint64_t* frame, bool* answer) {
    *answer = co_await wait;
    *frame = loop->FrameCount();
}

}  // namespace

TEST_F(LoopTest, DelaysFollowTheirClock) {
    struct Case {
        const char* name;
        double timeScale;
        TimeKind kind;
        double seconds;
        std::uint64_t endFrame;  // 0: still waiting after 20 frames
    };
    const std::vector<Case> cases = {
        {"scaled at 1", 1.0, TimeKind::Scaled, 1.0, 4},
        {"scaled at 2", 2.0, TimeKind::Scaled, 1.0, 2},
        {"scaled at 0 never ends", 0.0, TimeKind::Scaled, 1.0, 0},
        {"unscaled at 0", 0.0, TimeKind::Unscaled, 1.0, 4},
        {"unscaled at 2", 2.0, TimeKind::Unscaled, 1.0, 4},
        {"between frames rounds up", 1.0, TimeKind::Scaled, 0.3, 2},
        {"zero waits a frame", 1.0, TimeKind::Scaled, 0.0, 1},
        {"negative waits a frame", 0.0, TimeKind::Scaled, -5.0, 1},
    };
    for (const Case& c : cases) {
        MainLoop loop;
        MainLoop::Scope scope(loop);
        loop.SetTimeScale(c.timeScale);
        std::uint64_t frame = 0;
        bool answer = false;
        Task<> marked = Mark(Delay(c.seconds, c.kind), &loop, &frame, &answer);
        for (int i = 0; i < 20 && !marked.IsCompleted(); ++i) loop.RunFrame(0.25);
        EXPECT_EQ(frame, c.endFrame) << c.name;
        EXPECT_EQ(answer, c.endFrame != 0) << c.name;
        if (!marked.IsCompleted()) {
            loop.SetTimeScale(1.0);
            loop.RunFrame(1.0);
            EXPECT_TRUE(marked.IsCompleted()) << c.name << ": resumes once time moves again";
        }
    }
}

TEST_F(LoopTest, DelayStartedInsideATimerStillWaitsAFrame) {
    std::vector<std::uint64_t> frames;
    struct Local {
        static Task<> Chain(const MainLoop* loop, std::vector<std::uint64_t>* frames) {
            co_await Delay(0.25);
            frames->push_back(loop->FrameCount());
            co_await Delay(0.0);
            frames->push_back(loop->FrameCount());
            co_await Delay(0.1);
            frames->push_back(loop->FrameCount());
        }
    };
    Task<> chain = Local::Chain(&loop_, &frames);
    Frames(4);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_TRUE(chain.IsCompleted());
}

TEST_F(LoopTest, FrameSumsThatMissByRoundingStillEndTheDelay) {
    Task<bool> delay = Delay(1.0);
    Frames(10, 0.1);
    EXPECT_TRUE(delay.IsCompleted()) << "ten frames of 0.1 s make one second";
}

TEST_F(LoopTest, CancelledDelayEndsQuietlyAtTheNextFrame) {
    LogCapture capture;
    CancellationTokenSource source;
    Task<bool> delay = Delay(10.0, TimeKind::Scaled, source.Token());
    Frame();
    source.Cancel();
    EXPECT_FALSE(delay.IsCompleted()) << "cancellation resumes at a frame, not inside Cancel";
    Frame();
    ASSERT_TRUE(delay.IsCompletedSuccessfully());
    EXPECT_FALSE(delay.Result());
    EXPECT_EQ(loop_.PendingCount(), 0u) << "the timer is gone";

    Task<bool> already = Delay(10.0, TimeKind::Unscaled, source.Token());
    Frame();
    EXPECT_FALSE(already.Result());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(LoopTest, CancelAfterTheDelayEndedChangesNothing) {
    CancellationTokenSource source;
    Task<bool> delay = Delay(0.25, TimeKind::Scaled, source.Token());
    Frame();
    ASSERT_TRUE(delay.Result());
    source.Cancel();
    Frame();
    EXPECT_TRUE(delay.Result());
}

TEST_F(LoopTest, FrameWaits) {
    Task<bool> next = NextFrame();
    Task<bool> three = DelayFrames(3);
    Task<bool> none = DelayFrames(0);
    EXPECT_FALSE(next.IsCompleted());
    Frame();
    EXPECT_TRUE(next.Result());
    EXPECT_TRUE(none.Result()) << "at least one frame";
    Frame();
    EXPECT_FALSE(three.IsCompleted());
    Frame();
    EXPECT_TRUE(three.Result());

    CancellationTokenSource source;
    Task<bool> canceled = DelayFrames(100, source.Token());
    Frame();
    source.Cancel();
    Frame();
    ASSERT_TRUE(canceled.IsCompleted());
    EXPECT_FALSE(canceled.Result());
}

TEST_F(LoopTest, WaitUntilPollsOncePerFrame) {
    int polls = 0;
    bool ready = false;
    Task<bool> until = WaitUntil([&] {
        ++polls;
        return ready;
    });
    Task<bool> whileBusy = WaitWhile([&] { return !ready; });
    EXPECT_EQ(polls, 0) << "not polled synchronously";
    Frames(3);
    EXPECT_EQ(polls, 3);
    ready = true;
    EXPECT_FALSE(until.IsCompleted());
    Frame();
    EXPECT_TRUE(until.Result());
    EXPECT_TRUE(whileBusy.Result());
    Frame();
    EXPECT_EQ(polls, 4) << "no polls after the end";
}

TEST_F(LoopTest, WaitUntilEndsOnCancellationOrFailure) {
    CancellationTokenSource source;
    Task<bool> canceled = WaitUntil([] { return false; }, source.Token());
    Task<bool> failing = WaitUntil([]() -> bool { throw std::runtime_error("predicate"); });
    Frame();
    EXPECT_THROW(failing.Result(), std::runtime_error);
    source.Cancel();
    Frame();
    EXPECT_FALSE(canceled.Result());
    EXPECT_EQ(loop_.PendingCount(), 0u);
}

TEST_F(LoopTest, WaitStartedFromAPredicateDoesNotDisturbThePoll) {
    std::vector<Task<bool>> started;
    Task<bool> outer = WaitUntil([&] {
        for (int i = 0; i < 20; ++i) started.push_back(WaitUntil([] { return true; }));
        return true;
    });
    Frame();
    EXPECT_TRUE(outer.Result());
    Frame();
    for (Task<bool>& task : started) EXPECT_TRUE(task.Result());
}
