#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/merge/IStatsComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Damage dealt to an enemy the item is dropped on.
class DamageComponent : public Core::BaseComponent, public IStatsComponent {
    BUNKER_TYPE("ZazeZode.Game", DamageComponent, "ZazeZode.Game")

public:
    int Value = 0;

    std::string Title() const override { return "Damage"; }
    StatsType StatType() const override { return StatsType::Damage; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Value", Value); }
};

}  // namespace ZazeZode::Game
