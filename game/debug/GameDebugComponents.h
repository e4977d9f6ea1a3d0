#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace Tarnwell::Debug {

// The game's components of the debug menu's template: its root page.
void RegisterGameDebugComponents(Platform::ComponentRegistry& registry);

}  // namespace Tarnwell::Debug
