#pragma once
// The program's application controller until the game supplies its own: the framework's
// start-up runs, and LaunchGame shows the sample prefab (app/SampleScene.cpp).

#include <memory>

#include "app/CompositionSettings.h"
#include "core/app/AppController.h"
#include "core/modules/CoreLifetimeScope.h"
#include "core/modules/SceneInjectAdapter.h"
#include "platform/engine/IApplication.h"

namespace Bunker {

class MinimalAppController final : public ZazeZode::Views::App::AppController {
public:
    using AppController::AppController;
    // Ends the composition: screens hold child scopes of the root container, which holds the
    // scenes they live in, so the container is released explicitly rather than by count.
    ~MinimalAppController() override;

    static constexpr const char* kSamplePrefab = "prefabs/Sample";

    Platform::Task<> LaunchGame() override;
};

// The root scope of the program: the platform's objects, the manager start-up, then the
// framework's modules with their settings read from the content folder's configs.
std::shared_ptr<ZazeZode::Core::CoreLifetimeScope> MakeCoreLifetimeScope(
    const CompositionSettings& settings);

// The host as Platform::IApplication, for the modules that ask the platform directly (the
// settings' frame-rate rule). Not owned: the host owns the listener that owns the container.
std::shared_ptr<ZazeZode::Core::SceneInjectAdapter> ApplicationInjectAdapter(
    Platform::IApplication& host);

}  // namespace Bunker
