/*
 * Offers four streams, enter and exit for slots and for the other drop target, fed by the two
 * physics callbacks. It keeps no record of current overlaps, so a subscriber that needs the slot
 * under the item must track enters and exits itself.
 */
#pragma once
// Reports what the dragged item's trigger overlaps: a slot of the field or the bunker.

#include "platform/engine/Component.h"
#include "platform/physics2d/ITriggerListener2D.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// A forward declaration is enough, as the streams carry only pointers.
class ItemSlotController;

class ItemTriggerController final : public Platform::Component,
                                    public Platform::ITriggerListener2D {
    BUNKER_TYPE("Tarnwell.Game.Board", ItemTriggerController, "Tarnwell.Runtime")

public:
    // Handed out as an Observable, so subscribers can listen while publishing stays with this
    // class.
    Platform::Observable<ItemSlotController*> OnEnterInSlot() const { return onEnterInSlot_; }
    Platform::Observable<ItemSlotController*> OnExitInSlot() const { return onExitInSlot_; }
    Platform::Observable<void> OnEnterInKraken() const { return onEnterInKraken_; }
    Platform::Observable<void> OnExitInKraken() const { return onExitInKraken_; }

    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerExit2D(Platform::Collider2D& other) override;

private:
    // Slot streams carry the slot, since several can be touched at once; the other two carry no
    // value.
    Platform::Subject<ItemSlotController*> onEnterInSlot_;
    Platform::Subject<ItemSlotController*> onExitInSlot_;
    Platform::Subject<void> onEnterInKraken_;
    Platform::Subject<void> onExitInKraken_;
};

}  // namespace Tarnwell::Game::Board
