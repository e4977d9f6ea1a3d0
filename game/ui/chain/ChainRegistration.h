#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI::Chain {

// The chain information screen of a board item kind and the alert of newly opened chains.
class ChainRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI::Chain
