// A board of 35 skeletal items (the storage's skeleton, 5 x 7, each idling at its own phase)
// under one camera, the way the board scene draws them: one frame is the scenes' tick (every
// animation moves on and poses again) and the camera pass that turns them into draw
// commands; "Submitted" also rasterises the frame on the 540x960 software surface a
// --screenshot run uses. Goal: under 0.5 ms for the commands, under 4 ms with the raster.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/canvas/Camera.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/canvas/ScenePresenter.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/ArtFonts.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "platform/render/SpriteAssets.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonAssets.h"
#include "platform/skeleton/SkeletonJson.h"

namespace {

using namespace Platform;

const std::filesystem::path kContent = BUNKER_CONTENT_DIR;

std::shared_ptr<const SkeletonData> StorageSkeleton() {
    std::shared_ptr<SkeletonData> data = ReadSkeletonFile(kContent / "skeletons/item_storage.json");
    ArtFonts fonts;
    std::map<std::string, std::shared_ptr<const Sprite>> sprites;
    SkeletonJson::BindSprites(*data, [&](const std::string& address) {
        auto& sprite = sprites[address];
        if (!sprite) sprite = LoadSpriteFile(kContent / (address + ".json"), address, fonts);
        return sprite;
    });
    return data;
}

struct Board {
    static constexpr int kColumns = 5;
    static constexpr int kRows = 7;

    Board() {
        std::string error;
        backend = std::make_unique<SdlRenderBackend>(SoftwareSurface::Create(540, 960, error));
        scenes = std::make_shared<SceneManager>();
        Scene& scene = scenes->CreateScene("Board");
        std::shared_ptr<Node> cameraNode = Node::Create("Camera");
        cameraNode->AddComponent<Camera>().SetOrthographicSize(8.0f);
        cameraNode->GetTransform().SetPosition({0, 0, -10});
        cameraNode->MoveToScene(scene);
        const std::shared_ptr<const SkeletonData> data = StorageSkeleton();
        for (int i = 0; i < kColumns * kRows; ++i) {
            std::shared_ptr<Node> node = Node::Create("Item");
            node->GetTransform().SetPosition({static_cast<float>(i % kColumns) * 1.6f - 3.2f,
                                              static_cast<float>(i / kColumns) * 1.6f - 5.6f,
                                              0.0f});
            node->GetTransform().SetLocalScale({0.74f, 0.74f, 1.0f});
            auto& skeleton = node->AddComponent<SkeletonAnimation>();
            skeleton.SetSkeletonData(data);
            skeleton.Initialize(false);
            skeleton.SetSortingOrder(3);
            node->MoveToScene(scene);
            TrackEntryPtr idle = skeleton.SetAnimation(0, "idle", true);
            idle->SetTrackTime(0.07f * static_cast<float>(i));
        }
        auto renderer = std::make_unique<CanvasRenderer>(*backend, std::make_shared<FontLibrary>());
        renderer->SetScreen(ScreenMetrics{{540.0f, 960.0f}});
        presenter = std::make_unique<ScenePresenter>(scenes, std::move(renderer));
    }

    void Frame(bool submit) {
        list.Reset();
        presenter->Tick(FrameTime{1.0 / 60, 1.0 / 60, ++frame});
        presenter->Draw(list);
        if (!submit) return;
        backend->BeginFrame();
        backend->Submit(list);
        backend->Present();
    }

    std::unique_ptr<SdlRenderBackend> backend;
    std::shared_ptr<SceneManager> scenes;
    std::unique_ptr<ScenePresenter> presenter;
    DrawList list;
    std::uint64_t frame = 0;
};

void BM_SkeletalItemsFrame(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.Frame(false);
    state.counters["commands"] = static_cast<double>(board.list.Size());
}
BENCHMARK(BM_SkeletalItemsFrame)->Unit(benchmark::kMillisecond);

void BM_SkeletalItemsFrameSubmitted(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.Frame(true);
}
BENCHMARK(BM_SkeletalItemsFrameSubmitted)->Unit(benchmark::kMillisecond);

}  // namespace
