#pragma once
// Registers the collider components so prefabs can name them.

namespace Platform {

class ComponentRegistry;

void RegisterPhysics2DComponents(ComponentRegistry& registry);

}  // namespace Platform
