#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace TweenTests {
namespace {

using Platform::Ease;
using Platform::Vector3;

class SequenceTest : public TweenTest {
protected:
    std::shared_ptr<Platform::Tween> Linear(std::shared_ptr<Platform::Tween> tween) {
        tween->SetEase(Ease::Linear);
        return tween;
    }
    float X() const { return node_->GetTransform().LocalPosition().x; }
    float Y() const { return node_->GetTransform().LocalPosition().y; }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackKeepTheirTimes) {
    auto sequence = tweens_.CreateSequence();
    auto& transform = Transform();
    auto moveY = tweens_.To<float>(
        transform, [&transform] { return transform.LocalPosition().y; },
        [&transform](float y) {
            transform.SetLocalPosition({transform.LocalPosition().x, y, 0});
        },
        1.0f, 0.5);
    moveY->SetEase(Ease::Linear);
    sequence->Append(Linear(tweens_.LocalMoveTo(transform, {1, 0, 0}, 1.0)))
        .Join(moveY)
        .AppendInterval(0.5)
        .AppendCallback(Record("callback"))
        .Append(Linear(tweens_.LocalMoveTo(transform, {0, 0, 0}, 1.0)));
    sequence->OnComplete(Record("complete"));
    EXPECT_DOUBLE_EQ(sequence->Duration(), 2.5);
    EXPECT_EQ(tweens_.ActiveCount(), 1u) << "its tweens belong to the sequence";

    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_FLOAT_EQ(Y(), 1.0f) << "joined: ran alongside the first move";
    Frames(3);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_TRUE(events_.empty()) << "inside the interval";
    Frame();
    EXPECT_EQ(events_, (std::vector<std::string>{"callback"}));
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0.5f) << "the last move starts from where the first ended";
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(SequenceTest, EndlessPulseRestartsEachLoopFromTheBeginning) {
    auto pulse = tweens_.CreateSequence();
    pulse->Append(Linear(tweens_.ScaleTo(Transform(), 1.1f, 0.5)))
        .Append(Linear(tweens_.ScaleTo(Transform(), 1.0f, 0.5)));
    pulse->SetLoops(-1);
    const std::vector<float> expected = {1.05f, 1.1f, 1.05f, 1.0f, 1.05f, 1.1f, 1.05f, 1.0f};
    for (float scale : expected) {
        Frame();
        EXPECT_NEAR(Transform().LocalScale().x, scale, 1e-5f);
    }
    Frame();
    pulse->Kill();
    Frames(2);
    EXPECT_NEAR(Transform().LocalScale().x, 1.05f, 1e-5f) << "a killed pulse stays where it was";
}

TEST_F(SequenceTest, CallbacksAtTheStartRunOnEveryLoop) {
    auto dots = tweens_.CreateSequence();
    for (int k = 0; k < 4; ++k) {
        dots->AppendCallback(Record(std::to_string(k))).AppendInterval(1.0);
    }
    dots->SetLoops(-1);
    Frame(0.0);
    EXPECT_EQ(events_, (std::vector<std::string>{"0"}));
    Frames(5, 1.0);
    EXPECT_EQ(events_, (std::vector<std::string>{"0", "1", "2", "3", "0", "1"}));
}

TEST_F(SequenceTest, KilledSequenceNeverRunsItsLaterCallbacks) {
    auto panel = Platform::Node::Create("Panel", Platform::TransformKind::Rect);
    auto slide = tweens_.CreateSequence();
    slide->Append(tweens_.AnchorPosYTo(*panel->GetRectTransform(), -100.0f, 0.25))
        .AppendInterval(2.0)
        .AppendCallback(Record("end"));
    slide->OnKill(Record("kill"));
    Frames(2);
    slide->Kill();
    Frames(20);
    EXPECT_EQ(events_, (std::vector<std::string>{"kill"}));
}

TEST_F(SequenceTest, DiesWithTheTargetOfAnyOfItsTweens) {
    auto marker = Platform::Node::Create("Marker");
    auto pulse = tweens_.CreateSequence();
    pulse->Append(tweens_.ScaleTo(marker->GetTransform(), 1.1f, 0.5))
        .AppendCallback(Record("callback"));
    pulse->SetLoops(-1);
    Frame();
    Platform::Destroy(*marker);
    Frames(4);
    EXPECT_FALSE(pulse->IsActive());
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
}

TEST_F(SequenceTest, ZeroDurationTweenWaitsForItsTurnInASequence) {
    auto sequence = tweens_.CreateSequence();
    auto instant = tweens_.ScaleTo(Transform(), 2.0f, 0.0);
    EXPECT_EQ(Transform().LocalScale(), Vector3(2, 2, 2));
    sequence->AppendInterval(0.5).Append(instant);
    EXPECT_EQ(Transform().LocalScale(), Vector3::One())
        << "taken back until the sequence gets there";
    Frame();
    EXPECT_EQ(Transform().LocalScale(), Vector3::One());
    Frame();
    EXPECT_EQ(Transform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(SequenceTest, CompleteRunsTheRestAndAwaitsOfItsTweensEndWithIt) {
    auto log = std::make_shared<std::vector<std::string>>();
    auto sequence = tweens_.CreateSequence();
    auto grow = tweens_.ScaleTo(Transform(), 3.0f, 1.0);
    sequence->Append(grow).AppendCallback(Record("callback"));
    Platform::Task<void> waiting = AwaitTween(grow, log);
    Frame();
    grow->Complete();
    EXPECT_TRUE(grow->IsActive()) << "a nested tween follows its sequence";
    sequence->Complete();
    EXPECT_EQ(Transform().LocalScale(), Vector3(3, 3, 3));
    EXPECT_EQ(events_, (std::vector<std::string>{"callback"}));
    EXPECT_EQ(*log, (std::vector<std::string>{"completed"}));
}

TEST_F(SequenceTest, RefusesTweensThatRunElsewhereAndChangesAfterStart) {
    Platform::LogCapture capture;
    auto running = tweens_.ScaleTo(Transform(), 2.0f, 1.0);
    Frame();
    auto sequence = tweens_.CreateSequence();
    sequence->Append(running);
    EXPECT_EQ(sequence->ItemCount(), 0u);
    auto other = tweens_.CreateSequence();
    auto shared = tweens_.LocalMoveTo(Transform(), {1, 0, 0}, 1.0);
    other->Append(shared);
    sequence->Append(shared);
    EXPECT_EQ(sequence->ItemCount(), 0u);
    Frame();
    other->AppendInterval(1.0);
    EXPECT_DOUBLE_EQ(other->Duration(), 1.0);
    EXPECT_EQ(capture.Texts(Platform::LogLevel::Error).size(), 3u);
}

}  // namespace
}  // namespace TweenTests
