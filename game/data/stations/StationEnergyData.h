#pragma once

#include "game/data/keys/EnergyKey.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// An energy amount of a station; authored only.
struct StationEnergyData {
    Game::EnergyKey EnergyKey;
    int Count = 0;

    void VisitFields(Platform::JsonFields& fields) {
        fields("EnergyKey", EnergyKey);
        fields("Count", Count);
    }
};

}  // namespace ZazeZode::Game
