/*
 * Keeps one slot selected at a time: the previous slot's marker is cleared before the new slot is
 * stored and marked. Observers are told last, so a handler that asks for the chosen slot already
 * sees the new one.
 */
#include "game/board/scene/input/ChooseSlotController.h"

#include "game/board/scene/items/BaseItemController.h"
#include "game/board/scene/slots/BaseSlotController.h"

namespace Tarnwell::Game::Board {

BaseSlotController* ChooseSlotController::ChoosenSlot() const {
    return choosenSlot_.Get();
}

void ChooseSlotController::ChooseItem(BaseSlotController* slot) {
    if (BaseSlotController* previous = choosenSlot_.Get()) previous->SetSelectedState(false);
    choosenSlot_ = slot;
    if (slot == nullptr) {
        onChooseSlot_.OnNext(nullptr);
        return;
    }
    BaseItemController* item = slot->Item();
    slot->SetSelectedState(item != nullptr);
    onChooseSlot_.OnNext(item);
}

}  // namespace Tarnwell::Game::Board
