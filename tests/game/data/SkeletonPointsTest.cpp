// The marked points of a skeleton: positions against the bone, the renderer's root and scale,
// points found by exact name or by containment with their numbers, followers kept on a point,
// and animations found by name.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/skeleton/SkeletonPoint.h"
#include "game/data/skeleton/SkeletonUtils.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/PointFollower.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonJson.h"

namespace ZazeZode::Game {
namespace {

// An arm bone 10 units right of the root, with points on it and one region.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "scaleX": 2}],
  "slots": [
    {"name": "shot", "bone": "arm", "attachment": "shot",
     "attachments": {"shot": {"type": "point", "x": 5, "y": 4}}},
    {"name": "body", "bone": "arm", "attachment": "body",
     "attachments": {"body": {"sprite": "art/none", "width": 2, "height": 2}}},
    {"name": "shot-2", "bone": "root", "attachment": "p",
     "attachments": {"p": {"type": "point", "x": 1, "y": 1}}},
    {"name": "big_shot-3", "bone": "root", "attachment": "p",
     "attachments": {"p": {"type": "point"}}}],
  "animations": {"attack": {"duration": 0.75}}
})";

// Holds a posed skeleton and a separate root node. The tests hand the root's transform to
// SkeletonUtils, or null where the root should play no part.
class SkeletonPointsTest : public ::testing::Test {
protected:
    // The root is placed at (100, 50) with x scale -2 and y scale 1, so the two axes give
    // different numbers and a swapped or unsigned scale shows up in the results.
    SkeletonPointsTest()
        : data_(Platform::SkeletonJson::Read(kSkeleton)),
          skeleton_(data_),
          root_(Platform::Node::Create("Unit")) {
        // Bone positions are worked out here from the parents down. Without this call the arm's x
        // of 10 and scaleX of 2 would not yet be in the world values the points are read from.
        skeleton_.UpdateWorldTransform();
        root_->GetTransform().SetPosition({100.0f, 50.0f, 0.0f});
        // Turned to face left.
        root_->GetTransform().SetLocalScale({-2.0f, 1.0f, 1.0f});
    }

    // Declared before skeleton_ because members are initialised in declaration order and the
    // skeleton is built from this data.
    std::shared_ptr<const Platform::SkeletonData> data_;
    Platform::Skeleton skeleton_;
    // The test's owning pointer to the root. One test resets it to see what a point does once its
    // root is gone.
    std::shared_ptr<Platform::Node> root_;
};

TEST_F(SkeletonPointsTest, APointLiesOnItsBoneScaledByTheRootAndTheRenderer) {
    // A negative renderer scale counts by its size: mirroring comes from the root alone.
    const auto point =
        SkeletonUtils::GetPoint(skeleton_, "shot", &root_->GetTransform(), {-0.5f, 0.5f, 1.0f});
    // GetPoint gives an optional, empty when no slot matches, so it is checked before use.
    ASSERT_TRUE(point);
    // The name "shot" has no hyphen and number, which reads as id 0.
    EXPECT_EQ(point->Id(), 0);
    EXPECT_EQ(point->SlotName(), "shot");
    EXPECT_EQ(point->AttachmentName(), "shot");
    // This is the root's x scale with its sign. The renderer's -0.5 has no part in it.
    EXPECT_FLOAT_EQ(point->ScaleX(), -2.0f);
    // On the arm: 10 + 2 * 5 across, 4 up.
    EXPECT_FLOAT_EQ(point->LocalFloat2().x, 20.0f * -2.0f * 0.5f);
    // The root's y scale is 1, so only the renderer's 0.5 acts on the height: 4 * 0.5 = 2.
    EXPECT_FLOAT_EQ(point->LocalFloat2().y, 4.0f * 0.5f);
    // The two vector forms differ in z: this one leaves it at 0, the next one repeats the y value
    // there.
    EXPECT_FLOAT_EQ(point->LocalVector2().z, 0.0f);
    EXPECT_FLOAT_EQ(point->LocalVector3().z, 2.0f) << "z carries the height";
    // Root position plus local offset: 100 + 20 * -2 * 0.5 = 80 across, and 50 + 2 = 52 up on the
    // next line.
    EXPECT_FLOAT_EQ(point->WorldFloat2().x, 80.0f);
    EXPECT_FLOAT_EQ(point->WorldFloat2().y, 52.0f);
    EXPECT_FLOAT_EQ(point->WorldVector3().z, 2.0f);
    EXPECT_FLOAT_EQ(point->Scale().x, 2.0f);
    EXPECT_FLOAT_EQ(point->Scale().y, 2.0f);
    // From the point to the arm's joint, which the root mirrors to 100 - 2 * 10.
    EXPECT_FLOAT_EQ(point->Direction().x, 80.0f - 80.0f);
    EXPECT_FLOAT_EQ(point->Direction().y, 50.0f - 52.0f);
}

