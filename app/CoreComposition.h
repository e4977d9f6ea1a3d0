#pragma once

#include <memory>

#include "app/CompositionSettings.h"
#include "app/SceneRuntime.h"
#include "core/composition/Registry.h"
#include "core/modules/CoreLifetimeScope.h"
#include "game/start/AppController.h"

namespace Bunker {

// What the program's folders add to it, in the game's composition order.
std::shared_ptr<const ZazeZode::Core::Registry> MakeProgramRegistry();

// The composed program: the root scope and the game's controller, which builds the root
// container from the scope when the platform starts it.
struct Program {
    std::shared_ptr<ZazeZode::Core::CoreLifetimeScope> scope;
    std::shared_ptr<Tarnwell::AppController> controller;
};

// The one root inject list, in order: the platform's objects; the manager start-up; the
// framework's modules, with their settings read from the content folder's configs; the
// controller; the scene runtime's objects (when given); the application the controller is
// started on; then the program's registrations (its configs, then its role types).
Program ComposeProgram(const CompositionSettings& settings,
                       std::shared_ptr<const ZazeZode::Core::Registry> registry,
                       const SceneRuntime* scenes = nullptr);

}  // namespace Bunker
