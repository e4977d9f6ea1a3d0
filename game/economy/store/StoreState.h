#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/BaseSavable.h"
#include "game/data/store/StoreConfig.h"
#include "game/economy/store/StoreItemSaveData.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// What the store offers: today's free item, the subscription card, the daily items drawn for
// the current period, and the groups of chests, real-money packs, boosts, storages, ad-skip
// and rocket packs, each record marking whether a once-a-day item was taken; the refresh
// timer; whether the pre-registration bonus was granted. AllStoreItems (not saved) holds the
// same records: free, pro, daily, chests, real, boosts, storages.
class StoreState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", StoreState, "Tarnwell.Game")

public:
    using Item = std::shared_ptr<StoreItemSaveData>;
    using Items = std::vector<Item>;

    explicit StoreState(Platform::IObjectResolver& resolver);
    explicit StoreState(std::shared_ptr<const ZazeZode::Game::StoreConfig> config);

    std::string SaveKey() const override { return "StoreState"; }
    // After the saved text was read: records of items the design data withdrew are dropped,
    // missing groups are made from the design data, and the real-money group is made again
    // when the design data's list changed its length.
    Platform::Task<> Init() override;

    float Timer() const { return timer_; }
    const Item& FreeStoreItem() const { return freeItem_; }
    const Item& ProItem() const { return proItem_; }
    const Items& DailyStoreItems() const { return dailyItems_; }
    const Items& ChestItems() const { return chestItems_; }
    const Items& RealItems() const { return realItems_; }
    const Items& BoostItems() const { return boostItems_; }
    const Items& StorageItems() const { return storageItems_; }
    const Items& AdsSkipItems() const { return adsSkipItems_; }
    const Items& RocketItems() const { return rocketItems_; }
    bool IsPreRegisterBonus() const { return isPreRegisterBonus_; }
    const Items& AllStoreItems() const { return allStoreItems_; }

    void SetTimer(float timer);
    static Item CreateItem(std::string id) {
        return std::make_shared<StoreItemSaveData>(std::move(id));
    }
    // A fresh free record takes the old one's place, at the end of AllStoreItems.
    void UpdateFreeItem(std::string id);
    // Fresh daily records; missing groups made again; the chests' taken marks cleared.
    void UpdateItems(const std::vector<std::string>& dailyIds);
    void UpdateDailyStoreItems(const std::vector<std::string>& dailyIds);
    void WriteAllItems();
    // Marks the first record of the id in AllStoreItems taken; false when there is none.
    bool ReceiveItem(std::string_view id);
    void TakePreRegisterBonus();

    void VisitFields(Platform::JsonFields& fields) override {
        fields("timer", timer_);
        fields("free_item", freeItem_);
        fields("pro_item", proItem_);
        fields("daily_items", dailyItems_);
        fields("chest_items", chestItems_);
        fields("real_items", realItems_);
        fields("boost_items", boostItems_);
        fields("storage_items", storageItems_);
        fields("ads_skip_items", adsSkipItems_);
        fields("rocket_items", rocketItems_);
        fields("is_pre_register_bonus", isPreRegisterBonus_);
    }

private:
    void CheckItemsGroups();
    template <class Rows>
    static void CreateItemsGroup(const Rows& configItems, Items& group);
    // Makes every empty group but the daily one from the design data.
    void CreateMissingGroups();

    std::shared_ptr<const ZazeZode::Game::StoreConfig> config_;
    float timer_ = 0;
    Item freeItem_;
    Item proItem_;
    Items dailyItems_;
    Items chestItems_;
    Items realItems_;
    Items boostItems_;
    Items storageItems_;
    Items adsSkipItems_;
    Items rocketItems_;
    bool isPreRegisterBonus_ = false;
    Items allStoreItems_;
};

}  // namespace Tarnwell::Game::Economy
