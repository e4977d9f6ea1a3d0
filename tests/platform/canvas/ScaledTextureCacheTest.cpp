#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/ScaledTextureCache.h"
#include "tests/platform/canvas/CanvasFixtures.h"

namespace CanvasTests {
namespace {

using namespace Platform;

const Color kBackground{38, 50, 63, 255};

TEST(ScaleImageTest, AveragesDownAndKeepsEdgesFreeOfTransparentColour) {
    // Left half opaque white, right half transparent *black*: a straight average would grey
    // the edge; premultiplied filtering keeps it white and only lowers alpha.
    Image image(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x)
            image.SetPixel(x, y, x < 2 ? Color{255, 255, 255, 255} : Color{0, 0, 0, 0});
    }
    const Image half = ScaleImage(image, RectF{0, 0, 4, 2}, 2, 1);
    EXPECT_EQ(half.PixelAt(0, 0), (Color{255, 255, 255, 255}));
    EXPECT_EQ(half.PixelAt(1, 0), (Color{0, 0, 0, 0}));
    const Image third = ScaleImage(image, RectF{1, 0, 2, 2}, 1, 1);
    EXPECT_EQ(third.PixelAt(0, 0), (Color{255, 255, 255, 128})) << "the two middle columns";
    const Image grown = ScaleImage(image, RectF{0, 0, 2, 2}, 6, 6);
    EXPECT_EQ(grown.PixelAt(5, 5), (Color{255, 255, 255, 255}))
        << "a source part never reads outside";
}

class PrescaleTest : public CanvasWorld {
protected:
    PrescaleTest() : CanvasWorld(true) {}
};

TEST_F(PrescaleTest, ScaledImagesAreDrawnFromExactSizeCopiesMadeOnce) {
    Image picture(64, 64);
    picture.Fill(Color{200, 40, 40, 255});
    std::shared_ptr<const Sprite> sprite = Sprite::FromImage("red", std::move(picture));
    Node& canvas = AddCanvas("Main");
    for (int i = 0; i < 3; ++i) {
        AddRect(canvas, "Icon" + std::to_string(i), 10.0f + 40 * i, 10, 24, 24)
            .AddComponent<CanvasImage>()
            .SetSprite(sprite);
    }
    AddRect(canvas, "Natural", 10, 100, 64, 64).AddComponent<CanvasImage>().SetSprite(sprite);

    Image shot = DrawFrame();
    EXPECT_EQ(Renderer().ScaledTextureCount(), 1u) << "one copy for the three 24-pixel icons";
    EXPECT_EQ(shot.PixelAt(60, kHeight - 20), (Color{200, 40, 40, 255}));
    for (const DrawCommand& command : list_.Commands()) {
        if (const auto* quad = std::get_if<QuadCommand>(&command);
            quad && quad->texture.IsValid()) {
            const bool exact = quad->source.IsEmpty() || quad->source.width == quad->dest.width;
            EXPECT_TRUE(exact) << "a quad still scaled at " << quad->dest.x << "," << quad->dest.y;
        }
    }
    // Let go within a few frames once the picture is gone and nothing draws it.
    sprite.reset();
    for (Node* icon : {canvas.Find("Icon0"), canvas.Find("Icon1"), canvas.Find("Icon2"),
                       canvas.Find("Natural")}) {
        Destroy(*icon);
    }
    for (int frame = 0; frame < 16 && Renderer().ScaledTextureCount() != 0; ++frame) DrawFrame();
    EXPECT_EQ(Renderer().ScaledTextureCount(), 0u);
}

// Counts the textures made.
struct CountingStore final : ITextureStore {
    TextureId CreateTexture(const Image& /*image*/) override { return TextureId{++made}; }
    TextureId CreateRenderTexture(int /*width*/, int /*height*/) override { return {}; }
    bool UpdateTexture(TextureId /*texture*/, const Image& /*image*/) override { return true; }
    void DestroyTexture(TextureId /*texture*/) override {}
    std::optional<TextureSize> SizeOf(TextureId /*texture*/) const override { return {}; }
    std::size_t TextureCount() const override { return 0; }
    std::uint32_t made = 0;
};

// Copies not drawn for the cache's number of frames go on the frame they turn stale, however
// the sweeps fall; drawn ones stay.
TEST(ScaledTextureCacheTest, LetsGoOfACopyTheFrameItTurnsStale) {
    CountingStore store;
    ScaledTextureCache cache(store, 3);
    auto picture = std::make_shared<const Image>(8, 8);
    const RectF whole{0, 0, 8, 8};
    cache.Get(picture, whole, 4, 4);
    for (int frame = 0; frame < 5; ++frame) cache.EndFrame();
    cache.Get(picture, whole, 2, 2);  // made after a sweep found nothing stale
    cache.Get(picture, whole, 4, 4);  // made again: the first went at its stale frame
    EXPECT_EQ(store.made, 3U);
    for (int frame = 0; frame < 3; ++frame) {
        cache.EndFrame();
        cache.Get(picture, whole, 4, 4);
    }
    EXPECT_EQ(cache.Size(), 2U);
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 1U) << "the 2x2 copy, not drawn for four frames, is let go";
    EXPECT_EQ(store.made, 3U);
}

