// What the program shows until the game draws its own screens: the sample prefab, in a scene
// of its own, injected from the root container.
#include "app/MinimalAppController.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/FileAssets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/Log.h"

namespace Bunker {

Platform::Task<> MinimalAppController::LaunchGame() {
    const std::shared_ptr<Platform::Container> container = Container();
    if (!container) co_return;
    std::shared_ptr<Platform::SceneManager> scenes =
        container->ResolveOptional<Platform::SceneManager>();
    std::shared_ptr<Platform::AssetManager> assets =
        container->ResolveOptional<Platform::AssetManager>();
    std::shared_ptr<Platform::ComponentRegistry> registry =
        container->ResolveOptional<Platform::ComponentRegistry>();
    if (!scenes || !assets || !registry) co_return;

    Platform::AssetHandle<Platform::TextAsset> handle =
        assets->LoadAsync<Platform::TextAsset>(std::string_view(kSamplePrefab));
    const std::shared_ptr<Platform::TextAsset> text = co_await handle.Wait();
    handle.Release();
    if (!text) {
        Platform::Log::Error(Platform::LogTag("Bunker") + "No sample prefab: " + handle.Error());
        co_return;
    }
    const Platform::JsonValue json = Platform::JsonValue::parse(text->Text, nullptr, false);
    if (json.is_discarded()) {
        Platform::Log::Error(Platform::LogTag("Bunker") + std::string(kSamplePrefab) +
                             " is not JSON");
        co_return;
    }
    const std::shared_ptr<Platform::Prefab> prefab =
        Platform::Prefab::Load(json, *registry, std::string(kSamplePrefab));
    Platform::Scene& scene = scenes->CreateScene("Sample");
    Platform::InstantiateParams params;
    params.scene = &scene;
    params.resolver = container.get();
    scenes->Instantiate(prefab->Root(), params);
}

}  // namespace Bunker
