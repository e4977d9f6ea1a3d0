#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace ZazeZode::Modules::TWGames {

// The component classes of the module's prefabs.
void RegisterTWGamesComponents(Platform::ComponentRegistry& registry);

}  // namespace ZazeZode::Modules::TWGames
