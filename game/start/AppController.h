#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/AppController.h"
#include "core/modules/CoreLifetimeScope.h"
#include "game/start/LoadingStep.h"
#include "game/start/PrefabArtWarmUp.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Platform {
class SceneManager;
}

namespace Tarnwell {

// The game's start-up around the framework's: publishes its progress as a LoadingStep, shows
// the loader once the screens and sounds are ready, and finally loads the game scene, shows
// the main screen and closes the loader. The composition registers it in the root container
// (not owned: the container must not keep its own builder alive).
class AppController : public ZazeZode::Views::App::AppController {
public:
    // The game scene's place in the build list.
    static constexpr int GameSceneBuildIndex = 1;

    explicit AppController(std::shared_ptr<ZazeZode::Core::CoreLifetimeScope> injector);
    // Ends the composition: screens hold child scopes of the root container, which holds the
    // scenes they live in, so the container is released explicitly rather than by count.
    ~AppController() override;

    const Platform::IReadOnlyReactiveProperty<LoadingStep>& CurrentLoadingStep() const {
        return loadingStep_;
    }

    Platform::Task<> PreInit() override;
    Platform::Task<> Init() override;
    Platform::Task<> LaunchGame() override;

    // The templates whose art is painted ahead while the managers start, with the art of the
    // items the board starts with, the field's template, the bunker's skeleton, the energies'
    // icons and the pictures of the quests the main screen lists.
    static const std::vector<std::string>& WarmedTemplates();
    // The main screen's template, read while the workers paint rather than when it is shown.
    static constexpr const char* MainScreenTemplate = "prefabs/screens/MainScreen";

private:
    // Shared with the warm-up under way, which may outlive the controller at a quit.
    struct ArtWarmUp {
        PrefabArtWarmUp sprites;
        bool issued = false;
    };
    using TemplateSprites = Platform::Task<PrefabArtWarmUp::NamedSprites>;
    // The sprites the warmed templates name, read on a worker while the managers start.
    void StartNamingTemplateSprites();
    void StartArtWarmUp();
    // The scenes are held weakly: a warm-up left waiting at a quit must not keep them alive
    // past the teardown.
    static Platform::Task<> WarmUpArt(std::shared_ptr<ArtWarmUp> warmUp,
                                      std::shared_ptr<Platform::AssetManager> assets,
                                      std::shared_ptr<Platform::ArtPaintingPool> painting,
                                      std::weak_ptr<Platform::SceneManager> scenes,
                                      TemplateSprites templates, std::vector<std::string> named);

    Platform::ReactiveProperty<LoadingStep> loadingStep_{LoadingStep::None};
    std::shared_ptr<Platform::ArtPaintingPool> painting_;
    std::shared_ptr<ArtWarmUp> warmUp_;
    std::optional<TemplateSprites> templateSprites_;
};

}  // namespace Tarnwell
