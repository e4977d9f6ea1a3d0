#pragma once

#include "game/data/feats/BaseFeatData.h"
#include "game/data/keys/ItemsChainKey.h"
#include "game/data/keys/MergeItemKey.h"

namespace ZazeZode::Game {

// A feat about board items: one item, a whole chain, or any item; HigherLevelItems lets items
// of a higher grade count too.
class ItemFeatData : public BaseFeatData {
public:
    bool IsItemsChain = false;
    bool AnyItems = false;
    bool HigherLevelItems = false;
    MergeItemKey ItemKey{std::string()};
    ItemsChainKey ChainKey;

    void VisitFields(Platform::JsonFields& fields) override {
        BaseFeatData::VisitFields(fields);
        fields("IsItemsChain", IsItemsChain);
        fields("AnyItems", AnyItems);
        fields("HigherLevelItems", HigherLevelItems);
        fields("ItemKey", ItemKey);
        fields("ChainKey", ChainKey);
    }
};

}  // namespace ZazeZode::Game
