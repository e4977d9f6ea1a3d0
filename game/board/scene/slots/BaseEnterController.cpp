/*
 * Turns trigger contacts into a flag and two events for whoever watches the target.
 */
#include "game/board/scene/slots/BaseEnterController.h"

#include "game/board/scene/items/BaseItemController.h"
#include "platform/engine/Node.h"
#include "platform/physics2d/Collider2D.h"

namespace Tarnwell::Game::Board {

void BaseEnterController::OnTriggerEnter2D(Platform::Collider2D& /*other*/) {
    // Set before the event goes out, so a subscriber that reads IsTrySetItem() sees the new state.
    isTrySetItem_ = true;
    onEnterItem_.OnNext();
}

void BaseEnterController::OnTriggerExit2D(Platform::Collider2D& /*other*/) {
    isTrySetItem_ = false;
    onExitItem_.OnNext();
}

BaseItemController* BaseEnterController::DraggedItemOf(Platform::Collider2D& other) {
    return other.GetComponentInParent<BaseItemController>(true);
}

}  // namespace Tarnwell::Game::Board
