// Skeletons drawn by cameras with the rest of the world (placed by their node, posed by their
// animation as time passes, sorted with sprites) and by canvases among their graphics.

#include <gtest/gtest.h>

#include "platform/canvas/Camera.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/SkeletonJson.h"
#include "tests/platform/canvas/CanvasFixtures.h"

namespace Platform {
namespace {

using CanvasTests::CanvasWorld;
using TestSupport::Near;

// One unit-square region on a bone that "slide" moves two units right in a second.
constexpr const char* kBlockSkeleton = R"({
  "skeleton": {"name": "block"},
  "bones": [{"name": "root"}, {"name": "block", "parent": "root"}],
  "slots": [{"name": "block", "bone": "block", "attachment": "block",
             "attachments": {"block": {"sprite": "solid", "width": 1, "height": 1}}}],
  "animations": {
    "slide": {"duration": 1.0,
              "bones": {"block": {"translate": [{"time": 0, "x": 0, "y": 0},
                                                {"time": 1, "x": 2, "y": 0}]}}}
  }
})";

const Color kBackground{0, 0, 255, 255};
const Color kRed{255, 0, 0, 255};
const Color kGreen{0, 255, 0, 255};

std::shared_ptr<const Sprite> Solid(Color color) {
    Image image(100, 100);
    image.Fill(color);
    return Sprite::FromImage("solid", std::move(image));
}

class SkeletonDrawTest : public CanvasWorld {
protected:
    SkeletonDrawTest() {
        // 2 * 2 world units on 240 x 320 pixels: 80 pixels a unit, (0, 0) at (120, 160).
        std::shared_ptr<Node> node = Node::Create("Camera");
        Camera& camera = node->AddComponent<Camera>();
        camera.SetOrthographicSize(2.0f);
        camera.SetBackgroundColor(ColorF(0, 0, 1, 1));
        node->GetTransform().SetPosition({0, 0, -10});
        node->MoveToScene(*scene_);
    }

    static std::shared_ptr<const SkeletonData> Block(Color color) {
        std::shared_ptr<SkeletonData> data = SkeletonJson::Read(kBlockSkeleton);
        const std::shared_ptr<const Sprite> sprite = Solid(color);
        SkeletonJson::BindSprites(*data, [&](const std::string&) { return sprite; });
        return data;
    }

    SkeletonAnimation& AddSkeleton(Vector3 position, Color color, int order = 0) {
        std::shared_ptr<Node> node = Node::Create("Skeleton");
        auto& skeleton = node->AddComponent<SkeletonAnimation>();
        skeleton.SetSkeletonData(Block(color));
        skeleton.Initialize(false);
        skeleton.SetSortingOrder(order);
        node->GetTransform().SetPosition(position);
        node->MoveToScene(*scene_);
        return skeleton;
    }

    SpriteRenderer& AddSprite(Vector3 position, Color color, int order) {
        std::shared_ptr<Node> node = Node::Create("Sprite");
        SpriteRenderer& sprite = node->AddComponent<SpriteRenderer>();
        sprite.SetSprite(Solid(color));
        sprite.SetSortingOrder(order);
        node->GetTransform().SetPosition(position);
        node->MoveToScene(*scene_);
        return sprite;
    }

    void Advance(double seconds) { scenes_->Tick(FrameTime{seconds, seconds, ++frame_}); }
};

