#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "game/data/battle/levels/MainLevelData.h"
#include "game/data/rewards/ChestReward.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// The campaign, level by level, and the chest offered after a win for watching an ad.
class BattleLevelsConfig : public ZazeZode::Core::BaseConfig {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", BattleLevelsConfig, "Tarnwell.Runtime")

public:
    BattleLevelsConfig() : BaseConfig("BattleLevelsConfig") {}

    std::shared_ptr<ZazeZode::Game::ChestReward> AdsReward;
    std::vector<MainLevelData> Levels;

    std::string ConfigGroup() const override { return "Battle/Levels"; }

    // The row of a saved level index; past the last row the last one is fought again. None
    // without rows.
    const MainLevelData* GetLevel(std::int32_t index) const {
        if (Levels.empty()) return nullptr;
        if (index < 0) index = 0;
        const auto last = Levels.size() - 1;
        return &Levels[static_cast<std::size_t>(index) < last ? static_cast<std::size_t>(index)
                                                              : last];
    }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("AdsReward", AdsReward);
        fields("Levels", Levels);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
