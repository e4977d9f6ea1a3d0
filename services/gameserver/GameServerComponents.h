#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace ZazeZode::Modules::GameServer {

// The component classes of the module's prefabs.
void RegisterGameServerComponents(Platform::ComponentRegistry& registry);

}  // namespace ZazeZode::Modules::GameServer
