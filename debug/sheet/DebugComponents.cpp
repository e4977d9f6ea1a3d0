/*
 * Hands four component classes to the engine's registry, one call each, and keeps no state;
 * another class that the menu's template is to name needs its own line.
 */
#include "debug/sheet/DebugComponents.h"

#include "debug/module/DebugController.h"
#include "debug/module/DebugLifetimeScope.h"
#include "debug/sheet/PagesInitializer.h"
#include "platform/debugsheet/DebugSheet.h"
#include "platform/engine/ComponentRegistry.h"

namespace ZazeZode::Modules::Debug {

void RegisterDebugComponents(Platform::ComponentRegistry& registry) {
    registry.Register<Platform::DebugSheet>();
    registry.Register<DebugLifetimeScope>();
    registry.Register<PagesInitializer>();
    registry.Register<DebugController>();
}

}  // namespace ZazeZode::Modules::Debug
