/*
 * Grants board items by checking for room first and then creating them one at a time through the
 * items factory. The slots manager answers for free slots, and the optional source and target
 * slots come from the take parameters.
 */
#include "game/economy/processors/ItemRewardProcessor.h"

#include <algorithm>
#include <optional>

#include "game/economy/SourceSlotTakeParams.h"
#include "game/economy/TargetSlotTakeParams.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Game::ItemReward;

bool ItemRewardProcessor::CheckCanTake(const ItemReward& reward) const {
    const auto& slots = slotsManager_->FieldSlots();
    const auto free = std::ranges::count_if(
        slots, [](const Board::SlotSaveData& slot) { return slot.IsEmpty(); });
    // With 2 free slots a count of 3 fails and a count of 2 passes; a count of 0 passes even on a
    // full board.
    if (free >= reward.Count) return true;
    slotsManager_->NotEmptySlots();
    return false;
}

Platform::Task<ItemRewardProcessor::ResultPtr> ItemRewardProcessor::Take(
    std::shared_ptr<ItemReward> reward, TakeParamsList takeParams) {
    // The base's TakeReward does not run the check, so it has to happen here, before the first
    // item exists.
    if (!CheckCanTake(*reward)) co_return nullptr;
    std::optional<Board::SlotId> source;
    if (auto params = FirstOf<ZazeZode::Game::SourceSlotTakeParams>(takeParams)) {
        source = params->SlotId;
    }
    std::optional<Board::SlotId> target;
    if (auto params = FirstOf<ZazeZode::Game::TargetSlotTakeParams>(takeParams)) {
        target = params->SlotId;
    }
    const std::string kind = reward->MergeItemKey.ToString();
    for (int i = 0; i < reward->Count; ++i) {
        // Once the target holds an item the factory would refuse it, so the rest go to the
        // lowest free slots.
        const Board::SlotSaveData* slot = target ? slotsManager_->GetSlotItem(*target) : nullptr;
        const std::optional<Board::SlotId> place =
            slot && slot->IsEmpty() ? target : std::optional<Board::SlotId>();
        itemsFactory_->CreateItem(kind, place, source, nullptr);
    }
    co_return nullptr;
}

}  // namespace Tarnwell::Game::Economy
