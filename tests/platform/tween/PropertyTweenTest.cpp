#include <gtest/gtest.h>

#include "platform/engine/RectTransform.h"
#include "platform/tween/PunchTween.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace TweenTests {
namespace {

using Platform::Ease;
using Platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// What canvas groups and images offer: an alpha and a colour on a component.
class Tinted final : public Platform::Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    Platform::ColorF Color() const { return color; }
    void SetColor(Platform::ColorF value) { color = value; }

    float alpha = 1.0f;
    Platform::ColorF color = Platform::ColorF::White();
};

TEST_F(TweenTest, PunchSwingsOutAndEndsWhereItStarted) {
    tweens_.PunchScale(Transform(), {0.2f, 0.2f, 0.2f}, 1.0, 10, 1.0f);
    float largest = 1.0f;
    float smallest = 1.0f;
    for (int i = 0; i < 100; ++i) {
        Frame(0.01);
        largest = std::max(largest, Transform().LocalScale().x);
        smallest = std::min(smallest, Transform().LocalScale().x);
    }
    Frame(0.01);
    EXPECT_GT(largest, 1.1f);
    EXPECT_LT(smallest, 0.95f) << "elasticity 1 swings back as well";
    EXPECT_LE(largest, 1.2f);
    EXPECT_EQ(Transform().LocalScale(), Vector3::One());
    EXPECT_EQ(Platform::PunchTween::Wave(0.3, 10, 0.0f) < 0.0f, false) << "elasticity 0: outwards";
}

TEST_F(TweenTest, LinearPathRunsThroughItsWaypointsAtConstantSpeed) {
    auto parent = Platform::Node::Create("Parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    node_->SetParent(parent.get(), false);  // world (10, 0, 0)
    // Segments of length 1 and 2 in world space, 1 unit a second.
    tweens_.PathTo(Transform(), {{11, 0, 0}, {11, 0, 2}}, 3.0)->SetEase(Ease::Linear);
    Frame(0.5);
    ExpectNear(Transform().Position(), {10.5f, 0, 0});
    Frame(0.5);
    ExpectNear(Transform().Position(), {11, 0, 0});
    Frame(1.0);
    ExpectNear(Transform().Position(), {11, 0, 1});
    Frame(1.0);
    ExpectNear(Transform().Position(), {11, 0, 2});
    ExpectNear(Transform().LocalPosition(), {1, 0, 2});
}

TEST_F(TweenTest, AnchoredAxisTweenLeavesTheOtherAxisToOthers) {
    auto panel = Platform::Node::Create("Panel", Platform::TransformKind::Rect);
    Platform::RectTransform& rect = *panel->GetRectTransform();
    tweens_.AnchorPosYTo(rect, -100.0f, 1.0)->SetEase(Ease::Linear);
    Frame();
    rect.SetAnchoredPosition({30.0f, rect.AnchoredPosition().y});
    Frame();
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, -50.0f);
}

TEST_F(TweenTest, FadeAndColourDriveAnyComponentWithThoseProperties) {
    Tinted& tinted = node_->AddComponent<Tinted>();
    tweens_.FadeTo(tinted, 0.0f, 1.0)->SetEase(Ease::Linear);
    tweens_.ColorTo(tinted, Platform::ColorF(0, 0, 1, 1), 1.0)->SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(tinted.alpha, 0.5f);
    EXPECT_EQ(tinted.color, Platform::ColorF(0.5f, 0.5f, 1, 1));
    EXPECT_EQ(tweens_.Kill(tinted), 2) << "both are linked to the component";
}

TEST_F(TweenTest, SliderLikeValueDiesWithTheComponentItBelongsTo) {
    Tinted& tinted = node_->AddComponent<Tinted>();
    auto tween = tweens_.To<float>(
        tinted, [&tinted] { return tinted.alpha; }, [&tinted](float v) { tinted.alpha = v; }, 0.0f,
        1.0);
    Frame();
    const float before = tinted.alpha;
    std::shared_ptr<Platform::Component> keep = tinted.shared_from_this();  // to read it after
    Platform::Destroy(tinted);
    Frame();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FLOAT_EQ(tinted.alpha, before);
}

}  // namespace
}  // namespace TweenTests
