#pragma once

#include "game/data/energy/EnergyRestorationData.h"
#include "game/data/keys/OpenConditionKey.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// An energy the bunker itself restores once the feature is open; an empty key means from the
// first launch on.
struct BunkerEnergyRestorationData {
    Game::OpenConditionKey OpenConditionKey;
    Game::EnergyRestorationData EnergyRestorationData;

    void VisitFields(Platform::JsonFields& fields) {
        fields("OpenConditionKey", OpenConditionKey);
        fields("EnergyRestorationData", EnergyRestorationData);
    }
};

}  // namespace ZazeZode::Game
