// Hit tests over a canvas of 3,000 raycast targets: 30 panels of 99 images each, spread over
// a 540x960 screen with a second canvas of 30 on top. HitTest is what a press costs the
// pointer event system once the targets are collected (the top target at one point);
// SortedRaycast is the renderer's full list of hits, top first; CollectTargets is the walk
// that collects them, which a frame with pointer activity runs once. Goal: the hit test
// under 0.1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"

namespace {

using namespace Platform;

Node& AddImage(Node& parent, float x, float y, float width, float height) {
    std::shared_ptr<Node> node = Node::Create("Image", TransformKind::Rect);
    node->SetParent(&parent, false);
    RectTransform& rect = *node->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({width, height});
    node->AddComponent<CanvasImage>();
    return *node;
}

struct HitWorld {
    HitWorld() {
        std::string error;
        backend = std::make_unique<SdlRenderBackend>(SoftwareSurface::Create(540, 960, error));
        renderer = std::make_unique<CanvasRenderer>(*backend, fonts);
        renderer->SetScreen(ScreenMetrics{{540, 960}});
        scenes = std::make_shared<SceneManager>();
        Scene& scene = scenes->CreateScene("Bench");
        for (int c = 0; c < 2; ++c) {
            std::shared_ptr<Node> root = Node::Create("Canvas", TransformKind::Rect);
            root->AddComponent<Canvas>().SetSortingOrder(c);
            root->MoveToScene(scene);
            const int panels = c == 0 ? 30 : 1;
            for (int p = 0; p < panels; ++p) {
                Node& panel = AddImage(*root, static_cast<float>((p % 5) * 100),
                                       static_cast<float>((p / 5) * 150), 100, 150);
                for (int i = 0; i < (c == 0 ? 99 : 29); ++i) {
                    AddImage(panel, static_cast<float>((i % 9) * 11),
                             static_cast<float>((i / 9) * 13), 10, 12);
                }
            }
        }
        renderer->FitToScreen(*scenes);
        scenes->RunLayout();
        renderer->CollectRaycastTargets(*scenes);
        events = std::make_unique<EventSystem>(input, scenes, *renderer);
    }

    std::shared_ptr<FontLibrary> fonts = std::make_shared<FontLibrary>();
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<CanvasRenderer> renderer;
    std::shared_ptr<SceneManager> scenes;
    std::shared_ptr<Input> input = std::make_shared<Input>();
    std::unique_ptr<EventSystem> events;
};

const Vector2 kPoints[] = {{55, 70}, {250, 400}, {530, 950}, {5, 5}};

void BM_HitTest(benchmark::State& state) {
    HitWorld world;
    if (world.renderer->RaycastTargets().size() < 3000) state.SkipWithError("too few targets");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.events->RaycastTop(kPoints[i++ % 4]));
    }
    state.counters["targets"] = static_cast<double>(world.renderer->RaycastTargets().size());
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

void BM_SortedRaycast(benchmark::State& state) {
    HitWorld world;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.renderer->Raycast(kPoints[i++ % 4]));
    }
}
BENCHMARK(BM_SortedRaycast)->Unit(benchmark::kMicrosecond);

void BM_CollectTargets(benchmark::State& state) {
    HitWorld world;
    for (auto _ : state) {
        world.renderer->CollectRaycastTargets(*world.scenes);
        benchmark::DoNotOptimize(world.renderer->RaycastTargets().data());
    }
}
BENCHMARK(BM_CollectTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
