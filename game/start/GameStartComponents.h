#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace Tarnwell {

// Makes the game's start-up components nameable in prefabs.
void RegisterGameStartComponents(Platform::ComponentRegistry& registry);

}  // namespace Tarnwell
