/*
 * Decides whether two items may merge, carries the merge out, and answers questions about chains
 * and grades. The chains config names the next kind, subject to the features open at that moment,
 * and a settable list can narrow merging to certain kinds. A merge checks both items, copies them,
 * takes them off the board, creates the next kind in the target slot, and then tells the quests,
 * the progress items and the merge subscribers.
 */
#include "game/board/model/merge/MergeManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/merge/components/ItemInfoComponent.h"
#include "game/data/merge/components/ShowLevelComponent.h"
#include "game/data/merge/infos/StationItemInfo.h"
#include "game/economy/feats/checkers/MergeItemsFeatChecker.h"

namespace Tarnwell::Game::Board {

using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::ItemChainData;
using ZazeZode::Game::MergeItemData;
using ZazeZode::Game::MergeItemKey;

MergeManager::MergeManager(Platform::IObjectResolver& resolver)
    : chainsConfig_(resolver.Resolve<ZazeZode::Game::ItemChainsConfig>()),
      mergeConfig_(resolver.Resolve<ZazeZode::Game::MergeConfig>()),
      slotsManager_(resolver.Resolve<SlotsManager>()),
      itemStorage_(resolver.Resolve<ItemStorageService>()),
      itemsFactory_(resolver.Resolve<ItemsFactory>()),
      progressItemsManager_(resolver.ResolveLazy<IProgressItemsManager>()),
      featsChecker_(resolver.ResolveLazy<IFeatsMilestoneCheckerService>()),
      availabilityManager_(resolver.ResolveLazy<Economy::IAvailabilityManager>()),
      chronometer_(resolver.ResolveLazy<ZazeZode::Core::IChronometerManager>()) {}

// On the first launch, puts one station on the board: the first row in config order whose item
// info is a StationItemInfo. Later launches place nothing here.
Platform::Task<AsyncResult<>> MergeManager::PostInit() {
    if (chronometer_->IsFirstLaunch()) {
        for (const ZazeZode::Game::MergeItemTitleData& entry : mergeConfig_->DataList()) {
            const MergeItemData* row = entry.EntityData().get();
            const auto* info =
                row ? row->GetComponent<ZazeZode::Game::ItemInfoComponent>() : nullptr;
            if (info &&
                dynamic_cast<const ZazeZode::Game::StationItemInfo*>(info->ItemInfo.get())) {
                // With a full board the slot argument is empty; the factory then searches for a
                // free slot itself and logs that there is none.
                itemsFactory_->CreateItem(row->Id(), slotsManager_->RandomEmptySlot(), std::nullopt,
                                          nullptr);
                break;
            }
        }
    }
    co_return AsyncResult<>();
}

bool MergeManager::IsFeatureOpen(const ZazeZode::Game::OpenConditionKey& key) const {
    return availabilityManager_->IsFeatureOpen(key);
}

// Takes null so that a failed row lookup can be passed straight in. Null also comes back when the
// chain offers no next kind or when that kind has no row.
const MergeItemData* MergeManager::GetNextItemGrade(const MergeItemData* itemData) const {
    if (!itemData) return nullptr;
    const MergeItemKey* next = chainsConfig_->GetNextItemKey(
        MergeItemKey(itemData->Id()),
        [this](const ZazeZode::Game::OpenConditionKey& key) { return IsFeatureOpen(key); });
    return next ? itemStorage_->GetItemData(next->ToString()) : nullptr;
}

bool MergeManager::HasAvailableMaxItemInGrade(const ItemChainData& chain) const {
    const ZazeZode::Game::MaxItemInChainData& top = chain.MaxItemInChain;
    if (top.ItemKey.ToString().empty()) return false;
    // An empty condition key means the top item has no gate.
    return top.ConditionKey.ToString().empty() || IsFeatureOpen(top.ConditionKey);
}

// The grade is the one-based place in the chain, less the chain's keys that have no row or no
// ShowLevelComponent. With two such keys, a kind at position 3 gets 3 + 1 - 2 = 2. The count
// covers the whole chain, not just the keys before this one, so a low position can give zero or
// less: position 0 gives -1. A kind without a chain gets 0.
int MergeManager::GetItemGrade(std::string_view dataId) const {
    const MergeItemKey key{std::string(dataId)};
    const ItemChainData* chain = chainsConfig_->GetItemChain(key);
    if (!chain) return 0;
    const auto ungraded = std::ranges::count_if(chain->Keys, [this](const MergeItemKey& each) {
        const MergeItemData* data = itemStorage_->GetItemData(each.ToString());
        return !data || !data->HasComponent<ZazeZode::Game::ShowLevelComponent>();
    });
    return chainsConfig_->GetPositionInChain(key) + 1 - static_cast<int>(ungraded);
}

int MergeManager::GetPositionInChain(std::string_view dataId) const {
    return chainsConfig_->GetPositionInChain(MergeItemKey(std::string(dataId)));
}

// Goes by the last key of a chain alone, whatever features are open. The empty test must stay
// first, since back() on an empty vector is undefined.
bool MergeManager::IsMaxGrade(std::string_view dataId) const {
    return std::ranges::any_of(chainsConfig_->ItemChains, [dataId](const ItemChainData& chain) {
        return !chain.Keys.empty() && chain.Keys.back().Equals(dataId);
    });
}

const ItemChainData* MergeManager::GetItemChain(const MergeItemKey& key) const {
    return chainsConfig_->GetItemChain(key);
}

// Replaces the whole list; an empty one lifts the restriction.
void MergeManager::SetAvailableItems(std::vector<MergeItemKey> keys) {
    availableMergeItems_ = std::move(keys);
}

bool MergeManager::IsAllowed(std::string_view dataId) const {
    return availableMergeItems_.empty() ||
           std::ranges::any_of(availableMergeItems_,
                               [dataId](const MergeItemKey& key) { return key.Equals(dataId); });
}

bool MergeManager::CheckMergeItems(std::string_view firstId, std::string_view secondId) const {
    return CheckMergeItems(itemStorage_->GetItem(firstId), itemStorage_->GetItem(secondId));
}

// The next grade and the allowed list are tested for the first item only, which is enough because
// both must be of one kind. Passing the same item twice can succeed; TryMergeItems rules that out
// itself.
bool MergeManager::CheckMergeItems(const ItemSaveData* first, const ItemSaveData* second) const {
    return first && second && GetNextItemGrade(itemStorage_->GetItemData(first->DataId)) &&
           IsAllowed(first->DataId) && first->DataId == second->DataId;
}

bool MergeManager::TryMergeItems(const std::string& draggedItemId, const SlotId& targetSlotId) {
    const SlotSaveData* target = slotsManager_->GetSlotItem(targetSlotId);
    if (!target || target->ItemId() == draggedItemId) return false;
    // Also proves that both ids are registered, which the dereferences below rely on.
    if (!CheckMergeItems(draggedItemId, target->ItemId())) return false;

    // Copies: the registry entries go away with the items.
    const ItemSaveData dragged = *itemStorage_->GetItem(draggedItemId);
    // Read while the slot still holds the item. targetData points to the config row, so it
    // survives the removals.
    const ItemSaveData targetItem = *itemStorage_->GetItem(target->ItemId());
    const MergeItemData* targetData = itemStorage_->GetItemData(targetItem.DataId);

    // Both items leave before the new one is made, because the factory refuses a target slot that
    // is occupied.
    slotsManager_->RemoveItemFromSlot(dragged.Id);
    slotsManager_->RemoveItemFromSlot(targetItem.Id);

    const MergeItemData* next = GetNextItemGrade(targetData);
    const MergeInfo mergeInfo{{dragged.Id, targetItem.Id}};
    itemsFactory_->CreateItem(next->Id(), targetSlotId, std::nullopt, &mergeInfo);
    // Counts the kind that results, not the kind used up, and comes on top of the creation report
    // the factory sends.
    featsChecker_->CheckFeat(std::make_shared<Economy::MergeItemsFeatChecker>(next->Id()));
    progressItemsManager_->TrySetProgress(MergeItemKey(next->Id()));
    // Announced after the quests and the progress items have been told. Subscribers receive the
    // slot, not the item.
    onMerge_.OnNext(targetSlotId);
    return true;
}

}  // namespace Tarnwell::Game::Board
