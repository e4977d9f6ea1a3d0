#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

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

// Drawing below an opaque quad over the whole frame is left out; the frame must look as if
// every command were drawn. Each case is compared with the same commands submitted one list
// each, where nothing is ever covered within a list.
TEST_F(SdlDrawTest, DrawingCoveredByAnOpaqueFullFrameQuadLooksDrawn) {
    Image opaque(64, 64);
    Image scaled(32, 32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const auto v = static_cast<std::uint8_t>(x * 4);
            opaque.SetPixel(x, y, Color{v, static_cast<std::uint8_t>(y * 4), 9, 255});
            if (x < 32 && y < 32) scaled.SetPixel(x, y, Color{9, v, 200, 255});
        }
    }
    const TextureId opaqueTexture = backend_->CreateTexture(opaque);
    const TextureId scaledTexture = backend_->CreateTexture(scaled);
    const Color white{255, 255, 255, 255};
    const std::vector<std::vector<QuadCommand>> cases = {
        // An opaque fill: what is below goes, what follows stays.
        {{{}, {4, 4, 20, 20}, {}, {255, 0, 0, 255}},
         {{}, {0, 0, 64, 64}, {}, {0, 0, 255, 255}},
         {{}, {8, 8, 8, 8}, {}, {0, 255, 0, 128}}},
        // Not covering: nearly opaque, a pixel short, a fractional edge SDL truncates.
        {{{}, {4, 4, 20, 20}, {}, {255, 0, 0, 255}}, {{}, {0, 0, 64, 64}, {}, {0, 0, 255, 254}}},
        {{{}, {60, 60, 4, 4}, {}, {255, 0, 0, 255}}, {{}, {0, 0, 63, 64}, {}, {0, 0, 255, 255}}},
        {{{}, {60, 60, 4, 4}, {}, {255, 0, 0, 255}}, {{}, {0, 0, 63.9f, 64}, {}, {0, 0, 255, 255}}},
        // An opaque texture copied one to one covers; one scaled up does not count as cover.
        {{{}, {4, 4, 20, 20}, {}, {255, 0, 0, 255}},
         {opaqueTexture, {0, 0, 64, 64}, {}, white},
         {{}, {8, 8, 8, 8}, {}, {0, 255, 0, 128}}},
        {{{}, {4, 4, 20, 20}, {}, {255, 0, 0, 255}}, {scaledTexture, {0, 0, 64, 64}, {}, white}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        DrawList whole;
        whole.AddClear(Color{30, 30, 30, 255});
        for (const QuadCommand& quad : cases[c]) {
            whole.AddQuad(quad.texture, quad.dest, quad.source, quad.color);
        }
        const Image frame = Draw(whole);
        backend_->BeginFrame();
        DrawList one;
        for (const DrawCommand& command : whole.Commands()) {
            one.Reset();
            one.Append(whole, static_cast<std::size_t>(&command - whole.Commands().data()), 1);
            backend_->Submit(one);
        }
        backend_->Present();
        const Image reference = *backend_->ReadLastFrame();
        EXPECT_EQ(frame.Pixels(), reference.Pixels()) << "case " << c;
    }

    // A render texture drawn into before the cover is still drawn into; a cover inside a clip
    // covers only the clip.
    const TextureId target = backend_->CreateRenderTexture(16, 16);
    DrawList list;
    list.BeginRenderTarget(target);
    list.AddRect(RectF{0, 0, 16, 16}, Color{255, 255, 0, 255});
    list.EndRenderTarget();
    list.AddRect(RectF{0, 0, 64, 64}, Color{0, 0, 40, 255});
    list.AddQuad(target, RectF{0, 0, 16, 16}, RectF{}, white);
    list.PushClipRect(RectF{32, 0, 32, 64});
    list.AddRect(RectF{0, 0, 64, 64}, Color{0, 90, 0, 255});
    list.PopClip();
    const Image frame = Draw(list);
    ExpectNear(frame.PixelAt(4, 4), Color{255, 255, 0, 255}, 0, "the render texture");
    ExpectNear(frame.PixelAt(20, 4), Color{0, 0, 40, 255}, 0, "outside the clip");
    ExpectNear(frame.PixelAt(40, 4), Color{0, 90, 0, 255}, 0, "inside the clip");
}

