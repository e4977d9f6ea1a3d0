#pragma once

#include <memory>
#include <vector>

#include "game/data/store/StoreShopItemData.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// The daily store: how many rows it shows, and the pool they are drawn from.
struct DailyItemsData {
    int ItemsCount = 6;
    std::vector<std::shared_ptr<StoreShopItemData>> ItemsPool;

    void VisitFields(Platform::JsonFields& fields) {
        fields("ItemsCount", ItemsCount);
        fields("ItemsPool", ItemsPool);
    }
};

}  // namespace ZazeZode::Game
