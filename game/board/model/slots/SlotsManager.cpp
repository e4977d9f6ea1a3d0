/*
 * Runs the board's slot operations as lookups and writes on the shared slots state. New items,
 * swaps, removals and field changes are written first and announced after, and a call that finds
 * no slot to write ends without an event. A removal also reaches the item storage between the
 * write and the event, so a subscriber sees the slot already free. Slots are handed out as
 * pointers into the state, which last only until the field is rebuilt.
 */
#include "game/board/model/slots/SlotsManager.h"

#include <utility>

#include "game/board/model/items/ItemStorageService.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

using ZazeZode::Common::Utils::AsyncResult;

SlotsManager::SlotsManager(Platform::IObjectResolver& resolver)
    : SlotsManager(resolver.Resolve<SlotsState>(), resolver.Resolve<ItemStorageService>()) {}

SlotsManager::SlotsManager(std::shared_ptr<SlotsState> state,
                           std::shared_ptr<ItemStorageService> storage)
    : state_(std::move(state)), itemStorage_(std::move(storage)) {}

Platform::Task<AsyncResult<>> SlotsManager::Init() {
    // The state's own Init fills this list, so it has to run first. Taking the list empties it,
    // and no removal event is raised for these items.
    for (const std::string& itemId : state_->TakeDroppedItems()) {
        Platform::Log::Error(Platform::LogTag("SlotsManager") + "The item " + itemId +
                             " is taken off the registry: its slot is gone");
        itemStorage_->ForgetItem(itemId);
    }
    co_return AsyncResult<>();
}

const SlotSaveData* SlotsManager::GetSlotItem(const SlotId& slotId) const {
    return state_->GetSlot(slotId);
}

SlotId SlotsManager::GetSlotIdByItemId(std::string_view itemId) const {
    for (const SlotSaveData& slot : state_->FieldSlots()) {
        // Without the emptiness test an empty id would match the first free slot.
        if (!slot.IsEmpty() && slot.ItemId() == itemId) return slot.SlotId();
    }
    return SlotId::None();
}

bool SlotsManager::IsHaveEmptySlot() const {
    return RandomEmptySlot().has_value();
}

bool SlotsManager::IsEmptySlot(const SlotId& slotId) const {
    const SlotSaveData* slot = state_->GetSlot(slotId);
    return slot && slot->IsEmpty();
}

std::optional<SlotId> SlotsManager::RandomEmptySlot() const {
    for (const SlotSaveData& slot : state_->FieldSlots()) {
        if (slot.IsEmpty()) return slot.SlotId();
    }
    return std::nullopt;
}

void SlotsManager::NotEmptySlots() {
    cantEmptySlots_.OnNext();
}

void SlotsManager::SwapItems(const SlotId& first, const SlotId& second) {
    const SlotSaveData* firstSlot = state_->GetSlot(first);
    const SlotSaveData* secondSlot = state_->GetSlot(second);
    if (!firstSlot || !secondSlot) return;
    // Copied because both pointers look into the state and the first write overwrites one of them.
    // With "a" in the first slot and the second free, the writes leave the first free and "a" in
    // the second.
    std::string firstItem = firstSlot->ItemId();
    std::string secondItem = secondSlot->ItemId();
    state_->SetItemInSlot(first, std::move(secondItem));
    state_->SetItemInSlot(second, std::move(firstItem));
    onSwapItem_.OnNext(SwapItemEvent(first, second));
}

void SlotsManager::SetItemInSlot(const SlotId& slotId, std::string itemId) {
    state_->SetItemInSlot(slotId, std::move(itemId));
}

void SlotsManager::SetNewItemInSlot(std::string itemId, const SlotId& slotId,
                                    const std::optional<SlotId>& sourceSlotId) {
    if (!state_->SetItemInSlot(slotId, std::move(itemId))) return;
    onCreateItem_.OnNext(CreateItemInfo{slotId, sourceSlotId});
}

void SlotsManager::RemoveItemFromSlot(std::string_view itemId) {
    RemoveItemFromSlotBySlotId(GetSlotIdByItemId(itemId));
}

void SlotsManager::RemoveItemFromSlotBySlotId(const SlotId& slotId) {
    const SlotSaveData* slot = state_->GetSlot(slotId);
    if (!slot || slot->IsEmpty()) return;
    // Copied before the slot is cleared, as the storage and the event both still need the id.
    std::string itemId = slot->ItemId();
    state_->RemoveItemFromSlot(slotId);
    itemStorage_->RemoveItem(itemId);
    onRemoveItem_.OnNext(RemoveItemEvent(slotId, std::move(itemId)));
}

bool SlotsManager::SetNewField(std::string fieldId) {
    if (!state_->SetNewField(std::move(fieldId))) return false;
    onChangeField_.OnNext();
    return true;
}

}  // namespace Tarnwell::Game::Board
