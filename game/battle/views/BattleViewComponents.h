#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace Tarnwell::Game::Battle {

// Makes the battle scene's components nameable in prefabs: the battle and spawn controllers,
// the unit view and the effect alerts.
void RegisterBattleComponents(Platform::ComponentRegistry& registry);

}  // namespace Tarnwell::Game::Battle
