#pragma once

#include <vector>

#include "core/configs/BaseData.h"
#include "game/data/merge/IMergeItemComponent.h"

namespace ZazeZode::Game {

// One board item kind: its Id is the GUID text of its MergeItemKey, its prefix its group.
class MergeItemData : public Core::BaseData<IMergeItemComponent> {
public:
    std::vector<PrefixEntry> GetPrefixNames() const override {
        return {{"Station/", "Station/"}, {"Item/", "Item/"},         {"Enemy/", "Enemy/"},
                {"Storage/", "Storage/"}, {"Currency/", "Currency/"}, {"Chest/", "Chest/"},
                {"Energy/", "Energy/"}};
    }
};

}  // namespace ZazeZode::Game
