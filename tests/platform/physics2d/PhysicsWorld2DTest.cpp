#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogCapture.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/ITriggerListener2D.h"
#include "platform/physics2d/Physics2DComponents.h"
#include "platform/physics2d/PhysicsWorld2D.h"

namespace {

using Platform::BoxCollider2D;
using Platform::CircleCollider2D;
using Platform::Collider2D;
using Platform::Node;
using Platform::Vector2;
using Platform::Vector3;

constexpr int mergeItemLayer = 8;

// Writes "node>other:Enter" and "node>other:Exit" into a shared log.
class TriggerLog final : public Platform::Component, public Platform::ITriggerListener2D {
public:
    explicit TriggerLog(std::shared_ptr<std::vector<std::string>> log = {})
        : log_(std::move(log)) {}
    void OnTriggerEnter2D(Collider2D& other) override { Add(other, "Enter"); }
    void OnTriggerExit2D(Collider2D& other) override { Add(other, "Exit"); }

private:
    void Add(Collider2D& other, const char* what) {
        log_->push_back(GetNode().Name() + ">" + other.GetNode().Name() + ":" + what);
    }
    std::shared_ptr<std::vector<std::string>> log_;
};

class PhysicsWorld2DTest : public ::testing::Test {
protected:
    PhysicsWorld2DTest() { world_.SetLayerName(mergeItemLayer, "MergeItem"); }

    Node& AddNode(std::string name, Vector3 position, int layer = 0) {
        auto node = Node::Create(std::move(name));
        node->GetTransform().SetPosition(position);
        node->SetLayer(layer);
        node->MoveToScene(scene_);
        return *node;
    }
    BoxCollider2D& Box(Node& node, Vector2 size, bool trigger = false) {
        auto& box = node.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    void Listen(Node& node) { node.AddComponent<TriggerLog>(log_); }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> events = *log_;
        log_->clear();
        return events;
    }

