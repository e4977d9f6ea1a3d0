#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/data/buffs/BaseBuffData.h"
#include "game/data/buffs/EnemyKeyParam.h"
#include "game/data/keys/EnemyKey.h"

namespace ZazeZode::Game {

// Speeds up the summoning of the board enemies it lists.
class SpawnBuffData : public BaseBuffData {
    BUNKER_TYPE("ZazeZode.Game", SpawnBuffData, "ZazeZode.Game")

public:
    using BaseBuffData::BaseBuffData;

    std::vector<EnemyKey> EnemyKeys;

    std::string DescriptionKey() const override { return "Upgrades/SPAWN_BUFF"; }
    // The same enemies, whatever their order and repeats.
    bool IsEqualsBuff(const BaseBuffData& other) const override {
        const auto* same = dynamic_cast<const SpawnBuffData*>(&other);
        return same != nullptr && KeySet() == same->KeySet();
    }
    DescriptionInfo GetDescriptionInfo() const override {
        DescriptionInfo info{DescriptionKey(), {}};
        for (const EnemyKey& key : EnemyKeys)
            info.second.push_back(std::make_shared<EnemyKeyParam>(key));
        return info;
    }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseBuffData::VisitFields(fields);
        fields("EnemyKeys", EnemyKeys);
    }

private:
    std::set<std::string> KeySet() const {
        std::set<std::string> texts;
        for (const EnemyKey& key : EnemyKeys) texts.insert(key.ToString());
        return texts;
    }
};

}  // namespace ZazeZode::Game
