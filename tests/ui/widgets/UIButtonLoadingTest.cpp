// UIButtonLoading: the loader and success groups and the spinner through Idle, Loading and
// Success, with their fades and the spinner on unscaled time.
#include <gtest/gtest.h>

#include "platform/canvas/CanvasGroup.h"
#include "platform/engine/RectTransform.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/UIButtonLoading.h"

namespace WidgetsTests {
namespace {

using ZazeZode::UI::UIButtonLoading;
using State = UIButtonLoading::State;

class UIButtonLoadingTest : public WidgetWorld {
protected:
    UIButtonLoadingTest() {
        button_ = &Make<UIButtonLoading>("Button");
        loader_ = &Child("Loader").AddComponent<Platform::CanvasGroup>();
        success_ = &Child("Success").AddComponent<Platform::CanvasGroup>();
        spinner_ = &static_cast<Platform::RectTransform&>(Child("Spinner").GetTransform());
        button_->transitionTime = 0.5f;
        button_->loaderCanvasGroup = loader_;
        button_->successCanvasGroup = success_;
        button_->rotateTransform = spinner_;
        loader_->SetAlpha(0.0f);
        success_->SetAlpha(0.0f);
        Tick();
    }
    Platform::Node& Child(const char* name) {
        std::shared_ptr<Platform::Node> node =
            Platform::Node::Create(name, Platform::TransformKind::Rect);
        node->SetParent(&button_->GetNode(), false);
        return *node;
    }
    bool Spinning() const { return tweens_->IsTweening(*spinner_); }

    UIButtonLoading* button_ = nullptr;
    Platform::CanvasGroup* loader_ = nullptr;
    Platform::CanvasGroup* success_ = nullptr;
    Platform::RectTransform* spinner_ = nullptr;
};

TEST_F(UIButtonLoadingTest, LoadingFadesTheLoaderInAndSpinsOnUnscaledTime) {
    button_->SwitchState(State::Loading);
    Tick(0.25);
    EXPECT_GT(loader_->Alpha(), 0.0f);
    EXPECT_LT(loader_->Alpha(), 1.0f) << "a fade, not a jump";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(loader_->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(success_->Alpha(), 0.0f);
    EXPECT_TRUE(Spinning());
    EXPECT_TRUE(button_->IsLoadingActive());

    // The time scale stops scaled tweens; the spinner keeps turning.
    const float before = spinner_->LocalRotation();
    tweens_->Update(0.0, 0.25);
    EXPECT_NE(spinner_->LocalRotation(), before);
}

TEST_F(UIButtonLoadingTest, SuccessAfterLoadingHidesTheLoaderAtOnceAndFadesTheMarkIn) {
    button_->SwitchState(State::Loading);
    Seconds(1.0);
    button_->SwitchState(State::Success);
    EXPECT_FLOAT_EQ(loader_->Alpha(), 0.0f);
    EXPECT_FALSE(Spinning());
    Tick(0.25);
    EXPECT_GT(success_->Alpha(), 0.0f);
    EXPECT_LT(success_->Alpha(), 1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(success_->Alpha(), 1.0f);
    EXPECT_FALSE(button_->IsLoadingActive());
}

TEST_F(UIButtonLoadingTest, SuccessFromIdleShowsTheMarkAtOnceWithoutSpinner) {
    button_->SwitchState(State::Success);
    EXPECT_FLOAT_EQ(success_->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(loader_->Alpha(), 0.0f);
    Tick();
    EXPECT_FALSE(Spinning());
}

TEST_F(UIButtonLoadingTest, LoadingAgainKeepsTheLoaderAndIdleHidesEverything) {
    button_->SwitchState(State::Loading);
    Seconds(1.0);
    button_->SwitchState(State::Loading);
    EXPECT_FLOAT_EQ(loader_->Alpha(), 1.0f) << "no new fade from 0";
    Tick();
    EXPECT_TRUE(Spinning());

    button_->SwitchState(State::Idle);
    EXPECT_FLOAT_EQ(loader_->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(success_->Alpha(), 0.0f);
    Tick();
    EXPECT_FALSE(Spinning());
    EXPECT_FALSE(button_->IsLoadingActive());
}

}  // namespace
}  // namespace WidgetsTests
