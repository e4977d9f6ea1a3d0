#pragma once

namespace ZazeZode::Game {

// Fills the closed "$type" registries of the design data (components, item infos, rewards,
// prices, amount infos) and the key kinds the tools resolve by name. Call once at start-up,
// before any config is read; calling again changes nothing.
class GameDataTypes {
public:
    static void Register();
};

}  // namespace ZazeZode::Game
