// One headless frame of a busy canvas: 1,500 images (24-unit icons from a 64-pixel sprite, as
// a board and its lists show them) and 80 labels, walked, drawn and replayed on the 540x960
// software surface a --screenshot run uses. Goal: under 4 ms. The argument turns on the
// pre-scaled copies that headless runs use (0: SDL scales every copy itself). And the scaling
// of such copies alone, over sizes a screen's first frame asks for. And a loader's bar filling.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/canvas/ScaledTextureCache.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/ArtDescriptor.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"

namespace {

using namespace Platform;

Node& AddRect(Node& parent, float x, float y, float width, float height) {
    std::shared_ptr<Node> node = Node::Create("Rect", TransformKind::Rect);
    node->SetParent(&parent, false);
    RectTransform& rect = *node->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({width, height});
    return *node;
}

struct BusyCanvas {
    explicit BusyCanvas(bool prescale) {
        std::string error;
        backend = std::make_unique<SdlRenderBackend>(SoftwareSurface::Create(540, 960, error));
        renderer = std::make_unique<CanvasRenderer>(*backend, fonts, nullptr,
                                                    CanvasRendererSettings{prescale});
        renderer->SetScreen(ScreenMetrics{{540, 960}});
        const ArtDescriptor art = ArtDescriptor::Parse(R"({"size": [64, 64], "layers": [
            {"shape": "circle", "fill": {"gradient": "radial",
             "stops": [[0, "#FFE98A"], [1, "#C98209"]]}, "outline": {"color": "#8A5A00", "width": 3}}]})");
        std::shared_ptr<const Sprite> icon = Sprite::FromImage("icon", art.Render());
        Scene& scene = scenes.CreateScene("Bench");
        std::shared_ptr<Node> root = Node::Create("Canvas", TransformKind::Rect);
        root->AddComponent<Canvas>();
        root->MoveToScene(scene);
        for (int i = 0; i < 1500; ++i) {
            Node& node = AddRect(*root, static_cast<float>((i * 37) % 500),
                                 static_cast<float>((i * 53) % 920), 24, 24);
            node.AddComponent<CanvasImage>().SetSprite(icon);
        }
        for (int i = 0; i < 80; ++i) {
            Node& node = AddRect(*root, static_cast<float>((i % 3) * 170),
                                 static_cast<float>(i * 12), 170, 30);
            TextLabel& label = node.AddComponent<TextLabel>();
            label.SetFontSize(22);
            label.SetText("Level " + std::to_string(i) + " <color=#F6A960>Бункер</color>");
        }
        renderer->FitToScreen(scenes);
        scenes.RunLayout();
    }

    void Frame(bool submit) {
        list.Reset();
        // A frame unlike the last one, so that it is drawn in full and not kept.
        list.AddClear(Color{0x20, 0x30, static_cast<std::uint8_t>(0x40 + (++frame & 1)), 255});
        renderer->FitToScreen(scenes);
        scenes.RunLayout();
        renderer->Draw(scenes, list);
        if (!submit) return;
        backend->BeginFrame();
        backend->Submit(list);
        backend->Present();
    }

    std::shared_ptr<FontLibrary> fonts = std::make_shared<FontLibrary>();
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<CanvasRenderer> renderer;
    SceneManager scenes;
    DrawList list;
    int frame = 0;
};

void BM_CanvasFrame(benchmark::State& state) {
    BusyCanvas canvas(state.range(0) != 0);
    for (auto _ : state) canvas.Frame(true);
}
BENCHMARK(BM_CanvasFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The walk and the draw commands alone, without the software renderer.
void BM_CanvasWalk(benchmark::State& state) {
    BusyCanvas canvas(true);
    for (auto _ : state) canvas.Frame(false);
}
BENCHMARK(BM_CanvasWalk)->Unit(benchmark::kMillisecond);

// A panel's nine patches stretched over a 426x716 box, icons shrunk from 128 and 64 pixels
// and a bar grown from 32: the kinds of copies the main screen's first frame makes.
void BM_ScaleCopies(benchmark::State& state) {
    struct Copy {
        int side;
        RectF source;
        int width, height;
    };
    const Copy copies[] = {{96, {0, 0, 32, 32}, 16, 16},     {96, {32, 0, 32, 32}, 394, 16},
                           {96, {64, 0, 32, 32}, 16, 16},    {96, {0, 32, 32, 32}, 16, 684},
                           {96, {32, 32, 32, 32}, 394, 684}, {96, {64, 32, 32, 32}, 16, 684},
                           {96, {0, 64, 32, 32}, 16, 16},    {96, {32, 64, 32, 32}, 394, 16},
                           {96, {64, 64, 32, 32}, 16, 16},   {128, {0, 0, 128, 128}, 70, 70},
                           {128, {0, 0, 128, 128}, 44, 44},  {64, {0, 0, 64, 64}, 24, 24},
                           {64, {0, 0, 64, 64}, 12, 12},     {32, {0, 0, 32, 8}, 300, 20}};
    std::mt19937 random(7);
    std::vector<Image> pictures;
    std::int64_t pixels = 0;
    for (const Copy& copy : copies) {
        Image picture(copy.side, copy.side);
        for (std::uint8_t& byte : picture.Pixels()) byte = static_cast<std::uint8_t>(random());
        pictures.push_back(std::move(picture));
        pixels += static_cast<std::int64_t>(copy.width) * copy.height;
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < std::size(copies); ++i) {
            benchmark::DoNotOptimize(
                ScaleImage(pictures[i], copies[i].source, copies[i].width, copies[i].height));
        }
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}
BENCHMARK(BM_ScaleCopies)->Unit(benchmark::kMicrosecond);

// A frame of a bar filling: a 128x32 rounded fill one pixel wider each frame, up to 372x20 as
// on the 540x960 surface, the rest of the frame as it was. The argument 0: SDL scales the fill
// (no copy at a size not held); 1: the cache makes a copy at every new width.
void BM_GrowingBar(benchmark::State& state) {
    std::string error;
    SdlRenderBackend backend(SoftwareSurface::Create(540, 960, error));
    ScaledTextureCache cache(backend, 120, 32, state.range(0) != 0 ? 16384 : 0);
    const ArtDescriptor art = ArtDescriptor::Parse(R"({"size": [128, 32], "layers": [
        {"shape": "roundedRect", "radius": 14, "fill": {"gradient": "linear", "angle": 90,
         "stops": [[0, "#D9731C"], [1, "#F6B24A"]]}}]})");
    const auto bar = std::make_shared<const Image>(art.Render());
    const TextureId original = backend.CreateTextureSharing(bar);
    const RectF whole{0, 0, 128, 32};
    const Color white{255, 255, 255, 255};
    DrawList list;
    int width = 8;
    for (auto _ : state) {
        width = width >= 372 ? 8 : width + 1;
        const RectF dest{84, 300, static_cast<float>(width), 20};
        list.Reset();
        list.AddClear(Color{0x20, 0x30, 0x40, 255});
        const TextureId copy = cache.Get(bar, whole, width, 20);
        if (copy.IsValid()) {
            list.AddQuad(copy, dest, RectF{}, white);
        } else {
            list.AddQuad(original, dest, whole, white);
        }
        cache.EndFrame();
        backend.BeginFrame();
        backend.Submit(list);
        backend.Present();
    }
}
BENCHMARK(BM_GrowingBar)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
