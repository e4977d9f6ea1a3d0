#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace ZazeZode::Modules::Debug {

// The components a debug menu's template may name: the sheet, the menu's scope, the pages
// initializer and the module's controller.
void RegisterDebugComponents(Platform::ComponentRegistry& registry);

}  // namespace ZazeZode::Modules::Debug