    Platform::SceneManager scenes_;
    Platform::Scene& scene_ = scenes_.CreateScene("Board");
    Platform::PhysicsWorld2D world_{scenes_};
    std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(PhysicsWorld2DTest, PointQueriesSeeLayersEnabledAndActiveColliders) {
    Node& item = AddNode("Item", {0, 0, 0}, mergeItemLayer);
    BoxCollider2D& itemBox = Box(item, {1, 1});
    Node& slot = AddNode("Slot", {0, 0, 0});
    Box(slot, {2, 2}, true);
    const std::uint32_t items = world_.GetMask({"MergeItem"});
    EXPECT_EQ(items, 1u << mergeItemLayer);

    EXPECT_EQ(world_.OverlapPoint({0.4f, -0.4f}, items), &itemBox);
    EXPECT_EQ(world_.OverlapPoint({0.9f, 0.0f}, items), nullptr) << "only the slot is there";
    EXPECT_NE(world_.OverlapPoint({0.9f, 0.0f}), nullptr);
    EXPECT_EQ(world_.OverlapPointAll({0, 0}).size(), 2u);
    itemBox.SetEnabled(false);
    EXPECT_EQ(world_.OverlapPoint({0, 0}, items), nullptr);
    itemBox.SetEnabled(true);
    item.SetActive(false);
    EXPECT_EQ(world_.OverlapPoint({0, 0}, items), nullptr);
    world_.SetQueriesHitTriggers(false);
    EXPECT_EQ(world_.OverlapPoint({0, 0}), nullptr) << "the slot is a trigger";
}

TEST_F(PhysicsWorld2DTest, ShapesFollowTheirTransforms) {
    Node& turned = AddNode("Turned", {10, 0, 0});
    turned.GetTransform().SetRotation(45.0f);
    turned.GetTransform().SetLocalScale({2, 2, 1});
    Box(turned, {1, 1});  // a diamond reaching sqrt(2) from its centre along the axes
    EXPECT_NE(world_.OverlapPoint({11.3f, 0.0f}), nullptr);
    EXPECT_EQ(world_.OverlapPoint({10.9f, 0.9f}), nullptr) << "outside the diamond's edge";
    Node& round = AddNode("Round", {-5, 0, 0});
    round.AddComponent<CircleCollider2D>().SetOffset({1, 0});
    EXPECT_NE(world_.OverlapPoint({-4.0f, 0.45f}), nullptr);
    EXPECT_EQ(world_.OverlapPoint({-4.5f, 0.45f}), nullptr);
}

TEST_F(PhysicsWorld2DTest, NearestToTheCameraWinsAndScreenPointsGoThroughIt) {
    Node& back = AddNode("Back", {0, 0, 5});
    Node& front = AddNode("Front", {0, 0, -1});
    Box(back, {4, 4});
    BoxCollider2D& frontBox = Box(front, {4, 4});
    EXPECT_EQ(world_.OverlapPoint({0, 0}), &frontBox);
    // A camera of 100 pixels a unit centred on the screen's middle.
    Platform::ScreenToWorld camera = [](Vector3 screen) {
        return Vector3((screen.x - 270.0f) / 100.0f, (screen.y - 480.0f) / 100.0f, screen.z);
    };
    EXPECT_EQ(world_.OverlapScreenPoint(camera, {370, 480}), &frontBox);
    EXPECT_EQ(world_.OverlapScreenPoint(camera, {500, 480}), nullptr);
}

TEST_F(PhysicsWorld2DTest, RaysHitTheNearestShapeAndAZeroRayIsAPoint) {
    Node& near = AddNode("Near", {3, 0, 0}, mergeItemLayer);
    Node& far = AddNode("Far", {6, 0, 0}, mergeItemLayer);
    BoxCollider2D& nearBox = Box(near, {1, 1});
    Box(far, {1, 1});
    Platform::RaycastHit2D hit = world_.Raycast({0, 0}, {2, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &nearBox);
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_FLOAT_EQ(hit.point.x, 2.5f);
    EXPECT_FALSE(world_.Raycast({0, 0}, {1, 0}, 2.0f)) << "too short";
    EXPECT_FALSE(world_.Raycast({0, 0}, {0, 1}, 100.0f));
    hit = world_.Raycast({3.2f, 0.1f}, {0, 0}, 100.0f, world_.GetMask({"MergeItem"}));
    EXPECT_EQ(hit.collider, &nearBox);
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
}

TEST_F(PhysicsWorld2DTest, MovingTriggerEntersAndLeavesTheSlotsItPasses) {
    Node& left = AddNode("Left", {0, 0, 0});
    Node& right = AddNode("Right", {1, 0, 0});
    Box(left, {1.2f, 1}, true);  // the slots touch each other: that is never reported
    Box(right, {1.2f, 1}, true);
    Node& item = AddNode("Item", {-3, 0, 0}, mergeItemLayer);
    Box(item, {0.5f, 0.5f}).SetMoving(true);
    for (Node* node : {&left, &right, &item}) Listen(*node);

    world_.Step();
    EXPECT_TRUE(TakeLog().empty());
    item.GetTransform().SetPosition({-0.2f, 0, 0});
    world_.Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Item>Left:Enter", "Left>Item:Enter"}));
    world_.Step();
    EXPECT_TRUE(TakeLog().empty()) << "staying inside says nothing";
    item.GetTransform().SetPosition({0.5f, 0, 0});
    world_.Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Item>Right:Enter", "Right>Item:Enter"}));
    item.GetTransform().SetPosition({1.2f, 0, 0});
    world_.Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Item>Left:Exit", "Left>Item:Exit"}));
    EXPECT_EQ(world_.ContactCount(), 1u);
}

TEST_F(PhysicsWorld2DTest, DisablingOrDestroyingEndsTheOverlap) {
    Node& slot = AddNode("Slot", {0, 0, 0});
    Box(slot, {1, 1}, true);
    Node& bunker = AddNode("Bunker", {0.3f, 0, 0});
    bunker.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    Node& item = AddNode("Item", {0, 0, 0});
    BoxCollider2D& trigger = Box(item, {0.5f, 0.5f}, true);
    trigger.SetMoving(true);
    for (Node* node : {&slot, &bunker, &item}) Listen(*node);
    world_.Step();
    EXPECT_EQ(TakeLog().size(), 4u);

    trigger.SetEnabled(false);  // the drag ends
    world_.Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Item>Slot:Exit", "Slot>Item:Exit",
                                                   "Item>Bunker:Exit", "Bunker>Item:Exit"}));
    trigger.SetEnabled(true);
    world_.Step();
    EXPECT_EQ(TakeLog().size(), 4u);
    Platform::Destroy(slot);
    world_.Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Item>Slot:Exit"}))
        << "the destroyed side hears nothing";
}

TEST_F(PhysicsWorld2DTest, SolidPairsSameNodesAndMaskedLayersReportNothing) {
    Node& solid = AddNode("Solid", {0, 0, 0});
    Box(solid, {1, 1});
    Node& item = AddNode("Item", {0, 0, 0}, mergeItemLayer);
    Box(item, {1, 1}).SetMoving(true);
    Box(item, {2, 2}, true);  // its own trigger on the same node
    Node& masked = AddNode("Masked", {0, 0, 0}, 3);
    Box(masked, {1, 1}, true);
    world_.SetLayerCollision(mergeItemLayer, 3, false);
    for (Node* node : {&solid, &item, &masked}) Listen(*node);
    world_.Step();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(world_.LayersCollide(3, mergeItemLayer));
}

TEST_F(PhysicsWorld2DTest, LayerNamesAndRegistration) {
    Platform::LogCapture capture;
    EXPECT_EQ(world_.NameToLayer("MergeItem"), mergeItemLayer);
    EXPECT_EQ(world_.LayerToName(0), "Default");
    EXPECT_EQ(world_.GetMask({"Default", "Nowhere"}), 1u);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "Nowhere"));
    Platform::ComponentRegistry registry;
    Platform::RegisterPhysics2DComponents(registry);
    EXPECT_TRUE(registry.Contains("Platform.BoxCollider2D"));
    EXPECT_TRUE(registry.Contains("Platform.CircleCollider2D"));
}

}  // namespace
