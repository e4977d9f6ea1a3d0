// The pictures of items and assets: a board item kind as an image or as a skeleton by what its
// picture is, no kind at all, named animations; any asset reference in the UI and in the world,
// switching from a skeleton to a sprite with the skeleton's load released.
#include <gtest/gtest.h>

#include "game/data/keys/MergeItemKeys.h"
#include "game/data/merge/MergeConfig.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "game/ui/main/SkeletonOrSpriteController.h"
#include "game/ui/main/UIItemViewController.h"
#include "tests/game/ui/UiWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using ZazeZode::Game::MergeItemViewComponent;

// The first two name a picture, the last two a board view. The asset widgets choose by the kind of
// the picture, while the item widget chooses by the view, so the tests can pair a skeleton with a
// sprite view on purpose.
const Platform::AssetReference kSkeleton{"", "skeletons/item_storage"};
const Platform::AssetReference kSprite{"", "art/board/Farmer_1"};
const Platform::AssetReference kSkeletonView{"", "prefabs/board/SkeletonItemView"};
const Platform::AssetReference kSpriteView{"", "prefabs/board/SpriteItemView"};

// The widgets are assembled in code and not from a prefab: a root, one child for the skeleton
// view, one for the picture view, and the widget on the root pointing at both. Tests await an Init
// for one picture after another on the same widget and check which child is active. The asset
// system's claim counts show whether the load behind the earlier picture was given back.
class ItemViewWidgetsTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        StartGame();
    }
    // A widget on a root node of the scene with its two views as children, injected.
    template <class Widget, class SkeletonView, class PictureView>
    Widget& MakeWidget() {
        std::shared_ptr<Platform::Node> root =
            Platform::Node::Create("Widget", Platform::TransformKind::Rect);
        root->MoveToScene(*scene_);
        // The fixture's list keeps the root, whose local pointer ends with this function.
        roots_.push_back(root);
        auto child = [&root](const char* name) {
            std::shared_ptr<Platform::Node> node =
                Platform::Node::Create(name, Platform::TransformKind::Rect);
            node->SetParent(root.get(), false);
            return node;
        };
        auto& skeleton = child("Skeleton")->template AddComponent<SkeletonView>();
        auto& picture = child("Picture")->template AddComponent<PictureView>();
        Widget& widget = root->AddComponent<Widget>();
        // The world widget names its two fields differently from the UI ones. The choice has to be
        // made at compile time, because the branch not taken names fields the widget type does not
        // have.
        if constexpr (std::is_same_v<Widget, Main::SkeletonOrSpriteController>) {
            widget.skeletonAnimation = &skeleton;
            widget.spriteRenderer = &picture;
        } else {
            widget.skeletonGraphic = &skeleton;
            widget.image = &picture;
        }
        // Injection follows the wiring and the adding of all components, and comes before the
        // first frame, so nothing runs half built.
        Platform::InjectHierarchy(*root, *container_);
        Frame();
        return widget;
    }
    // Taking the task by value lets a test pass the result of Init directly and keeps the task
    // alive until Finish has run it to its end.
    template <class Task>
    void Await(Task task) {
        Finish(task);
    }
    static bool Active(const Platform::Component* view) { return view->GetNode().ActiveSelf(); }
};

