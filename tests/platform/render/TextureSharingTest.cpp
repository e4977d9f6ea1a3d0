// A texture made over a shared image keeps no pixels of its own on a headless surface: every
// way of drawing it must give the frame a copied texture gives, and it must outlast neither
// its image nor an update safely.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"

namespace Platform {
namespace {

constexpr int kSide = 64;

std::unique_ptr<SdlRenderBackend> MakeBackend() {
    std::string error;
    std::unique_ptr<SoftwareSurface> surface = SoftwareSurface::Create(kSide, kSide, error);
    EXPECT_TRUE(surface) << error;
    return surface ? std::make_unique<SdlRenderBackend>(std::move(surface)) : nullptr;
}

// Alpha and colour vary across the picture, with a clear row and column at its edges.
std::shared_ptr<const Image> Picture(std::uint8_t seed) {
    auto image = std::make_shared<Image>(12, 10);
    for (int y = 1; y < image->Height(); ++y) {
        for (int x = 0; x + 1 < image->Width(); ++x) {
            image->SetPixel(
                x, y,
                Color{static_cast<std::uint8_t>(x * 20 + seed), static_cast<std::uint8_t>(y * 25),
                      static_cast<std::uint8_t>(seed), static_cast<std::uint8_t>(40 + x * 18 + y)});
        }
    }
    return image;
}

// The picture through each path: our own blending (plain and tinted), SDL's scaled and
// fractional copies, our triangles, and SDL again inside a render texture shown after.
Image DrawEveryWay(SdlRenderBackend& backend, TextureId texture) {
    const TextureId target = backend.CreateRenderTexture(20, 20);
    Mesh mesh;
    mesh.texture = texture;
    mesh.AddQuad(Vertex{30, 30, 0, 0, Color{255, 255, 255, 255}},
                 Vertex{60, 32, 1, 0, Color{255, 255, 255, 255}},
                 Vertex{58, 60, 1, 1, Color{255, 255, 255, 255}},
                 Vertex{34, 62, 0, 1, Color{255, 255, 255, 255}});
    // One colour over it all, as the tinted texels are read for.
    Mesh tinted = mesh;
    for (Vertex& vertex : tinted.vertices) {
        vertex.x -= 26;
        vertex.color = Color{90, 200, 255, 220};
    }
    DrawList list;
    list.AddClear(Color{30, 60, 90, 255});
    list.BeginRenderTarget(target);
    list.AddQuad(texture, RectF{2, 3, 17, 15}, RectF{}, Color{255, 255, 255, 255});
    list.AddMesh(mesh);
    list.EndRenderTarget();
    list.AddQuad(texture, RectF{1, 1, 12, 10}, RectF{}, Color{255, 255, 255, 255});
    list.AddQuad(texture, RectF{14, 1, 12, 10}, RectF{}, Color{200, 100, 50, 180});
    list.AddQuad(texture, RectF{28, 1, 30, 22}, RectF{2, 1, 8, 7}, Color{255, 255, 255, 255});
    list.AddQuad(texture, RectF{1.5f, 14.25f, 12, 10}, RectF{}, Color{255, 255, 255, 255});
    list.AddMesh(mesh);
    list.AddMesh(tinted);
    list.AddQuad(target, RectF{4, 40, 20, 20}, RectF{}, Color{255, 255, 255, 255});
    backend.BeginFrame();
    backend.Submit(list);
    backend.Present();
    return *backend.ReadLastFrame();
}

TEST(TextureSharingTest, ASharedImageDrawsAsACopiedOneEveryWay) {
    const std::shared_ptr<const Image> picture = Picture(7);
    std::unique_ptr<SdlRenderBackend> copied = MakeBackend();
    std::unique_ptr<SdlRenderBackend> shared = MakeBackend();
    ASSERT_TRUE(copied && shared);
    const Image expected = DrawEveryWay(*copied, copied->CreateTexture(*picture));
    const TextureId texture = shared->CreateTextureSharing(picture);
    ASSERT_TRUE(texture.IsValid());
    EXPECT_EQ(shared->SizeOf(texture)->width, 12);
    // Twice: the second frame finds the SDL copy made for the first.
    EXPECT_EQ(DrawEveryWay(*shared, texture).Pixels(), expected.Pixels());
    EXPECT_EQ(DrawEveryWay(*shared, texture).Pixels(), expected.Pixels());
    EXPECT_FALSE(shared->CreateTextureSharing(nullptr).IsValid());
    EXPECT_FALSE(shared->CreateTextureSharing(std::make_shared<const Image>()).IsValid());
}

TEST(TextureSharingTest, SdlsCopyOfASharedImageIsLetGoOnceSdlStopsDrawingIt) {
    const std::shared_ptr<const Image> picture = Picture(11);
    std::unique_ptr<SdlRenderBackend> copied = MakeBackend();
    std::unique_ptr<SdlRenderBackend> shared = MakeBackend();
    ASSERT_TRUE(copied && shared);
    const Image expected = DrawEveryWay(*copied, copied->CreateTexture(*picture));
    const TextureId texture = shared->CreateTextureSharing(picture);
    EXPECT_EQ(DrawEveryWay(*shared, texture).Pixels(), expected.Pixels());
    EXPECT_EQ(shared->SdlCopyCount(), 1u);

    // Drawn one to one only, by our own loops: SDL's copy goes, the picture still shows.
    DrawList plain;
    plain.AddQuad(texture, RectF{1, 1, 12, 10}, RectF{}, Color{255, 255, 255, 255});
    Image drawn;
    for (std::uint64_t frame = 0; frame < 2 * SdlRenderBackend::kKeepIdleCopyFrames; ++frame) {
        shared->BeginFrame();
        shared->Submit(plain);
        shared->Present();
        if (frame == 0) drawn = *shared->ReadLastFrame();
    }
    EXPECT_EQ(shared->SdlCopyCount(), 0u);
    EXPECT_EQ(shared->ReadLastFrame()->Pixels(), drawn.Pixels());
    // Drawn by SDL again, it is copied again, to the same pixels.
    EXPECT_EQ(DrawEveryWay(*shared, texture).Pixels(), expected.Pixels());
    EXPECT_EQ(shared->SdlCopyCount(), 1u);
    shared->DestroyTexture(texture);
    EXPECT_EQ(shared->SdlCopyCount(), 0u);
}

TEST(TextureSharingTest, ATextureWhoseImageIsGoneDrawsNothingAndAnUpdateOwnsItsPixels) {
    std::unique_ptr<SdlRenderBackend> backend = MakeBackend();
    ASSERT_TRUE(backend);
    std::unique_ptr<SdlRenderBackend> blank = MakeBackend();
    ASSERT_TRUE(blank);
    const Image nothing = DrawEveryWay(*blank, TextureId{9999});

    std::shared_ptr<const Image> picture = Picture(3);
    const TextureId texture = backend->CreateTextureSharing(picture);
    picture.reset();
    EXPECT_EQ(DrawEveryWay(*backend, texture).Pixels(), nothing.Pixels());

    // Updated, the texture draws its new pixels whatever becomes of the image it had.
    picture = Picture(90);
    const TextureId updated = backend->CreateTextureSharing(picture);
    ASSERT_TRUE(backend->UpdateTexture(updated, *Picture(200)));
    picture.reset();
    std::unique_ptr<SdlRenderBackend> copied = MakeBackend();
    ASSERT_TRUE(copied);
    EXPECT_EQ(DrawEveryWay(*backend, updated).Pixels(),
              DrawEveryWay(*copied, copied->CreateTexture(*Picture(200))).Pixels());
    const std::size_t count = backend->TextureCount();
    backend->DestroyTexture(texture);
    backend->DestroyTexture(updated);
    EXPECT_EQ(backend->TextureCount(), count - 2);
}

TEST(TextureSharingTest, AReservedTextureDrawsNothingUntilAnUpdateHandsItItsImage) {
    std::unique_ptr<SdlRenderBackend> backend = MakeBackend();
    std::unique_ptr<SdlRenderBackend> blank = MakeBackend();
    std::unique_ptr<SdlRenderBackend> copied = MakeBackend();
    ASSERT_TRUE(backend && blank && copied);
    const Image nothing = DrawEveryWay(*blank, TextureId{9999});
    const Image expected = DrawEveryWay(*copied, copied->CreateTexture(*Picture(5)));

    const TextureId texture = backend->ReserveTexture(12, 10);
    ASSERT_TRUE(texture.IsValid());
    EXPECT_FALSE(backend->ReserveTexture(0, 10).IsValid());
    EXPECT_EQ(DrawEveryWay(*backend, texture).Pixels(), nothing.Pixels());
    // Another size, no image, or a render texture: refused, the texture as it was.
    EXPECT_FALSE(backend->UpdateTextureTaking(texture, std::make_shared<const Image>(11, 10)));
    EXPECT_FALSE(backend->UpdateTextureTaking(texture, nullptr));
    EXPECT_FALSE(backend->UpdateTextureTaking(backend->CreateRenderTexture(12, 10), Picture(5)));
    EXPECT_EQ(DrawEveryWay(*backend, texture).Pixels(), nothing.Pixels());

    // The texture keeps the image it is handed, whoever else lets go of it; drawn by SDL
    // first, its copy follows a second update.
    ASSERT_TRUE(backend->UpdateTextureTaking(texture, Picture(90)));
    EXPECT_EQ(DrawEveryWay(*backend, texture).Pixels(),
              DrawEveryWay(*copied, copied->CreateTexture(*Picture(90))).Pixels());
    ASSERT_TRUE(backend->UpdateTextureTaking(texture, Picture(5)));
    EXPECT_EQ(DrawEveryWay(*backend, texture).Pixels(), expected.Pixels());
    const std::size_t count = backend->TextureCount();
    backend->DestroyTexture(texture);
    EXPECT_EQ(backend->TextureCount(), count - 1);
    EXPECT_EQ(backend->SdlCopyCount(), 0u);
}

}  // namespace
}  // namespace Platform