// A bar filling: its width changes every frame, and only the width it settles at is copied.
TEST(ScaledTextureCacheTest, MakesANewSizeOfAPartDrawnBeforeOnceTheSizeHoldsForAFrame) {
    CountingStore store;
    ScaledTextureCache cache(store, 120, 32, 0);
    auto bar = std::make_shared<const Image>(16, 8);
    const RectF whole{0, 0, 16, 8};
    const int widths[] = {10, 12, 14, 16, 16, 16, 20, 16};
    const bool copied[] = {true, false, false, false, true, true, false, true};
    for (std::size_t frame = 0; frame < std::size(widths); ++frame) {
        EXPECT_EQ(cache.Get(bar, whole, widths[frame], 4).IsValid(), copied[frame])
            << "frame " << frame << " at " << widths[frame];
        cache.EndFrame();
    }
    EXPECT_EQ(store.made, 2u) << "the first width and the one it held at";
}

// A small bar filling is copied at every width, as SDL would scale it slower, and lets go of
// such copies the first frame that does not draw them (its first copy stays as any other); one
// over the size still waits for its width to hold.
TEST(ScaledTextureCacheTest, RemakesASmallPartAtEachNewSizeAndKeepsOnlyTheDrawnRemakes) {
    CountingStore store;
    ScaledTextureCache cache(store, 120, 32, 12 * 4);
    auto bar = std::make_shared<const Image>(16, 8);
    const RectF whole{0, 0, 16, 8};
    struct Frame {
        std::vector<int> widths;
        std::vector<bool> copied;
        std::size_t kept;
    };
    const Frame frames[] = {
        {{10}, {true}, 1},
        {{11}, {true}, 2},
        {{12, 4}, {true, true}, 3},  // the same part at two sizes in one frame keeps both
        {{12, 4}, {true, true}, 3},
        {{13}, {false}, 1},  // over the size: waits, and the undrawn remakes go
        {{13}, {true}, 2},
    };
    for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
        for (std::size_t i = 0; i < frames[frame].widths.size(); ++i) {
            EXPECT_EQ(cache.Get(bar, whole, frames[frame].widths[i], 4).IsValid(),
                      frames[frame].copied[i])
                << "frame " << frame << " at " << frames[frame].widths[i];
        }
        cache.EndFrame();
        EXPECT_EQ(cache.Size(), frames[frame].kept) << "frame " << frame;
    }
    EXPECT_EQ(store.made, 5u);
}

// A screen's first frame: every part new to it is copied at every size it is drawn at, however
// many; new sizes of parts drawn before are made a few a frame.
TEST(ScaledTextureCacheTest, CopiesPartsNewToAFrameBeyondTheBudget) {
    CountingStore store;
    ScaledTextureCache cache(store, 120, 2, 0);
    auto sheet = std::make_shared<const Image>(40, 8);
    const auto part = [](int i) { return RectF{8.0f * static_cast<float>(i), 0, 8, 8}; };
    const auto frame = [&](int size) {
        int copies = 0;
        for (int i = 0; i < 5; ++i) copies += cache.Get(sheet, part(i), size, size).IsValid();
        if (size == 4) copies += cache.Get(sheet, part(0), 6, 6).IsValid();
        cache.EndFrame();
        return copies;
    };
    EXPECT_EQ(frame(4), 6) << "five parts, one at two sizes";
    EXPECT_EQ(frame(3), 0) << "a new size not held yet";
    EXPECT_EQ(frame(3), 2) << "held: as many as the budget";
    EXPECT_EQ(frame(3), 4) << "two more, and the two made before";
    EXPECT_EQ(frame(3), 5);
    EXPECT_EQ(store.made, 11u);
}

