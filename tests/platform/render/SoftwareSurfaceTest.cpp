/*
 * Tests drawing without a window and the PNG round trip, plus the conversion of float colours to
 * bytes. MakeBackend wraps a SoftwareSurface in an SdlRenderBackend, and DrawFrame takes one
 * DrawList through BeginFrame, Submit and Present, after which ReadLastFrame has an image to give.
 * The PNG tests write such a frame or a hand-made Image into a temporary directory and read it
 * back, in one test through SDL_image as well as ReadPng. No backend, directory or image is shared
 * between tests.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/render/Png.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "tests/support/Support.h"

namespace Platform {
namespace {

// Gives null when the surface cannot be created. EXPECT_TRUE records the error but lets the
// function go on, so tests assert on the result before using it.
std::unique_ptr<SdlRenderBackend> MakeBackend(int width, int height) {
    std::string error;
    std::unique_ptr<SoftwareSurface> surface = SoftwareSurface::Create(width, height, error);
    EXPECT_TRUE(surface) << error;
    return surface ? std::make_unique<SdlRenderBackend>(std::move(surface)) : nullptr;
}

void DrawFrame(IRenderBackend& backend, const DrawList& list) {
    backend.BeginFrame();
    backend.Submit(list);
    backend.Present();
}

TEST(SoftwareSurface, RefusesAnEmptySize) {
    std::string error;
    EXPECT_FALSE(SoftwareSurface::Create(0, 10, error));
    EXPECT_NE(error.find("positive"), std::string::npos) << error;
}

TEST(SdlRenderBackend, NothingToReadBeforeTheFirstFrame) {
    auto backend = MakeBackend(8, 8);
    ASSERT_TRUE(backend);
    EXPECT_FALSE(backend->ReadLastFrame().has_value());
}

TEST(SdlRenderBackend, ClearedFrameReadsBackInEveryPixel) {
    auto backend = MakeBackend(54, 96);
    ASSERT_TRUE(backend);
    const Color teal{10, 120, 130, 255};
    DrawList list;
    list.AddClear(Color{200, 0, 0, 255});
    list.AddClear(teal);  // commands replay in order: the last clear wins
    DrawFrame(*backend, list);

    std::optional<Image> frame = backend->ReadLastFrame();
    ASSERT_TRUE(frame.has_value());
    ASSERT_EQ(frame->Width(), 54);
    ASSERT_EQ(frame->Height(), 96);
    for (int y = 0; y < frame->Height(); ++y) {
        for (int x = 0; x < frame->Width(); ++x) {
            ASSERT_EQ(frame->PixelAt(x, y), teal)
                << "at " << x << "," << y << ": " << frame->PixelAt(x, y).ToHex();
        }
    }
}

TEST(SdlRenderBackend, EmptyListGivesOpaqueBlackNotThePreviousFrame) {
    auto backend = MakeBackend(4, 4);
    ASSERT_TRUE(backend);
    DrawList list;
    list.AddClear(Color{255, 255, 255, 255});
    DrawFrame(*backend, list);
    // The white frame comes first so that leftover pixels would show; the empty list then has no
    // clear of its own, and black must come from the backend.
    list.Reset();
    DrawFrame(*backend, list);
    EXPECT_EQ(backend->ReadLastFrame()->PixelAt(2, 2), (Color{0, 0, 0, 255}));
}

TEST(Png, WrittenFrameReadsBackThroughSdlImage) {
    TestSupport::TempDir dir;
    auto backend = MakeBackend(54, 96);
    ASSERT_TRUE(backend);
    DrawList list;
    list.AddClear(Color{30, 60, 90, 255});
    DrawFrame(*backend, list);

    const std::filesystem::path path = dir.Path() / "frame.png";
    const PngWriteResult written = WritePng(*backend->ReadLastFrame(), path);
    ASSERT_TRUE(written) << written.error;

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 54);
    EXPECT_EQ(loaded->h, 96);
    SDL_FreeSurface(loaded);

    std::optional<Image> image = ReadPng(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->PixelAt(53, 95), (Color{30, 60, 90, 255}));
    // Only the target is left behind: the temporary sibling was renamed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(Png, KeepsTransparency) {
    TestSupport::TempDir dir;
    Image image(3, 2);
    // Low alpha with small channels shows up any premultiplying: 1 * 4 / 255 rounds to 0, and the
    // red would be lost on the way back.
    image.SetPixel(1, 1, Color{1, 2, 3, 4});
    const std::filesystem::path path = dir.Path() / "alpha.png";
    ASSERT_TRUE(WritePng(image, path));
    std::optional<Image> back = ReadPng(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->PixelAt(1, 1), (Color{1, 2, 3, 4}));
    EXPECT_EQ(back->PixelAt(0, 0), (Color{0, 0, 0, 0}));
}

TEST(Png, BadTargetsFailCleanlyAndLeaveNothing) {
    TestSupport::TempDir dir;
    const Image image(2, 2);
    std::filesystem::create_directory(dir.Path() / "folder");
    struct Case {
        const char* name;
        std::filesystem::path path;
    };
    // The last case joins an empty component, which leaves a trailing separator and so a path with
    // no file name.
    const Case cases[] = {
        {"missing folder", dir.Path() / "no" / "such" / "out.png"},
        {"folder as target", dir.Path() / "folder"},
        {"empty path", {}},
        {"ends in a separator", dir.Path() / "folder" / ""},
    };
    for (const Case& c : cases) {
        const PngWriteResult result = WritePng(image, c.path);
        EXPECT_FALSE(result) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
    }
    // The case ending in a separator names the inside of this folder, so a stray file from it
    // would show here.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "folder"));
    EXPECT_FALSE(WritePng(Image{}, dir.Path() / "empty.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "empty.png"));
}

TEST(Png, ReplacesAnOldFileWhole) {
    TestSupport::TempDir dir;
    const std::filesystem::path path = dir.Path() / "shot.png";
    // The unnamed stream closes at the end of the statement, so the old bytes are in the file
    // before WritePng runs.
    std::ofstream(path) << "old contents";
    Image image(5, 7);
    image.Fill(Color{9, 9, 9, 255});
    ASSERT_TRUE(WritePng(image, path));
    std::optional<Image> back = ReadPng(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Width(), 5);
    EXPECT_EQ(back->Height(), 7);
}

TEST(Png, ReadingGarbageReportsWhy) {
    TestSupport::TempDir dir;
    const std::filesystem::path path = dir.Path() / "broken.png";
    std::ofstream(path) << "not a picture";
    std::string error;
    EXPECT_FALSE(ReadPng(path, &error).has_value());
    EXPECT_NE(error.find("broken.png"), std::string::npos) << error;
}

TEST(Color, FromFloatsRoundsAndClamps) {
    // 0.5 * 255 is 127.5, which rounds up to 128; leaving out the fourth argument gives alpha 255.
    EXPECT_EQ(Color::FromFloats(0.0f, 0.5f, 1.0f), (Color{0, 128, 255, 255}));
    // Out-of-range values clamp to 0 or 255, and NaN becomes 0.
    EXPECT_EQ(Color::FromFloats(-1.0f, 2.0f, NAN, 0.0f), (Color{0, 255, 0, 0}));
    EXPECT_EQ(Color::FromFloats(NAN, -0.0f, INFINITY, -INFINITY), (Color{0, 0, 255, 0}));
    EXPECT_EQ((Color{1, 171, 255, 16}).ToHex(), "#01ABFF10");
}

TEST(Color, FromFloatsRoundsHalvesUpAtEveryStep) {
    // The floats nearest each half step decide the rounding; lround is the rule.
    for (int step = 0; step < 255; ++step) {
        // For step 0 this is 0.5 / 255, about 0.00196, where the result turns from 0 to 1.
        const float half = (static_cast<float>(step) + 0.5f) / 255.0f;
        float value = half;
        // Go back 64 floats, so the 128 tested below run from 64 before the half step to 63 after
        // it, and a threshold wrong by one float is caught.
        for (int i = 0; i < 64; ++i) value = std::nextafter(value, 0.0f);
        for (int i = 0; i < 128; ++i, value = std::nextafter(value, 2.0f)) {
            // Even for step 254 the values stay below 1, so lround gives at most 255 and the cast
            // loses nothing.
            const auto expected = static_cast<std::uint8_t>(std::lround(value * 255.0f));
            // Each channel alone and all at once: they are worked out side by side.
            ASSERT_EQ(Color::FromFloats(value, 0.0f, 0.0f, 0.0f), (Color{expected, 0, 0, 0}))
                << value;
            ASSERT_EQ(Color::FromFloats(0.0f, value, 0.0f, 0.0f), (Color{0, expected, 0, 0}))
                << value;
            ASSERT_EQ(Color::FromFloats(0.0f, 0.0f, value, 0.0f), (Color{0, 0, expected, 0}))
                << value;
            ASSERT_EQ(Color::FromFloats(value, value, value, value),
                      (Color{expected, expected, expected, expected}))
                << value;
        }
    }
    // The smallest float above zero must still round down to 0.
    EXPECT_EQ(Color::FromFloats(std::nextafter(0.0f, 1.0f), 0.0f, 0.0f).r, 0);
}

}  // namespace
}  // namespace Platform
