#pragma once

#include <memory>

#include "app/CompositionSettings.h"
#include "core/modules/CoreLifetimeScope.h"
#include "core/modules/SceneInjectAdapter.h"
#include "platform/engine/IApplication.h"

namespace Bunker {

// The root scope of the program: the platform's objects, the manager start-up, then the
// framework's modules with their settings read from the content folder's configs; after them
// the game's configs and its own types.
std::shared_ptr<ZazeZode::Core::CoreLifetimeScope> MakeCoreLifetimeScope(
    const CompositionSettings& settings);

// The host as Platform::IApplication, for the modules that ask the platform directly (the
// settings' frame-rate rule). Not owned: the host owns the listener that owns the container.
std::shared_ptr<ZazeZode::Core::SceneInjectAdapter> ApplicationInjectAdapter(
    Platform::IApplication& host);

}  // namespace Bunker
