#pragma once
// Makes the canvas components nameable in prefabs.

namespace Platform {

class ComponentRegistry;

void RegisterCanvasComponents(ComponentRegistry& registry);

}  // namespace Platform
