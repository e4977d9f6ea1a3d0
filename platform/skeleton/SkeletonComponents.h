#pragma once
// Registers the skeleton components prefabs may name.

#include "platform/engine/ComponentRegistry.h"

namespace Platform {

void RegisterSkeletonComponents(ComponentRegistry& registry);

}  // namespace Platform
