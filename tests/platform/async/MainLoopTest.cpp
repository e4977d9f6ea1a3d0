#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/MainLoop.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

using namespace Platform;
using TestSupport::LoopTest;

TEST_F(LoopTest, FramePhasesRunInOrder) {
    std::vector<std::string> trace;
    loop_.PollEachFrame([&] { return true; }, [&] { trace.push_back("poll"); });
    loop_.ScheduleAt(TimeKind::Scaled, 0.0, [&] { trace.push_back("timer"); });
    loop_.ScheduleNextFrame([&] { trace.push_back("next frame"); });
    std::thread poster([&] { loop_.Post([&] { trace.push_back("posted"); }); });
    poster.join();
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"posted", "next frame", "timer", "poll"}));
}

TEST_F(LoopTest, TimersFireInDueOrderAcrossClocks) {
    std::vector<int> fired;
    loop_.SetTimeScale(2.0);
    loop_.ScheduleAt(TimeKind::Unscaled, 0.5, [&] { fired.push_back(1); });
    loop_.ScheduleAt(TimeKind::Scaled, 0.5, [&] { fired.push_back(2); });
    std::uint64_t canceled = loop_.ScheduleAt(TimeKind::Scaled, 0.25, [&] { fired.push_back(3); });
    loop_.ScheduleAt(TimeKind::Scaled, 0.75, [&] { fired.push_back(4); });
    loop_.ScheduleAt(TimeKind::Scaled, 0.5, [&] {
        fired.push_back(5);
        loop_.ScheduleAt(TimeKind::Scaled, 0.0, [&] { fired.push_back(6); });
        loop_.ScheduleAt(TimeKind::Scaled, 5.0, [&] { fired.push_back(7); });
    });
    EXPECT_TRUE(loop_.CancelTimer(canceled));
    EXPECT_FALSE(loop_.CancelTimer(canceled));
    Frame();  // scaled 0.5, unscaled 0.25
    EXPECT_EQ(fired, (std::vector<int>{2, 5, 6}))
        << "an already-due timer set by a timer runs in the same pass";
    Frame();  // scaled 1.0, unscaled 0.5
    EXPECT_EQ(fired, (std::vector<int>{2, 5, 6, 1, 4}));
    EXPECT_EQ(loop_.PendingCount(), 1u);
}

TEST_F(LoopTest, FailingWorkIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    int ran = 0;
    loop_.ScheduleNextFrame([] { throw std::runtime_error("next frame"); });
    loop_.ScheduleNextFrame([&] { ++ran; });
    loop_.ScheduleAt(TimeKind::Scaled, 0.0, [] { throw std::runtime_error("timer"); });
    loop_.ScheduleAt(TimeKind::Scaled, 0.0, [&] { ++ran; });
    loop_.PollEachFrame([]() -> bool { throw std::runtime_error("poll"); }, [&] { ++ran; });
    loop_.PollEachFrame([] { return true; }, [&] { ++ran; });
    Frame();
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[MainLoop] "));
    EXPECT_EQ(loop_.PendingCount(), 0u);
}

TEST_F(LoopTest, NestedFrameIsRefused) {
    LogCapture capture;
    loop_.ScheduleNextFrame([&] { Frame(); });
    Frame();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "called from inside a frame"));
    EXPECT_EQ(loop_.FrameCount(), 1u);
    Frame();
    EXPECT_EQ(loop_.FrameCount(), 2u);
}

TEST(MainLoop, CurrentFollowsScopes) {
    EXPECT_EQ(MainLoop::TryCurrent(), nullptr);
    EXPECT_THROW(MainLoop::Current(), std::logic_error);
    MainLoop outer;
    MainLoop inner;
    {
        MainLoop::Scope outerScope(outer);
        {
            MainLoop::Scope innerScope(inner);
            EXPECT_EQ(&MainLoop::Current(), &inner);
        }
        EXPECT_EQ(&MainLoop::Current(), &outer);
    }
    EXPECT_EQ(MainLoop::TryCurrent(), nullptr);
}

TEST(MainLoop, ClocksAndTimeScale) {
    MainLoop loop;
    loop.SetTimeScale(0.5);
    loop.RunFrame(0.5);
    loop.SetTimeScale(-1.0);
    loop.RunFrame(0.5);
    loop.RunFrame(-3.0);
    EXPECT_EQ(loop.Time(), 0.25);
    EXPECT_EQ(loop.UnscaledTime(), 1.0);
    EXPECT_EQ(loop.TimeScale(), 0.0);
    EXPECT_EQ(loop.DeltaTime(), 0.0);
    EXPECT_EQ(loop.FrameCount(), 3u);
}
