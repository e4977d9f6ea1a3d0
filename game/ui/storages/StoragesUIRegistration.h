#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The storage screens and their places.
class StoragesUIRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
