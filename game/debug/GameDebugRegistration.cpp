/*
 * Adds the debug menu's root page to the core registry as a component.
 */
#include "game/debug/GameDebugRegistration.h"

#include "game/debug/MainDebugPage.h"

namespace Tarnwell::Debug {

void GameDebugRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<MainDebugPage>();
}

}  // namespace Tarnwell::Debug
