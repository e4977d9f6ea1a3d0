/*
 * Switches an item's light node on while the item's key is among the active milestones. Init
 * supplies the key, sets the first state and subscribes to CurrentMilestonesController; each
 * notification from there leads back to Check, which asks for the answer afresh.
 */
#include "game/board/scene/slots/MilestoneLightController.h"

#include "game/board/scene/slots/CurrentMilestonesController.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Board {

void MilestoneLightController::VisitFields(Platform::FieldVisitor& fields) {
    fields("lightState", lightState);
}

void MilestoneLightController::Inject(Platform::IObjectResolver& resolver) {
    if (auto current = resolver.ResolveOptional<CurrentMilestonesController>()) {
        // Only the component reference is kept and the resolved pointer is dropped, so later uses
        // call Get and test for null.
        currentMilestonesController_ = current.get();
    }
}

void MilestoneLightController::Init(const ZazeZode::Game::MergeItemKey& itemKey) {
    // The key must be stored before Check, which reads it.
    itemKey_ = itemKey;
    // Sets the state at once. If the milestones controller has not started yet, its list is empty
    // and the light goes off; the notification from its first Refresh then corrects it.
    Check();
    if (CurrentMilestonesController* current = currentMilestonesController_.Get()) {
        subscription_ = current->OnChangeMilestones().Subscribe([this] { Check(); });
    }
}

void MilestoneLightController::Check() {
    CurrentMilestonesController* current = currentMilestonesController_.Get();
    if (Platform::Node* light = lightState.Get()) {
        // A missing controller turns the light off rather than leaving the node as the scene had
        // it.
        light->SetActive(current != nullptr && current->CheckActive(itemKey_));
    }
}

}  // namespace Tarnwell::Game::Board
