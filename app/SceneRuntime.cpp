#include "app/SceneRuntime.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/modules/BehaviourInjectAdapter.h"
#include "platform/assets/FileAssets.h"
#include "platform/canvas/CanvasComponents.h"
#include "platform/canvas/events/CanvasPointLocator.h"
#include "platform/engine/layout/LayoutComponents.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/Log.h"
#include "platform/physics2d/Physics2DComponents.h"
#include "platform/render/SpriteAssets.h"
#include "platform/skeleton/SkeletonAssets.h"
#include "platform/skeleton/SkeletonComponents.h"

namespace Bunker {

namespace {

// A broken prefab file fails its load (the asset manager reports it); one with faulty fields
// still loads, with the faults logged.
Platform::Task<std::shared_ptr<Platform::Prefab>> LoadPrefab(
    std::shared_ptr<const Platform::ComponentRegistry> registry, Platform::AssetEntry entry) {
    std::shared_ptr<Platform::Prefab> prefab = Platform::Prefab::LoadFile(entry.Path, *registry);
    if (!prefab) throw std::runtime_error("cannot load the prefab " + entry.Path.string());
    co_return prefab;
}

// The build list, by build index: the first scene, the game's, then the battle's.
constexpr const char* kBuildScenes[] = {"prefabs/scenes/Start", "prefabs/scenes/Game",
                                        "prefabs/scenes/Battle"};

// A scene whose prefab is missing stays in the list without one, so the indices hold and a
// load of it fails with a log line. A prefab is read at its scene's first load: the battle's
// is not needed to start, and the game's is read while the start waits for its art.
void AddBuildScenes(Platform::SceneManager& scenes, const Platform::AssetCatalogue& catalogue,
                    std::shared_ptr<const Platform::ComponentRegistry> registry) {
    for (const char* address : kBuildScenes) {
        Platform::SceneDefinition scene{std::filesystem::path(address).filename().string(), {}, {}};
        if (const Platform::AssetEntry* entry = catalogue.FindByAddress(address)) {
            scene.read = [path = entry->Path,
                          registry]() -> std::shared_ptr<const Platform::Prefab> {
                return Platform::Prefab::LoadFile(path, *registry);
            };
        } else {
            Platform::Log::Error(Platform::LogTag("SceneRuntime") + "No scene " + address +
                                 " in the content");
        }
        scenes.AddBuildScene(std::move(scene));
    }
}

}  // namespace

namespace {

// The back end as the scenes' texture store, until the presenter goes: the host lets the
// presenter go before the back end, while the scenes, which the container holds too, may go
// after it. Their textures then go with the back end.
class SceneTextures final : public Platform::ITextureStore {
public:
    explicit SceneTextures(Platform::ITextureStore& backend) : backend_(&backend) {}
    void LetGo() { backend_ = nullptr; }