// A headless frame that repeats the last one is not drawn again; what it shows must still be
// what the list draws when a texture changed in between or the last frame had more lists.
TEST_F(SdlDrawTest, ARepeatedFrameShowsWhatItsListDraws) {
    Image red(8, 8);
    Image green(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            red.SetPixel(x, y, Color{255, 0, 0, 255});
            green.SetPixel(x, y, Color{0, 255, 0, 255});
        }
    }
    const TextureId texture = backend_->CreateTexture(red);
    DrawList list;
    list.AddClear(Color{0, 0, 40, 255});
    list.AddQuad(texture, RectF{0, 0, 8, 8}, RectF{}, Color{255, 255, 255, 255});
    DrawList over;
    over.AddRect(RectF{32, 32, 8, 8}, Color{255, 255, 255, 255});

    ExpectNear(Draw(list).PixelAt(4, 4), Color{255, 0, 0, 255}, 0, "first frame");
    ExpectNear(Draw(list).PixelAt(4, 4), Color{255, 0, 0, 255}, 0, "repeated");
    ASSERT_TRUE(backend_->UpdateTexture(texture, green));
    ExpectNear(Draw(list).PixelAt(4, 4), Color{0, 255, 0, 255}, 0, "after an update");

    backend_->BeginFrame();
    backend_->Submit(list);
    backend_->Submit(over);
    backend_->Present();
    ExpectNear(backend_->ReadLastFrame()->PixelAt(34, 34), Color{255, 255, 255, 255}, 0,
               "a second list");
    ExpectNear(Draw(list).PixelAt(34, 34), Color{0, 0, 40, 255}, 0, "the one list again");
    // An empty frame clears; the list after it draws in full.
    backend_->BeginFrame();
    backend_->Present();
    ExpectNear(Draw(list).PixelAt(4, 4), Color{0, 255, 0, 255}, 0, "after an empty frame");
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

TEST_F(SdlDrawTest, MeshesReachingPastTheFrameShowTheirPartInItAndOnesOffItNothing) {
    const Color red{255, 0, 0, 255};
    const Color green{0, 255, 0, 255};
    Image picture(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, Color{0, 0, 255, 255});
    }
    const TextureId texture = backend_->CreateTexture(picture);
    const auto quad = [](float left, float top, float right, float bottom, Color color) {
        Mesh mesh;
        mesh.AddQuad(Vertex{left, top, 0, 0, color}, Vertex{right, top, 1, 0, color},
                     Vertex{right, bottom, 1, 1, color}, Vertex{left, bottom, 0, 1, color});
        return mesh;
    };
    DrawList list;
    list.AddClear(Color{0, 0, 0, 255});
    list.AddMesh(quad(-500, 10, 10, 20, red));
    list.AddMesh(quad(54, 40, 5000, 50, green));
    Mesh far = quad(5000, 0, 5064, 64, Color{255, 255, 255, 128});
    far.texture = texture;
    list.AddMesh(far);
    // Most of it left of the frame, its last column in it.
    list.AddMesh(quad(-64, 30, 1, 36, green));
    const Image frame = Draw(list);
    ExpectNear(frame.PixelAt(5, 15), red, 0, "the red one's part in the frame");
    ExpectNear(frame.PixelAt(60, 45), green, 0, "the green one's part in the frame");
    ExpectNear(frame.PixelAt(0, 33), green, 0, "the last column");
    ExpectNear(frame.PixelAt(32, 32), Color{0, 0, 0, 255}, 0, "nothing of the far one");
}

// A texture's meshes drawn twice a frame in one colour for a few frames, then in another, and
// in a colour new every frame: each frame shows the colour it was drawn in, as a back end
// that never drew them before shows it.
TEST_F(SdlDrawTest, TintedMeshesShowTheirColourWhetherItHoldsOrChanges) {
    Image picture(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            picture.SetPixel(
                x, y,
                Color{static_cast<std::uint8_t>(60 * x), 200, static_cast<std::uint8_t>(60 * y),
                      static_cast<std::uint8_t>(255 - 40 * x)});
        }
    }
    // Two meshes of the texture in the colour, one beside the other.
    const auto listOf = [](TextureId texture, Color tint) {
        DrawList list;
        list.AddClear(Color{10, 20, 30, 255});
        for (const float x : {2.0f, 30.0f}) {
            Mesh mesh;
            mesh.texture = texture;
            mesh.AddQuad(Vertex{x, 3, 0, 0, tint}, Vertex{x + 30, 5, 1, 0, tint},
                         Vertex{x + 28, 60, 1, 1, tint}, Vertex{x + 1, 58, 0, 1, tint});
            list.AddMesh(mesh);
        }
        return list;
    };
    std::vector<Color> tints(3, Color{255, 120, 40, 200});
    tints.insert(tints.end(), 3, Color{40, 255, 255, 255});
    for (int i = 0; i < 4; ++i) {
        tints.push_back(Color{255, 255, static_cast<std::uint8_t>(i * 50), 180});
    }
    tints.push_back(Color{255, 120, 40, 200});
    // One texture kept over the frames, as a sprite's is.
    const TextureId kept = backend_->CreateTexture(picture);
    for (std::size_t frame = 0; frame < tints.size(); ++frame) {
        SCOPED_TRACE(frame);
        const Image shot = Draw(listOf(kept, tints[frame]));
        std::string error;
        SdlRenderBackend fresh(SoftwareSurface::Create(64, 64, error));
        const TextureId texture = fresh.CreateTexture(picture);
        fresh.BeginFrame();
        fresh.Submit(listOf(texture, tints[frame]));
        fresh.Present();
        EXPECT_TRUE(shot.Pixels() == fresh.ReadLastFrame()->Pixels());
    }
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
