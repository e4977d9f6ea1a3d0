/*
 * Puts cameras, sprites, world texts and render textures into a scene, draws frames in software
 * and checks pixels at places worked out from the camera's scale. The fixture's helpers build a
 * node, set up its component and move it into the scene, and a later DrawFrame turns the scene
 * into an image. With an orthographic size of 2 on the 240 by 320 screen, one world unit is 80
 * pixels and the camera's centre is pixel (120, 160). World y points up while image rows count
 * down, so a higher node has a smaller row. Several tests change the scene between frames, so
 * their order of calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/canvas/Camera.h"
#include "platform/canvas/DebugOverlay.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/canvas/WorldText.h"
#include "tests/platform/canvas/CanvasFixtures.h"

namespace CanvasTests {
namespace {

using namespace Platform;

// The box of the pixels that are not the background, in pixels; empty when there are none.
RectF Ink(const Image& shot, Color background) {
    // The box starts inside out, so the first differing pixel sets all four sides, and right stays
    // at -1 when no pixel differs.
    int left = shot.Width(), top = shot.Height(), right = -1, bottom = -1;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            // The tolerance lets a pixel that is almost the background count as background, so
            // faint glyph edges do not widen the box.
            if (Near(shot.PixelAt(x, y), background, 8)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Without this return, a blank 240-pixel-wide shot would give a width of -1 - 240 + 1 = -240.
    if (right < 0) return {};
    // Both ends are inclusive, hence the + 1: ink in columns 80 to 119 is 40 wide.
    return RectF{static_cast<float>(left), static_cast<float>(top),
                 static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
}

// The default of 100 pixels makes the sprite one world unit wide and high, which the pixel
// positions in the tests count on.
std::shared_ptr<const Sprite> SolidSprite(Color color, int size = 100) {
    Image image(size, size);
    image.Fill(color);
    return Sprite::FromImage("solid", std::move(image));
}

class WorldDrawTest : public CanvasWorld {
protected:
    // The size is half the height the camera sees: 2 shows 4 units, from 2 below its centre to 2
    // above.
    Camera& AddCamera(const std::string& name, float orthographicSize, Vector3 position) {
        std::shared_ptr<Node> node = Node::Create(name);
        Camera& camera = node->AddComponent<Camera>();
        camera.SetOrthographicSize(orthographicSize);
        node->GetTransform().SetPosition(position);
        // The local pointer ends with this helper, so the returned reference relies on the scene
        // to keep the node alive. The same holds for the two helpers below.
        node->MoveToScene(*scene_);
        return camera;
    }
    SpriteRenderer& AddSprite(const std::string& name, Vector3 position, Color color, int order) {
        std::shared_ptr<Node> node = Node::Create(name);
        SpriteRenderer& sprite = node->AddComponent<SpriteRenderer>();
        // Every call makes its own sprite, so two renderers share one only where a test sets that
        // up.
        sprite.SetSprite(SolidSprite(color));
        sprite.SetSortingOrder(order);
        node->GetTransform().SetPosition(position);
        node->MoveToScene(*scene_);
        return sprite;
    }
    WorldText& AddText(const std::string& text, Vector3 position, float size) {
        std::shared_ptr<Node> node = Node::Create("Text");
        WorldText& label = node->AddComponent<WorldText>();
        label.SetText(text);
        label.SetFontSize(size);
        node->GetTransform().SetPosition(position);
        node->MoveToScene(*scene_);
        return label;
    }
};

TEST_F(WorldDrawTest, CameraMapsWorldToScreenAndBack) {
    // 320 pixels show 2 * 2 world units: 80 pixels per unit, centred on the camera.
    Camera& camera = AddCamera("Main", 2.0f, {1, 1, -10});
    // No frame is drawn in this test, so the camera has to be fitted to the screen here before its
    // mapping is read.
    Renderer().FitToScreen(*scenes_);
    EXPECT_EQ(camera.PixelsPerUnit(), 80.0f);
    EXPECT_EQ(camera.WorldToScreenPoint({1, 1, 0}).XY(), (Vector2{120, 160}));
    // Screen points count up from the bottom: one unit right and one down from the camera is 120 +
    // 80 across and 160 - 80 up.
    EXPECT_EQ(camera.WorldToScreenPoint({2, 0, 0}).XY(), (Vector2{200, 80}));
    // The z given here is the distance in front of the camera. The camera stands at z = -10, so 10
    // lands on the plane z = 0, and the x and y invert the point above.
    const Vector3 back = camera.ScreenToWorldPoint({200, 80, 10});
    EXPECT_EQ(back, (Vector3{2, 0, 0}));
}

TEST_F(WorldDrawTest, SpritesDrawBySortingOrderOverTheCamerasClear) {
    Camera& camera = AddCamera("Main", 2.0f, {0, 0, -10});
    camera.SetBackgroundColor(ColorF(0, 0, 1, 1));
    // A 100-pixel sprite at 100 pixels per unit is one unit: 80 screen pixels here.
    AddSprite("Top", {0, 0, 0}, Color{255, 0, 0, 255}, 2);
    // Half a unit to the right puts this sprite on columns 120 to 200, while Top covers 80 to 160.
    // They overlap from 120 to 160, and from 160 on only this one shows.
    SpriteRenderer& under = AddSprite("Under", {0.5f, 0, 0}, Color{0, 255, 0, 255}, 1);
    AddSprite("Hidden", {-1, 1, 0}, Color{255, 255, 255, 255}, 0).GetNode().SetLayer(3);
    // The mask has every bit set but bit 3, so only layer 3 is left out. Hidden would otherwise
    // show white around column 40, row 80, where the blue clear is expected.
    camera.SetCullingMask(~(1 << 3));

    Image shot = DrawFrame();
    EXPECT_EQ(shot.PixelAt(120, 160), (Color{255, 0, 0, 255})) << "order 2 over order 1";
    EXPECT_EQ(shot.PixelAt(190, 160), (Color{0, 255, 0, 255})) << "the part of order 1 beside it";
    EXPECT_EQ(shot.PixelAt(40, 80), (Color{0, 0, 255, 255})) << "a layer the camera skips";
    EXPECT_EQ(shot.PixelAt(5, 5), (Color{0, 0, 255, 255})) << "the camera's clear";

    // Order 3 now beats Top's 2, so the overlap at column 130 changes from red to green. The
    // sprite has one colour, so the flip must leave both its place and its look as they were.
    under.SetSortingOrder(3);
    under.SetFlipX(true);
    shot = DrawFrame();
    EXPECT_EQ(shot.PixelAt(130, 160), (Color{0, 255, 0, 255})) << "reordered";
}

TEST_F(WorldDrawTest, ARenderersPropertyBlockTintsOnlyThatRenderer) {
    Camera& camera = AddCamera("Main", 2.0f, {0, 0, -10});
    camera.SetBackgroundColor(ColorF(0, 0, 1, 1));
    // The offsets of 0.6 units are 48 pixels, so the sprites centre on columns 72 and 168 and do
    // not touch. Each sample sees one sprite over the clear.
    SpriteRenderer& tinted = AddSprite("Tinted", {-0.6f, 0, 0}, Color{255, 255, 255, 255}, 0);
    SpriteRenderer& plain = AddSprite("Plain", {0.6f, 0, 0}, Color{255, 255, 255, 255}, 0);
    // With the sprite shared, a tint kept on the sprite instead of the renderer would show up on
    // the plain one too.
    plain.SetSprite(tinted.GetSprite());  // one shared sprite
    tinted.SetColor(ColorF(1, 1, 0, 1));
    MaterialPropertyBlock block;
    block.SetColor(Platform::Renderer::ColorProperty, ColorF(1, 0, 1, 1));
    block.SetFloat(Platform::Renderer::AlphaProperty, 0.5f);
    // This property has no effect on the pixels checked below, but it has to survive in the block
    // that is read back at the end.
    block.SetFloat("_Unread", 3.0f);
    tinted.SetPropertyBlock(block);

    const Image shot = DrawFrame();
    // Yellow times magenta is red, at half alpha over the blue clear.
    EXPECT_TRUE(Near(shot.PixelAt(72, 160), Color{128, 0, 127, 255}, 2));
    EXPECT_EQ(shot.PixelAt(168, 160), (Color{255, 255, 255, 255}));
    // The block is read back after a frame was drawn, so drawing must not have changed it or
    // dropped an entry.
    MaterialPropertyBlock back;
    tinted.GetPropertyBlock(back);
    EXPECT_EQ(back, block);
}

TEST_F(WorldDrawTest, AWorldTextStandsAtItsNodeInItsSizeColourAndAlignment) {
    Camera& camera = AddCamera("Main", 2.0f, {0, 0, -10});
    const Color blue{0, 0, 255, 255};
    camera.SetBackgroundColor(ColorF(0, 0, 1, 1));
    // Half a unit is a 40-pixel font; the node stands at (120, 160).
    WorldText& text = AddText("x12", {0, 0, 0}, 0.5f);
    text.SetColor(ColorF(1, 1, 0, 1));

    const Image centred = DrawFrame();
    const RectF ink = Ink(centred, blue);
    // This has to stop the test, because the later checks compare their own boxes with this one.
    ASSERT_FALSE(ink.IsEmpty()) << "drawn at all";
    EXPECT_NEAR(ink.x + ink.width / 2, 120.0f, 3.0f);
    // The vertical tolerance is wider because the text is centred by its line, and its ink need
    // not fill that line evenly.
    EXPECT_NEAR(ink.y + ink.height / 2, 160.0f, 6.0f);
    EXPECT_GT(ink.height, 22.0f) << "digits of a 40-pixel font";
    EXPECT_LT(ink.height, 40.0f);
    EXPECT_GT(CountNear(centred, ink, Color{255, 255, 0, 255}, 4), 50) << "in its colour";

    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float x;  // where the ink must begin (Left) or end (Right); centre otherwise
        float y;
    };
    // Only the alignment changes while the node stays at (120, 160). Left and Top put the ink
    // right of and below that point, Right and Bottom put it left of and above it.
    for (const Case& c : {Case{HorizontalAlignment::Left, VerticalAlignment::Top, 120, 160},
                          Case{HorizontalAlignment::Right, VerticalAlignment::Bottom, 120, 160}}) {
        text.SetAlignment(c.horizontal, c.vertical);
        const RectF aligned = Ink(DrawFrame(), blue);
        // Alignment may move the text but not resize it, so the width must match the centred one
        // to within a pixel.
        EXPECT_NEAR(aligned.width, ink.width, 1.0f);
        if (c.horizontal == HorizontalAlignment::Left) {
            // The ink may begin a few pixels off the node's column, since a glyph usually has a
            // little empty space at its side.
            EXPECT_NEAR(aligned.x, c.x, 5.0f);
            EXPECT_GT(aligned.y, c.y) << "hangs below its top";
        } else {
            EXPECT_NEAR(aligned.Right(), c.x, 5.0f);
            EXPECT_LT(aligned.Bottom(), c.y + 1) << "stands on its bottom";
        }
    }

    // Bold once drawn regular, and back.
    text.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    // This is the reference picture for the bold checks, taken with the alignment back at the
    // centre so that weight is the only difference.
    const Image regular = DrawFrame();
    text.SetBold(true);
    const Image bold = DrawFrame();
    EXPECT_FALSE(bold.Pixels() == regular.Pixels()) << "drawn bold";
    // The text "x12" has no tags, so turning rich text off must give the very same bold pixels.
    text.SetRichText(false);
    EXPECT_TRUE(DrawFrame().Pixels() == bold.Pixels()) << "plain text drawn bold too";
    text.SetRichText(true);
    text.SetBold(false);
    EXPECT_TRUE(DrawFrame().Pixels() == regular.Pixels()) << "drawn regular again";

    // The node's scale sizes the font; the property block fades it away.
    text.GetTransform().SetLocalScale({2, 2, 1});
    // Scale 2 turns the 40-pixel font into an 80-pixel one, so the ink should be about twice as
    // high as the first measurement.
    const RectF doubled = Ink(DrawFrame(), blue);
    EXPECT_NEAR(doubled.height, ink.height * 2, 4.0f);
    MaterialPropertyBlock block;
    block.SetFloat(Platform::Renderer::AlphaProperty, 0.0f);
    text.SetPropertyBlock(block);
    // At alpha 0 the text adds nothing to the blue clear, so the box of differing pixels is empty.
    EXPECT_TRUE(Ink(DrawFrame(), blue).IsEmpty());
}

TEST_F(WorldDrawTest, AWorldTextSortsWithSpritesAndDrawsNothingWhenEmptyOrTiny) {
    Camera& camera = AddCamera("Main", 2.0f, {0, 0, -10});
    camera.SetBackgroundColor(ColorF(0, 0, 1, 1));
    const Color green{0, 255, 0, 255};
    AddSprite("Card", {0, 0, 0}, green, 1);
    WorldText& text = AddText("88", {0, 0, 0}, 0.5f);
    // One unit centred on (120, 160) covers columns 80 to 159 and rows 120 to 199, which is
    // exactly the green sprite.
    const RectF card = PixelBox(80, 120, 80, 80);

    text.SetSortingOrder(0);
    // With no tolerance, a count of 80 * 80 = 6400 means every pixel of the card is pure green and
    // no glyph shows through.
    EXPECT_EQ(CountNear(DrawFrame(), card, green, 0), 80 * 80) << "under the sprite";
    text.SetSortingOrder(2);
    const Image over = DrawFrame();
    EXPECT_GT(CountNear(over, card, Color{255, 255, 255, 255}, 8), 50) << "over the sprite";

    // The first case has a usable size but no text. The second has text, but 0.001 units at 80
    // pixels per unit is a font of 0.08 pixels. The order is still 2, so anything drawn would show
    // on the card.
    for (auto [shown, size] : {std::pair{"", 0.5f}, std::pair{"88", 0.001f}}) {
        text.SetText(shown);
        text.SetFontSize(size);
        EXPECT_EQ(CountNear(DrawFrame(), card, green, 0), 80 * 80) << shown << " " << size;
    }
}

TEST_F(WorldDrawTest, TheDebugOverlayDrawsOverTheWorldForOneFrameWhenOn) {
    Camera& camera = AddCamera("Main", 2.0f, {0, 0, -10});
    camera.SetBackgroundColor(ColorF(0, 0, 1, 1));
    auto overlay = std::make_shared<DebugOverlay>();
    Renderer().SetDebugOverlay(overlay);
    // The same shapes are given with the overlay off and on, so only the switch can explain a
    // difference. The matrix moves them half a unit right: the cube covers columns 120 to 200, and
    // the sphere centres on 80 with a radius of 20 pixels.
    auto give = [&] {
        overlay->SetMatrix(Matrix2D::TRS({0.5f, 0, 0}, 0, {1, 1, 1}));
        overlay->SetColor(ColorF(1, 1, 0, 1));
        overlay->DrawWireCube({}, {1, 1, 0});
        overlay->SetColor(ColorF(1, 0, 0, 1));
        overlay->DrawSphere({-1, 0, 0}, 0.25f);
    };
    give();  // off: nothing recorded
    // This pixel lies on the cube's left edge and would be yellow if the shapes had been recorded
    // while the overlay was off.
    EXPECT_EQ(DrawFrame().PixelAt(120, 160), (Color{0, 0, 255, 255}));

    overlay->SetEnabled(true);
    give();
    Image shot = DrawFrame();
    // The cube's edge at x = 0 world (120 px), its inside left clear; the sphere at -0.5.
    EXPECT_EQ(shot.PixelAt(120, 140), (Color{255, 255, 0, 255}));
    EXPECT_EQ(shot.PixelAt(160, 140), (Color{0, 0, 255, 255}));
    EXPECT_EQ(shot.PixelAt(80, 160), (Color{255, 0, 0, 255}));
    EXPECT_TRUE(overlay->Shapes().empty()) << "drawn once, then cleared";
    // No shapes were given for this frame, so the sphere's pixel returns to the clear colour.
    EXPECT_EQ(DrawFrame().PixelAt(80, 160), (Color{0, 0, 255, 255}));
}

TEST_F(WorldDrawTest, RawImageShowsWhatACameraDrewIntoItsTexture) {
    // A size of 0.5 shows one unit over the 64-pixel texture, so the camera sees y from -0.5 to
    // 0.5 around x = 10.
    Camera& camera = AddCamera("Preview", 0.5f, {10, 0, -10});
    camera.SetDepth(-1);
    camera.SetBackgroundColor(ColorF(1, 1, 0, 1));
    std::shared_ptr<RenderTexture> texture = RenderTexture::Create(*backend_, 64, 64);
    ASSERT_TRUE(texture);
    camera.SetTargetTexture(texture);
    // The sprite reaches from y = -0.75 to 0.25, so it fills the lower three quarters of the view.
    // On the 128-pixel image that is the lowest 96 rows, and the samples at heights 100 and 20
    // fall on either side of that edge.
    AddSprite("Unit", {10, -0.25f, 0}, Color{255, 0, 0, 255}, 0);
    Node& canvas = AddCanvas("Main");
    RawImage& raw = AddRect(canvas, "Preview", 0, 0, 128, 128).AddComponent<RawImage>();
    raw.SetTexture(texture);

    const Image shot = DrawFrame();
    // The texture's top half is the camera's clear, its bottom half the sprite, doubled.
    EXPECT_EQ(shot.PixelAt(64, kHeight - 100), (Color{255, 255, 0, 255}));
    EXPECT_EQ(shot.PixelAt(64, kHeight - 20), (Color{255, 0, 0, 255}));
    // This pixel lies outside the 128-pixel image. The camera's yellow clear goes into its texture
    // only, so the screen keeps its own background here.
    EXPECT_EQ(shot.PixelAt(200, 20), (Color{0x20, 0x30, 0x40, 255})) << "the screen is untouched";
}

TEST_F(WorldDrawTest, ACameraDrawsIntoItsTextureOnlyInFramesThatShowIt) {
    Camera& camera = AddCamera("Preview", 0.5f, {10, 0, -10});
    camera.SetBackgroundColor(ColorF(1, 1, 0, 1));
    std::shared_ptr<RenderTexture> texture = RenderTexture::Create(*backend_, 64, 64);
    ASSERT_TRUE(texture);
    camera.SetTargetTexture(texture);
    // At y = 5 the sprite is far above the camera's view, which ends at 0.5. It is moved into view
    // later, so red can only come from a newly drawn picture.
    SpriteRenderer& unit = AddSprite("Unit", {10, 5, 0}, Color{255, 0, 0, 255}, 0);
    Node& canvas = AddCanvas("Main");
    Node& shown = AddRect(canvas, "Preview", 0, 0, 128, 128);
    RawImage& raw = shown.AddComponent<RawImage>();
    raw.SetTexture(texture);
    // Counts how often the last frame's command list switches to a render target, which shows
    // whether the camera drew into its texture at all.
    const auto targets = [this] {
        return std::count_if(list_.Commands().begin(), list_.Commands().end(), [](const auto& c) {
            return std::holds_alternative<BeginTargetCommand>(c);
        });
    };

    shown.SetActive(false);
    DrawFrame();
    EXPECT_EQ(targets(), 0) << "nobody sees the picture";

    // Shown again after the world changed: the same frame has the new picture.
    unit.GetNode().GetTransform().SetPosition({10, -0.25f, 0});
    // The sprite moved while the image was hidden. The texture must be drawn before the image uses
    // it in this frame, or the sample below would miss the red.
    shown.SetActive(true);
    Image shot = DrawFrame();
    EXPECT_EQ(targets(), 1);
    EXPECT_EQ(shot.PixelAt(64, kHeight - 20), (Color{255, 0, 0, 255}));

    const std::size_t textures = backend_->TextureCount();
    // The second call must do nothing: the backend's count may fall by one, not two.
    texture->Release();
    texture->Release();
    EXPECT_EQ(backend_->TextureCount(), textures - 1);
    EXPECT_FALSE(texture->Id().IsValid());
    shot = DrawFrame();
    // Once the texture is released, the camera has no target to draw into and the image lets the
    // screen's background through.
    EXPECT_EQ(targets(), 0);
    EXPECT_EQ(shot.PixelAt(64, kHeight - 20), (Color{0x20, 0x30, 0x40, 255}))
        << "a released texture shows nothing";
}

// The renderer keeps which nodes lead to world renderers between frames: each change of the
// tree has to show in the next frame, with the placement of the node's current parents.
TEST_F(WorldDrawTest, KeptWorldRenderersFollowTheTreeBetweenFrames) {
    Camera& camera = AddCamera("Main", 2.0f, {0, 0, -10});
    camera.SetBackgroundColor(ColorF(0, 0, 1, 1));
    const Color blue{0, 0, 255, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255};
    std::shared_ptr<Node> holder = Node::Create("Holder");
    holder->MoveToScene(*scene_);
    holder->GetTransform().SetPosition({-1, 0, 0});
    // With only an empty node in the tree, this frame lets the renderer keep a result of "nothing
    // here", which the sprite added next must replace.
    DrawFrame();  // kept with no renderer at all

    SpriteRenderer& sprite = AddSprite("Sprite", {0, 0, 0}, red, 0);
    Node& node = sprite.GetNode();
    // Left of centre (40, 160), at centre (120, 160), right of it (200, 160).
    const auto at = [&](const Image& shot) {
        return std::vector<Color>{shot.PixelAt(40, 160), shot.PixelAt(120, 160),
                                  shot.PixelAt(200, 160)};
    };
    EXPECT_EQ(at(DrawFrame()), (std::vector<Color>{blue, red, blue})) << "a new root";
    // With false the node keeps its local position of (0, 0, 0), so it jumps to its parent at x =
    // -1, which is column 120 - 80 = 40.
    node.SetParent(holder.get(), false);
    EXPECT_EQ(at(DrawFrame()), (std::vector<Color>{red, blue, blue})) << "under a moved parent";
    holder->GetTransform().SetPosition({1, 0, 0});
    EXPECT_EQ(at(DrawFrame()), (std::vector<Color>{blue, blue, red})) << "the parent moved";
    holder->SetActive(false);
    EXPECT_EQ(at(DrawFrame()), (std::vector<Color>{blue, blue, blue})) << "parent inactive";
    holder->SetActive(true);
    // The parent is active again first, so an empty frame can only come from the disabled
    // renderer.
    sprite.SetEnabled(false);
    EXPECT_EQ(at(DrawFrame()), (std::vector<Color>{blue, blue, blue})) << "renderer disabled";
    sprite.SetEnabled(true);
    // A node may carry two sprite renderers. Order 1 puts the green one over the red one in the
    // same place, so green shows that both are known.
    SpriteRenderer& second = node.AddComponent<SpriteRenderer>();
    second.SetSprite(SolidSprite(green));
    second.SetSortingOrder(1);
    EXPECT_EQ(at(DrawFrame()), (std::vector<Color>{blue, blue, green})) << "a renderer added";
    node.SetLayer(3);
    camera.SetCullingMask(~(1 << 3));
    EXPECT_EQ(at(DrawFrame()), (std::vector<Color>{blue, blue, blue})) << "a layer not seen";
    // The node goes back to a visible layer before it is destroyed. Left on layer 3, it would be
    // hidden by the mask and the last check would pass even if it were still drawn.
    node.SetLayer(0);
    Destroy(node);
    EXPECT_EQ(at(DrawFrame()), (std::vector<Color>{blue, blue, blue})) << "destroyed";
}

TEST_F(WorldDrawTest, ASpriteDrawnFrameAfterFrameFollowsEachChangeOfIt) {
    Camera& camera = AddCamera("Main", 2.0f, {0, 0, -10});
    camera.SetBackgroundColor(ColorF(0, 0, 1, 1));
    const Color blue{0, 0, 255, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255};
    // Red on the left half, green on the right: a flip shows.
    Image halves(100, 100);
    halves.Fill(red);
    // Columns 50 to 99 turn green, so the colour changes exactly in the middle, at screen column
    // 120.
    for (int y = 0; y < 100; ++y) {
        for (int x = 50; x < 100; ++x) halves.SetPixel(x, y, green);
    }
    SpriteRenderer& sprite = AddSprite("Sprite", {0, 0, 0}, red, 0);
    sprite.SetSprite(Sprite::FromImage("halves", std::move(halves)));
    // The sprite spans 80..160 across; inside it on the left (100), on the right (140), and
    // beyond it on the right (180).
    const auto at = [&](const Image& shot) {
        return std::vector<Color>{shot.PixelAt(100, 160), shot.PixelAt(140, 160),
                                  shot.PixelAt(180, 160)};
    };
    // One change to the sprite and the colours expected afterwards at the three sample points,
    // left to right.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<Color> seen;
    };
    // The steps build on each other, since nothing is reset between them. The flip from the third
    // step is why "untinted" expects green before red.
    const std::vector<Step> steps = {
        {"as made", [] {}, {red, green, blue}},
        {"unchanged", [] {}, {red, green, blue}},
        {"flipped", [&] { sprite.SetFlipX(true); }, {green, red, blue}},
        {"tinted",
         [&] { sprite.SetColor(ColorF(0, 0, 0, 1)); },
         {{0, 0, 0, 255}, {0, 0, 0, 255}, blue}},
        {"untinted", [&] { sprite.SetColor(ColorF::White()); }, {green, red, blue}},
        {"sized",
         [&] {
             sprite.SetDrawMode(SpriteDrawMode::Sliced);
             // Two units across are 160 pixels, columns 40 to 200, so the sample at 180 is now
             // inside. Still flipped, the sprite is green up to 120 and red after it.
             sprite.SetSize({2, 1});
         },
         {green, red, red}},
        {"another sprite", [&] { sprite.SetSprite(SolidSprite(green)); }, {green, green, green}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(at(DrawFrame()), step.seen) << step.what;
        // A second frame with nothing changed must look the same, so a change may not be lost or
        // applied twice when the sprite is drawn again.
        EXPECT_EQ(at(DrawFrame()), step.seen) << step.what << ", the frame after";
    }
}

}  // namespace
}  // namespace CanvasTests
