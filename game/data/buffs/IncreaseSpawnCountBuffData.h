#pragma once

#include "game/data/buffs/BaseBuffData.h"
#include "game/data/buffs/EnemyKeyParam.h"
#include "game/data/keys/EnemyKey.h"

namespace ZazeZode::Game {

// Raises how many of one board enemy may stand on the board.
class IncreaseSpawnCountBuffData : public BaseBuffData {
    BUNKER_TYPE("ZazeZode.Game", IncreaseSpawnCountBuffData, "ZazeZode.Game")

public:
    using BaseBuffData::BaseBuffData;

    Game::EnemyKey EnemyKey;

    std::string DescriptionKey() const override { return "Upgrades/INCREASE_COUNT_SPAWN_BUFF"; }
    bool IsEqualsBuff(const BaseBuffData& other) const override {
        const auto* same = dynamic_cast<const IncreaseSpawnCountBuffData*>(&other);
        return same != nullptr && EnemyKey.Equals(same->EnemyKey);
    }
    DescriptionInfo GetDescriptionInfo() const override {
        return {DescriptionKey(), {std::make_shared<EnemyKeyParam>(EnemyKey)}};
    }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseBuffData::VisitFields(fields);
        fields("EnemyKey", EnemyKey);
    }
};

}  // namespace ZazeZode::Game
