/*
 * Adds the debug menu's root page to the platform's component registry, by its type.
 */
#include "game/debug/GameDebugComponents.h"

#include "game/debug/MainDebugPage.h"
#include "platform/engine/ComponentRegistry.h"

namespace Tarnwell::Debug {

void RegisterGameDebugComponents(Platform::ComponentRegistry& registry) {
    registry.Register<MainDebugPage>();
}

}  // namespace Tarnwell::Debug
