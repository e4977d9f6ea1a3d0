#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/InvertedMask.h"
#include "platform/canvas/RectMask.h"
#include "tests/platform/canvas/CanvasFixtures.h"

namespace CanvasTests {
namespace {

using namespace Platform;

TEST(CanvasScalerTest, ScaleFactorFollowsModeAndMatch) {
    struct Case {
        const char* what;
        CanvasScaleMode mode;
        ScreenMatchMode match;
        float matchValue;
        float dpi;
        float expected;
    } const cases[] = {
        {"constant pixel size", CanvasScaleMode::ConstantPixelSize, ScreenMatchMode::Expand, 0, 96,
         1.5f},
        {"match width", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight,
         0, 96, 0.5f},
        {"match height", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight,
         1, 96, 0.25f},
        {"halfway: the geometric mean", CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight, 0.5f, 96, std::sqrt(0.5f * 0.25f)},
        {"match beyond 1 is clamped", CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight, 3, 96, 0.25f},
        {"expand takes the smaller", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand,
         0, 96, 0.25f},
        {"shrink takes the larger", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink,
         0, 96, 0.5f},
        {"points at 144 dpi", CanvasScaleMode::ConstantPhysicalSize, ScreenMatchMode::Expand, 0,
         144, 2.0f},
        {"no dpi: the fallback 96", CanvasScaleMode::ConstantPhysicalSize, ScreenMatchMode::Expand,
         0, 0, 96.0f / 72.0f},
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.SetUiScaleMode(c.mode);
        scaler.SetScaleFactor(1.5f);
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetScreenMatchMode(c.match);
        scaler.SetMatchWidthOrHeight(c.matchValue);
        EXPECT_NEAR(scaler.ScaleFactorFor(ScreenMetrics{{540, 480}, c.dpi}), c.expected, 1e-4f)
            << c.what;
    }
    CanvasScaler broken;
    broken.SetScaleFactor(0.0f);
    EXPECT_EQ(broken.ScaleFactorFor(ScreenMetrics{{540, 960}}), 1.0f) << "a zero factor";
}

class CanvasScreenTest : public CanvasWorld {};

TEST_F(CanvasScreenTest, RootCanvasCoversTheScreenInCanvasUnits) {
    Node& canvas = AddCanvas("Main");
    CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({480, 640});
    Node& stretched = AddRect(canvas, "Stretched", 0, 0, 0, 0);
    RectTransform& rect = *stretched.GetRectTransform();
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({-20, -20});
    rect.SetAnchoredPosition({10, 10});
    Node& nested = AddRect(stretched, "Nested", 0, 0, 10, 10);
    Canvas& nestedCanvas = nested.AddComponent<Canvas>();

    DrawFrame();
    EXPECT_EQ(canvas.GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    EXPECT_EQ(nestedCanvas.ScaleFactor(), 0.5f) << "a nested canvas reads its root's";
    EXPECT_EQ(canvas.GetRectTransform()->Size(), (Vector2{480, 640}));
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();
    EXPECT_EQ(corners[0].XY(), (Vector2{5, 5})) << "world space is screen points";
    EXPECT_EQ(corners[2].XY(), (Vector2{235, 315}));
    EXPECT_FALSE(canvas.GetRectTransform()->IsLayoutDirty())
        << "a steady screen leaves the layout clean";
}

// A fitted canvas is left alone while nothing that places it changed; each change below must
// have it over the screen again in the next frame.
TEST_F(CanvasScreenTest, ACanvasIsFittedAgainAfterAnyChangeOfWhatPlacesIt) {
    std::shared_ptr<Node> system = Node::Create("System");
    system->MoveToScene(*scene_);
    Node& node = AddCanvas("Main");
    node.SetParent(system.get(), false);
    CanvasScaler& scaler = node.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({480, 640});
    RectTransform& rect = *node.GetRectTransform();
    struct Change {
        const char* what;
        std::function<void()> apply;
        Vector2 screen, size;
    };
    const Change changes[] = {
        {"first fitted", [] {}, {240, 320}, {480, 640}},
        {"the canvas moved",
         [&] {
             rect.SetAnchoredPosition({30, 40});
         },
         {240, 320},
         {480, 640}},
        {"the canvas resized",
         [&] {
             rect.SetSizeDelta({10, 10});
         },
         {240, 320},
         {480, 640}},
        {"the node above moved and scaled",
         [&] {
             system->GetTransform().SetLocalPosition({7, 9, 0});
             system->GetTransform().SetLocalScale({2, 2, 1});
         },
         {240, 320},
         {480, 640}},
        {"the scaler's reference",
         [&] {
             scaler.SetReferenceResolution({240, 320});
         },
         {240, 320},
         {240, 320}},
        {"the scaler switched off", [&] { scaler.SetEnabled(false); }, {240, 320}, {240, 320}},
        {"the screen",
         [&] {
             Renderer().SetScreen(ScreenMetrics{{200, 100}});
         },
         {200, 100},
         {200, 100}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        DrawFrame();
        EXPECT_EQ(rect.Size(), change.size);
        const std::array<Vector3, 4> corners = rect.GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-3f);
        EXPECT_NEAR(corners[0].y, 0, 1e-3f);
        EXPECT_NEAR(corners[2].x, change.screen.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, change.screen.y, 1e-3f);
    }
}

TEST(CanvasGroupTest, StateMultipliesAlphaAndAndsFlagsDown) {
    std::shared_ptr<Node> root = Node::Create("Root", TransformKind::Rect);
    std::shared_ptr<Node> middle = Node::Create("Middle", TransformKind::Rect);
    std::shared_ptr<Node> leaf = Node::Create("Leaf", TransformKind::Rect);
    middle->SetParent(root.get());
    leaf->SetParent(middle.get());
    CanvasGroup& top = root->AddComponent<CanvasGroup>();
    top.SetAlpha(0.5f);
    top.SetInteractable(false);
    CanvasGroup& mid = middle->AddComponent<CanvasGroup>();
    mid.SetAlpha(0.5f);
    mid.SetInteractable(true);
    mid.SetBlocksRaycasts(false);

    EXPECT_EQ(CanvasGroup::StateOf(*leaf), (GroupState{0.25f, false, false}));
    EXPECT_FALSE(CanvasGroup::InteractableAt(*leaf));
    mid.SetIgnoreParentGroups(true);
    EXPECT_EQ(CanvasGroup::StateOf(*leaf), (GroupState{0.5f, true, false}));
    EXPECT_TRUE(CanvasGroup::InteractableAt(*leaf));
    mid.SetEnabled(false);
    EXPECT_EQ(CanvasGroup::StateOf(*leaf), (GroupState{0.5f, false, true}))
        << "a disabled group has no effect";
    EXPECT_FALSE(CanvasGroup::InteractableAt(*leaf));
    top.SetAlpha(7.0f);
    EXPECT_EQ(top.Alpha(), 1.0f);
}

TEST_F(CanvasScreenTest, RaycastFindsTheTopTargetWithinMasksAndGroups) {
    Node& low = AddCanvas("Low", 0);
    Node& high = AddCanvas("High", 3);
    Node& back = AddRect(low, "Back", 0, 0, 240, 320);
    back.AddComponent<CanvasImage>();
    Node& front = AddRect(low, "Front", 0, 0, 100, 100);
    front.AddComponent<CanvasImage>();
    Node& decor = AddRect(low, "Decor", 0, 0, 100, 100);
    decor.AddComponent<CanvasImage>().SetRaycastTarget(false);
    Node& passive = AddRect(high, "Passive", 0, 0, 100, 100);
    passive.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    AddRect(passive, "Child", 0, 0, 100, 100).AddComponent<CanvasImage>();
    Node& viewport = AddRect(high, "Viewport", 150, 0, 50, 50);
    viewport.AddComponent<RectMask>();
    AddRect(viewport, "Wide", -150, 0, 240, 50).AddComponent<CanvasImage>();
    Node& cover = AddRect(high, "Cover", 0, 200, 240, 120);
    InvertedMask& blackout = cover.AddComponent<InvertedMask>();
    Node& hole = AddRect(low, "Hole", 100, 250, 40, 40);
    blackout.SetHole(hole.GetRectTransform());

    Renderer().FitToScreen(*scenes_);
    Renderer().CollectRaycastTargets(*scenes_);
    auto names = [&](Vector2 point) {
        std::string out;
        for (const RaycastTarget& hit : Renderer().Raycast(point)) {
            out += (out.empty() ? "" : ",") + hit.graphic->GetNode().Name();
        }
        return out;
    };
    EXPECT_EQ(names({50, 50}), "Front,Back") << "later sibling first; no decor, no passive group";
    EXPECT_EQ(names({175, 25}), "Wide,Back") << "inside the mask";
    EXPECT_EQ(names({120, 25}), "Back") << "clipped by the mask";
    EXPECT_EQ(names({20, 220}), "Cover,Back") << "the higher canvas first";
    EXPECT_EQ(names({120, 270}), "Back") << "through the hole";
    hole.SetActive(false);
    Renderer().CollectRaycastTargets(*scenes_);
    EXPECT_EQ(names({120, 270}), "Cover,Back") << "no hole while its rect is inactive";
}

}  // namespace
}  // namespace CanvasTests
