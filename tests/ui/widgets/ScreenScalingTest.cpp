#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/engine/Node.h"
#include "ui/widgets/ScalePreferences.h"
#include "ui/widgets/ScreenCalculator.h"

namespace WidgetsTests {
namespace {

using namespace ZazeZode::UI;
using Platform::ScreenMatchMode;
using Platform::Vector2;

class ScreenCalculatorTest : public ::testing::Test {
protected:
    ScreenCalculatorTest() {
        canvas_ = &node_->AddComponent<Platform::Canvas>();
        scaler_ = &node_->AddComponent<Platform::CanvasScaler>();
        scaler_->SetReferenceResolution({1080.0F, 1920.0F});
    }
    void Screen(float width, float height) {
        Platform::ScreenMetrics screen;
        screen.size = {width, height};
        canvas_->FitToScreen(screen);
    }
    std::shared_ptr<Platform::Node> node_ =
        Platform::Node::Create("Order", Platform::TransformKind::Rect);
    Platform::Canvas* canvas_ = nullptr;
    Platform::CanvasScaler* scaler_ = nullptr;
};

TEST_F(ScreenCalculatorTest, MatchBlendsWidthAndHeightOnALogScale) {
    Screen(540.0F, 1920.0F);  // width ratio 0.5, height ratio 1
    ScreenCalculator calculator(scaler_);
    struct Case {
        float match;
        float scale;
    };
    for (const Case& c : {Case{0.0F, 0.5F}, Case{1.0F, 1.0F}, Case{0.5F, std::sqrt(0.5F)},
                          Case{-3.0F, 0.5F}, Case{7.0F, 1.0F}}) {
        scaler_->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(calculator.GetScale(), c.scale, 1e-5) << "match " << c.match;
    }
    scaler_->SetMatchWidthOrHeight(1.0F);
    const std::array<float, 2> size = calculator.GetScreenSize();
    EXPECT_FLOAT_EQ(size[0], 540.0F);
    EXPECT_FLOAT_EQ(size[1], 1920.0F);
}

TEST_F(ScreenCalculatorTest, ExpandAndShrinkTakeTheSmallerAndTheLargerRatio) {
    Screen(540.0F, 1920.0F);
    ScreenCalculator calculator(scaler_);
    scaler_->SetScreenMatchMode(ScreenMatchMode::Expand);
    EXPECT_FLOAT_EQ(calculator.GetScale(), 0.5F);
    scaler_->SetScreenMatchMode(ScreenMatchMode::Shrink);
    EXPECT_FLOAT_EQ(calculator.GetScale(), 1.0F);
}

TEST_F(ScreenCalculatorTest, TheReferenceScreenAndAMissingScreenGiveScaleOne) {
    ScreenCalculator calculator(scaler_);
    EXPECT_FLOAT_EQ(calculator.GetScale(), 1.0F) << "not fitted yet";
    Screen(1080.0F, 1920.0F);
    EXPECT_FLOAT_EQ(calculator.GetScale(), 1.0F);
    EXPECT_EQ(calculator.GetScreenSize(), (std::array<float, 2>{1080.0F, 1920.0F}));
    ScreenCalculator none(nullptr);
    EXPECT_FLOAT_EQ(none.GetScale(), 1.0F);
    EXPECT_FLOAT_EQ(ScreenCalculator::Scale({100.0F, 100.0F}, {0.0F, 0.0F},
                                            ScreenMatchMode::MatchWidthOrHeight, 0.5F),
                    1.0F);
}

TEST(ScalePreferencesTest, TallScreensMatchByTheLessValue) {
    ScalerConfig config;
    config.SwitchRatio = 2.0F;
    config.LessMatchValue = 0.0F;
    config.GreaterMatchValue = 1.0F;
    EXPECT_FLOAT_EQ(ScalePreferences(config, {1080.0F, 2340.0F}).MatchWidthOrHeight(), 0.0F);
    EXPECT_FLOAT_EQ(ScalePreferences(config, {1080.0F, 1920.0F}).MatchWidthOrHeight(), 1.0F);
    EXPECT_FLOAT_EQ(ScalePreferences(config, {1000.0F, 2000.0F}).MatchWidthOrHeight(), 1.0F)
        << "equal goes to the greater value";
    config.SimpleCompare = true;
    config.Pref = {9.0F, 16.0F};
    EXPECT_FLOAT_EQ(ScalePreferences(config, {1080.0F, 2340.0F}).MatchWidthOrHeight(), 0.0F);
    EXPECT_FLOAT_EQ(ScalePreferences(config, {1080.0F, 1800.0F}).MatchWidthOrHeight(), 1.0F);
    EXPECT_FLOAT_EQ(ScalePreferences(config, {0.0F, 0.0F}).MatchWidthOrHeight(), 1.0F);
}

}  // namespace
}  // namespace WidgetsTests
