#pragma once

#include "platform/engine/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// A view asset of a reward; authored, not read by the running game.
struct RewardViewData {
    Platform::AssetReference RewardItem;

    void VisitFields(Platform::JsonFields& fields) { fields("RewardItem", RewardItem); }
};

}  // namespace ZazeZode::Game
