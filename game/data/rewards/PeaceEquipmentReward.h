#pragma once

#include <string>
#include <utility>

#include "game/data/rewards/RewardRecord.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Pieces of one bunker-equipment kind, named by its row id.
class PeaceEquipmentReward : public RewardRecord, public Economy::IReward {
    BUNKER_TYPE("ZazeZode.Game", PeaceEquipmentReward, "ZazeZode.Game")

public:
    PeaceEquipmentReward() = default;
    PeaceEquipmentReward(std::string id, int count) : Id(std::move(id)), Count(count) {}

    std::string Id;
    int Count = 1;

    bool IsIdentityEquals(const std::shared_ptr<Economy::IEconomyEntity>& other) const override {
        (void)other;
        return false;
    }

    void VisitFields(Platform::JsonFields& fields) {
        fields("Id", Id);
        fields("Count", Count);
    }
};

}  // namespace ZazeZode::Game
