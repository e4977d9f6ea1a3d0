/*
 * Opens chests and grants their rewards. For a board chest, AddChestItem records the uses in
 * ChestsState, and TryOpenChestItem makes its checks, takes one use and starts the draw, clearing
 * the chest away after the last. OpenChest deals with config chests and touches neither the board
 * nor the state.
 */
#include "game/board/model/chests/ChestsManager.h"

#include <utility>

#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/economy/PeaceEquipmentsTakeResult.h"
#include "game/economy/SourceSlotTakeParams.h"
#include "game/economy/feats/checkers/OpenChestFeatChecker.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

namespace Rewards = ZazeZode::Adapters::Modules::Economy;

ChestsManager::ChestsManager(Platform::IObjectResolver& resolver)
    : config_(resolver.Resolve<ZazeZode::Game::ChestsConfig>()),
      state_(resolver.Resolve<ChestsState>()),
      slotsManager_(resolver.Resolve<SlotsManager>()),
      itemStorage_(resolver.Resolve<ItemStorageService>()),
      featsChecker_(resolver.ResolveLazy<IFeatsMilestoneCheckerService>()),
      rewardsManager_(resolver.ResolveLazy<Rewards::IRewardsManager>()) {}

// Null both for an id that is not in the registry and for an item of another kind, which the cast
// rejects.
const ZazeZode::Game::ChestItemInfo* ChestsManager::ChestInfo(std::string_view itemId) const {
    const ItemSaveData* item = itemStorage_->GetItem(itemId);
    return item ? dynamic_cast<const ZazeZode::Game::ChestItemInfo*>(
                      itemStorage_->GetItemInfo(item->DataId))
                : nullptr;
}

void ChestsManager::AddChestItem(const std::string& itemId) {
    if (const ZazeZode::Game::ChestItemInfo* info = ChestInfo(itemId)) {
        state_->AddChest(itemId, info->ItemsCount);
    }
}

bool ChestsManager::IsClosedChest(std::string_view itemId) const {
    const ChestSaveData* chest = state_->Find(itemId);
    const ZazeZode::Game::ChestItemInfo* info = ChestInfo(itemId);
    // With an ItemsCount of 5, a record of 5 is closed and one of 4 is not. A record whose item
    // info cannot be found does not count as closed.
    return !chest || (info && chest->UseCountAvailable == info->ItemsCount);
}

bool ChestsManager::TryOpenChestItem(const std::string& itemId) {
    const ChestSaveData* chest = state_->Find(itemId);
    if (!chest) {
        Platform::Log::Error(Platform::LogTag("ChestsManager") + "The chest " + itemId +
                             " has no record of its uses; it stays closed");
        return false;
    }
    // Decided before the use is taken: 1 left means this opening empties the chest.
    const bool lastUse = chest->UseCountAvailable <= 1;
    const bool boardFull = !slotsManager_->IsHaveEmptySlot();
    if (boardFull && !lastUse) return false;
    const ZazeZode::Game::ChestItemInfo* info = ChestInfo(itemId);
    if (!info || !info->Rewards) return false;
    const std::shared_ptr<Rewards::IReward> reward = info->Rewards;
    // Nothing is used up for a draw the board cannot take; on a full board the last use
    // draws into the slot the chest frees, which no test beforehand can see.
    if (!boardFull && !rewardsManager_->CheckCanTakeReward(reward)) return false;

    // Every refusal lies above this line, so a false result leaves the uses unchanged.
    state_->DecreaseUseCount(itemId);
    // Read while the chest still stands in its slot; both branches need it.
    const SlotId slot = slotsManager_->GetSlotIdByItemId(itemId);
    if (state_->Find(itemId)->UseCountAvailable <= 0) {
        const ItemSaveData* item = itemStorage_->GetItem(itemId);
        // Copied before the item leaves the board, since the feat check needs the kind afterwards.
        const std::string kind = item ? item->DataId : std::string();
        onDisappeared_.OnNext(slot);
        state_->RemoveChest(itemId);
        slotsManager_->RemoveItemFromSlot(itemId);
        featsChecker_->CheckFeat(std::make_shared<Economy::OpenChestFeatChecker>(kind));
        // Started only after the chest has left its slot, so that on a full board the draw finds
        // that slot free.
        Platform::Forget(rewardsManager_->TakeReward(reward));
    } else {
        // The chest stays, so its slot goes along as the source of the reward.
        Platform::Forget(rewardsManager_->TakeReward(
            reward, {std::make_shared<ZazeZode::Game::SourceSlotTakeParams>(slot)}));
    }
    return true;
}

const ZazeZode::Game::ChestData* ChestsManager::GetChestData(std::string_view chestId) const {
    return config_->GetChestData(chestId);
}

// The id is taken by value because the coroutine can outlive the caller's string.
Platform::Task<std::optional<ChestsManager::TakeResultList>> ChestsManager::OpenChest(
    std::string chestId) {
    const ZazeZode::Game::ChestData* chest = GetChestData(chestId);
    if (!chest) co_return std::nullopt;
    const TakeResultList results = co_await rewardsManager_->TakeRewards(chest->Rewards);
    TakeResultList opened;
    for (const std::shared_ptr<Rewards::ITakeResult>& result : results) {
        if (const auto* pieces =
                dynamic_cast<const ZazeZode::Game::PeaceEquipmentsTakeResult*>(result.get())) {
            // A bundle of pieces is flattened into its parts: one plain result and one bundle of 3
            // give 4 entries.
            opened.insert(opened.end(), pieces->Results.begin(), pieces->Results.end());
        } else {
            opened.push_back(result);
        }
    }
    co_return opened;
}

}  // namespace Tarnwell::Game::Board
