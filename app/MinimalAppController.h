#pragma once
// The program's application controller until the game supplies its own: the framework's
// start-up runs, and LaunchGame shows nothing.

#include <filesystem>
#include <memory>

#include "core/app/AppController.h"
#include "core/modules/CoreLifetimeScope.h"

namespace Bunker {

class MinimalAppController final : public ZazeZode::Views::App::AppController {
public:
    using AppController::AppController;

    Platform::Task<> LaunchGame() override { co_return; }
};

// The root scope of the program: the manager start-up, then the framework's modules with
// their settings read from the content folder's configs.
std::shared_ptr<ZazeZode::Core::CoreLifetimeScope> MakeCoreLifetimeScope(
    const std::filesystem::path& contentDir);

}  // namespace Bunker
