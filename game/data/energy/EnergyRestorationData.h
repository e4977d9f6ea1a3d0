#pragma once

#include "game/data/keys/EnergyKey.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// Count units of an energy restored every Time seconds (by a board item or the bunker).
struct EnergyRestorationData {
    EnergyKey Key;
    int Count = 0;
    int Time = 0;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Key", Key);
        fields("Count", Count);
        fields("Time", Time);
    }
};

}  // namespace ZazeZode::Game
