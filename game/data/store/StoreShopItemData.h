#pragma once

#include <memory>

#include "core/contracts/economy/IPrice.h"
#include "game/data/keys/OpenConditionKey.h"
#include "game/data/store/ShopItemData.h"

namespace ZazeZode::Game {

// A store row offered once its feature is open (an empty key: always), for its price. A row
// received OnceEveryDay waits for the next renewal of the daily store.
class StoreShopItemData : public ShopItemData {
    BUNKER_TYPE("ZazeZode.Game", StoreShopItemData, "ZazeZode.Game")

public:
    OpenConditionKey ConditionKey;
    std::shared_ptr<Adapters::Modules::Economy::IPrice> Price;
    bool OnceEveryDay = false;

    void VisitFields(Platform::JsonFields& fields) override {
        ShopItemData::VisitFields(fields);
        fields("ConditionKey", ConditionKey);
        fields("Price", Price);
        fields("OnceEveryDay", OnceEveryDay);
    }
};

}  // namespace ZazeZode::Game