TEST_F(SkeletonPointsTest, ARegionSlotOrAMissingRootGivesNoOffset) {
    // The slot "body" holds a region, not a point. It is still found, but has no marked position
    // to read, so its offset is zero.
    const auto region =
        SkeletonUtils::GetPoint(skeleton_, "body", &root_->GetTransform(), {1.0f, 1.0f, 1.0f});
    ASSERT_TRUE(region);
    EXPECT_FLOAT_EQ(region->LocalFloat2().x, 0.0f);
    EXPECT_FLOAT_EQ(region->LocalFloat2().y, 0.0f);
    EXPECT_FLOAT_EQ(region->WorldFloat2().x, 100.0f) << "the root's own position";
    EXPECT_FLOAT_EQ(region->WorldFloat2().y, 50.0f);

    // With no root the scale reads 0 and the world position is the origin, not the bare offset on
    // the skeleton.
    const auto rootless = SkeletonUtils::GetPoint(skeleton_, "shot", nullptr, {1.0f, 1.0f, 1.0f});
    ASSERT_TRUE(rootless);
    EXPECT_FLOAT_EQ(rootless->ScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(rootless->WorldVector3().x, 0.0f);
    EXPECT_FLOAT_EQ(rootless->WorldVector3().y, 0.0f);
    // A root that has gone reads as none.
    auto gone =
        SkeletonUtils::GetPoint(skeleton_, "shot", &root_->GetTransform(), {1.0f, 1.0f, 1.0f});
    // This pointer owned the node, so the point taken above must notice that the root has ended
    // and must not read its old transform.
    root_.reset();
    EXPECT_FLOAT_EQ(gone->WorldFloat2().x, 0.0f);

    EXPECT_FALSE(SkeletonUtils::GetPoint(skeleton_, "sho", nullptr, {1.0f, 1.0f, 1.0f}))
        << "a single point needs the exact name";
}

TEST_F(SkeletonPointsTest, PointsOfAKeyAreEverySlotContainingItWithTheNumberOfItsName) {
    // The results come in the order of the skeleton's slots. "body" is passed over because its
    // name does not contain the key.
    const auto points = SkeletonUtils::GetPoints(skeleton_, "shot", nullptr, {1.0f, 1.0f, 1.0f});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].SlotName(), "shot");
    EXPECT_EQ(points[1].SlotName(), "shot-2");
    EXPECT_EQ(points[2].SlotName(), "big_shot-3");
    EXPECT_EQ(points[0].Id(), 0);
    // The number is read from the slot's name: the attachment of this slot is called just "p".
    EXPECT_EQ(points[1].Id(), 2);
    EXPECT_EQ(points[2].Id(), 3);
}

TEST(SkeletonUtilsTest, AnIdIsTheNumberAfterTheLastHyphen) {
    // Text that is not wholly digits after the last hyphen gives 0, as "hit-3b" does. In "-7" the
    // hyphen is the separator and no minus sign, so the id is 7. As 0 also stands for no number, a
    // caller cannot tell "hit" from "hit-0".
    const struct {
        const char* text;
        int id;
    } cases[] = {{"hit-3", 3}, {"a-b-12", 12}, {"hit", 0}, {"hit-", 0},
                 {"hit-x", 0}, {"hit-3b", 0},  {"-7", 7},  {"", 0}};
    for (const auto& test : cases) {
        EXPECT_EQ(SkeletonUtils::TryParseId(test.text), test.id) << test.text;
    }
}

// One object can carry several followers at once, each bound to its own slot, and they are removed
// one by one.
TEST_F(SkeletonPointsTest, FollowersKeepAnObjectOnAPointUntilThatPointIsRemoved) {
    std::shared_ptr<Platform::Node> unit = Platform::Node::Create("Unit");
    auto& renderer = unit->AddComponent<Platform::SkeletonAnimation>();
    const auto shot = SkeletonUtils::GetPoint(skeleton_, "shot", nullptr, {1.0f, 1.0f, 1.0f});
    const auto other = SkeletonUtils::GetPoint(skeleton_, "shot-2", nullptr, {1.0f, 1.0f, 1.0f});
    std::shared_ptr<Platform::Node> arrow = Platform::Node::Create("Arrow");
    SkeletonUtils::CreatePointFollower(*arrow, &*shot, renderer);
    SkeletonUtils::CreatePointFollower(*arrow, &*other, renderer);
    // A null point adds no follower, which is why two are counted after three calls.
    SkeletonUtils::CreatePointFollower(*arrow, nullptr, renderer);
    auto followers = arrow->GetComponents<Platform::PointFollower>();
    ASSERT_EQ(followers.size(), 2u);
    // The follower refers to the very renderer it was given, so the addresses are compared.
    EXPECT_EQ(followers[0]->SkeletonRenderer(), &renderer);
    EXPECT_EQ(followers[0]->SlotName(), "shot");
    EXPECT_EQ(followers[0]->PointAttachmentName(), "shot");

    SkeletonUtils::RemovePointFollower(*arrow, &*shot);
    // Fetched again because the earlier list was taken before the removal and may still name the
    // follower that has gone.
    followers = arrow->GetComponents<Platform::PointFollower>();
    ASSERT_EQ(followers.size(), 1u);
    EXPECT_EQ(followers[0]->SlotName(), "shot-2");
}

TEST(SkeletonUtilsTest, AnimationsAreFoundByNameOnlyWithSkeletonData) {
    std::shared_ptr<Platform::Node> unit = Platform::Node::Create("Unit");
    auto& renderer = unit->AddComponent<Platform::SkeletonAnimation>();
    // A renderer without skeleton data answers null for a name that exists once the data is set
    // below.
    EXPECT_EQ(SkeletonUtils::FindAnimation(renderer, "attack"), nullptr) << "no data yet";
    renderer.SetSkeletonData(Platform::SkeletonJson::Read(kSkeleton));
    EXPECT_TRUE(SkeletonUtils::HasKey(renderer, "attack"));
    EXPECT_FLOAT_EQ(SkeletonUtils::GetDuration(renderer, "attack"), 0.75f);
    // An empty name finds nothing, and neither does "att": animations need the whole name, unlike
    // the slots of GetPoints.
    EXPECT_FALSE(SkeletonUtils::HasKey(renderer, ""));
    EXPECT_FALSE(SkeletonUtils::HasKey(renderer, "att"));
    // An unknown animation lasts 0, so a duration of 0 alone does not prove that the animation
    // exists.
    EXPECT_FLOAT_EQ(SkeletonUtils::GetDuration(renderer, "idle"), 0.0f);
}

}  // namespace
}  // namespace ZazeZode::Game
