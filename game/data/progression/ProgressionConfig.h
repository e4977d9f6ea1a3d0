#pragma once

#include <string>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "game/data/keys/OpenConditionKey.h"
#include "game/data/progression/BunkerEnergyRestorationData.h"
#include "game/data/progression/CatViewData.h"
#include "game/data/progression/LevelProgressData.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The bunker's level ladder: row i (from 0) of ProgressLevels is level i + 1; CatViews are in
// ascending Level order and hold a row for level 1.
class ProgressionConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", ProgressionConfig, "ZazeZode.Game")

public:
    ProgressionConfig() : BaseConfig("ProgressionConfig") {}

    Platform::AssetReference KrakenIcon;
    std::vector<LevelProgressData> ProgressLevels;
    std::vector<CatViewData> CatViews;
    std::vector<BunkerEnergyRestorationData> EnergyRestorations;

    std::string ConfigGroup() const override { return "Progression"; }

    // The row of `level` by position; none, logged, outside the ladder.
    const LevelProgressData* GetLevelData(int level) const;
    // No level follows: the level's row is the last level of the ladder, or the level lies
    // past it (so a saved level beyond shortened data never asks for a next row).
    bool IsLastLevel(int level) const;
    // The skeleton row shown at `level`: the last row whose Level is at most it; none, logged,
    // when none applies.
    const CatViewData* GetCatView(int level) const;
    // The first restoration that opens with the feature; none for an empty key or no row.
    const BunkerEnergyRestorationData* GetEnergyRestoration(const OpenConditionKey& key) const;
    // The restorations that run from the first launch (empty key), in list order.
    std::vector<const BunkerEnergyRestorationData*> GetStartRestorations() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("KrakenIcon", KrakenIcon);
        fields("ProgressLevels", ProgressLevels);
        fields("CatViews", CatViews);
        fields("EnergyRestorations", EnergyRestorations);
    }
};

}  // namespace ZazeZode::Game
