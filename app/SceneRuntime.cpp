#include "app/SceneRuntime.h"

#include <algorithm>
#include <vector>

#include "core/modules/BehaviourInjectAdapter.h"
#include "platform/assets/FileAssets.h"
#include "platform/canvas/CanvasComponents.h"
#include "platform/canvas/events/CanvasPointLocator.h"
#include "platform/engine/layout/LayoutComponents.h"
#include "platform/physics2d/Physics2DComponents.h"
#include "platform/render/SpriteAssets.h"

namespace Bunker {

SceneRuntime MakeSceneRuntime(const std::filesystem::path& contentDir,
                              Platform::IRenderBackend& backend, bool headless,
                              std::shared_ptr<Platform::Input> input,
                              std::optional<Platform::InputScript> script) {
    Platform::AssetCatalogue catalogue;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(contentDir, error)) {
        const std::filesystem::path file = entry.path() / "catalogue.json";
        if (entry.is_directory() && std::filesystem::is_regular_file(file)) files.push_back(file);
    }
    // Folder order is the file system's; a fixed one keeps duplicate reports stable.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) catalogue.AddFromFile(file, contentDir);

    SceneRuntime runtime;
    runtime.assets = std::make_shared<Platform::AssetManager>(std::move(catalogue));
    Platform::RegisterFileAssetLoaders(*runtime.assets);
    Platform::RegisterSpriteLoader(*runtime.assets);
    runtime.fonts = std::make_shared<Platform::FontLibrary>();
    runtime.registry = std::make_shared<Platform::ComponentRegistry>();
    Platform::RegisterCanvasComponents(*runtime.registry);
    Platform::RegisterLayoutComponents(*runtime.registry);
    Platform::RegisterPhysics2DComponents(*runtime.registry);
    runtime.scenes = std::make_shared<Platform::SceneManager>();
    runtime.tweens = std::make_shared<Platform::TweenManager>();
    runtime.physics = std::make_shared<Platform::PhysicsWorld2D>(*runtime.scenes);

    auto renderer = std::make_unique<Platform::CanvasRenderer>(
        backend, runtime.fonts, runtime.assets, Platform::CanvasRendererSettings{headless});
    renderer->SetScreen(Platform::ScreenMetrics{
        {static_cast<float>(backend.Width()), static_cast<float>(backend.Height())}});
    runtime.presenter =
        std::make_shared<Platform::ScenePresenter>(runtime.scenes, std::move(renderer));
    runtime.input = input ? std::move(input) : std::make_shared<Platform::Input>();
    runtime.events = std::make_shared<Platform::EventSystem>(runtime.input, runtime.scenes,
                                                             runtime.presenter->Renderer());
    if (script) {
        runtime.script = std::make_shared<Platform::ScriptedInput>(
            std::move(*script), runtime.input->SharedQueue(),
            std::make_shared<Platform::CanvasPointLocator>(runtime.scenes));
    }
    runtime.presenter->SetBeforeTick(
        [events = runtime.events, driver = runtime.script](const Platform::FrameTime& time) {
            if (driver) driver->Update(time.unscaledDeltaTime);
            events->Process();
        });
    // The physics world refers to the scene manager, which the presenter keeps alive.
    runtime.presenter->SetAfterTick(
        [tweens = runtime.tweens](const Platform::FrameTime& time) { tweens->Update(time); });
    runtime.presenter->SetAfterFixedTick(
        [physics = runtime.physics](double /*stepSeconds*/) { physics->Step(); });
    return runtime;
}

std::shared_ptr<ZazeZode::Core::SceneInjectAdapter> SceneRuntime::InjectAdapter() const {
    auto adapter = std::make_shared<ZazeZode::Core::BehaviourInjectAdapter>();
    adapter->AddBehaviour(assets);
    adapter->AddBehaviour(fonts);
    adapter->AddBehaviour(registry);
    adapter->AddBehaviour(scenes);
    adapter->AddBehaviour(tweens);
    adapter->AddBehaviour(physics);
    adapter->AddBehaviour(input);
    adapter->AddBehaviour(events);
    return adapter;
}

}  // namespace Bunker
