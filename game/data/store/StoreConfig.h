#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/RowIndex.h"
#include "game/data/store/DailyItemsData.h"
#include "game/data/store/FreeShopItemData.h"
#include "game/data/store/IRealBuyConfig.h"
#include "game/data/store/RealShopItemData.h"
#include "game/data/store/RocketShopItemData.h"
#include "game/data/store/StoreShopItemData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The in-game store: free gifts, daily rows, chests and storages for in-game prices, and the
// rows sold for real money. Init indexes every row by id, the first row of an id winning in
// each index; the indexes are never cleared, so a second Init adds nothing new.
class StoreConfig : public Core::BaseConfig, public IRealBuyConfig {
    BUNKER_TYPE("ZazeZode.Game", StoreConfig, "ZazeZode.Game")

public:
    StoreConfig() : BaseConfig("StoreConfig") {}

    int UpdateTimer = 28800;
    std::shared_ptr<RealShopItemData> SubscriptionItem;
    std::vector<std::shared_ptr<FreeShopItemData>> FreeItemsPool;
    DailyItemsData DailyItems;
    std::vector<std::shared_ptr<StoreShopItemData>> Chests;
    std::vector<std::shared_ptr<RealShopItemData>> RealItems;
    std::vector<std::shared_ptr<RealShopItemData>> BoostItems;
    std::vector<std::shared_ptr<RealShopItemData>> SkipAdsItems;
    std::vector<std::shared_ptr<RocketShopItemData>> RocketItems;
    std::vector<std::shared_ptr<StoreShopItemData>> Storages;
    std::shared_ptr<RealShopItemData> PreRegistrationItem;

    std::string ConfigGroup() const override { return "Store"; }

    const Core::RowIndex<StoreShopItemData>& AllCommonItems() const { return allCommonItems_; }
    const Core::RowIndex<RealShopItemData>& AllRealItems() const { return allRealItems_; }
    const Core::RowIndex<IShopItemData>& AllShopItems() const { return allShopItems_; }

    // A missing subscription or pre-registration row is logged and left out; the rest of the
    // store still works.
    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // The real-money rows as products, in index order.
    std::vector<std::shared_ptr<Modules::Purchasing::PurchaseItem>> ShopItems() const override;

    // Any row by id (a common row hides a real one): Find quietly, Get logging an unknown id.
    std::shared_ptr<IShopItemData> Find(std::string_view id) const {
        return allShopItems_.Find(id);
    }
    std::shared_ptr<IShopItemData> Get(std::string_view id) const { return allShopItems_.Get(id); }
    std::shared_ptr<IShopItemData> GetItemDataForAll(std::string_view id) const { return Get(id); }
    // A row sold for an in-game price or free; none, logged, for an unknown id.
    std::shared_ptr<StoreShopItemData> GetCommonItem(std::string_view id) const {
        return allCommonItems_.Get(id);
    }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("UpdateTimer", UpdateTimer);
        fields("SubscriptionItem", SubscriptionItem);
        fields("FreeItemsPool", FreeItemsPool);
        fields("DailyItems", DailyItems);
        fields("Chests", Chests);
        fields("RealItems", RealItems);
        fields("BoostItems", BoostItems);
        fields("SkipAdsItems", SkipAdsItems);
        fields("RocketItems", RocketItems);
        fields("Storages", Storages);
        fields("PreRegistrationItem", PreRegistrationItem);
    }

private:
    Core::RowIndex<StoreShopItemData> allCommonItems_{"StoreConfig", "Store item with id "};
    Core::RowIndex<RealShopItemData> allRealItems_{"StoreConfig", "Real item with id "};
    Core::RowIndex<IShopItemData> allShopItems_{"StoreConfig", "Shop item with id "};
};

}  // namespace ZazeZode::Game
