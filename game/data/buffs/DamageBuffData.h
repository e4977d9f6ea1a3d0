#pragma once

#include "game/data/buffs/BaseBuffData.h"
#include "game/data/buffs/EmptyKeyParam.h"
#include "game/data/buffs/ItemKeyParam.h"
#include "game/data/keys/MergeItemKey.h"

namespace ZazeZode::Game {

// Raises the damage items deal to board enemies: of every item, or of the one it names. Buffs
// of different items still add up into one.
class DamageBuffData : public BaseBuffData {
    BUNKER_TYPE("ZazeZode.Game", DamageBuffData, "ZazeZode.Game")

public:
    using BaseBuffData::BaseBuffData;

    bool IsAny = true;
    MergeItemKey ItemId;

    // Views name the item only when the buff is for one item.
    bool IsShowId() const { return !IsAny; }

    std::string DescriptionKey() const override { return "Upgrades/DAMAGE_BUFF"; }
    bool IsEqualsBuff(const BaseBuffData& other) const override {
        return IsKind<DamageBuffData>(other);
    }
    DescriptionInfo GetDescriptionInfo() const override {
        if (IsAny) return {DescriptionKey(), {std::make_shared<EmptyKeyParam>()}};
        return {DescriptionKey(), {std::make_shared<ItemKeyParam>(ItemId)}};
    }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseBuffData::VisitFields(fields);
        fields("IsAny", IsAny);
        fields("ItemId", ItemId);
    }
};

}  // namespace ZazeZode::Game
