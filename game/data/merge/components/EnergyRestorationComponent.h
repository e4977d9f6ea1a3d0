#pragma once

#include <string>
#include <vector>

#include "core/configs/BaseComponent.h"
#include "game/data/energy/EnergyRestorationData.h"
#include "game/data/merge/IStatsComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Energies the item restores over time while it stands on the board.
class EnergyRestorationComponent : public Core::BaseComponent, public IStatsComponent {
    BUNKER_TYPE("ZazeZode.Game", EnergyRestorationComponent, "ZazeZode.Game")

public:
    std::vector<EnergyRestorationData> EnergyRestorationDatas;

    std::string Title() const override { return "Energy restor"; }
    StatsType StatType() const override { return StatsType::EnergyRestoration; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("EnergyRestorationDatas", EnergyRestorationDatas);
    }
};

}  // namespace ZazeZode::Game
