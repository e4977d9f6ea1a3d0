#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::Modules::DropItems {

// The flying items' component classes, which the module's template names.
class DropItemsRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::Modules::DropItems
