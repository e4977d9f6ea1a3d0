#pragma once
// The selected slot of the board: its marker shows while it holds an item, and each selection
// announces the slot's item (none for an empty slot or no slot).

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class BaseItemController;
class BaseSlotController;

class ChooseSlotController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", ChooseSlotController, "Tarnwell.Runtime")

public:
    // Null selects nothing.
    void ChooseItem(BaseSlotController* slot);

    BaseSlotController* ChoosenSlot() const;
    Platform::Observable<BaseItemController*> OnChooseSlot() const { return onChooseSlot_; }

private:
    Platform::ComponentRef<BaseSlotController> choosenSlot_;
    Platform::Subject<BaseItemController*> onChooseSlot_;
};

}  // namespace Tarnwell::Game::Board
