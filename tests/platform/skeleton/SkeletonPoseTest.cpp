#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/json/JsonError.h"
#include "platform/skeleton/PointFollower.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "tests/platform/skeleton/SkeletonFixture.h"

namespace Platform {
namespace {

constexpr float kNear = 1e-4f;

TEST(SkeletonPose, PointsFollowRotatedAndScaledBones) {
    Skeleton skeleton(SkeletonTest::ArmSkeleton());
    const Slot& slot = *skeleton.FindSlot("attack_slot");
    const SkeletonAttachment& point = *slot.Attachment();
    ASSERT_TRUE(point.IsPoint());
    EXPECT_NEAR(skeleton.BoneOf(slot).LocalToSkeleton(point.Position()).x, 15.0f, kNear);

    // Root turned a quarter and doubled: the arm's offset (10, 0) and the point's (5, 0)
    // both turn to +y and double.
    Bone& root = *skeleton.FindBone("root");
    root.pose.rotation = 90.0f;
    root.pose.scaleX = root.pose.scaleY = 2.0f;
    skeleton.UpdateWorldTransform();
    const Vector2 turned = skeleton.BoneOf(slot).LocalToSkeleton(point.Position());
    EXPECT_NEAR(turned.x, 0.0f, kNear);
    EXPECT_NEAR(turned.y, 30.0f, kNear);
    EXPECT_NEAR(skeleton.FindBone("arm")->WorldRotation(), 90.0f, kNear);

    // The arm itself turned back: the point now lies along the root's axis again.
    skeleton.FindBone("arm")->pose.rotation = -90.0f;
    skeleton.UpdateWorldTransform();
    const Vector2 back = skeleton.BoneOf(slot).LocalToSkeleton(point.Position());
    EXPECT_NEAR(back.x, 10.0f, kNear);
    EXPECT_NEAR(back.y, 20.0f, kNear);
}

TEST(SkeletonPose, FollowersBoundsAndRectsUseTheNodesPlacement) {
    SceneManager scenes;
    Scene& scene = scenes.CreateScene("Test");
    std::shared_ptr<Node> view = Node::Create("Unit");
    view->GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    view->GetTransform().SetLocalRotation(90.0f);
    auto& renderer = view->AddComponent<SkeletonAnimation>();
    renderer.SetSkeletonData(SkeletonTest::ArmSkeleton());
    renderer.Initialize(false);
    std::shared_ptr<Node> shot = Node::Create("Shot");
    auto& follower = shot->AddComponent<PointFollower>();
    follower.SetSkeletonRenderer(&renderer);
    follower.SetSlotName("attack_slot");
    follower.SetPointAttachmentName("attack_slot");
    view->MoveToScene(scene);
    shot->MoveToScene(scene);

    renderer.SetAnimation(0, "turn", true);  // the arm turns to +y under the node's own +90
    scenes.Tick(FrameTime{0.25, 0.25, 1});
    const Vector3 at = shot->GetTransform().Position();
    // In the skeleton the point is at (10, 5); the node's quarter turn takes it to (-5, 10).
    EXPECT_NEAR(at.x, 1.0f - 5.0f, kNear);
    EXPECT_NEAR(at.y, 2.0f + 10.0f, kNear);
    EXPECT_NEAR(std::abs(shot->GetTransform().Rotation()), 180.0f, kNear);

    follower.SetPointAttachmentName("fist");  // not a point: the follower stays put
    EXPECT_FALSE(follower.Refresh());

    // The turned arm shows the "open" region (6 x 2 at x = 1): rotated it spans y 8..14.
    const Rect bounds = renderer.GetSkeleton()->GetBounds();
    EXPECT_NEAR(bounds.x, 9.0f, kNear);
    EXPECT_NEAR(bounds.y, -2.0f, kNear);
    EXPECT_NEAR(bounds.width, 2.0f, kNear);
    EXPECT_NEAR(bounds.height, 6.0f, kNear);

    // The UI variant sizes and pivots its rect to those bounds, scaled to canvas units.
    std::shared_ptr<Node> ui = Node::Create("Hand", TransformKind::Rect);
    auto& graphic = ui->AddComponent<SkeletonGraphic>();
    EXPECT_FALSE(graphic.FitRectToBounds()) << "nothing to fit before initialization";
    graphic.SetSkeletonData(SkeletonTest::ArmSkeleton());
    graphic.Initialize(false);
    graphic.SetScale(10.0f);
    ASSERT_TRUE(graphic.FitRectToBounds());
    const RectTransform& rect = *ui->GetRectTransform();
    EXPECT_NEAR(rect.SizeDelta().x, 40.0f, kNear);  // the fist spans x 8..12; points add nothing
    EXPECT_NEAR(rect.SizeDelta().y, 20.0f, kNear);
    EXPECT_NEAR(rect.Pivot().x, -8.0f / 4.0f, kNear);
    EXPECT_NEAR(rect.Pivot().y, 0.5f, kNear);
}

TEST(SkeletonJson, RefusesBadDataNamingTheMember) {
    struct Case {
        const char* text;
        const char* path;
    };
    const Case cases[] = {
        {R"({"bones": []})", "bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "bones[0].parent"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bones[1].name"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "slots[0].bone"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "q"}]})",
         "slots[0].attachment"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a",
             "attachments": {"r": {"type": "mesh"}}}]})",
         "slots[0].attachments.r.type"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": -1}}})",
         "animations.x.duration"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate":
             [{"time": 1}, {"time": 0.5}]}}}}})",
         "animations.x.bones.a.rotate[1].time"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate":
             [{"time": 0, "curve": "bouncy"}]}}}}})",
         "animations.x.bones.a.rotate[0].curve"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"name": "boom"}]}}})",
         "animations.x.events[0].name"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"slots": {"nope": {}}}}})",
         "animations.x.slots.nope"},
    };
    for (const Case& c : cases) {
        try {
            SkeletonJson::Read(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.Path(), c.path) << error.what();
        }
    }
}

TEST(SkeletonJson, ScalesUnitsAndTakesTheLastKeyAsTheDefaultDuration) {
    const std::shared_ptr<SkeletonData> data = SkeletonJson::Read(R"({
        "skeleton": {"scale": 0.5},
        "bones": [{"name": "root", "x": 4}],
        "slots": [{"name": "s", "bone": "root", "attachment": "r",
                   "attachments": {"r": {"sprite": "art/r"}}}],
        "animations": {"move": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1.5, "x": 2}]}}}}
    })");
    EXPECT_FLOAT_EQ(data->bones[0].x, 2.0f);
    EXPECT_FLOAT_EQ(data->FindAnimation("move")->duration, 1.5f);
    EXPECT_FLOAT_EQ(data->FindAnimation("move")->bones[0].translate[1].value.x, 1.0f);
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = RectF{0, 0, 20, 10};
    SkeletonJson::BindSprites(
        *data, [&](const std::string& address) { return address == "art/r" ? sprite : nullptr; });
    EXPECT_FLOAT_EQ(data->slots[0].attachments[0].width, 10.0f) << "a region without a size";
    EXPECT_FLOAT_EQ(data->slots[0].attachments[0].height, 5.0f);
}

}  // namespace
}  // namespace Platform
