/*
 * Sorts trigger contacts by the component found on the other collider and passes them to the
 * matching enter or exit stream; colliders with neither component are ignored.
 */
#include "game/board/scene/items/ItemTriggerController.h"

#include "game/board/scene/slots/BaseEnterController.h"
#include "game/board/scene/slots/ItemSlotController.h"
#include "platform/engine/Node.h"
#include "platform/physics2d/Collider2D.h"

namespace Tarnwell::Game::Board {

// A drop target that is not a slot is the bunker.
void ItemTriggerController::OnTriggerEnter2D(Platform::Collider2D& other) {
    // The slot is tested first, so a collider that has both components counts as a slot only.
    if (auto* slot = other.GetComponent<ItemSlotController>()) {
        onEnterInSlot_.OnNext(slot);
    } else if (other.GetComponent<BaseEnterController>() != nullptr) {
        onEnterInKraken_.OnNext();
    }
}

void ItemTriggerController::OnTriggerExit2D(Platform::Collider2D& other) {
    // Same order of tests as on entering, so a collider's exit goes to the stream paired with its
    // enter.
    if (auto* slot = other.GetComponent<ItemSlotController>()) {
        onExitInSlot_.OnNext(slot);
    } else if (other.GetComponent<BaseEnterController>() != nullptr) {
        onExitInKraken_.OnNext();
    }
}

}  // namespace Tarnwell::Game::Board
