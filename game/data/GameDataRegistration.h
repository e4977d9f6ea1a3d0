#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::Game {

// The game's design data: every config of the board and around it (filled from
// content/configs/ in this order), the closed "$type" registries of their rows (components,
// item infos, rewards, prices, buffs, feats, offer triggers, shop items) and the key kinds
// the tools resolve by name.
class GameDataRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::Game
