#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/board/model/slots/CreateItemInfo.h"
#include "game/board/model/slots/SlotSaveData.h"
#include "platform/reactive/Observable.h"

namespace Tarnwell::Game::Board {

// What the rest of the game follows and asks of the slots: items placed and removed, what
// stands in a slot, the board's full-board signal and its field. Header-only, so the folders
// the board itself builds on can use it.
class ISlotsManager {
public:
    using RemoveItemEvent = std::pair<SlotId, std::string>;  // (slot, item id)

    virtual ~ISlotsManager() = default;

    virtual Platform::Observable<CreateItemInfo> OnCreateItem() const = 0;
    virtual Platform::Observable<RemoveItemEvent> OnRemoveItem() const = 0;
    // None when the field has no such slot.
    virtual const SlotSaveData* GetSlotItem(const SlotId& slotId) const = 0;
    // Every slot of the current field in index order.
    virtual const std::vector<SlotSaveData>& FieldSlots() const = 0;
    // Tells the board that no slot is free for what was asked.
    virtual void NotEmptySlots() = 0;
    // Switches to the field of the id; false, with nothing changed, when it is refused.
    virtual bool SetNewField(std::string fieldId) = 0;
};

}  // namespace Tarnwell::Game::Board
