#include <gtest/gtest.h>

#include "platform/engine/CanvasSpace.h"
#include "platform/engine/ILayoutController.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "tests/platform/engine/TreeFixtures.h"

namespace TreeTests {
namespace {

using Platform::Node;
using Platform::Rect;
using Platform::RectTransform;
using Platform::TransformKind;
using Platform::Vector2;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

void ExpectVector(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() {
        parent_.GetRectTransform()->SetSizeDelta({200, 100});  // rect (-100, -50, 200, 100)
    }
    RectTransform& Child() {
        return *AddChild(parent_, "Child", TransformKind::Rect).GetRectTransform();
    }

    Platform::SceneManager scenes_;
    Platform::Scene& scene_ = scenes_.CreateScene("Test");
    Node& parent_ = AddRoot(scene_, "Parent", TransformKind::Rect);
};

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;              // in the child's own space
    Vector2 localPosition;  // the pivot in the parent's space
    Vector2 offsetMin, offsetMax;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRect) {
    const RectCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {50, 20},
         {-25, -10, 50, 20},
         {0, 0},
         {-25, -10},
         {25, 10}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {-90, -45, 180, 90},
         {0, 0},
         {10, 5},
         {-10, -5}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 5},
         {30, 30},
         {0, 0, 30, 30},
         {-90, -45},
         {10, 5},
         {40, 35}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {40, 20},
         {-40, -20, 40, 20},
         {95, 45},
         {-45, -25},
         {-5, -5}},
        {"top bar",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 30},
         {-100, -30, 200, 30},
         {0, 50},
         {0, -30},
         {0, 0}},
        {"off-centre pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0.75f},
         {10, 0},
         {40, 40},
         {-10, -30, 40, 40},
         {10, 0},
         {0, -30},
         {40, 10}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = Child();
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetSizeDelta(c.sizeDelta);
        ExpectRect(rect.GetRect(), c.rect);
        ExpectVector(rect.LocalPosition().XY(), c.localPosition);
        ExpectVector(rect.OffsetMin(), c.offsetMin);
        ExpectVector(rect.OffsetMax(), c.offsetMax);

        // The same placement written as offsets gives the same rect.
        RectTransform& again = Child();
        again.SetAnchorMin(c.anchorMin);
        again.SetAnchorMax(c.anchorMax);
        again.SetPivot(c.pivot);
        again.SetOffsetMin(c.offsetMin);
        again.SetOffsetMax(c.offsetMax);
        ExpectVector(again.AnchoredPosition(), c.anchoredPosition);
        ExpectVector(again.SizeDelta(), c.sizeDelta);
    }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndLocalPosition) {
    RectTransform& rect = Child();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0.5f});
    rect.SetSizeWithCurrentAnchors(Platform::RectAxis::Horizontal, 150);
    rect.SetSizeWithCurrentAnchors(Platform::RectAxis::Vertical, 80);
    ExpectVector(rect.SizeDelta(), {-50, 30});
    ExpectVector(rect.Size(), {150, 80});

    // Setting the local position moves the anchored position; the parent's size moves the
    // child with its anchors.
    rect.SetLocalPosition({5, 5, 2});
    ExpectVector(rect.AnchoredPosition(), {5, 30});
    EXPECT_FLOAT_EQ(rect.LocalPosition().z, 2);
    parent_.GetRectTransform()->SetSizeDelta({400, 100});
    ExpectVector(rect.Size(), {350, 80});
}

TEST_F(RectTransformTest, WorldCornersAndScreenPoints) {
    // A screen-space canvas: its world space is screen points, y up, origin bottom-left.
    const Platform::CanvasSpace space{{1080, 1920}, 2.0f};
    RectTransform& canvas = *parent_.GetRectTransform();
    canvas.SetSizeDelta(space.CanvasSize());
    canvas.SetLocalScale({2, 2, 1});
    canvas.SetLocalPosition({540, 960, 0});

    RectTransform& button = Child();
    button.SetAnchorMin({0, 0});
    button.SetAnchorMax({0, 0});
    button.SetPivot({0, 0});
    button.SetAnchoredPosition({10, 20});
    button.SetSizeDelta({100, 50});

    const auto corners = button.GetWorldCorners();
    ExpectVector(corners[0].XY(), {20, 40});
    ExpectVector(corners[2].XY(), {220, 140});
    // A touch at window pixel (30, 1870) is screen point (30, 50), canvas units (15, 25).
    const Vector2 touch = space.PixelToScreen({30, 1870});
    ExpectVector(touch, {30, 50});
    ExpectVector(space.PixelToCanvas({30, 1870}), {15, 25});
    ExpectVector(space.CanvasToPixel({15, 25}), {30, 1870});
    EXPECT_TRUE(button.ContainsWorldPoint(touch));
    Vector2 local;
    ASSERT_TRUE(button.WorldToLocalPoint(touch, local));
    ExpectVector(local, {5, 5});
    EXPECT_FALSE(button.ContainsWorldPoint(space.PixelToScreen({30, 1900})));

    button.SetLocalScale({0, 0, 1});
    EXPECT_FALSE(button.WorldToLocalPoint(touch, local)) << "a zero scale hides the rect";
}

// Lays out its children in a row; counts how often it runs.
class RowLayout final : public Platform::Component, public Platform::ILayoutController {
public:
    void SetLayout(RectTransform& rect) override {
        ++runs;
        float x = rect.GetRect().x;
        for (std::size_t i = 0; i < rect.ChildCount(); ++i) {
            auto& child = static_cast<RectTransform&>(rect.GetChild(i));
            if (!child.GetNode().ActiveSelf()) continue;
            child.SetAnchorMin({0.5f, 0.5f});
            child.SetAnchorMax({0.5f, 0.5f});
            child.SetPivot({0, 0.5f});
            child.SetAnchoredPosition({x, 0});
            x += child.SizeDelta().x;
        }
    }
    int runs = 0;
};

TEST_F(RectTransformTest, LayoutRunsOncePerTickForDirtyRects) {
    RowLayout& layout = parent_.AddComponent<RowLayout>();
    RectTransform& a = Child();
    RectTransform& b = Child();
    a.SetSizeDelta({30, 10});
    b.SetSizeDelta({50, 10});
    EXPECT_EQ(layout.runs, 0) << "setters never lay out";

    scenes_.Tick(Frame());
    EXPECT_EQ(layout.runs, 1);
    ExpectVector(b.AnchoredPosition(), {-70, 0});
    scenes_.Tick(Frame(2));
    EXPECT_EQ(layout.runs, 1) << "nothing changed";

    a.GetNode().SetActive(false);
    scenes_.RunLayout();
    EXPECT_EQ(layout.runs, 2);
    ExpectVector(b.AnchoredPosition(), {-100, 0});
}

}  // namespace
}  // namespace TreeTests
