#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/log/LogCapture.h"
#include "platform/render/MaskDrawing.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"

namespace Platform {
namespace {

class SdlDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        std::unique_ptr<SoftwareSurface> surface = SoftwareSurface::Create(64, 64, error);
        ASSERT_TRUE(surface) << error;
        backend_ = std::make_unique<SdlRenderBackend>(std::move(surface));
    }

    Image Draw(const DrawList& list) {
        backend_->BeginFrame();
        backend_->Submit(list);
        backend_->Present();
        return *backend_->ReadLastFrame();
    }

    static void ExpectNear(Color actual, Color expected, int tolerance, const char* where) {
        const bool near = std::abs(actual.r - expected.r) <= tolerance &&
                          std::abs(actual.g - expected.g) <= tolerance &&
                          std::abs(actual.b - expected.b) <= tolerance &&
                          std::abs(actual.a - expected.a) <= tolerance;
        EXPECT_TRUE(near) << where << ": expected " << expected.ToHex() << ", got "
                          << actual.ToHex();
    }

    std::unique_ptr<SdlRenderBackend> backend_;
};

TEST_F(SdlDrawTest, TexturedQuadsAreTintedAndBlendedAtHalfAlpha) {
    Image checker(2, 1);
    checker.SetPixel(0, 0, Color{255, 255, 255, 255});
    checker.SetPixel(1, 0, Color{0, 0, 255, 255});
    const TextureId texture = backend_->CreateTexture(checker);
    ASSERT_TRUE(texture.IsValid());
    EXPECT_EQ(backend_->SizeOf(texture)->width, 2);

    DrawList list;
    list.AddClear(Color{0, 0, 0, 255});
    list.AddQuad(texture, RectF{0, 0, 32, 16}, RectF{}, Color{255, 0, 0, 255});  // tinted red
    list.AddQuad(texture, RectF{0, 16, 32, 16}, RectF{1, 0, 1, 1}, Color{255, 255, 255, 255});
    list.AddRect(RectF{32, 0, 32, 32}, Color{255, 255, 255, 128});  // white at half over black
    const Image frame = Draw(list);
    ExpectNear(frame.PixelAt(4, 8), Color{255, 0, 0, 255}, 0, "tinted white texel");
    ExpectNear(frame.PixelAt(28, 8), Color{0, 0, 0, 255}, 0, "tinted blue texel");
    ExpectNear(frame.PixelAt(4, 24), Color{0, 0, 255, 255}, 0, "source rect");
    ExpectNear(frame.PixelAt(40, 8), Color{128, 128, 128, 255}, 2, "half alpha");
    ExpectNear(frame.PixelAt(40, 40), Color{0, 0, 0, 255}, 0, "untouched");
}

TEST_F(SdlDrawTest, ClipsNestAndPopBackAndAStaleTextureDrawsNothing) {
    Image white(1, 1);
    white.Fill(Color{255, 255, 255, 255});
    const TextureId gone = backend_->CreateTexture(white);
    backend_->DestroyTexture(gone);
    backend_->DestroyTexture(gone);
    EXPECT_EQ(backend_->TextureCount(), 0u);

    DrawList list;
    list.PushClipRect(RectF{0, 0, 32, 64});
    list.PushClipRect(RectF{16, 0, 48, 32});  // together: x 16..32, y 0..32
    list.AddRect(RectF{0, 0, 64, 64}, Color{0, 255, 0, 255});
    list.PopClip();
    list.AddRect(RectF{0, 48, 64, 16}, Color{255, 0, 0, 255});  // only x < 32
    list.PopClip();
    list.PopClip();                            // one too many: ignored
    list.PushClipRect(RectF{100, 100, 5, 5});  // off the target: nothing shows
    list.AddRect(RectF{0, 0, 64, 64}, Color{9, 9, 9, 255});
    list.PopClip();
    list.AddQuad(gone, RectF{0, 0, 64, 64}, RectF{}, Color{255, 255, 255, 255});
    const Image frame = Draw(list);
    ExpectNear(frame.PixelAt(20, 10), Color{0, 255, 0, 255}, 0, "inside both clips");
    ExpectNear(frame.PixelAt(8, 10), Color{0, 0, 0, 255}, 0, "outside the inner clip");
    ExpectNear(frame.PixelAt(40, 10), Color{0, 0, 0, 255}, 0, "outside the outer clip");
    ExpectNear(frame.PixelAt(8, 56), Color{255, 0, 0, 255}, 0, "after the inner pop");
    ExpectNear(frame.PixelAt(40, 56), Color{0, 0, 0, 255}, 0, "outer clip still on");
}

