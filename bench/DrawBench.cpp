// One headless frame of a busy screen: 1,500 sprite quads (icons of a board and its lists)
// and 80 labels, drawn on the 540x960 software surface a --screenshot run uses. Goal: under
// 4 ms. The argument is the icons' side in pixels: the software renderer's cost is mostly
// blended pixels, so 24 (about 1.7 screens of overdraw) is the busy-screen case and 40
// (4.6 screens) shows the fill-rate limit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/ArtDescriptor.h"
#include "platform/render/ImageMesh.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "platform/render/TextureCache.h"
#include "platform/text/TextRenderer.h"

namespace {

using namespace Platform;

struct Scene {
    Scene() {
        std::string error;
        backend = std::make_unique<SdlRenderBackend>(SoftwareSurface::Create(540, 960, error));
        textures = std::make_unique<TextureCache>(*backend);
        text = std::make_unique<TextRenderer>(fonts, *backend);
        const ArtDescriptor art = ArtDescriptor::Parse(R"({"size": [64, 64], "layers": [
            {"shape": "circle", "fill": {"gradient": "radial",
             "stops": [[0, "#FFE98A"], [1, "#C98209"]]}, "outline": {"color": "#8A5A00", "width": 3}}]})");
        icon = std::make_shared<const Image>(art.Render());
        TextLayoutSettings settings;
        settings.fontSize = 22;
        for (int i = 0; i < 80; ++i) {
            labels.push_back(layouter.Layout(
                "Level " + std::to_string(i) + " <color=#F6A960>Бункер</color>", settings));
        }
    }

    void DrawFrame(bool meshes, float side) {
        list.Reset();
        // A frame unlike the last one, so that it is drawn in full and not kept.
        list.AddClear(Color{0x20, 0x30, static_cast<std::uint8_t>(0x40 + (++frame & 1)), 255});
        const TextureId texture = textures->Get(icon);
        const SpriteFrame frame{texture, 64, 64, RectF{0, 0, 64, 64}, {}};
        for (int i = 0; i < 1500; ++i) {
            const RectF rect{static_cast<float>((i * 37) % 500), static_cast<float>((i * 53) % 920),
                             side, side};
            if (meshes) {
                BuildImageMesh(rect, &frame, ImageMeshSettings{}, mesh);
                list.AddMesh(mesh);
            } else {
                list.AddQuad(texture, rect, RectF{0, 0, side, side}, Color{255, 255, 255, 255});
            }
        }
        for (int i = 0; i < 80; ++i) {
            text->Draw(list, labels[i], static_cast<float>((i % 3) * 170),
                       static_cast<float>(i * 12));
        }
        text->EndFrame();
        backend->BeginFrame();
        backend->Submit(list);
        backend->Present();
    }

    FontLibrary fonts;
    TextLayouter layouter{fonts};
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextRenderer> text;
    std::shared_ptr<const Image> icon;
    std::vector<TextLayout> labels;
    DrawList list;
    int frame = 0;
    Mesh mesh;
};

void BM_DrawQuadsAndLabels(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.DrawFrame(false, static_cast<float>(state.range(0)));
}
BENCHMARK(BM_DrawQuadsAndLabels)->Arg(8)->Arg(24)->Arg(40)->Unit(benchmark::kMillisecond);

// The same frame with every sprite as an image mesh scaled from 64 pixels, the way canvas
// images emit them.
void BM_DrawMeshesAndLabels(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.DrawFrame(true, static_cast<float>(state.range(0)));
}
BENCHMARK(BM_DrawMeshesAndLabels)->Arg(24)->Arg(40)->Unit(benchmark::kMillisecond);

// Skeleton-like drawing: 400 small quads turned at every angle, tinted, some fading out
// along an edge, two triangles each and one mesh for 20 of them, over the clear alone.
void BM_DrawTurnedMeshes(benchmark::State& state) {
    Scene scene;
    const TextureId texture = scene.textures->Get(scene.icon);
    const float side = static_cast<float>(state.range(0));
    std::vector<Mesh> meshes(20);
    for (int i = 0; i < 400; ++i) {
        const float angle = static_cast<float>(i) * 0.37f;
        const float cx = static_cast<float>((i * 37) % 500) + 20.3f;
        const float cy = static_cast<float>((i * 53) % 920) + 20.7f;
        const float c = std::cos(angle) * side * 0.5f;
        const float s = std::sin(angle) * side * 0.5f;
        const Color tint{255, static_cast<std::uint8_t>(200 + i % 56), 255,
                         static_cast<std::uint8_t>(i % 3 == 0 ? 180 : 255)};
        const Color fade = i % 5 == 0 ? Color{255, 255, 255, 0} : tint;
        Mesh& mesh = meshes[static_cast<std::size_t>(i % 20)];
        mesh.texture = texture;
        mesh.AddQuad(
            Vertex{cx - c + s, cy - s - c, 0, 0, tint}, Vertex{cx + c + s, cy + s - c, 1, 0, tint},
            Vertex{cx + c - s, cy + s + c, 1, 1, fade}, Vertex{cx - c - s, cy - s + c, 0, 1, fade});
    }
    for (auto _ : state) {
        scene.list.Reset();
        scene.list.AddClear(
            Color{0x20, 0x30, static_cast<std::uint8_t>(0x40 + (++scene.frame & 1)), 255});
        for (const Mesh& mesh : meshes) scene.list.AddMesh(mesh);
        scene.backend->BeginFrame();
        scene.backend->Submit(scene.list);
        scene.backend->Present();
    }
}
BENCHMARK(BM_DrawTurnedMeshes)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond);

// Laying out the 80 labels again, for screens that change every label each frame.
void BM_LayoutLabels(benchmark::State& state) {
    Scene scene;
    TextLayoutSettings settings;
    settings.fontSize = 22;
    settings.boxWidth = 160;
    for (auto _ : state) {
        for (int i = 0; i < 80; ++i) {
            benchmark::DoNotOptimize(scene.layouter.Layout(
                "Level " + std::to_string(i) + " <color=#F6A960>Бункер</color>", settings));
        }
    }
}
BENCHMARK(BM_LayoutLabels)->Unit(benchmark::kMillisecond);

}  // namespace
