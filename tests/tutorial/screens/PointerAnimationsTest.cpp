// The framework's hand views: the pressing hand and the poke loop, over a live scene.

#include <gtest/gtest.h>

#include <memory>

#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/SceneFrames.h"
#include "tutorial/screens/ImageTutorialPointerAnimation.h"
#include "tutorial/screens/PokePointerAnimation.h"

namespace {

using namespace ZazeZode::Modules::Tutorial::Screens;

// Keeps the scene, the tween manager and the view under test together, so a test can count running
// tweens and move time by hand. A test calls MakeView first, then fills the component's public
// fields, and only afterwards moves the view into the scene if it needs it live.
class PointerAnimationsTest : public TestSupport::LoopTest {
protected:
    PointerAnimationsTest() {
        scene_ = &scenes_.CreateScene("Hand");
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(tweens_);
        container_ = builder.Build();
    }

    // A view with its image below it; the view joins the scene after injection.
    template <class T>
    T& MakeView(Platform::RectTransform*& image) {
        // The fixture keeps the view in a member because the method returns only a reference into
        // it. The image outlives the local pointer through its parent.
        view_ = Platform::Node::Create("View", Platform::TransformKind::Rect);
        T& animation = view_->AddComponent<T>();
        std::shared_ptr<Platform::Node> child =
            Platform::Node::Create("Image", Platform::TransformKind::Rect);
        child->SetParent(view_.get(), false);
        image = child->GetRectTransform();
        animation.Inject(*container_);
        return animation;
    }

    Platform::SceneManager scenes_;
    Platform::Scene* scene_ = nullptr;
    std::shared_ptr<Platform::TweenManager> tweens_ = std::make_shared<Platform::TweenManager>();
    std::shared_ptr<Platform::Container> container_;
    std::shared_ptr<Platform::Node> view_;
    // Must stay declared below the scene and tween managers: members are built in declaration
    // order, and this initializer dereferences tweens_.
    TestSupport::SceneFrames frames_{loop_, scenes_, *tweens_};
};

TEST_F(PointerAnimationsTest, TheHandPressesTowardsItsTargetOnceACycleAndStartsOneLoopOnly) {
    Platform::RectTransform* image = nullptr;
    auto& hand = MakeView<ImageTutorialPointerAnimation>(image);
    hand.pointerImage = image;
    view_->MoveToScene(*scene_);

    hand.StartAnimation(2.0F, {0.0F, -100.0F, 0.0F});
    // The second start finds a loop already running and must leave it alone, hence the single
    // active tween below.
    hand.StartAnimation(2.0F, {0.0F, -100.0F, 0.0F});
    EXPECT_TRUE(hand.IsAnimationProcess());
    EXPECT_FLOAT_EQ(image->LocalScale().x, 2.0F);
    EXPECT_EQ(tweens_->ActiveCount(), 1U) << "one cycle runs";
    frames_.Seconds(1.5, 0.25);
    // Pressed: 0.9 of the base scale, a tenth of the offset back towards the target.
    EXPECT_NEAR(image->LocalScale().x, 1.8F, 1e-4);
    // The offset is -100 in y, so the press moves the image by -0.1 x -100 = +10.
    EXPECT_NEAR(image->AnchoredPosition().y, 10.0F, 1e-4);
    frames_.Seconds(0.5, 0.25);
    EXPECT_NEAR(image->LocalScale().x, 2.0F, 1e-4);
    EXPECT_NEAR(image->AnchoredPosition().y, 0.0F, 1e-4);
    // The hand was back at rest after 2 s, so another 1.5 s reaches the same point of the second
    // cycle.
    frames_.Seconds(1.5, 0.25);
    EXPECT_NEAR(image->LocalScale().x, 1.8F, 1e-4) << "the next cycle presses again";
    EXPECT_EQ(tweens_->ActiveCount(), 1U);

    hand.StopAnimation();
    EXPECT_FALSE(hand.IsAnimationProcess());
    EXPECT_EQ(tweens_->ActiveCount(), 0U);
    // The loop was stopped in its pressed pose, at scale 1.8, so the new start has to write its
    // own base scale instead of going on from the one it finds.
    hand.StartAnimation(1.0F, {});
    EXPECT_FLOAT_EQ(image->LocalScale().x, 1.0F) << "the scale is set again before a press";
    frames_.Seconds(1.5, 0.25);
    EXPECT_NEAR(image->AnchoredPosition().x, 0.0F, 1e-4) << "no offset: it only scales";
    EXPECT_NEAR(image->AnchoredPosition().y, 0.0F, 1e-4);
    EXPECT_NEAR(image->LocalScale().x, 0.9F, 1e-4);
}

TEST_F(PointerAnimationsTest, ARotatedHandPressesInItsUnrotatedFrame) {
    Platform::RectTransform* image = nullptr;
    auto& hand = MakeView<ImageTutorialPointerAnimation>(image);
    hand.pointerImage = image;
    view_->GetTransform().SetLocalRotation(90.0F);
    hand.StartAnimation(1.0F, {100.0F, 0.0F, 0.0F});
    // A tenth of (100, 0) reversed is (-10, 0); turned back by the view's 90 degrees it becomes
    // (0, 10). The position is asked for directly, so no frame has to run.
    const Platform::Vector2 press = hand.PressPosition();
    EXPECT_NEAR(press.x, 0.0F, 1e-4);
    EXPECT_NEAR(press.y, 10.0F, 1e-4);
}

TEST_F(PointerAnimationsTest, ThePokeLoopNeverDriftsWhenToggled) {
    Platform::RectTransform* image = nullptr;
    auto& poke = MakeView<PokePointerAnimation>(image);
    poke.pointerTransform = image;
    poke.pokeOffset = {30.0F, -30.0F};
    image->SetAnchoredPosition({100.0F, 200.0F});
    view_->MoveToScene(*scene_);
    EXPECT_FLOAT_EQ(image->AnchoredPosition().x, 130.0F) << "it waits away from its start";
    // Each round switches the view off while the loop is running. That has to put the image back
    // at (100, 200) with scale 1: if it stayed at the waiting x of 130, the next activation could
    // take that as the start, and every toggle would add another 30.
    for (int i = 0; i < 3; ++i) {
        frames_.Seconds(2.25, 0.25);
        view_->SetActive(false);
        EXPECT_FLOAT_EQ(image->AnchoredPosition().x, 100.0F);
        EXPECT_FLOAT_EQ(image->LocalScale().x, 1.0F);
        view_->SetActive(true);
        EXPECT_FLOAT_EQ(poke.StartPosition().x, 100.0F);
        EXPECT_FLOAT_EQ(poke.StartPosition().y, 200.0F);
    }
    frames_.Seconds(2.4, 0.2);
    EXPECT_NEAR(image->AnchoredPosition().x, 100.0F, 1e-3) << "poked onto its start";
    EXPECT_NEAR(image->LocalScale().x, 0.9F, 1e-3);
}

}  // namespace
