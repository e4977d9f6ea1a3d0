/*
 * Decides what happens when a dragged item is released on a field slot, and toggles a highlight
 * node while a collider is over the slot. TrySetItem runs a chain of checks in a fixed order:
 * refusals that hold for any drop, then an interaction between the two items, then the conditions
 * for a plain move, and last the swap in the slots manager. Its result tells the caller whether
 * the drop was taken. The screen system and merge manager are optional, and a missing one simply
 * lifts its restriction.
 */
#include "game/board/scene/slots/ItemSlotController.h"

#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/interactions/ItemsInteractionsManager.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/board/scene/items/StorageItemController.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "tutorial/screens/TutorialScreenKeys.h"

namespace Tarnwell::Game::Board {

void ItemSlotController::VisitFields(Platform::FieldVisitor& fields) {
    // The base fields are visited first, then the one added here.
    BaseSlotController::VisitFields(fields);
    fields("setState", setState);
}

void ItemSlotController::Inject(Platform::IObjectResolver& resolver) {
    BaseSlotController::Inject(resolver);
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    mergeManager_ = resolver.ResolveOptional<MergeManager>();
}

void ItemSlotController::OnTriggerEnter2D(Platform::Collider2D& other) {
    BaseSlotController::OnTriggerEnter2D(other);
    // The base handles the trigger first; the highlight is optional, so an unset node is skipped.
    if (Platform::Node* shown = setState.Get()) shown->SetActive(true);
}

void ItemSlotController::OnTriggerExit2D(Platform::Collider2D& other) {
    BaseSlotController::OnTriggerExit2D(other);
    if (Platform::Node* shown = setState.Get()) shown->SetActive(false);
}

bool ItemSlotController::IsTutorialShown() const {
    // With no screen system or no current screen the tutorial counts as not shown, so moves stay
    // allowed.
    auto current = screenSystem_ ? screenSystem_->CurrentScreen() : nullptr;
    return current != nullptr &&
           current->ScreenKey() ==
               ZazeZode::Modules::Tutorial::Screens::TutorialScreenKeys::TutorialOrder::Tutorial;
}

bool ItemSlotController::TrySetItem(BaseItemController& item) {
    if (IsSetProcess()) return false;
    BaseItemController* own = Item();
    // Done before the identity check, so the hint is hidden even when the item is dropped back on
    // its own slot and false is returned.
    if (own != nullptr) own->HideInteractWithItem();
    if (own != nullptr && own->Id() == item.Id()) return false;
    // An empty slot is offered too, with a default-constructed id in place of the own item's. This
    // comes before the tutorial, storage and merge checks, so those never block an interaction,
    // only a plain move.
    if (Interactions() != nullptr && Interactions()->TryItemsInteraction(
                                         item.Id(), own != nullptr ? own->Id() : std::string())) {
        return true;
    }
    if (IsTutorialShown()) return false;
    // The cast of a null pointer gives null, so an empty slot passes this test.
    if (dynamic_cast<StorageItemController*>(own) != nullptr) return false;
    // A non-empty list means that merges are restricted, and a plain move is refused whichever
    // item is dragged.
    if (mergeManager_ && !mergeManager_->AvailableMergeItems().empty()) return false;
    if (Slots() == nullptr) return false;
    // The source slot is looked up from the dragged item's id. For example, an item from slot A
    // released on this slot B calls SwapItems(A, B); if B is empty this amounts to a move.
    Slots()->SwapItems(Slots()->GetSlotIdByItemId(item.Id()), GetSlotId());
    return true;
}

}  // namespace Tarnwell::Game::Board
