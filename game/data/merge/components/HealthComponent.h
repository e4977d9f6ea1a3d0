#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/merge/IStatsComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The health of an enemy item.
class HealthComponent : public Core::BaseComponent, public IStatsComponent {
    BUNKER_TYPE("ZazeZode.Game", HealthComponent, "ZazeZode.Game")

public:
    int Value = 0;

    std::string Title() const override { return "Health"; }
    StatsType StatType() const override { return StatsType::Health; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Value", Value); }
};

}  // namespace ZazeZode::Game
