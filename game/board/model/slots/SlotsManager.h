#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "game/board/model/slots/CreateItemInfo.h"
#include "game/board/model/slots/ISlotsManager.h"
#include "game/board/model/slots/SlotsState.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ItemStorageService;

// The one owner of the slot table: every placement, swap and removal on the board goes
// through it, and each is announced after the state has been written. Every item that leaves
// the board leaves the item registry here too, so the registry holds exactly the board's
// items.
class SlotsManager final : public ZazeZode::Core::IManager, public ISlotsManager {
    BUNKER_TYPE("Tarnwell.Game.Board", SlotsManager, "Tarnwell.Game")

public:
    using ISlotsManager::RemoveItemEvent;
    using SwapItemEvent = std::pair<SlotId, SlotId>;  // (first, second) as given

    explicit SlotsManager(Platform::IObjectResolver& resolver);
    SlotsManager(std::shared_ptr<SlotsState> state, std::shared_ptr<ItemStorageService> storage);

    // Unregisters the items a restored board had no slot for; it starts before the registry,
    // whose start puts the remaining items' buffs in force.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;

    Platform::Observable<CreateItemInfo> OnCreateItem() const override { return onCreateItem_; }
    Platform::Observable<RemoveItemEvent> OnRemoveItem() const override { return onRemoveItem_; }
    Platform::Observable<SwapItemEvent> OnSwapItem() const { return onSwapItem_; }
    Platform::Observable<void> OnChangeField() const { return onChangeField_; }
    Platform::Observable<void> CantEmptySlots() const { return cantEmptySlots_; }

    // Every slot in index order.
    const std::vector<SlotSaveData>& FieldSlots() const override { return state_->FieldSlots(); }
    const std::string& FieldId() const { return state_->FieldId(); }

    // None when the field has no such slot.
    const SlotSaveData* GetSlotItem(const SlotId& slotId) const override;
    // The slot holding the item; SlotId::None() when no slot does.
    SlotId GetSlotIdByItemId(std::string_view itemId) const;
    bool IsHaveEmptySlot() const;
    // False for a slot the field does not have.
    bool IsEmptySlot(const SlotId& slotId) const;
    // The free slot with the lowest index (it is not random), or none on a full board.
    std::optional<SlotId> RandomEmptySlot() const;

    // Tells the UI that the board is full.
    void NotEmptySlots() override;
    // Exchanges the items of two slots, either of which may be free.
    void SwapItems(const SlotId& first, const SlotId& second);
    // Writes the slot without an event.
    void SetItemInSlot(const SlotId& slotId, std::string itemId);
    // Places a new item; for the item factory only.
    void SetNewItemInSlot(std::string itemId, const SlotId& slotId,
                          const std::optional<SlotId>& sourceSlotId);
    void RemoveItemFromSlot(std::string_view itemId);
    // Empties the slot, unregisters its item, then announces it; nothing for a free slot.
    void RemoveItemFromSlotBySlotId(const SlotId& slotId);
    // False, with nothing changed and no event, when the state refuses the field.
    bool SetNewField(std::string fieldId) override;

private:
    std::shared_ptr<SlotsState> state_;
    std::shared_ptr<ItemStorageService> itemStorage_;
    Platform::Subject<CreateItemInfo> onCreateItem_;
    Platform::Subject<RemoveItemEvent> onRemoveItem_;
    Platform::Subject<SwapItemEvent> onSwapItem_;
    Platform::Subject<void> onChangeField_;
    Platform::Subject<void> cantEmptySlots_;
};

}  // namespace Tarnwell::Game::Board
