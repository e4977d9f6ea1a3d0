#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/merge/IStatsComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// A timed generator: one charge per Time seconds (before time buffs), at most MaxItemsCount.
class TimerComponent : public Core::BaseComponent, public IStatsComponent {
    BUNKER_TYPE("ZazeZode.Game", TimerComponent, "ZazeZode.Game")

public:
    int Time = 0;
    int MaxItemsCount = 0;

    std::string Title() const override { return "Timer"; }
    StatsType StatType() const override { return StatsType::Timer; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("Time", Time);
        fields("MaxItemsCount", MaxItemsCount);
    }
};

}  // namespace ZazeZode::Game
