// The board's touch reading: taps, drags past the sensitivity, one long press per touch, the
// release; touches that begin over the UI are dropped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/scene/input/InputController.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Board {
namespace {

using Platform::TouchPhase;

struct Step {
    TouchPhase phase;
    float x = 0.0f;
    float y = 0.0f;
    double seconds = 0.0;  // the frame's time
};

struct Case {
    std::string name;
    std::vector<Step> steps;
    int taps = 0;
    int drags = 0;
    int presses = 0;
    int ends = 0;
    bool overUi = false;
};

struct Counts {
    int taps = 0;
    int drags = 0;
    int presses = 0;
    int ends = 0;
};

class InputControllerTest : public ::testing::TestWithParam<Case> {};

TEST_P(InputControllerTest, TurnsTouchesIntoBoardEvents) {
    const Case& test = GetParam();
    std::shared_ptr<Platform::Node> node = Platform::Node::Create("Input");
    InputController& input = node->AddComponent<InputController>();
    // Without a camera screen points are world points.
    input.SetUiHitTest([&](Platform::Vector2 point) { return test.overUi && point.x < 0.0f; });
    Counts counts;
    auto taps = input.OnTap().Subscribe([&](Platform::Vector2) { ++counts.taps; });
    auto drags = input.OnDrag().Subscribe([&](Platform::Vector2) { ++counts.drags; });
    auto presses = input.OnPress().Subscribe([&] { ++counts.presses; });
    auto ends = input.OnEnd().Subscribe([&](Platform::Vector2) { ++counts.ends; });
    for (const Step& step : test.steps) {
        Platform::Touch touch;
        touch.phase = step.phase;
        touch.position = {step.x, step.y};
        input.Poll(&touch, step.seconds);
    }
    EXPECT_EQ(counts.taps, test.taps);
    EXPECT_EQ(counts.drags, test.drags);
    EXPECT_EQ(counts.presses, test.presses);
    EXPECT_EQ(counts.ends, test.ends);
}

constexpr auto Began = TouchPhase::Began;
constexpr auto Moved = TouchPhase::Moved;
constexpr auto Still = TouchPhase::Stationary;
constexpr auto Ended = TouchPhase::Ended;
constexpr auto Cancelled = TouchPhase::Cancelled;

INSTANTIATE_TEST_SUITE_P(
    Touches, InputControllerTest,
    ::testing::Values(
        Case{"Tap", {{Began, 1, 1}, {Ended, 1, 1}}, 1, 0, 0, 1},
        // 0.3 world units (squared 0.09) stays a tap, 0.32 (squared 0.1024) drags.
        Case{"ShortMoveStaysATap", {{Began, 1, 1}, {Moved, 1.3f, 1}, {Ended, 1.3f, 1}}, 1, 0, 0, 1},
        Case{"MovePastTheSensitivityDrags",
             {{Began, 1, 1}, {Moved, 1.32f, 1}, {Moved, 1.33f, 1}, {Ended, 2, 1}},
             1,
             2,
             0,
             1},
        // The long-press clock runs on stationary frames too; it fires once, at 0.6 s.
        Case{"HoldBelowTheDelay",
             {{Began, 1, 1}, {Still, 1, 1, 0.29}, {Still, 1, 1, 0.3}},
             1,
             0,
             0,
             0},
        Case{"HoldFiresOnceAndIgnoresLaterMoves",
             {{Began, 1, 1},
              {Still, 1, 1, 0.3},
              {Still, 1, 1, 0.3},
              {Still, 1, 1, 0.3},
              {Moved, 3, 3},
              {Ended, 3, 3}},
             1,
             0,
             1,
             1},
        Case{"ADragStopsTheLongPress",
             {{Began, 1, 1}, {Moved, 2, 1, 0.1}, {Still, 2, 1, 1.0}, {Ended, 2, 1}},
             1,
             1,
             0,
             1},
        // A cancel only stops the pending long press; the drag stays until a release.
        Case{"CancelStopsThePressOnly",
             {{Began, 1, 1}, {Cancelled, 1, 1}, {Still, 1, 1, 1.0}, {Moved, 2, 1}},
             1,
             1,
             0,
             0},
        // Over the UI nothing is tapped; a later move still drags from the last accepted tap.
        Case{"OverTheUiNoTap",
             {{Began, 1, 1}, {Ended, 1, 1}, {Began, -1, 1}, {Moved, -1, 1}, {Ended, -1, 1}},
             1,
             1,
             0,
             2,
             true}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(InputControllerTest, NoTouchLeavesTheLongPressClockStill) {
    std::shared_ptr<Platform::Node> node = Platform::Node::Create("Input");
    InputController& input = node->AddComponent<InputController>();
    Platform::Touch touch;
    touch.phase = TouchPhase::Began;
    input.Poll(&touch, 0.0);
    input.Poll(nullptr, 5.0);
    EXPECT_TRUE(input.IsPressing());
    EXPECT_FLOAT_EQ(input.PressTime(), 0.0f);
}

}  // namespace
}  // namespace Tarnwell::Game::Board
