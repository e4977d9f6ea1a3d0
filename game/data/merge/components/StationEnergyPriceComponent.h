#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/keys/EnergyKey.h"
#include "game/data/merge/IStatsComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The energy one spawn of the station costs.
class StationEnergyPriceComponent : public Core::BaseComponent, public IStatsComponent {
    BUNKER_TYPE("ZazeZode.Game", StationEnergyPriceComponent, "ZazeZode.Game")

public:
    Game::EnergyKey EnergyKey;
    int Value = 0;

    std::string Title() const override { return "StationEnergyPrice"; }
    StatsType StatType() const override { return StatsType::Price; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("EnergyKey", EnergyKey);
        fields("Value", Value);
    }
};

}  // namespace ZazeZode::Game
