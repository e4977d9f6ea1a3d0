#pragma once

#include "game/data/keys/EnergyKey.h"
#include "game/data/view/LevelColorInfo.h"

namespace ZazeZode::Game {

// A pair of tints for an energy; authored, not read by the running game.
struct EnergyLevelColorInfo : LevelColorInfo {
    Game::EnergyKey EnergyKey;

    void VisitFields(Platform::JsonFields& fields) {
        LevelColorInfo::VisitFields(fields);
        fields("EnergyKey", EnergyKey);
    }
};

}  // namespace ZazeZode::Game
