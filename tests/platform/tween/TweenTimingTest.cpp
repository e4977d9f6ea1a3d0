#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "platform/log/LogCapture.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenLerp.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace TweenTests {
namespace {

using Platform::Ease;
using Platform::LoopType;
using Platform::RotateMode;
using Platform::TimeKind;
using Platform::Vector3;

std::shared_ptr<Platform::Tween> FloatTween(Platform::TweenManager& tweens, float& value, float end,
                                            double duration) {
    auto tween = tweens.To<float>(
        Platform::TweenTarget::Object(&value), [&value] { return value; },
        [&value](float v) { value = v; }, end, duration);
    tween->SetEase(Ease::Linear);
    return tween;
}

TEST(EaseTest, CurvesMeetTheirReferencePoints) {
    const std::vector<std::tuple<Ease, double, double>> cases = {
        {Ease::Linear, 0.25, 0.25},     {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},     {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InOutQuad, 0.75, 0.875}, {Ease::InQuart, 0.5, 0.0625},
        {Ease::OutQuart, 0.5, 0.9375},  {Ease::InOutQuart, 0.75, 0.96875},
        {Ease::InOutSine, 0.5, 0.5},    {Ease::InCubic, 0.5, 0.125},
    };
    for (const auto& [ease, t, expected] : cases) {
        EXPECT_NEAR(Platform::EaseValue(ease, t), expected, 1e-9) << static_cast<int>(ease);
    }
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBack); ++ease) {
        EXPECT_NEAR(Platform::EaseValue(static_cast<Ease>(ease), 0.0), 0.0, 1e-9) << ease;
        EXPECT_NEAR(Platform::EaseValue(static_cast<Ease>(ease), 1.0), 1.0, 1e-9) << ease;
        EXPECT_NEAR(Platform::EaseValue(static_cast<Ease>(ease), 2.0), 1.0, 1e-9) << ease;
    }
}

TEST_F(TweenTest, MovesOnTheFakeClockAndCompletesOnce) {
    auto tween = FloatTween(tweens_, value_, 10.0f, 1.0);
    tween->OnComplete(Record("complete")).OnKill(Record("kill"));
    EXPECT_EQ(value_, 0.0f) << "a tween waits for the next update";
    Frame();
    EXPECT_FLOAT_EQ(value_, 2.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(value_, 7.5f);
    EXPECT_TRUE(events_.empty());
    Frame();
    EXPECT_FLOAT_EQ(value_, 10.0f);
    EXPECT_TRUE(tween->IsComplete());
    Frames(2);
    EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    auto tween = FloatTween(tweens_, value_, 10.0f, 1.0);
    tween->SetDelay(0.5).OnStart(Record("start"));
    Frame();
    EXPECT_TRUE(events_.empty());
    value_ = 6.0f;  // moved by someone else before the tween starts
    Frame();
    EXPECT_EQ(events_, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(value_, 6.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value_, 8.0f);
}

TEST_F(TweenTest, ZeroDurationAppliesAtOnceAndCompletesAtTheNextUpdate) {
    auto log = std::make_shared<std::vector<std::string>>();
    auto tween = tweens_.ScaleTo(Transform(), 3.0f, 0.0);
    EXPECT_EQ(Transform().LocalScale(), Vector3(3, 3, 3));
    tween->OnComplete(Record("complete"));
    Platform::Task<void> waiting = AwaitTween(tween, log);
    EXPECT_TRUE(log->empty());
    Frame(0.0);
    EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(*log, (std::vector<std::string>{"completed"}));
    EXPECT_EQ(Transform().LocalScale(), Vector3(3, 3, 3));
}

TEST_F(TweenTest, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
    auto log = std::make_shared<std::vector<std::string>>();
    float other = 0.0f;
    auto killed = FloatTween(tweens_, value_, 10.0f, 1.0);
    auto completed = FloatTween(tweens_, other, 10.0f, 1.0);
    for (auto* tween : {&killed, &completed}) {
        (*tween)->OnComplete(Record("complete")).OnKill(Record("kill"));
    }
    Platform::Task<void> first = AwaitTween(killed, log);
    Platform::Task<void> second = AwaitTween(completed, log);
    Frame();
    killed->Kill();
    completed->Complete();
    EXPECT_FLOAT_EQ(value_, 2.5f);
    EXPECT_FLOAT_EQ(other, 10.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"kill", "complete"}));
    EXPECT_EQ(*log, (std::vector<std::string>{"killed", "completed"}));
    killed->Complete();
    completed->Kill();
    Frames(4);
    EXPECT_FLOAT_EQ(value_, 2.5f) << "an ended tween stays ended";
    EXPECT_EQ(events_.size(), 2u);
}