TEST_F(PrescaleTest, AFramesNewCopiesAllHaveTheirPixelsWhenItIsDrawn) {
    // More new copies than are scaled side by side at once, each at its own size.
    Image picture(64, 64);
    picture.Fill(Color{40, 160, 90, 255});
    std::shared_ptr<const Sprite> sprite = Sprite::FromImage("green", std::move(picture));
    Node& canvas = AddCanvas("Main");
    constexpr int kIcons = 19;
    for (int i = 0; i < kIcons; ++i) {
        const float size = 8.0f + static_cast<float>(i);
        AddRect(canvas, "Icon" + std::to_string(i), 4.0f + 28.0f * static_cast<float>(i % 8),
                4.0f + 30.0f * static_cast<float>(i / 8), size, size)
            .AddComponent<CanvasImage>()
            .SetSprite(sprite);
    }
    Image shot = DrawFrame();
    EXPECT_EQ(Renderer().ScaledTextureCount(), static_cast<std::size_t>(kIcons));
    for (int i = 0; i < kIcons; ++i) {
        // The icon's first pixel row and column, from the top-left of the frame.
        const int x = 4 + 28 * (i % 8);
        const int y = kHeight - 4 - 30 * (i / 8) - (8 + i);
        EXPECT_EQ(shot.PixelAt(x, y), (Color{40, 160, 90, 255})) << "icon " << i;
    }
}

// With copies scaled ahead (headless) and with the back end scaling (a window).
class SlicedSeamTest : public CanvasWorld, public testing::WithParamInterface<bool> {
protected:
    SlicedSeamTest() : CanvasWorld(GetParam()) {}
};

TEST_P(SlicedSeamTest, SlicedPicturesLeaveNoGapsBetweenTheirPatches) {
    // Opaque art with 8-pixel borders: any background pixel inside the rect is a seam.
    Image picture(24, 24);
    picture.Fill(Color{90, 190, 80, 255});
    std::shared_ptr<const Sprite> sprite =
        Sprite::FromImage("button", std::move(picture), SpriteBorder{8, 8, 8, 8});
    struct Place {
        float x, y, width, height;
    };
    // Whole pixels, halves (where rounding and truncation part ways) and odd fractions;
    // natural size across, stretched down, and the other way about.
    const Place places[] = {{10, 10, 60, 40},
                            {10.5f, 60.5f, 60, 40},
                            {100.3f, 10.7f, 24, 41.6f},
                            {100.5f, 70.5f, 57.5f, 24},
                            {150.6f, 110.2f, 70.9f, 33.3f},
                            {20.25f, 150.75f, 90.5f, 60.5f}};
    Node& canvas = AddCanvas("Main");
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const Place& p = places[i];
        CanvasImage& image =
            AddRect(canvas, "Sliced" + std::to_string(i), p.x, p.y, p.width, p.height)
                .AddComponent<CanvasImage>();
        image.SetSprite(sprite);
        image.SetType(ImageType::Sliced);
    }
    const Image shot = DrawFrame(kBackground);
    for (const Place& p : places) {
        const RectF box = PixelBox(p.x, p.y, p.width, p.height);
        // Every pixel wholly inside the rect.
        for (int y = static_cast<int>(std::ceil(box.y)); y + 1 <= box.Bottom(); ++y) {
            for (int x = static_cast<int>(std::ceil(box.x)); x + 1 <= box.Right(); ++x) {
                ASSERT_NE(shot.PixelAt(x, y), kBackground)
                    << "background at " << x << "," << y << " inside the rect at " << p.x << ","
                    << p.y << " of " << p.width << "x" << p.height;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Prescaling, SlicedSeamTest, testing::Bool());

}  // namespace
}  // namespace CanvasTests
