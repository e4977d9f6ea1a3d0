#include <gtest/gtest.h>

#include <memory>

#include "core/app/AreaUtils.h"
#include "core/app/DontDestroyOnLoadUtils.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"

namespace ZazeZode::Views {
namespace {

using Platform::ColorF;
using Platform::DebugOverlay;
using Kind = DebugOverlay::ShapeKind;

// A collider of a kind the overlay has no drawing for.
class SegmentCollider final : public Platform::Collider2D {
public:
    Platform::ColliderShape WorldShape() const override { return {}; }

protected:
    bool ContainsLocal(Platform::Vector2) const override { return false; }
    std::optional<float> IntersectLocal(Platform::Vector2, Platform::Vector2) const override {
        return std::nullopt;
    }
};

class AreaUtilsTest : public ::testing::Test {
protected:
    AreaUtilsTest() {
        overlay_.SetEnabled(true);
        node_->GetTransform().SetPosition({2, 1, 0});
        node_->GetTransform().SetRotation(90);
        node_->GetTransform().SetLocalScale({2, 3, 1});
    }

    DebugOverlay overlay_;
    std::shared_ptr<Platform::Node> node_ = Platform::Node::Create("Area");
};

TEST_F(AreaUtilsTest, CollidersDrawTheirOutlineThenTheirFadedInsideAtTheirWorldCentre) {
    auto& circle = node_->AddComponent<Platform::CircleCollider2D>();
    circle.SetRadius(0.75f);
    circle.SetOffset({1, 0});
    auto& box = node_->AddComponent<Platform::BoxCollider2D>();
    box.SetSize({4, 2});
    const ColorF red(1, 0, 0, 0.8f);

    AreaUtils::DrawCollider(overlay_, red, &circle, 0.5f);
    AreaUtils::DrawCollider(overlay_, red, &box, 0.0f);
    ASSERT_EQ(overlay_.Shapes().size(), 4u);
    struct Expected {
        Kind kind;
        Platform::Vector2 size;
        float alpha;
    };
    const Expected expected[] = {{Kind::WireCircle, {0.75f, 0.75f}, 0.8f},
                                 {Kind::Circle, {0.75f, 0.75f}, 0.4f},
                                 {Kind::WireRect, {4, 2}, 0.8f},
                                 {Kind::Rect, {4, 2}, 0.0f}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const DebugOverlay::Shape& shape = overlay_.Shapes()[i];
        EXPECT_EQ(shape.kind, expected[i].kind);
        EXPECT_EQ(shape.size, expected[i].size);
        EXPECT_EQ(shape.center, (Platform::Vector2{0, 0}));
        EXPECT_NEAR(shape.color.a, expected[i].alpha, 1e-6f);
        EXPECT_EQ(shape.color.r, 1.0f);
    }
    // The circle's offset, turned and scaled with the node: (1, 0) * 2, turned 90 degrees.
    const Platform::Vector3 centre = overlay_.Shapes()[0].matrix.MultiplyPoint({});
    EXPECT_NEAR(centre.x, 2.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 3.0f, 1e-5f);
    EXPECT_NEAR(overlay_.Shapes()[0].matrix.RotationDegrees(), 90.0f, 1e-4f);
    EXPECT_NEAR(overlay_.Shapes()[2].matrix.Scale().y, 3.0f, 1e-5f);
    // The matrix and the inside's colour stay set.
    EXPECT_NEAR(overlay_.Matrix().tx, 2.0f, 1e-5f);
    EXPECT_EQ(overlay_.Color().a, 0.0f);
}

TEST_F(AreaUtilsTest, AnotherTransformPlacesTheShape) {
    auto& box = node_->AddComponent<Platform::BoxCollider2D>();
    std::shared_ptr<Platform::Node> other = Platform::Node::Create("Other");
    other->GetTransform().SetPosition({-5, 4, 0});
    AreaUtils::DrawBoxCollider(overlay_, ColorF::White(), box, 1.0f, &other->GetTransform());
    ASSERT_EQ(overlay_.Shapes().size(), 2u);
    EXPECT_EQ(overlay_.Shapes()[0].matrix.MultiplyPoint({}), (Platform::Vector3{-5, 4, 0}));
}

TEST_F(AreaUtilsTest, NoColliderOrAnotherKindLeavesTheOverlayAlone) {
    const Platform::Matrix2D before = Platform::Matrix2D::TRS({7, 7, 0}, 0, {1, 1, 1});
    overlay_.SetMatrix(before);
    overlay_.SetColor(ColorF(0, 1, 0, 1));
    auto& segment = node_->AddComponent<SegmentCollider>();
    AreaUtils::DrawCollider(overlay_, ColorF::White(), &segment, 1.0f);
    AreaUtils::DrawCollider(overlay_, ColorF::White(), nullptr, 1.0f);
    EXPECT_TRUE(overlay_.Shapes().empty());
    EXPECT_EQ(overlay_.Matrix().tx, before.tx);
    EXPECT_EQ(overlay_.Color(), ColorF(0, 1, 0, 1));
}

TEST_F(AreaUtilsTest, AnOverlayThatIsOffRecordsNothing) {
    DebugOverlay off;
    auto& circle = node_->AddComponent<Platform::CircleCollider2D>();
    AreaUtils::DrawCollider(off, ColorF::White(), &circle, 1.0f);
    EXPECT_TRUE(off.Shapes().empty());
}

TEST(DontDestroyOnLoadUtilsTest, AMarkedNodeSurvivesASingleLoad) {
    Platform::SceneManager scenes;
    std::shared_ptr<Platform::Node> holder = Platform::Node::Create("Level");
    scenes.AddBuildScene({"Level", Platform::Prefab::FromNode(*holder, "Level")});
    Platform::Scene& first = scenes.CreateScene("First");
    std::shared_ptr<Platform::Node> keeper = Platform::Node::Create("Keeper");
    std::shared_ptr<Platform::Node> child = Platform::Node::Create("Child");
    keeper->MoveToScene(first);
    child->SetParent(keeper.get(), false);
    std::shared_ptr<Platform::Node> dropped = Platform::Node::Create("Dropped");
    dropped->MoveToScene(first);

    DontDestroyOnLoadUtils::MakeDDOL(*child);  // the whole root goes
    scenes.LoadScene(0);
    EXPECT_EQ(keeper->GetScene(), &scenes.PersistentScene());
    EXPECT_FALSE(keeper->IsDestroyed());
    EXPECT_TRUE(dropped->IsDestroyed());

    std::shared_ptr<Platform::Node> loose = Platform::Node::Create("Loose");
    DontDestroyOnLoadUtils::MakeDDOL(*loose);
    EXPECT_EQ(loose->GetScene(), nullptr);
}

}  // namespace
}  // namespace ZazeZode::Views
