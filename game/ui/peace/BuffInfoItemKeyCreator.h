#pragma once

#include <string>

#include "game/data/buffs/BaseBuffData.h"

namespace Tarnwell::Game::UI::Peace {

// The key under which buffs are summed: the buff's kind, apart per energy for energy pools,
// per chain for charge times and per first enemy for spawns ("EnergyCapacityBuffData_<key>").
class BuffInfoItemKeyCreator {
public:
    static std::string CreateKey(const ZazeZode::Game::BaseBuffData& buff);
};

}  // namespace Tarnwell::Game::UI::Peace
