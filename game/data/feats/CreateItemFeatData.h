#pragma once

#include <string>

#include "game/data/feats/ItemFeatData.h"

namespace ZazeZode::Game {

// Create items on the board (new ones only, with IsNeedNew); the title may be the design's own.
class CreateItemFeatData : public ItemFeatData {
    BUNKER_TYPE("ZazeZode.Game", CreateItemFeatData, "ZazeZode.Game")

public:
    bool IsNeedNew = false;
    bool IsOverrideLocalize = false;
    std::string OverrideLocalizeKey;

    FeatType Type() const override { return FeatType::CreateItem; }
    std::string LocalizeKey() const override {
        return IsOverrideLocalize ? OverrideLocalizeKey : "Quests/CREATE_ITEM";
    }

    void VisitFields(Platform::JsonFields& fields) override {
        ItemFeatData::VisitFields(fields);
        fields("IsNeedNew", IsNeedNew);
        fields("IsOverrideLocalize", IsOverrideLocalize);
        fields("OverrideLocalizeKey", OverrideLocalizeKey);
    }
};

}  // namespace ZazeZode::Game
