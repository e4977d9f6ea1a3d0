#pragma once

#include <string>

#include "game/ui/peace/PeaceEquipmentsController.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Peace {

// The pieces that can be merged into the one being upgraded: its own stack less the piece
// itself (gone when that leaves none), never the slotted piece alone; a card pressed is
// passed on.
class UpgradePeaceEquipmentsController final : public PeaceEquipmentsController {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", UpgradePeaceEquipmentsController, "Tarnwell.Game")

public:
    void SetCurrentEquipment(std::string id) { currentEquipmentId_ = std::move(id); }
    void CreateItems() override;

    Platform::Observable<PeaceEquipmentItem*> OnChooseItem() const {
        return onChooseItem_.AsObservable();
    }

private:
    Platform::Subject<PeaceEquipmentItem*> onChooseItem_;
    std::string currentEquipmentId_;
};

}  // namespace Tarnwell::Game::UI::Peace
