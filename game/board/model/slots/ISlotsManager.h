#pragma once

#include <string>
#include <utility>

#include "game/board/model/slots/CreateItemInfo.h"
#include "game/board/model/slots/SlotSaveData.h"
#include "platform/reactive/Observable.h"

namespace Tarnwell::Game::Board {

// What the rest of the game follows of the slots: items placed and removed, and what stands
// in a slot. Header-only, so the folders the board itself builds on can use it.
class ISlotsManager {
public:
    using RemoveItemEvent = std::pair<SlotId, std::string>;  // (slot, item id)

    virtual ~ISlotsManager() = default;

    virtual Platform::Observable<CreateItemInfo> OnCreateItem() const = 0;
    virtual Platform::Observable<RemoveItemEvent> OnRemoveItem() const = 0;
    // None when the field has no such slot.
    virtual const SlotSaveData* GetSlotItem(const SlotId& slotId) const = 0;
};

}  // namespace Tarnwell::Game::Board
