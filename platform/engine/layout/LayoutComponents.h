#pragma once
// Registers the layout components so prefabs can name them.

namespace Platform {

class ComponentRegistry;

void RegisterLayoutComponents(ComponentRegistry& registry);

}  // namespace Platform