TEST_F(SkeletonDrawTest, ACameraDrawsASkeletonAtItsNodeAndItsAnimationMovesIt) {
    SkeletonAnimation& skeleton = AddSkeleton({-1, 0.5f, 0}, kRed);
    skeleton.GetTransform().SetLocalScale({0.5f, 0.5f, 1});

    Image shot = DrawFrame();
    // Half a unit square around (-1, 0.5): pixels 20..60 wide, 100..140 high.
    EXPECT_EQ(shot.PixelAt(40, 120), kRed);
    EXPECT_EQ(shot.PixelAt(40, 95), kBackground) << "scaled by its node";
    EXPECT_EQ(shot.PixelAt(65, 120), kBackground);

    ASSERT_TRUE(skeleton.SetAnimation(0, "slide", false));
    Advance(0.5);
    shot = DrawFrame();
    // Halfway the bone moved one skeleton unit: half a world unit at this scale.
    EXPECT_EQ(shot.PixelAt(40, 120), kBackground) << "the frame before is gone";
    EXPECT_EQ(shot.PixelAt(81, 120), kRed);
    const Color moved = shot.PixelAt(81, 120);
    Advance(0.25);
    shot = DrawFrame();
    EXPECT_NE(shot.PixelAt(62, 120), moved) << "frames differ as time passes";
    EXPECT_EQ(shot.PixelAt(100, 120), kRed);

    // Tinted by its colour; hidden with its node or when disabled.
    skeleton.SetColor(ColorF(1, 1, 1, 0.5f));
    EXPECT_TRUE(Near(DrawFrame().PixelAt(100, 120), Color{128, 0, 127, 255}, 2));
    skeleton.SetEnabled(false);
    EXPECT_EQ(DrawFrame().PixelAt(100, 120), kBackground);
    skeleton.SetEnabled(true);
    skeleton.GetNode().SetActive(false);
    EXPECT_EQ(DrawFrame().PixelAt(100, 120), kBackground);
}

TEST_F(SkeletonDrawTest, SkeletonsAndSpritesSortTogetherByLayerThenOrder) {
    SkeletonAnimation& skeleton = AddSkeleton({0, 0, 0}, kRed, 2);
    SpriteRenderer& sprite = AddSprite({0, 0, 0}, kGreen, 1);
    EXPECT_EQ(DrawFrame().PixelAt(120, 160), kRed) << "order 2 over order 1";

    skeleton.SetSortingOrder(0);
    EXPECT_EQ(DrawFrame().PixelAt(120, 160), kGreen);

    skeleton.SetSortingLayer(1);
    EXPECT_EQ(DrawFrame().PixelAt(120, 160), kRed) << "a higher layer whatever the order";
    sprite.SetSortingLayer(1);
    sprite.SetSortingOrder(5);
    EXPECT_EQ(DrawFrame().PixelAt(120, 160), kGreen);
}

TEST_F(SkeletonDrawTest, ASkeletonOnALayerTheCameraSkipsOrWithoutDataDrawsNothing) {
    SkeletonAnimation& skipped = AddSkeleton({-1, 0, 0}, kRed);
    skipped.GetNode().SetLayer(3);
    scene_->FindFirstOfType<Camera>()->SetCullingMask(~(1 << 3));
    SkeletonAnimation& empty = AddSkeleton({1, 0, 0}, kRed);
    empty.SetSkeletonData(nullptr);
    empty.Initialize(true);
    AddSkeleton({0, -1, 0}, kGreen);

    const Image shot = DrawFrame();
    EXPECT_EQ(shot.PixelAt(40, 160), kBackground);
    EXPECT_EQ(shot.PixelAt(200, 160), kBackground);
    EXPECT_EQ(shot.PixelAt(120, 240), kGreen) << "the one beside them is drawn";
}

TEST_F(SkeletonDrawTest, ACanvasDrawsItsSkeletonsAtTheirPivotInHierarchyOrderAndGroupAlpha) {
    Node& canvas = AddCanvas("Canvas");
    Node& holder = AddRect(canvas, "Holder", 40, 40, 0, 0);
    auto& skeleton = holder.AddComponent<SkeletonGraphic>();
    skeleton.SetSkeletonData(Block(kRed));
    skeleton.Initialize(false);
    skeleton.SetScale(40.0f);  // 40 canvas units a skeleton unit
    // An image after it in the hierarchy covers its right half.
    AddRect(canvas, "Cover", 40, 0, 40, 80)
        .AddComponent<CanvasImage>()
        .SetColor(ColorF(0, 1, 0, 1));

    Image shot = DrawFrame();
    // Centred on its pivot at (40, 40) in screen points: pixels 20..60 by 260..300.
    EXPECT_EQ(shot.PixelAt(30, 280), kRed);
    EXPECT_EQ(shot.PixelAt(50, 280), kGreen) << "the later sibling draws over it";
    EXPECT_NE(shot.PixelAt(15, 280), kRed);

    holder.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    EXPECT_TRUE(Near(DrawFrame().PixelAt(30, 280), Color{128, 0, 127, 255}, 2))
        << "faded with its group over the camera's blue";
}

}  // namespace
}  // namespace Platform