TEST_F(SdlDrawTest, RenderTexturesAreDrawnIntoThenShown) {
    const TextureId target = backend_->CreateRenderTexture(16, 16);
    ASSERT_TRUE(target.IsValid());
    DrawList list;
    list.AddClear(Color{0, 0, 40, 255});
    list.PushClipRect(RectF{0, 0, 8, 8});  // does not apply inside the target
    list.BeginRenderTarget(target);
    list.AddRect(RectF{0, 0, 8, 16}, Color{255, 255, 0, 255});
    list.EndRenderTarget();
    list.PopClip();
    list.AddQuad(target, RectF{32, 32, 32, 32}, RectF{}, Color{255, 255, 255, 255});
    const Image frame = Draw(list);
    ExpectNear(frame.PixelAt(36, 60), Color{255, 255, 0, 255}, 0, "drawn part, scaled up");
    ExpectNear(frame.PixelAt(60, 60), Color{0, 0, 40, 255}, 0, "transparent part");
    ExpectNear(frame.PixelAt(4, 4), Color{0, 0, 40, 255}, 0, "the frame itself");

    // A target left open is closed at the end of the list, with a warning.
    LogCapture log;
    DrawList open;
    open.BeginRenderTarget(target, Color{255, 0, 0, 255});
    const Image after = Draw(open);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "left render targets or clips open"));
    ExpectNear(after.PixelAt(4, 4), Color{0, 0, 0, 255}, 0, "the frame is not the target");
}

TEST_F(SdlDrawTest, MeshesCarryVertexColoursAndBadIndicesAreRefused) {
    Mesh mesh;
    const Color red{255, 0, 0, 255};
    const Color blue{0, 0, 255, 255};
    mesh.AddQuad(Vertex{0, 0, 0, 0, red}, Vertex{64, 0, 0, 0, red}, Vertex{64, 64, 0, 0, blue},
                 Vertex{0, 64, 0, 0, blue});
    DrawList list;
    list.AddMesh(mesh);
    const Image frame = Draw(list);
    EXPECT_GT(frame.PixelAt(32, 2).r, 240);
    EXPECT_GT(frame.PixelAt(32, 61).b, 240);
    const Color middle = frame.PixelAt(32, 32);
    EXPECT_NEAR(middle.r, 128, 8) << middle.ToHex();
    EXPECT_NEAR(middle.b, 128, 8) << middle.ToHex();

    LogCapture log;
    Mesh broken = mesh;
    broken.indices[1] = 99;
    DrawList bad;
    bad.AddMesh(broken);
    const Image skipped = Draw(bad);
    EXPECT_TRUE(log.Contains("names a vertex it does not have"));
    ExpectNear(skipped.PixelAt(32, 32), Color{0, 0, 0, 255}, 0, "nothing drawn");
}

TEST_F(SdlDrawTest, InvertedShapeMaskLeavesTheShapeLit) {
    // A hole shaped like a disc: its inverse is opaque at the corners only.
    Image disc(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const float dx = x + 0.5f - 8.0f, dy = y + 0.5f - 8.0f;
            if (dx * dx + dy * dy <= 64.0f) disc.SetPixel(x, y, Color{255, 255, 255, 255});
        }
    }
    const TextureId inverse = backend_->CreateTexture(InvertAlpha(disc));
    DrawList list;
    list.AddClear(Color{200, 200, 200, 255});
    AddInvertedShapeMask(list, RectF{0, 0, 64, 64}, RectF{16, 16, 32, 32}, Color{0, 0, 0, 255},
                         inverse);
    const Image frame = Draw(list);
    ExpectNear(frame.PixelAt(32, 32), Color{200, 200, 200, 255}, 0, "the hole's centre");
    ExpectNear(frame.PixelAt(17, 17), Color{0, 0, 0, 255}, 0, "the hole box's corner");
    ExpectNear(frame.PixelAt(5, 40), Color{0, 0, 0, 255}, 0, "around the hole");
}

}  // namespace
}  // namespace Platform
