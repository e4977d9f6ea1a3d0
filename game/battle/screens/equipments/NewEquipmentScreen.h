#pragma once

#include <memory>

#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/screens/equipments/EquipmentInfoItem.h"
#include "game/battle/screens/equipments/NewEquipmentScreenParams.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Equipments {

// The decision on a freshly summoned item: its card beside the one worn in its slot, compared
// stat by stat; put it on, or give it up for hero experience. The first item of a slot can
// only be put on (or left pending by closing the screen).
class NewEquipmentScreen final : public ZazeZode::UI::BaseScreenOf<NewEquipmentScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", NewEquipmentScreen, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<EquipmentInfoItem> currentItem;
    Platform::ComponentRef<EquipmentInfoItem> newItem;
    Platform::ComponentRef<ZazeZode::UI::UIButton> confirmButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> discardButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;
    void Confirm();
    void Discard();

private:
    // The screen's item is still the pending one: a second press finds it gone.
    bool IsPending() const;

    std::shared_ptr<Managers::Battle::EquipmentsManager> equipments_;
};

}  // namespace Tarnwell::Game::UI::Equipments
