#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/ImageMesh.h"
#include "platform/render/Png.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "platform/render/SpriteAssets.h"
#include "platform/render/TextureCache.h"
#include "platform/text/TextRenderer.h"
#include "tests/support/Pixels.h"
#include "tests/support/Support.h"

namespace Platform {
namespace {

const std::filesystem::path kArt = TestSupport::SourcePath("content") / "art";
const Color kBackground{0x20, 0x30, 0x40, 255};

using TestSupport::CountNear;
using TestSupport::Near;

// One small frame with each kind of drawing, as a headless run draws and screenshots it.
class DrawSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        std::unique_ptr<SoftwareSurface> surface = SoftwareSurface::Create(240, 320, error);
        ASSERT_TRUE(surface) << error;
        backend_ = std::make_unique<SdlRenderBackend>(std::move(surface));
        textures_ = std::make_unique<TextureCache>(*backend_);
        text_ = std::make_unique<TextRenderer>(fonts_, *backend_);
    }

    void AddImage(DrawList& list, const Sprite& sprite, const RectF& rect, ImageType type) {
        const SpriteFrame frame = SpriteFrame::Of(sprite, textures_->Get(sprite.image));
        ImageMeshSettings settings;
        settings.type = type;
        Mesh mesh;
        BuildImageMesh(rect, &frame, settings, mesh);
        list.AddMesh(mesh);
    }

    void AddText(DrawList& list, std::string_view text, float x, float y, Color color,
                 float alpha = 1.0f) {
        TextLayoutSettings settings;
        settings.fontSize = 24;
        settings.color = color;
        text_->Draw(list, layouter_.Layout(text, settings), x, y, alpha);
    }

    FontLibrary fonts_;
    TextLayouter layouter_{fonts_};
    std::unique_ptr<SdlRenderBackend> backend_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRenderer> text_;
};

TEST_F(DrawSceneTest, ScreenshotShowsImagesPanelTextMaskAndHalfAlpha) {
    const std::shared_ptr<Sprite> coin = LoadSpriteFile(kArt / "icon_coin.json", "coin");
    const std::shared_ptr<Sprite> panel = LoadSpriteFile(kArt / "panel_rounded.json", "panel");

    DrawList list;
    list.AddClear(kBackground);
    AddImage(list, *coin, RectF{10, 10, 64, 64}, ImageType::Simple);
    AddImage(list, *panel, RectF{90, 10, 140, 80}, ImageType::Sliced);
    AddText(list, "Bunker", 10, 100, Color{255, 255, 255, 255});
    AddText(list, "Бункер", 10, 140, Color{0xFF, 0xD0, 0x40, 255});
    list.PushClipRect(RectF{10, 180, 100, 30});
    list.AddRect(RectF{0, 170, 240, 50}, Color{255, 0, 0, 255});
    list.PopClip();
    list.AddRect(RectF{120, 180, 100, 40}, Color{255, 255, 255, 128});
    AddText(list, "<color=#00FF00>50%</color>", 10, 240, Color{255, 255, 255, 255}, 0.5f);
    backend_->BeginFrame();
    backend_->Submit(list);
    backend_->Present();

    // The frame goes through the same PNG file a --screenshot run writes.
    TestSupport::TempDir dir;
    ASSERT_TRUE(WritePng(*backend_->ReadLastFrame(), dir.Path() / "scene.png"));
    const std::optional<Image> shot = ReadPng(dir.Path() / "scene.png");
    ASSERT_TRUE(shot.has_value());
    if (const char* keep = std::getenv("BUNKER_SCENE_PNG")) WritePng(*shot, keep);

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
        {"panel's rounded corner", 91, 11, kBackground, 0},
        {"panel's outline", 160, 12, Color{0xF2, 0xE6, 0xC9, 255}, 24},
        {"panel's body", 160, 50, Color{0x39, 0x48, 0x58, 255}, 12},
        {"left of the rect mask", 5, 195, kBackground, 0},
        {"inside the rect mask", 50, 195, Color{255, 0, 0, 255}, 0},
        {"below the rect mask", 50, 215, kBackground, 0},
        {"white at half alpha", 170, 200,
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
    // The half-alpha label never reaches full green.
    const Color halfGreen{0x10, (0x30 + 255) / 2, 0x20, 255};
    EXPECT_GT(CountNear(*shot, RectF{10, 240, 100, 30}, halfGreen, 6), 20);
    EXPECT_EQ(CountNear(*shot, RectF{10, 240, 100, 30}, Color{0, 255, 0, 255}, 30), 0);
}

TEST_F(DrawSceneTest, TextRunsAreDrawnOnceAndLetGoWhenUnused) {
    DrawList list;
    for (int frame = 0; frame < 3; ++frame) {
        list.Reset();
        AddText(list, "Счёт: <color=#FF0000>12</color>", 0, 0, Color{255, 255, 255, 255});
        text_->EndFrame();
    }
    EXPECT_EQ(list.Size(), 2u);
    EXPECT_EQ(text_->CachedRunCount(), 2u);
    EXPECT_EQ(backend_->TextureCount(), 2u);
    TextRenderer shortLived(fonts_, *backend_, 2);
    shortLived.Draw(list, layouter_.Layout("x", TextLayoutSettings{}), 0, 0);
    EXPECT_EQ(backend_->TextureCount(), 3u);
    shortLived.EndFrame();
    shortLived.EndFrame();
    shortLived.EndFrame();
    EXPECT_EQ(shortLived.CachedRunCount(), 0u);
    EXPECT_EQ(backend_->TextureCount(), 2u);
}

// A label's kept lookup outlives the runs it found when they are let go: drawn again, the
// label finds them anew and shows its own text, as a draw without a kept lookup does.
TEST_F(DrawSceneTest, AKeptLookupIsDroppedWhenItsRunsAreLetGo) {
    TextRenderer shortLived(fonts_, *backend_, 2);
    const TextLayout kept = layouter_.Layout("12", TextLayoutSettings{});
    TextDrawCache cache;
    DrawList list;
    shortLived.Draw(list, kept, 0, 0, 1.0f, &cache);
    for (int frame = 0; frame < 3; ++frame) {
        list.Reset();
        shortLived.Draw(list, layouter_.Layout("34", TextLayoutSettings{}), 0, 0);
        shortLived.EndFrame();
    }
    ASSERT_EQ(shortLived.CachedRunCount(), 1u) << "the kept label's run was let go";

    const auto frameOf = [&](TextDrawCache* lookup) {
        DrawList frame;
        frame.AddClear(kBackground);
        shortLived.Draw(frame, kept, 10, 10, 1.0f, lookup);
        backend_->BeginFrame();
        backend_->Submit(frame);
        backend_->Present();
        return backend_->ReadLastFrame()->Pixels();
    };
    const std::vector<std::uint8_t> withKept = frameOf(&cache);
    EXPECT_EQ(shortLived.CachedRunCount(), 2u);
    EXPECT_GT(
        CountNear(*backend_->ReadLastFrame(), RectF{10, 10, 40, 30}, Color{255, 255, 255, 255}, 10),
        10);
    EXPECT_TRUE(withKept == frameOf(nullptr));
    EXPECT_TRUE(frameOf(&cache) == withKept) << "kept again";
}

}  // namespace
}  // namespace Platform
