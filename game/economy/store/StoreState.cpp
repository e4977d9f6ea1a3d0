/*
 * Keeps the store's records in separate groups and strings most of them into one flat list. The
 * list shares its pointers with the groups, so a taken mark set through it shows in the group that
 * is saved. After a group is refilled, the list keeps the old records until WriteAllItems rebuilds
 * it.
 */
#include "game/economy/store/StoreState.h"

#include <algorithm>
#include <utility>

namespace Tarnwell::Game::Economy {

StoreState::StoreState(Platform::IObjectResolver& resolver)
    : StoreState(resolver.Resolve<ZazeZode::Game::StoreConfig>()) {}

StoreState::StoreState(std::shared_ptr<const ZazeZode::Game::StoreConfig> config)
    : config_(std::move(config)) {}

template <class Rows>
void StoreState::CreateItemsGroup(const Rows& configItems, Items& group) {
    for (const auto& row : configItems) {
        // Empty rows of the design data are passed over, so a group can be shorter than its config
        // list.
        if (row) group.push_back(CreateItem(row->Id()));
    }
}

Platform::Task<> StoreState::Init() {
    // Runs before the groups are filled, so that one left with no known records counts as empty
    // and is made anew below.
    CheckItemsGroups();
    if (!proItem_ && config_->SubscriptionItem)
        proItem_ = CreateItem(config_->SubscriptionItem->Id());
    // Works on the group after withdrawn ids were dropped: with five packs saved and one swapped
    // for another, four remain against five rows, and the whole group is made again with fresh
    // records.
    if (realItems_.size() != config_->RealItems.size()) realItems_.clear();
    CreateMissingGroups();
    WriteAllItems();
    co_return;
}

void StoreState::CheckItemsGroups() {
    const auto& known = config_->AllShopItems();
    for (Items* group : {&dailyItems_, &chestItems_, &realItems_, &boostItems_, &storageItems_,
                         &adsSkipItems_, &rocketItems_}) {
        // The null test comes first because the lookup reads the record's id.
        std::erase_if(*group, [&](const Item& item) { return !item || !known.Contains(item->Id); });
    }
}

void StoreState::CreateMissingGroups() {
    if (chestItems_.empty()) CreateItemsGroup(config_->Chests, chestItems_);
    if (realItems_.empty()) CreateItemsGroup(config_->RealItems, realItems_);
    if (boostItems_.empty()) CreateItemsGroup(config_->BoostItems, boostItems_);
    if (storageItems_.empty()) CreateItemsGroup(config_->Storages, storageItems_);
    if (adsSkipItems_.empty()) CreateItemsGroup(config_->SkipAdsItems, adsSkipItems_);
    if (rocketItems_.empty()) CreateItemsGroup(config_->RocketItems, rocketItems_);
}

void StoreState::SetTimer(float timer) {
    timer_ = timer;
    SetChanged(true);
}

void StoreState::UpdateFreeItem(std::string id) {
    // Erased by pointer while freeItem_ still holds the old record; once it is replaced, the old
    // entry could no longer be found.
    if (freeItem_) std::erase(allStoreItems_, freeItem_);
    freeItem_ = CreateItem(std::move(id));
    allStoreItems_.push_back(freeItem_);
    SetChanged(true);
}

void StoreState::UpdateDailyStoreItems(const std::vector<std::string>& dailyIds) {
    dailyItems_.clear();
    for (const std::string& id : dailyIds) dailyItems_.push_back(CreateItem(id));
    SetChanged(true);
}

void StoreState::UpdateItems(const std::vector<std::string>& dailyIds) {
    UpdateDailyStoreItems(dailyIds);
    // The ad-skip and rocket groups are made at start only, as they are not in AllStoreItems.
    if (chestItems_.empty()) CreateItemsGroup(config_->Chests, chestItems_);
    if (realItems_.empty()) CreateItemsGroup(config_->RealItems, realItems_);
    if (boostItems_.empty()) CreateItemsGroup(config_->BoostItems, boostItems_);
    if (storageItems_.empty()) CreateItemsGroup(config_->Storages, storageItems_);
    // Chest records are kept across a refresh, so their marks must be cleared here, while the
    // daily records are new each time.
    for (const Item& chest : chestItems_) chest->SetReceive(false);
    WriteAllItems();
}

void StoreState::WriteAllItems() {
    allStoreItems_.clear();
    if (freeItem_) allStoreItems_.push_back(freeItem_);
    if (proItem_) allStoreItems_.push_back(proItem_);
    for (const Items* group :
         {&dailyItems_, &chestItems_, &realItems_, &boostItems_, &storageItems_}) {
        allStoreItems_.insert(allStoreItems_.end(), group->begin(), group->end());
    }
    SetChanged(true);
}

bool StoreState::ReceiveItem(std::string_view id) {
    // The list's order decides between equal ids: an id that is both today's free item and a daily
    // item marks the free record.
    const auto found =
        std::ranges::find_if(allStoreItems_, [&](const Item& item) { return item->Id == id; });
    if (found == allStoreItems_.end()) return false;
    (*found)->SetReceive(true);
    SetChanged(true);
    return true;
}

void StoreState::TakePreRegisterBonus() {
    isPreRegisterBonus_ = true;
    SetChanged(true);
}

}  // namespace Tarnwell::Game::Economy
