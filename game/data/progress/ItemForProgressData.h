#pragma once

#include "game/data/keys/MergeItemKey.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// The summoning progress a merge of one item kind gives.
struct ItemForProgressData {
    MergeItemKey ItemKey;
    float PercentProgress = 1;

    void VisitFields(Platform::JsonFields& fields) {
        fields("ItemKey", ItemKey);
        fields("PercentProgress", PercentProgress);
    }
};

}  // namespace ZazeZode::Game
