#pragma once

#include <cstdint>
#include <vector>

#include "game/data/battle/RequiredJsonConfig.h"
#include "game/data/battle/equipments/RarityChanceLevelData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Equipments {

// The generation tool: its levels (level 0 first) and the skips of a running upgrade, by
// hard currency and by rewarded ads.
class RarityChanceConfig : public Battle::RequiredJsonConfig {
    BUNKER_TYPE("Tarnwell.Game.Data.Equipments", RarityChanceConfig, "Tarnwell.Runtime")

public:
    RarityChanceConfig() : RequiredJsonConfig("rarity_chance_config") {}

    std::vector<RarityChanceLevelData> LevelsRarityData;
    float CurrencySkipAmount = 0.0f;
    float CurrencySkipTime = 0.0f;
    std::int32_t AdsSkipCount = 0;
    float AdsSkipTime = 0.0f;

    // The row of a level, the last row past the end; none without rows.
    const RarityChanceLevelData* GetLevel(std::int32_t level) const {
        if (LevelsRarityData.empty()) return nullptr;
        const auto last = static_cast<std::int32_t>(LevelsRarityData.size()) - 1;
        return &LevelsRarityData[static_cast<std::size_t>(level < 0      ? 0
                                                          : level > last ? last
                                                                         : level)];
    }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("levels_rarity_data", LevelsRarityData);
        fields("currency_skip_amount", CurrencySkipAmount);
        fields("currency_skip_time", CurrencySkipTime);
        fields("ads_skip_count", AdsSkipCount);
        fields("ads_skip_time", AdsSkipTime);
    }
};

}  // namespace Tarnwell::Game::Data::Equipments
