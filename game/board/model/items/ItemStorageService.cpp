/*
 * Joins the saved list of board items to the config rows of their kinds and to the managers that
 * react to owning them. Lookups walk the list or ask the config and answer null on a miss, which
 * the callers here test before going on. AddItem changes the state first and then the energies and
 * buffs; RemoveItem reads the kind first, because the entry is gone afterwards.
 */
#include "game/board/model/items/ItemStorageService.h"

#include <utility>

#include "game/data/merge/components/BuffsComponent.h"
#include "game/data/merge/components/ItemInfoComponent.h"
#include "game/economy/feats/checkers/CreateItemsFeatChecker.h"
#include "game/economy/feats/checkers/MergeItemsFeatChecker.h"

namespace Tarnwell::Game::Board {

using Economy::BuffList;
using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::MergeItemData;

ItemStorageService::ItemStorageService(Platform::IObjectResolver& resolver)
    : mergeConfig_(resolver.Resolve<ZazeZode::Game::MergeConfig>()),
      state_(resolver.Resolve<ItemStorageState>()),
      featsChecker_(resolver.ResolveLazy<IFeatsMilestoneCheckerService>()),
      featsManager_(resolver.ResolveLazy<IFeatsMilestoneManager>()),
      energyManager_(resolver.ResolveLazy<Economy::IEnergyManager>()),
      buffsManager_(resolver.ResolveLazy<Economy::IBuffsManager>()) {}

Platform::Task<AsyncResult<>> ItemStorageService::Init() {
    tierChanged_ = featsManager_->OnTierChanged().Subscribe([this] { CheckFeats(); });
    for (const ItemSaveData& item : state_->Items()) {
        // Buffs are added once per item, not per kind: two restored items of one kind add its list
        // twice, and RemoveItem later takes it back once for each.
        if (const BuffList* buffs = BuffsOf(item.DataId)) buffsManager_->AddBuffs(*buffs, true);
    }
    co_return AsyncResult<>();
}

// The pointer leads into the state's vector, so adding or removing an item can leave it dangling.
// Copy the entry before changing the board.
const ItemSaveData* ItemStorageService::GetItem(std::string_view id) const {
    for (const ItemSaveData& item : state_->Items()) {
        if (item.Id == id) return &item;
    }
    return nullptr;
}

const MergeItemData* ItemStorageService::GetItemData(std::string_view dataId) const {
    // Starts as null, so a lookup that finds nothing and leaves it untouched reads as "no row";
    // the returned flag is not needed.
    MergeItemData* data = nullptr;
    mergeConfig_->TryGetDataById(dataId, data);
    return data;
}

const ZazeZode::Game::BaseItemInfo* ItemStorageService::GetItemInfo(std::string_view dataId) const {
    const MergeItemData* data = GetItemData(dataId);
    const auto* info = data ? data->GetComponent<ZazeZode::Game::ItemInfoComponent>() : nullptr;
    return info ? info->ItemInfo.get() : nullptr;
}

const BuffList* ItemStorageService::BuffsOf(std::string_view dataId) const {
    const MergeItemData* data = GetItemData(dataId);
    const auto* buffs = data ? data->GetComponent<ZazeZode::Game::BuffsComponent>() : nullptr;
    return buffs ? &buffs->Buffs : nullptr;
}

ItemSaveData ItemStorageService::AddItem(const std::string& dataId) {
    ItemSaveData item = state_->AddItem(dataId);
    energyManager_->TryOpenEnergy(ZazeZode::Game::MergeItemKey(dataId));
    if (const BuffList* buffs = BuffsOf(dataId)) buffsManager_->AddBuffs(*buffs);
    return item;
}

void ItemStorageService::RemoveItem(std::string_view id) {
    const ItemSaveData* item = GetItem(id);
    // Looked up before the removal, while the entry can still be read. The buff list belongs to
    // the config row, not to the entry, so it stays usable after the erase.
    const BuffList* buffs = item ? BuffsOf(item->DataId) : nullptr;
    state_->RemoveItem(id);
    if (buffs) buffsManager_->RemoveBuffs(*buffs);
}

void ItemStorageService::ForgetItem(std::string_view id) {
    state_->RemoveItem(id);
}

void ItemStorageService::CheckFeats() {
    // A copy: a quest reward may put items on the board while the walk runs.
    const std::vector<ItemSaveData> items = state_->Items();
    for (const ItemSaveData& item : items) {
        featsChecker_->CheckFeat(
            std::make_shared<Economy::CreateItemsFeatChecker>(item.DataId, true));
        featsChecker_->CheckFeat(std::make_shared<Economy::MergeItemsFeatChecker>(item.DataId));
    }
}

}  // namespace Tarnwell::Game::Board