TEST_F(TweenTest, KillWithCompleteIsComplete) {
    auto tween = FloatTween(tweens_, value_, 4.0f, 1.0);
    tween->OnComplete(Record("complete"));
    tween->Kill(true);
    EXPECT_FLOAT_EQ(value_, 4.0f) << "completing a tween that never ran still reaches the end";
    EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, RestartLoopsRepeatFromTheStart) {
    auto tween = FloatTween(tweens_, value_, 1.0f, 0.5);
    tween->SetLoops(3).OnStepComplete(Record("step")).OnComplete(Record("complete"));
    Frame();
    EXPECT_FLOAT_EQ(value_, 0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(value_, 0.5f) << "second loop, half way";
    Frames(3);
    EXPECT_FLOAT_EQ(value_, 1.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"step", "step", "step", "complete"}));
    EXPECT_EQ(tween->CompletedLoops(), 3);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndEndlessLoopsSurviveHugeSteps) {
    auto yoyo = FloatTween(tweens_, value_, 1.0f, 0.5);
    yoyo->SetLoops(2, LoopType::Yoyo);
    float spin = 0.0f;
    auto endless = FloatTween(tweens_, spin, 1.0f, 0.5);
    endless->SetLoops(-1).OnStepComplete([this] { events_.push_back("step"); });
    Frames(3);
    EXPECT_FLOAT_EQ(value_, 0.5f) << "on its way back";
    EXPECT_FLOAT_EQ(spin, 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(value_, 0.0f);
    EXPECT_TRUE(yoyo->IsComplete());
    Frame(1e6 + 0.25);
    EXPECT_TRUE(endless->IsActive());
    EXPECT_FLOAT_EQ(spin, 0.5f);
    EXPECT_LT(events_.size(), 200u) << "loops nobody sees are skipped";
}

TEST_F(TweenTest, StepsBeyondWhatTheCountsHoldSaturateInsteadOfOverflowing) {
    float spin = 0.0f;
    auto endless = FloatTween(tweens_, spin, 1.0f, 0.5);
    endless->SetLoops(-1);
    Frame(1e12 / 60.0);  // a frame at a time scale of 10^12
    Frame(1e12 / 60.0);
    EXPECT_TRUE(endless->IsActive());
    EXPECT_FLOAT_EQ(spin, 1.0f) << "held at the end of the last loop an int counts";
    EXPECT_EQ(endless->CompletedLoops(), std::numeric_limits<int>::max() - 1);
    Frame(std::nan(""));
    EXPECT_FLOAT_EQ(spin, 1.0f);

    const std::tuple<int, int, double, int> whole[] = {
        {0, 2'000'000'000, 1.5, std::numeric_limits<int>::max()},
        {0, -2'000'000'000, 1.5, std::numeric_limits<int>::min()},
        {-3, -2, 0.5, -2},  // halves round away from zero on the step
        {10, 20, 0.25, 13},
    };
    for (const auto& [from, to, t, expected] : whole) {
        EXPECT_EQ(Platform::TweenLerp(from, to, t), expected)
            << from << " to " << to << " at " << t;
    }
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeScaleIsZero) {
    float scaled = 0.0f;
    auto unscaledTween = FloatTween(tweens_, value_, 1.0f, 1.0);
    unscaledTween->SetTimeKind(TimeKind::Unscaled);
    FloatTween(tweens_, scaled, 1.0f, 1.0);
    for (int i = 0; i < 2; ++i) tweens_.Update(0.0, 0.25);
    EXPECT_FLOAT_EQ(value_, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    tweens_.Update(0.5, 0.25);
    EXPECT_FLOAT_EQ(value_, 0.75f);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
}

TEST_F(TweenTest, RotationGoesBeyond360OrTheShortWay) {
    auto spinner = Platform::Node::Create("Spinner");
    tweens_.LocalRotateTo(spinner->GetTransform(), 360.0f, 1.0, RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear)
        .SetLoops(-1);
    tweens_.LocalRotateTo(Transform(), 350.0f, 1.0, RotateMode::Fast)->SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(spinner->GetTransform().LocalRotation(), 180.0f);
    EXPECT_FLOAT_EQ(Transform().LocalRotation(), -5.0f) << "0 to 350 turns 10 degrees back";
    Frames(3);
    EXPECT_FLOAT_EQ(spinner->GetTransform().LocalRotation(), 90.0f) << "each loop restarts";
}

TEST_F(TweenTest, WholeNumbersRoundAndRelativeEndsAddToTheStart) {
    int count = 0;
    auto integer = tweens_.To<int>(
        Platform::TweenTarget::Object(&count), [&count] { return count; },
        [&count](int v) { count = v; }, 3, 1.0);
    integer->SetEase(Ease::Linear);
    value_ = 5.0f;
    FloatTween(tweens_, value_, 2.0f, 1.0)->SetRelative();
    Frame();
    EXPECT_EQ(count, 1);  // 0.75 rounds up
    Frames(3);
    EXPECT_EQ(count, 3);
    EXPECT_FLOAT_EQ(value_, 7.0f);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutTouchingIt) {
    auto log = std::make_shared<std::vector<std::string>>();
    auto child = Platform::Node::Create("Child");
    child->SetParent(node_.get());
    auto tween = tweens_.ScaleTo(child->GetTransform(), 2.0f, 1.0);
    tween->OnKill(Record("kill")).OnUpdate(Record("update"));
    Platform::Task<void> waiting = AwaitTween(tween, log);
    Frame();
    Platform::Destroy(*node_);  // the parent: the whole subtree goes
    Frame();
    EXPECT_EQ(events_, (std::vector<std::string>{"update", "kill"}));
    EXPECT_EQ(*log, (std::vector<std::string>{"killed"}));
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    auto other = Platform::Node::Create("Other");
    tweens_.ScaleTo(Transform(), 2.0f, 1.0);
    tweens_.LocalMoveTo(Transform(), {5, 0, 0}, 1.0);
    auto survivor = tweens_.ScaleTo(other->GetTransform(), 2.0f, 1.0);
    Frame();
    EXPECT_TRUE(tweens_.IsTweening(Transform()));
    EXPECT_EQ(tweens_.Kill(Transform()), 2);
    EXPECT_FALSE(tweens_.IsTweening(Transform()));
    EXPECT_TRUE(survivor->IsActive());
    EXPECT_EQ(tweens_.Complete(other->GetTransform()), 1);
    EXPECT_EQ(other->GetTransform().LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndTheTweenGoesOn) {
    Platform::LogCapture capture;
    auto tween = FloatTween(tweens_, value_, 1.0f, 0.5);
    tween->OnUpdate([] { throw std::runtime_error("broken view"); });
    Frames(2);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "broken view"));
    EXPECT_FLOAT_EQ(value_, 1.0f);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringAnUpdate) {
    float second = 0.0f;
    auto victim = FloatTween(tweens_, second, 1.0f, 1.0);
    auto first = FloatTween(tweens_, value_, 1.0f, 0.25);
    first->OnComplete([&] {
        victim->Kill();
        FloatTween(tweens_, value_, 0.0f, 0.25);
    });
    Frame();
    EXPECT_FLOAT_EQ(value_, 1.0f) << "the new tween starts at the next update";
    EXPECT_FALSE(victim->IsActive());
    Frame();
    EXPECT_FLOAT_EQ(value_, 0.0f);
}

}  // namespace
}  // namespace TweenTests
