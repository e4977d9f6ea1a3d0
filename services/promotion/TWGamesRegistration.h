#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::Modules::TWGames {

// The promotion module's part of the program: the strip of banners and its items.
class TWGamesRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::Modules::TWGames
