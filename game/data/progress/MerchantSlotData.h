#pragma once

#include <string>
#include <vector>

#include "game/data/GuidText.h"
#include "game/data/progress/MerchantRewardData.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// One offer slot of a merchant; it draws one of its pool.
struct MerchantSlotData {
    std::string Id = GuidText::New();
    std::vector<MerchantRewardData> ItemsPool;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Id", Id);
        fields("ItemsPool", ItemsPool);
    }
};

}  // namespace ZazeZode::Game
