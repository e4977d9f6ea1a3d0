/*
 * Turns a kind id into an item standing on the board. CreateItem first settles everything that can
 * refuse (row, creator, slot), then lets the creator register the item, and only then runs the
 * follow-up steps, which need the new instance id or the row. The row comes from the merge config,
 * the creator from the registered list and the slot from the slots manager.
 */
#include "game/board/model/items/ItemsFactory.h"

#include <string>

#include "core/contracts/economy/IRewardsManager.h"
#include "core/contracts/tutorial/ITutorialManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/merge/components/SpawnRewardComponent.h"
#include "game/economy/feats/checkers/CreateItemsFeatChecker.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

namespace {

using ZazeZode::Game::MergeItemData;

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("ItemsFactory");
    return tag;
}

}  // namespace

// The resolver is kept by reference for the optional lookups made later, so it must outlive the
// factory.
ItemsFactory::ItemsFactory(Platform::IObjectResolver& resolver)
    : resolver_(resolver),
      creators_(resolver.ResolveAll<IItemCreator>()),
      mergeConfig_(resolver.Resolve<ZazeZode::Game::MergeConfig>()),
      slotsManager_(resolver.Resolve<SlotsManager>()),
      featsChecker_(resolver.ResolveLazy<IFeatsMilestoneCheckerService>()),
      itemsTimeManager_(resolver.ResolveLazy<IItemsTimeManager>()),
      openedItemsManager_(resolver.ResolveLazy<IOpenedItemsManager>()),
      openedChainsManager_(resolver.ResolveLazy<IOpenedStationChainsManager>()) {}

// The pointer is borrowed: creators_ keeps the ownership.
IItemCreator* ItemsFactory::GetItemCreator(const MergeItemData& itemData) const {
    for (const std::shared_ptr<IItemCreator>& creator : creators_) {
        if (creator->IsCompatible(itemData)) return creator.get();
    }
    return nullptr;
}

// Only chooses and checks a slot; nothing is reserved. The answer holds just until the board next
// changes, so CreateItem uses it at once.
std::optional<SlotId> ItemsFactory::PlaceFor(std::string_view dataId,
                                             const std::optional<SlotId>& targetSlotId) const {
    if (!targetSlotId) {
        std::optional<SlotId> free = slotsManager_->RandomEmptySlot();
        if (!free) {
            Platform::Log::Error(Tag() + "No free slot for a new " + std::string(dataId));
        }
        return free;
    }
    const SlotSaveData* slot = slotsManager_->GetSlotItem(*targetSlotId);
    if (!slot) {
        Platform::Log::Error(Tag() + "The field has no slot " +
                             std::to_string(targetSlotId->Index) + " " + targetSlotId->Id +
                             " for a new " + std::string(dataId));
        return std::nullopt;
    }
    if (!slot->IsEmpty()) {
        // Writing over it would leave the item there registered and off the board.
        Platform::Log::Error(Tag() + "The slot " + std::to_string(targetSlotId->Index) + " holds " +
                             slot->ItemId() + "; no new " + std::string(dataId) + " is put there");
        return std::nullopt;
    }
    return targetSlotId;
}

std::optional<ItemSaveData> ItemsFactory::CreateItem(std::string_view dataId,
                                                     const std::optional<SlotId>& targetSlotId,
                                                     const std::optional<SlotId>& sourceSlotId,
                                                     const MergeInfo* mergeInfo) {
    MergeItemData* itemData = nullptr;
    if (!mergeConfig_->TryGetDataById(dataId, itemData)) return std::nullopt;
    IItemCreator* creator = GetItemCreator(*itemData);
    if (!creator) return std::nullopt;
    // The slot is settled before anything is registered, so a refusal leaves no trace.
    const std::optional<SlotId> slot = PlaceFor(dataId, targetSlotId);
    if (!slot) return std::nullopt;
    // From here the item is in the registry. The creator was picked by the same compatibility test
    // that its Create repeats, so the empty answer below is a guard rather than a usual path.
    std::optional<ItemSaveData> item = creator->Create(*itemData);
    if (!item) return std::nullopt;

    // The timers hear of the item before it has a slot. mergeInfo is null unless the item comes
    // from a merge, when it carries the ids of the two items used up.
    itemsTimeManager_->AddItem(item->Id, mergeInfo);
    slotsManager_->SetNewItemInSlot(item->Id, *slot, sourceSlotId);
    // The flag is false for an item made just now; the registry's recount of items already on the
    // board passes true.
    featsChecker_->CheckFeat(
        std::make_shared<Economy::CreateItemsFeatChecker>(item->DataId, false));
    openedItemsManager_->OpenItem(item->DataId);
    openedChainsManager_->TryOpenChain(*itemData);
    if (auto tutorial = resolver_.ResolveOptional<ZazeZode::Core::ITutorialManager>()) {
        tutorial->AddConditionParams();
    }
    // Comes last, when the item already has its slot, so a reward that puts more items on the
    // board cannot be given the same one. The returned item is a copy and stays valid even if such
    // rewards make the registry grow.
    TakeSpawnRewards(*itemData);
    return item;
}

void ItemsFactory::TakeSpawnRewards(const MergeItemData& itemData) {
    const auto* spawn = itemData.GetComponent<ZazeZode::Game::SpawnRewardComponent>();
    if (!spawn) return;
    auto rewards =
        resolver_.ResolveOptional<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
    if (!rewards) {
        Platform::Log::Error(Tag() + "No rewards service for the spawn rewards of " +
                             itemData.Id());
        return;
    }
    // The task is not awaited: CreateItem may return before the rewards are granted, and its
    // caller does not learn how they went.
    Platform::Forget(rewards->TakeRewards(spawn->Rewards));
}

}  // namespace Tarnwell::Game::Board
