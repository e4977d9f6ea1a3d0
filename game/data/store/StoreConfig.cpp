#include "game/data/store/StoreConfig.h"

#include "platform/log/Log.h"

namespace ZazeZode::Game {

namespace {
const std::string& Tag() {
    static const std::string tag = Platform::LogTag("StoreConfig");
    return tag;
}

template <class Index, class List>
void AddAll(Index& index, const List& rows) {
    for (const auto& row : rows) {
        if (row) index.TryAdd(row->Id(), row);
    }
}
}  // namespace

Platform::Task<Common::Utils::AsyncResult<>> StoreConfig::Init() {
    AddAll(allCommonItems_, FreeItemsPool);
    AddAll(allCommonItems_, DailyItems.ItemsPool);
    AddAll(allCommonItems_, Chests);
    AddAll(allCommonItems_, Storages);

    if (SubscriptionItem) {
        allRealItems_.TryAdd(SubscriptionItem->Id(), SubscriptionItem);
    } else {
        Platform::Log::Error(Tag() + "The store has no subscription item");
    }
    AddAll(allRealItems_, RealItems);
    AddAll(allRealItems_, BoostItems);
    AddAll(allRealItems_, RocketItems);
    AddAll(allRealItems_, SkipAdsItems);
    if (PreRegistrationItem) {
        allRealItems_.TryAdd(PreRegistrationItem->Id(), PreRegistrationItem);
    } else {
        Platform::Log::Error(Tag() + "The store has no pre-registration item");
    }

    for (const auto& [id, row] : allCommonItems_) allShopItems_.TryAdd(id, row);
    for (const auto& [id, row] : allRealItems_) allShopItems_.TryAdd(id, row);
    co_return co_await BaseConfig::Init();
}

std::vector<std::shared_ptr<Modules::Purchasing::PurchaseItem>> StoreConfig::ShopItems() const {
    std::vector<std::shared_ptr<Modules::Purchasing::PurchaseItem>> items;
    items.reserve(allRealItems_.size());
    for (const auto& [id, row] : allRealItems_) items.push_back(row);
    return items;
}

}  // namespace ZazeZode::Game