    Platform::TextureId CreateTexture(const Platform::Image& image) override {
        return backend_ != nullptr ? backend_->CreateTexture(image) : Platform::TextureId{};
    }
    Platform::TextureId CreateTextureSharing(
        std::shared_ptr<const Platform::Image> image) override {
        return backend_ != nullptr ? backend_->CreateTextureSharing(std::move(image))
                                   : Platform::TextureId{};
    }
    Platform::TextureId CreateRenderTexture(int width, int height) override {
        return backend_ != nullptr ? backend_->CreateRenderTexture(width, height)
                                   : Platform::TextureId{};
    }
    bool UpdateTexture(Platform::TextureId texture, const Platform::Image& image) override {
        return backend_ != nullptr && backend_->UpdateTexture(texture, image);
    }
    void DestroyTexture(Platform::TextureId texture) override {
        if (backend_ != nullptr) backend_->DestroyTexture(texture);
    }
    std::optional<Platform::TextureSize> SizeOf(Platform::TextureId texture) const override {
        return backend_ != nullptr ? backend_->SizeOf(texture) : std::nullopt;
    }
    std::size_t TextureCount() const override {
        return backend_ != nullptr ? backend_->TextureCount() : 0;
    }

private:
    Platform::ITextureStore* backend_;
};

}  // namespace

void RegisterProgramComponents(const ZazeZode::Core::Registry& program,
                               Platform::ComponentRegistry& registry) {
    Platform::RegisterCanvasComponents(registry);
    Platform::RegisterLayoutComponents(registry);
    Platform::RegisterPhysics2DComponents(registry);
    Platform::RegisterSkeletonComponents(registry);
    program.RegisterComponents(registry);
}

// Every file of the content folder by its path, typed by its area's catalogue, in path order
// so duplicate reports stay stable.
SceneContent::SceneContent(const std::filesystem::path& contentDir) : folder_(contentDir) {}

SceneContent SceneContent::ReadAhead(const std::filesystem::path& contentDir) {
    SceneContent content;
    content.ahead_.emplace([contentDir] { return SceneContent(contentDir).Take(); });
    return content;
}

Platform::AssetCatalogue SceneContent::Take() {
    if (ahead_) return ahead_->Take();
    Platform::AssetCatalogue catalogue;
    catalogue.AddFromContent(folder_);
    return catalogue;
}

SceneRuntime MakeSceneRuntime(SceneContent content, Platform::IRenderBackend& backend,
                              bool headless, const ZazeZode::Core::Registry& program,
                              std::shared_ptr<Platform::Input> input,
                              std::optional<Platform::InputScript> script,
                              const std::filesystem::path& artCache, Platform::Rect safeArea) {
    SceneRuntime runtime;
    runtime.fonts = std::make_shared<Platform::FontLibrary>();
    runtime.registry = std::make_shared<Platform::ComponentRegistry>();
    RegisterProgramComponents(program, *runtime.registry);
    runtime.scenes = std::make_shared<Platform::SceneManager>();
    runtime.tweens = std::make_shared<Platform::TweenManager>();
    runtime.physics = std::make_shared<Platform::PhysicsWorld2D>(*runtime.scenes);
    std::shared_ptr<Platform::Node> framework = Platform::Node::Create("[Framework]");
    framework->MoveToScene(runtime.scenes->PersistentScene());
    runtime.frameworkRoot = framework.get();

    runtime.assets = std::make_shared<Platform::AssetManager>(content.Take());
    Platform::RegisterFileAssetLoaders(*runtime.assets);
    runtime.artPainting = std::make_shared<Platform::ArtPaintingPool>();
    Platform::RegisterSpriteLoader(
        *runtime.assets, std::make_shared<Platform::ArtFonts>(),
        artCache.empty() ? nullptr : std::make_shared<Platform::ArtCache>(artCache),
        runtime.artPainting);
    // Skeleton data by address (item and asset pictures that are skeletal); its regions load
    // through the sprite loader above.
    Platform::RegisterSkeletonLoader(*runtime.assets);
    runtime.assets->RegisterLoader<Platform::Prefab>(
        {"Prefab"},
        [registry = std::shared_ptr<const Platform::ComponentRegistry>(runtime.registry)](
            Platform::AssetEntry entry) { return LoadPrefab(registry, std::move(entry)); });
    AddBuildScenes(*runtime.scenes, runtime.assets->Catalogue(), runtime.registry);
    // The program starts in the first scene, as a phone's would.
    runtime.scenes->LoadScene(0);

    auto renderer = std::make_unique<Platform::CanvasRenderer>(
        backend, runtime.fonts, runtime.assets, Platform::CanvasRendererSettings{headless});
    runtime.overlay = std::make_shared<Platform::DebugOverlay>();
    renderer->SetDebugOverlay(runtime.overlay);
    Platform::ScreenMetrics screen{
        {static_cast<float>(backend.Width()), static_cast<float>(backend.Height())}};
    screen.safeArea = safeArea;
    runtime.screen = std::make_shared<Platform::DeviceScreen>(screen);
    renderer->SetScreen(screen);
    runtime.presenter =
        std::make_shared<Platform::ScenePresenter>(runtime.scenes, std::move(renderer));
    auto textures = std::make_shared<SceneTextures>(backend);
    runtime.textures = textures;
    runtime.input = input ? std::move(input) : std::make_shared<Platform::Input>();
    runtime.events = std::make_shared<Platform::EventSystem>(runtime.input, runtime.scenes,
                                                             runtime.presenter->Renderer());
    if (script) {
        runtime.script = std::make_shared<Platform::ScriptedInput>(
            std::move(*script), runtime.input->SharedQueue(),
            std::make_shared<Platform::CanvasPointLocator>(runtime.scenes));
    }
    runtime.imgui = std::make_shared<Platform::ImGuiOverlay>(
        backend,
        Platform::Vector2{static_cast<float>(backend.Width()),
                          static_cast<float>(backend.Height())},
        runtime.input);
    runtime.presenter->SetBeforeTick([events = runtime.events, driver = runtime.script,
                                      imgui = runtime.imgui,
                                      input = runtime.input](const Platform::FrameTime& time) {
        if (driver) driver->Update(time.unscaledDeltaTime);
        imgui->TakeInput(input->Queue());
        imgui->Tick(time.unscaledDeltaTime);
        events->Process();
    });
    // The presenter goes before the back end; the overlay's textures go with it, whoever else
    // still holds the overlay.
    struct TexturesGoFirst {
        TexturesGoFirst(std::shared_ptr<Platform::ImGuiOverlay> drawing,
                        std::shared_ptr<SceneTextures> scenes)
            : overlay(std::move(drawing)), sceneTextures(std::move(scenes)) {}
        ~TexturesGoFirst() {
            overlay->ReleaseTextures();
            sceneTextures->LetGo();
        }
        TexturesGoFirst(const TexturesGoFirst&) = delete;
        TexturesGoFirst& operator=(const TexturesGoFirst&) = delete;
        std::shared_ptr<Platform::ImGuiOverlay> overlay;
        std::shared_ptr<SceneTextures> sceneTextures;
    };
    runtime.presenter->SetAfterDraw(
        [textures = std::make_shared<TexturesGoFirst>(runtime.imgui, std::move(textures))](
            Platform::DrawList& list) { textures->overlay->Draw(list); });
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
    adapter->AddBehaviour(screen);
    adapter->AddBehaviour(events);
    adapter->AddBehaviour(overlay);
    adapter->AddBehaviour(imgui);
    adapter->AddBehaviour(textures);
    adapter->AddBehaviour(artPainting);
    return adapter;
}

}  // namespace Bunker
