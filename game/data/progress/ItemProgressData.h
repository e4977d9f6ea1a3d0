#pragma once

#include <string>
#include <vector>

#include "core/keys/KeysNameCache.h"
#include "game/data/GuidText.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/keys/OpenConditionKey.h"
#include "game/data/progress/ItemForProgressData.h"
#include "game/data/progress/ItemProgressType.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// A progress item: the board item it becomes once merges have summoned it, what counts
// towards it, and how often it may come.
struct ItemProgressData {
    std::string ItemId = GuidText::New();
    MergeItemKey KeyName{std::string()};
    Game::ItemProgressType ItemProgressType = Game::ItemProgressType::Enemy;
    bool HasLimit = false;
    OpenConditionKey OpenCondition;
    int Limit = 0;
    bool AnyItems = false;
    float PercentProgress = 1;
    std::string ItemsDescription;
    std::vector<ItemForProgressData> ItemsForProgress;

    // The readable name of KeyName ("Enemy/Zombie_1"); empty when no table names it.
    std::string Name() const { return Core::KeysNameCache::GetKeyName(KeyName).value_or(""); }

    void VisitFields(Platform::JsonFields& fields) {
        fields("ItemId", ItemId);
        fields("KeyName", KeyName);
        fields("ItemProgressType", ItemProgressType);
        fields("HasLimit", HasLimit);
        fields("OpenCondition", OpenCondition);
        fields("Limit", Limit);
        fields("AnyItems", AnyItems);
        fields("PercentProgress", PercentProgress);
        fields("ItemsDescription", ItemsDescription);
        fields("ItemsForProgress", ItemsForProgress);
    }
};

}  // namespace ZazeZode::Game