TEST_F(ItemViewWidgetsTest, AnItemKindShowsItsSpriteOrItsSkeletonAndNoKindShowsNothing) {
    auto& widget =
        MakeWidget<Main::UIItemViewController, Platform::SkeletonGraphic, Platform::CanvasImage>();
    const auto* farmer = Get<ZazeZode::Game::MergeConfig>()
                             ->Find(ZazeZode::Game::MergeItemKeys::Item::Farmer_1.ToString())
                             ->GetComponent<MergeItemViewComponent>();
    Await(widget.Init(farmer, true));
    EXPECT_TRUE(Active(widget.image.Get()));
    EXPECT_FALSE(Active(widget.skeletonGraphic.Get()));
    ASSERT_NE(widget.image.Get()->GetSprite(), nullptr);

    // A kind is skeletal when its board view is: the picture's own type does not decide.
    MergeItemViewComponent skeletal;
    skeletal.Asset = kSkeleton;
    skeletal.ViewController = kSpriteView;
    // A skeleton asset with a sprite view: the skeleton stays hidden, although the asset could be
    // shown as one.
    Await(widget.Init(&skeletal, true));
    EXPECT_FALSE(Active(widget.skeletonGraphic.Get()));
    // Just the view reference changes and the asset stays the same, so the switch to the skeleton
    // can come from nothing else.
    skeletal.ViewController = kSkeletonView;
    Await(widget.Init(&skeletal, true));
    EXPECT_TRUE(Active(widget.skeletonGraphic.Get()));
    EXPECT_FALSE(Active(widget.image.Get()));
    // The animation state is read through this graphic further down, so the test stops here when
    // the skeleton did not load.
    ASSERT_TRUE(widget.skeletonGraphic.Get()->IsValid());

    widget.SetAnimation("drag");
    auto current = [&] {
        return widget.skeletonGraphic.Get()->GetAnimationState()->GetCurrent(0)->AnimationName();
    };
    EXPECT_EQ(current(), "drag");
    widget.SetAnimation("no-such-animation");
    EXPECT_EQ(current(), "drag") << "a name the skeleton lacks changes nothing";

    // A null kind is valid input: it hides both views, including the skeleton that was showing
    // until now.
    Await(widget.Init(nullptr, false));
    EXPECT_FALSE(Active(widget.image.Get()));
    EXPECT_FALSE(Active(widget.skeletonGraphic.Get()));
}

TEST_F(ItemViewWidgetsTest, AnAssetInTheUiOrTheWorldHoldsOneLoadAtATime) {
    auto& ui = MakeWidget<Main::SkeletonOrImageController, Platform::SkeletonGraphic,
                          Platform::CanvasImage>();
    auto& world = MakeWidget<Main::SkeletonOrSpriteController, Platform::SkeletonAnimation,
                             Platform::SpriteRenderer>();

    Await(ui.Init(kSkeleton));
    Await(world.Init(kSkeleton));
    EXPECT_TRUE(Active(ui.skeletonGraphic.Get()) && !Active(ui.image.Get()));
    EXPECT_TRUE(Active(world.skeletonAnimation.Get()) && !Active(world.spriteRenderer.Get()));
    // Two widgets show the same skeleton and each holds a claim of its own, so the count is 2.
    EXPECT_EQ(assets_->ClaimCount(kSkeleton.address), 2);

    Await(ui.Init(kSprite));
    EXPECT_TRUE(Active(ui.image.Get()) && !Active(ui.skeletonGraphic.Get()));
    EXPECT_NE(ui.image.Get()->GetSprite(), nullptr);
    EXPECT_EQ(assets_->ClaimCount(kSkeleton.address), 1) << "the UI one's skeleton is released";
    Await(world.Init(kSprite));
    EXPECT_TRUE(Active(world.spriteRenderer.Get()) && !Active(world.skeletonAnimation.Get()));
    // The second widget has switched as well, so the count has gone 2, 1, 0 and nothing holds the
    // skeleton any more.
    EXPECT_EQ(assets_->ClaimCount(kSkeleton.address), 0);

    Await(ui.Init(Platform::AssetReference{"", "art/no-such-picture"}));
    // A picture that cannot be found leaves both views hidden, so the sprite shown before does not
    // stay up in its place.
    EXPECT_FALSE(Active(ui.image.Get()) || Active(ui.skeletonGraphic.Get()));

    Platform::Destroy(world.GetNode());
    Frame();
    EXPECT_EQ(assets_->ClaimCount(kSprite.address), 1) << "the last load goes with the widget";
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
