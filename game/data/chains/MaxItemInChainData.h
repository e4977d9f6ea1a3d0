#pragma once

#include "game/data/keys/MergeItemKey.h"
#include "game/data/keys/OpenConditionKey.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// The item two last-grade items of a chain merge into, once ConditionKey's feature is open.
struct MaxItemInChainData {
    MergeItemKey ItemKey;
    OpenConditionKey ConditionKey;

    void VisitFields(Platform::JsonFields& fields) {
        fields("ItemKey", ItemKey);
        fields("ConditionKey", ConditionKey);
    }
};

}  // namespace ZazeZode::Game
