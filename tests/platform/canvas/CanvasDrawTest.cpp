#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <utility>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/render/Png.h"
#include "tests/platform/canvas/CanvasFixtures.h"
#include "tests/support/Support.h"

namespace CanvasTests {
namespace {

using namespace Platform;

const Color kBackground{0x20, 0x30, 0x40, 255};

ColorF Opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return ColorF(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

class CanvasDrawTest : public CanvasWorld {
protected:
    CanvasImage& Fill(Node& parent, const std::string& name, float x, float y, float w, float h,
                      ColorF color) {
        CanvasImage& image = AddRect(parent, name, x, y, w, h).AddComponent<CanvasImage>();
        image.SetColor(color);
        return image;
    }
};

TEST_F(CanvasDrawTest, PrefabScreenshotShowsImagesPanelTextMaskAndHalfAlpha) {
    std::ifstream file(TestSupport::SourcePath("tests/platform/canvas/data") / "Small.json");
    PrefabIssues issues;
    const std::shared_ptr<Prefab> prefab =
        Prefab::Load(JsonValue::parse(file), registry_, "Small.json", &issues);
    for (const PrefabIssue& issue : issues) ADD_FAILURE() << issue.ToString("Small.json");
    Node& root = scenes_->Instantiate(prefab->Root());
    CanvasImage* coin = root.Find("Coin")->GetComponent<CanvasImage>();
    CanvasImage* panel = root.Find("Panel")->GetComponent<CanvasImage>();
    ASSERT_TRUE(RunUntil([&] { return coin->GetSprite() && panel->GetSprite(); }));

    DrawFrame(kBackground);
    // The frame goes through the same PNG file a --screenshot run writes.
    TestSupport::TempDir dir;
    ASSERT_TRUE(WritePng(*backend_->ReadLastFrame(), dir.Path() / "canvas.png"));
    const std::optional<Image> shot = ReadPng(dir.Path() / "canvas.png");
    ASSERT_TRUE(shot.has_value());
    if (const char* keep = std::getenv("BUNKER_CANVAS_PNG")) WritePng(*shot, keep);

    struct Point {
        const char* what;
        int x, y;
        Color expected;
        int tolerance;
    };
    const Point points[] = {
        {"background", 235, 300, kBackground, 0},
        {"coin image's transparent corner", 11, 11, kBackground, 0},
        {"coin's gold near its top", 42, 20, Color{0xF8, 0xC8, 0x40, 255}, 40},
        {"sliced panel's rounded corner", 91, 11, kBackground, 0},
        {"sliced panel's outline", 160, 12, Color{0xF2, 0xE6, 0xC9, 255}, 24},
        {"sliced panel's body", 160, 50, Color{0x39, 0x48, 0x58, 255}, 12},
        {"left of the rect mask", 5, 195, kBackground, 0},
        {"inside the rect mask", 50, 195, Color{255, 0, 0, 255}, 0},
        {"below the rect mask", 50, 215, kBackground, 0},
        {"white in the half-alpha group", 170, 200,
         Color{(0x20 + 255) / 2, (0x30 + 255) / 2, (0x40 + 255) / 2, 255}, 2},
        {"right of the text", 200, 115, kBackground, 0},
    };
    for (const Point& p : points) {
        const Color got = shot->PixelAt(p.x, p.y);
        EXPECT_TRUE(Near(got, p.expected, p.tolerance))
            << p.what << " at " << p.x << "," << p.y << ": expected " << p.expected.ToHex()
            << ", got " << got.ToHex();
    }
    // Text: solid glyph pixels of each label's colour inside its line, none of the other's.
    EXPECT_GT(CountNear(*shot, RectF{10, 100, 120, 30}, Color{255, 255, 255, 255}, 10), 40);
    EXPECT_GT(CountNear(*shot, RectF{10, 140, 120, 30}, Color{0xFF, 0xD0, 0x40, 255}, 10), 40);
    EXPECT_EQ(CountNear(*shot, RectF{10, 140, 120, 30}, Color{255, 255, 255, 255}, 10), 0);
    // The label in the half-alpha group never reaches full green.
    const Color halfGreen{0x10, (0x30 + 255) / 2, 0x20, 255};
    EXPECT_GT(CountNear(*shot, RectF{10, 240, 100, 30}, halfGreen, 6), 20);
    EXPECT_EQ(CountNear(*shot, RectF{10, 240, 100, 30}, Color{0, 255, 0, 255}, 30), 0);
}

TEST_F(CanvasDrawTest, CanvasesDrawBySortingOrderThenHierarchy) {
    // Scene order puts the high canvas first; the low one must still draw under it.
    Node& high = AddCanvas("High", 5);
    Node& low = AddCanvas("Low", 1);
    Fill(low, "LowRect", 0, 0, 100, 100, Opaque(255, 0, 0));
    Fill(high, "HighRect", 50, 0, 100, 100, Opaque(0, 255, 0));
    // Siblings: the later one on top. A nested canvas without override draws in place.
    Fill(high, "Under", 0, 150, 100, 100, Opaque(0, 0, 255));
    Node& nested = AddRect(high, "Nested", 0, 0, 240, 320);
    nested.AddComponent<Canvas>().SetSortingOrder(-100);
    Fill(nested, "Over", 50, 150, 100, 100, Opaque(255, 255, 0));
    // An overriding canvas below the high one draws at its own order, under the low canvas.
    Node& beneath = AddRect(high, "Beneath", 0, 0, 240, 320);
    Canvas& beneathCanvas = beneath.AddComponent<Canvas>();
    beneathCanvas.SetOverrideSorting(true);
    beneathCanvas.SetSortingOrder(0);
    Fill(beneath, "BeneathRect", 20, 20, 20, 20, Opaque(255, 0, 255));

    const Image shot = DrawFrame();
    struct Case {
        const char* what;
        int x, y;
        Color expected;
    } const cases[] = {
        {"low canvas alone", 25, 300, Color{255, 0, 0, 255}},
        {"high canvas over low", 75, 300, Color{0, 255, 0, 255}},
        {"earlier sibling", 25, 120, Color{0, 0, 255, 255}},
        {"nested canvas in place, over the earlier sibling", 75, 120, Color{255, 255, 0, 255}},
        {"overriding canvas at order 0 under the order-1 canvas", 30, 290, Color{255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shot.PixelAt(c.x, c.y), c.expected)
            << c.what << ": got " << shot.PixelAt(c.x, c.y).ToHex();
    }
}

TEST_F(CanvasDrawTest, MaskClipsItsSubtreeAcrossAnOverridingCanvas) {
    Node& canvas = AddCanvas("Main");
    Node& viewport = AddRect(canvas, "Viewport", 50, 50, 100, 100);
    viewport.AddComponent<RectMask>();
    Fill(viewport, "Before", -50, 0, 200, 30, Opaque(255, 0, 0));
    Node& popup = AddRect(viewport, "Popup", 0, 0, 100, 100);
    Canvas& popupCanvas = popup.AddComponent<Canvas>();
    popupCanvas.SetOverrideSorting(true);
    popupCanvas.SetSortingOrder(10);
    Fill(popup, "Inside", -50, 40, 200, 20, Opaque(0, 255, 0));
    Fill(viewport, "After", -50, 70, 200, 30, Opaque(0, 0, 255));
    Fill(canvas, "Outside", 0, 200, 40, 40, Opaque(255, 255, 255));

    const Image shot = DrawFrame();
    const RectF rows[] = {PixelBox(0, 50, 240, 30), PixelBox(0, 90, 240, 20),
                          PixelBox(0, 120, 240, 30)};
    const Color colours[] = {Color{255, 0, 0, 255}, Color{0, 255, 0, 255}, Color{0, 0, 255, 255}};
    for (int row = 0; row < 3; ++row) {
        // Each row is 200 wide but only its 100 pixels inside the mask show.
        EXPECT_EQ(CountNear(shot, rows[row], colours[row], 0),
                  100 * static_cast<int>(rows[row].height))
            << "row " << row;
    }
    EXPECT_EQ(shot.PixelAt(20, kHeight - 220), (Color{255, 255, 255, 255}))
        << "a graphic outside the mask is not clipped";
}

TEST_F(CanvasDrawTest, GroupsMultiplyAlphaAndAnInactiveNodeHidesItsSubtree) {
    Node& canvas = AddCanvas("Main");
    Node& outer = AddRect(canvas, "Outer", 0, 0, 240, 320);
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Node& inner = AddRect(outer, "Inner", 0, 0, 240, 320);
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Fill(inner, "Quarter", 0, 0, 100, 100, Opaque(255, 255, 255));
    Node& reset = AddRect(outer, "Reset", 0, 0, 240, 320);
    CanvasGroup& resetGroup = reset.AddComponent<CanvasGroup>();
    resetGroup.SetIgnoreParentGroups(true);
    Fill(reset, "Full", 120, 0, 100, 100, Opaque(255, 255, 255));
    Node& hidden = AddRect(canvas, "Hidden", 0, 200, 240, 100);
    Fill(hidden, "Red", 0, 0, 240, 100, Opaque(255, 0, 0));
    hidden.SetActive(false);

    const Image shot = DrawFrame(Color{0, 0, 0, 255});
    EXPECT_TRUE(Near(shot.PixelAt(50, 300), Color{64, 64, 64, 255}, 1))
        << "two groups at 0.5: " << shot.PixelAt(50, 300).ToHex();
    EXPECT_EQ(shot.PixelAt(170, 300), (Color{255, 255, 255, 255})) << "a group ignoring parents";
    EXPECT_EQ(shot.PixelAt(50, 60), (Color{0, 0, 0, 255})) << "inactive subtree drawn";
}

// What the walk keeps of the tree from frame to frame follows every change between them.
TEST_F(CanvasDrawTest, EachFrameShowsTheTreeAsItNowStands) {
    Node& canvas = AddCanvas("Main");
    Node& left = AddRect(canvas, "Left", 0, 0, 100, 100);
    CanvasImage& red = Fill(left, "Red", 0, 0, 100, 100, Opaque(255, 0, 0));
    Node& right = AddRect(canvas, "Right", 120, 0, 100, 100);
    Fill(right, "Green", 0, 0, 100, 100, Opaque(0, 255, 0));
    right.SetActive(false);
    const auto at = [this](int x) { return DrawFrame(Color{0, 0, 0, 255}).PixelAt(x, 300); };
    const Color black{0, 0, 0, 255};
    EXPECT_EQ(at(50), (Color{255, 0, 0, 255}));
    EXPECT_EQ(at(170), black) << "inactive";

    right.SetActive(true);
    EXPECT_EQ(at(170), (Color{0, 255, 0, 255})) << "activated";
    red.SetEnabled(false);
    EXPECT_EQ(at(50), black) << "a graphic switched off";
    Fill(left, "Blue", 0, 0, 100, 100, Opaque(0, 0, 255));
    EXPECT_EQ(at(50), (Color{0, 0, 255, 255})) << "a graphic added";
    right.AddComponent<CanvasGroup>().SetAlpha(0.0f);
    EXPECT_EQ(at(170), black) << "a group added";
    Destroy(right);
    EXPECT_EQ(at(170), black) << "destroyed";
    red.SetEnabled(true);
    Destroy(left.Child(1));
    EXPECT_EQ(at(50), (Color{255, 0, 0, 255})) << "a graphic destroyed, the one under it on";

    // Nodes that held nothing to draw, then a graphic deep below them.
    Node& empty = AddRect(canvas, "Empty", 120, 0, 100, 100);
    Node& inner = AddRect(empty, "Inner", 0, 0, 100, 100);
    EXPECT_EQ(at(170), black);
    Fill(inner, "Deep", 0, 0, 100, 100, Opaque(0, 0, 255));
    EXPECT_EQ(at(170), (Color{0, 0, 255, 255})) << "a graphic added below empty nodes";
    empty.GetRectTransform()->SetAnchoredPosition({0, 0});
    EXPECT_EQ(at(50), (Color{0, 0, 255, 255})) << "moved with the node above it";
}

// A label keeps its layout and the runs it found from frame to frame: each change to its text
// or looks shows in the next frame, drawn as a label made with those settings draws it.
TEST_F(CanvasDrawTest, ALabelShowsEachChangeAsANewLabelWouldDrawIt) {
    Node& canvas = AddCanvas("Main");
    using Change = std::function<void(TextLabel&)>;
    const std::pair<const char*, Change> steps[] = {
        {"as made", [](TextLabel& label) { label.SetText("Bunker 12"); }},
        {"new text", [](TextLabel& label) { label.SetText("Bunker 13"); }},
        {"the other language", [](TextLabel& label) { label.SetText("Бункер 13"); }},
        {"colour", [](TextLabel& label) { label.SetColor(Opaque(255, 200, 0)); }},
        {"bold", [](TextLabel& label) { label.SetBold(true); }},
        {"size", [](TextLabel& label) { label.SetFontSize(30); }},
        {"runs of their own colour",
         [](TextLabel& label) { label.SetText("<color=#FF0000>12</color> из 40"); }},
        {"faded", [](TextLabel& label) { label.SetColor(ColorF(1.0f, 0.8f, 0.0f, 0.5f)); }},
        {"regular again", [](TextLabel& label) { label.SetBold(false); }},
        {"the first text again", [](TextLabel& label) { label.SetText("Bunker 12"); }},
    };
    Node& keptNode = AddRect(canvas, "Kept", 10, 200, 220, 60);
    TextLabel& kept = keptNode.AddComponent<TextLabel>();
    std::vector<std::uint8_t> previous;
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        SCOPED_TRACE(steps[step].first);
        steps[step].second(kept);
        const Image shot = DrawFrame();
        EXPECT_NE(shot.Pixels(), previous) << "the change shows";
        previous = shot.Pixels();

        keptNode.SetActive(false);
        Node& freshNode = AddRect(canvas, "Fresh", 10, 200, 220, 60);
        TextLabel& fresh = freshNode.AddComponent<TextLabel>();
        for (std::size_t done = 0; done <= step; ++done) steps[done].second(fresh);
        EXPECT_TRUE(DrawFrame().Pixels() == shot.Pixels()) << "drawn as a new label draws it";
        freshNode.SetActive(false);
        Destroy(freshNode);
        keptNode.SetActive(true);
    }

    // Plain text asked to be bold is drawn bold as well: it has no tags to carry it.
    kept.SetBold(true);
    const Image rich = DrawFrame();
    kept.SetRichText(false);
    EXPECT_TRUE(DrawFrame().Pixels() == rich.Pixels()) << "plain text drawn bold";
    kept.SetBold(false);
    EXPECT_FALSE(DrawFrame().Pixels() == rich.Pixels()) << "and regular once asked";
}

// World placements are kept from frame to frame: every move above a graphic, however far up
// and through rect and plain transforms alike, shows in the next frame.
TEST_F(CanvasDrawTest, AGraphicFollowsEveryMoveAboveIt) {
    Node& canvas = AddCanvas("Main");
    // A rect chain: the red square sits in the top-right corner of Middle, which is
    // stretched over Outer.
    Node& outer = AddRect(canvas, "Outer", 0, 0, 100, 100);
    Node& middle = AddRect(outer, "Middle", 0, 0, 0, 0);
    middle.GetRectTransform()->SetAnchorMax({1, 1});
    Node& corner = AddRect(middle, "Corner", 0, 0, 20, 20);
    RectTransform& cornerRect = *corner.GetRectTransform();
    cornerRect.SetAnchorMin({1, 1});
    cornerRect.SetAnchorMax({1, 1});
    cornerRect.SetPivot({1, 1});
    Fill(corner, "Red", 0, 0, 20, 20, Opaque(255, 0, 0));
    // A plain node, at the canvas's centre (120, 160), with the blue square at its origin.
    std::shared_ptr<Node> plain = Node::Create("Plain");
    plain->SetParent(&canvas, false);
    Fill(*plain, "Blue", 0, 0, 20, 20, Opaque(0, 0, 255));

    struct Step {
        const char* what;
        std::function<void()> change;
        RectF red, blue;  // screen points, y up
    };
    const Step steps[] = {
        {"as made", [] {}, {80, 80, 20, 20}, {120, 160, 20, 20}},
        {"unchanged", [] {}, {80, 80, 20, 20}, {120, 160, 20, 20}},
        {"the grandparent resized",
         [&] {
             outer.GetRectTransform()->SetSizeDelta({150, 120});
         },
         {130, 100, 20, 20},
         {120, 160, 20, 20}},
        {"the grandparent moved",
         [&] {
             outer.GetRectTransform()->SetAnchoredPosition({20, 30});
         },
         {150, 130, 20, 20},
         {120, 160, 20, 20}},
        {"the parent narrowed",
         [&] {
             middle.GetRectTransform()->SetSizeDelta({-40, -40});
         },
         {110, 90, 20, 20},
         {120, 160, 20, 20}},
        {"the grandparent scaled",
         [&] {
             outer.GetRectTransform()->SetLocalScale({0.5f, 0.5f, 1});
         },
         {65, 60, 10, 10},
         {120, 160, 20, 20}},
        {"the plain node moved",
         [&] {
             plain->GetTransform().SetLocalPosition({-100, -150, 0});
         },
         {65, 60, 10, 10},
         {20, 10, 20, 20}},
        {"the plain node scaled",
         [&] {
             plain->GetTransform().SetLocalScale({2, 2, 1});
         },
         {65, 60, 10, 10},
         {20, 10, 40, 40}},
        {"the red square's own anchor",
         [&] {
             cornerRect.SetAnchoredPosition({-20, 0});
         },
         {55, 60, 10, 10},
         {20, 10, 40, 40}},
    };
    const Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    const RectF whole{0, 0, kWidth, kHeight};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const Image shot = DrawFrame();
        for (const auto& [color, box] : {std::pair{red, step.red}, std::pair{blue, step.blue}}) {
            const int area = static_cast<int>(box.width * box.height);
            EXPECT_EQ(CountNear(shot, PixelBox(box.x, box.y, box.width, box.height), color, 0),
                      area);
            EXPECT_EQ(CountNear(shot, whole, color, 0), area) << "nothing left where it was";
        }
    }
}

TEST_F(CanvasDrawTest, AxisAlignedImagesBecomeQuadsAndTurnedOnesStayMeshes) {
    Node& canvas = AddCanvas("Main");
    Fill(canvas, "Straight", 10, 10, 50, 50, ColorF::White());
    Node& turned = AddRect(canvas, "Turned", 100, 100, 50, 50);
    turned.AddComponent<CanvasImage>();
    turned.GetTransform().SetLocalRotation(45.0f);

    DrawFrame();
    int quads = 0, meshes = 0;
    for (const DrawCommand& command : list_.Commands()) {
        quads += std::holds_alternative<QuadCommand>(command);
        meshes += std::holds_alternative<MeshCommand>(command);
    }
    EXPECT_EQ(quads, 1);
    EXPECT_EQ(meshes, 1);
    // Turned about its lower-left corner: its top corner reaches above its unturned box, and
    // that box's lower-right corner is empty.
    const Image shot = *backend_->ReadLastFrame();
    EXPECT_EQ(shot.PixelAt(100, kHeight - 165), (Color{255, 255, 255, 255}));
    EXPECT_EQ(shot.PixelAt(148, kHeight - 102), (Color{0x20, 0x30, 0x40, 255}));
}

}  // namespace
}  // namespace CanvasTests
