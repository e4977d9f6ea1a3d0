/*
 * Decides what happens when one board item is dropped on another, or is fed. TryItemsInteraction
 * offers the pair to the merge, progress and storage managers in turn and stops at the first that
 * accepts. TryFeedItem takes the item off the board first and then reports its kind to the
 * rewards, milestones, progress items, feats and subscribers.
 */
#include "game/board/model/interactions/ItemsInteractionsManager.h"

#include <optional>

#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/model/storages/StoragesManager.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/economy/SourceRewardTakeParams.h"
#include "game/economy/feats/checkers/FeedKrakenFeatChecker.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

namespace Rewards = ZazeZode::Adapters::Modules::Economy;
using ZazeZode::Game::MergeItemKey;

// The rewards manager and the feats checker are resolved lazily, so building this object does not
// need them yet.
ItemsInteractionsManager::ItemsInteractionsManager(Platform::IObjectResolver& resolver)
    : mergeManager_(resolver.Resolve<MergeManager>()),
      slotsManager_(resolver.Resolve<SlotsManager>()),
      progressItemsManager_(resolver.Resolve<ProgressItemsManager>()),
      itemStorage_(resolver.Resolve<ItemStorageService>()),
      storagesManager_(resolver.Resolve<StoragesManager>()),
      milestoneManager_(resolver.Resolve<Economy::MilestoneManager>()),
      rewardsManager_(resolver.ResolveLazy<Rewards::IRewardsManager>()),
      featsChecker_(resolver.ResolveLazy<IFeatsMilestoneCheckerService>()) {}

bool ItemsInteractionsManager::TryItemsInteraction(const std::string& draggedItemId,
                                                   const std::string& targetItemId) {
    if (targetItemId.empty()) return false;
    // The order sets the priority: a pair that can merge is merged, even if the target would also
    // take damage or store the item. False means that none of the three accepted.
    return TryMergeItems(draggedItemId, targetItemId) ||
           TryDealDamage(draggedItemId, targetItemId) ||
           TryAddInStorage(draggedItemId, targetItemId);
}

// The merge manager expects the target as a slot, so the item id is translated first.
bool ItemsInteractionsManager::TryMergeItems(const std::string& draggedItemId,
                                             const std::string& targetItemId) {
    return mergeManager_->TryMergeItems(draggedItemId,
                                        slotsManager_->GetSlotIdByItemId(targetItemId));
}

bool ItemsInteractionsManager::TryDealDamage(const std::string& draggedItemId,
                                             const std::string& targetItemId) {
    const ItemSaveData* dragged = itemStorage_->GetItem(draggedItemId);
    const ItemSaveData* target = itemStorage_->GetItem(targetItemId);
    // Both records are dereferenced below, so an id missing from the registry ends the attempt
    // here.
    if (!dragged || !target) return false;
    return progressItemsManager_->TryDealDamage(*dragged, *target);
}

bool ItemsInteractionsManager::TryAddInStorage(const std::string& draggedItemId,
                                               const std::string& targetItemId) {
    return storagesManager_->TryAddItem(draggedItemId, targetItemId);
}

// True for any item found in the registry, whether or not its kind has a feeding reward.
bool ItemsInteractionsManager::TryFeedItem(const std::string& itemId) {
    const ItemSaveData* item = itemStorage_->GetItem(itemId);
    if (!item) {
        Platform::Log::Error(Platform::LogTag("ItemsInteractionsManager") + "No item " + itemId +
                             " on the board to feed");
        return false;
    }
    // The registry entry goes away with the item.
    const std::string kind = item->DataId;
    const ZazeZode::Game::MergeItemData* data = itemStorage_->GetItemData(kind);
    // From here on item must not be used; the steps below work with the copied kind. Leaving first
    // also means the slot is free before a reward is granted.
    slotsManager_->RemoveItemFromSlot(itemId);
    const auto* feeding =
        data ? data->GetComponent<ZazeZode::Game::FeedingRewardComponent>() : nullptr;
    // Milestones move only for kinds with a feeding component, but they do so even when its Reward
    // is null.
    if (feeding) {
        if (feeding->Reward) {
            // The reward is not awaited, so the steps below do not wait for it to be granted. The
            // fed kind is passed along as its source.
            Platform::Forget(rewardsManager_->TakeReward(
                feeding->Reward,
                {std::make_shared<Rewards::SourceRewardTakeParams>(MergeItemKey(kind))}));
        }
        milestoneManager_->TryMilestoneProgress(kind);
    }
    // These three run for every fed item, with or without a feeding component.
    progressItemsManager_->CheckFeeding(kind);
    featsChecker_->CheckFeat(std::make_shared<Economy::FeedKrakenFeatChecker>(kind));
    onFeedItem_.OnNext(MergeItemKey(kind));
    return true;
}

}  // namespace Tarnwell::Game::Board
