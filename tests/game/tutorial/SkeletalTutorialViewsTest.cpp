// The overlay's skeletal character and hand over a real skeleton in the UI.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/tutorial/SkeletonTutorialPerson.h"
#include "game/tutorial/SkeletonTutorialPointerAnimation.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/skeleton/SkeletonJson.h"

namespace {

using Tarnwell::Game::UI::Tutorial::SkeletonTutorialPerson;
using Tarnwell::Game::UI::Tutorial::SkeletonTutorialPointerAnimation;

// A box 2 x 1 units, centred half a unit right of and above its origin, with both animations.
constexpr const char* kSkeleton = R"({
  "skeleton": {"name": "box", "scale": 1},
  "bones": [{"name": "root"}],
  "slots": [{"name": "box", "bone": "root", "attachment": "box",
             "attachments": {"box": {"sprite": "box", "x": 0.5, "y": 0.5,
                                     "width": 2, "height": 1}}}],
  "animations": {"idle": {"duration": 1}, "tap": {"duration": 0.5}}
})";

// The fixture for both tutorial views: a view node with a child node that carries a skeleton
// graphic, loaded and initialised from kSkeleton. A test adds the component it checks to the view
// and points its skeleton field at graphic_.
class SkeletalTutorialViewsTest : public ::testing::Test {
protected:
    SkeletalTutorialViewsTest() {
        view_ = Platform::Node::Create("View", Platform::TransformKind::Rect);
        skeletonNode_ = Platform::Node::Create("Skeleton", Platform::TransformKind::Rect);
        skeletonNode_->SetParent(view_.get(), false);
        graphic_ = &skeletonNode_->AddComponent<Platform::SkeletonGraphic>();
        graphic_->SetScale(100.0F);
        // The data goes in before Initialize, so the graphic has an animation state by the time
        // Playing() reads it.
        graphic_->SetSkeletonData(Platform::SkeletonJson::Read(kSkeleton));
        graphic_->Initialize(true);
    }

    // Sums up track 0 as one string, such as "tap looping", or "nothing" when the track is empty.
    // The animation state is used without a null check, so call this just for an initialised
    // graphic.
    std::string Playing() const {
        auto entry = graphic_->GetAnimationState()->GetCurrent(0);
        return entry ? entry->AnimationName() + (entry->Loop() ? " looping" : " once") : "nothing";
    }

    std::shared_ptr<Platform::Node> view_;
    std::shared_ptr<Platform::Node> skeletonNode_;
    // Not owned: the component belongs to skeletonNode_.
    Platform::SkeletonGraphic* graphic_ = nullptr;
};

TEST_F(SkeletalTutorialViewsTest, ThePersonFitsItsRectangleToTheSkeletonAndFillsItsAnchors) {
    auto& person = view_->AddComponent<SkeletonTutorialPerson>();
    person.skeleton = graphic_;
    Platform::RectTransform& rect = *skeletonNode_->GetRectTransform();
    rect.SetAnchorMin({0.0F, 0.0F});
    rect.SetAnchorMax({1.0F, 1.0F});
    // Four different non-zero offsets, so that each zero expected below must have been written by
    // Init.
    rect.SetOffsetMin({5.0F, 7.0F});
    rect.SetOffsetMax({-3.0F, 9.0F});

    // The pivot is the origin's distance from the lower left corner of the bounds divided by their
    // size: 0.5 / 2 = 0.25 across and 0 / 1 = 0 up. With the anchors stretched over the parent,
    // zero offsets make the rectangle fill it.
    person.Init();
    // The bounds run from (-0.5, 0) to (1.5, 1): the pivot sits where the origin is.
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.25F);
    EXPECT_FLOAT_EQ(rect.Pivot().y, 0.0F);
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 0.0F);
    EXPECT_FLOAT_EQ(rect.OffsetMin().y, 0.0F);
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, 0.0F);
    EXPECT_FLOAT_EQ(rect.OffsetMax().y, 0.0F);
}

TEST_F(SkeletalTutorialViewsTest, TheHandTapsWhilePressingAndIdlesOtherwiseWhateverItIsGiven) {
    auto& hand = view_->AddComponent<SkeletonTutorialPointerAnimation>();
    hand.skeleton = graphic_;

    hand.StopAnimation();
    EXPECT_FALSE(hand.IsAnimationProcess());
    EXPECT_EQ(Playing(), "idle looping") << "stopping without a start still idles";

    // A scale and a position far from the defaults: had the hand applied either, the scale of 1
    // and the position of 0 expected below would not hold.
    hand.StartAnimation(3.0F, {40.0F, -25.0F, 0.0F});
    EXPECT_TRUE(hand.IsAnimationProcess());
    EXPECT_EQ(Playing(), "tap looping");
    EXPECT_FLOAT_EQ(skeletonNode_->GetTransform().LocalScale().x, 1.0F) << "the scale is unused";
    EXPECT_FLOAT_EQ(skeletonNode_->GetRectTransform()->AnchoredPosition().x, 0.0F);

    hand.StopAnimation();
    EXPECT_FALSE(hand.IsAnimationProcess());
    EXPECT_EQ(Playing(), "idle looping");
}

TEST_F(SkeletalTutorialViewsTest, AHandWhoseSkeletonIsStillLoadingOnlyKeepsItsState) {
    auto& hand = view_->AddComponent<SkeletonTutorialPointerAnimation>();
    auto loading = Platform::Node::Create("Loading", Platform::TransformKind::Rect);
    // This graphic gets no skeleton data and no Initialize call, so the hand has nothing to play.
    // The hand takes a raw pointer, and the local variable keeps the node alive until the test
    // ends.
    hand.skeleton = &loading->AddComponent<Platform::SkeletonGraphic>();
    hand.StartAnimation(1.0F, {});
    EXPECT_TRUE(hand.IsAnimationProcess());
    hand.StopAnimation();
    EXPECT_FALSE(hand.IsAnimationProcess());
}

}  // namespace
