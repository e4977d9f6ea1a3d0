#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioTween.h"
#include "tests/support/LoopFixture.h"

namespace Platform {
namespace {

TEST(AudioEase, ShapesTheCurve) {
    for (AudioEase ease : {AudioEase::Linear, AudioEase::InQuart, AudioEase::OutQuart}) {
        EXPECT_EQ(EvaluateEase(ease, 0.0F), 0.0F);
        EXPECT_EQ(EvaluateEase(ease, 1.0F), 1.0F);
        EXPECT_EQ(EvaluateEase(ease, 2.0F), 1.0F);
    }
    EXPECT_FLOAT_EQ(EvaluateEase(AudioEase::Linear, 0.5F), 0.5F);
    EXPECT_FLOAT_EQ(EvaluateEase(AudioEase::InQuart, 0.5F), 0.0625F);
    EXPECT_FLOAT_EQ(EvaluateEase(AudioEase::OutQuart, 0.5F), 0.9375F);
}

class AudioTweenTest : public TestSupport::LoopTest {};

TEST_F(AudioTweenTest, RunsStepsInTurnFromTheNextFrame) {
    float value = 4.0F;
    std::vector<std::string> journal;
    auto get = [&value] { return value; };
    auto set = [&value](float v) { value = v; };
    auto tween = AudioTween::Run(
        {AudioTween::To(get, 0.0F, 0.5, set), AudioTween::Call([&] { journal.push_back("call"); }),
         AudioTween::To(get, 2.0F, 1.0, set)},
        [&] { journal.push_back("done"); });
    EXPECT_EQ(value, 4.0F) << "nothing happens before the next frame";
    Frame();
    EXPECT_FLOAT_EQ(value, 2.0F);
    Frame();
    EXPECT_FLOAT_EQ(value, 0.0F);
    EXPECT_EQ(journal, std::vector<std::string>{"call"});
    Frames(3);
    EXPECT_FLOAT_EQ(value, 1.5F);
    EXPECT_TRUE(tween->IsActive());
    Frame();
    EXPECT_FLOAT_EQ(value, 2.0F);
    EXPECT_EQ(journal, (std::vector<std::string>{"call", "done"}));
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(AudioTweenTest, EndsOnTimeWhenFrameTimesDoNotAddUpExactly) {
    float value = 0.0F;
    bool done = false;
    AudioTween::Run({AudioTween::To([] { return 0.0F; }, 1.0F, 0.3, [&](float v) { value = v; })},
                    [&] { done = true; });
    for (int i = 0; i < 18; ++i) Frame(1.0 / 60.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 1.0F);
}

TEST_F(AudioTweenTest, KillStopsWithoutCompleting) {
    float value = 0.0F;
    bool done = false;
    auto tween = AudioTween::Run(
        {AudioTween::To([] { return 0.0F; }, 1.0F, 1.0, [&](float v) { value = v; })},
        [&] { done = true; });
    Frame();
    tween->Kill();
    Frames(8);
    EXPECT_FLOAT_EQ(value, 0.25F);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace Platform
