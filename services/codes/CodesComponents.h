#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace ZazeZode::Modules::KALDOCodes {

// The component classes of the module's prefabs.
void RegisterCodesComponents(Platform::ComponentRegistry& registry);

}  // namespace ZazeZode::Modules::KALDOCodes
