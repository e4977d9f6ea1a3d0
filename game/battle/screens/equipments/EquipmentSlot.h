#pragma once

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/battle/model/equipments/EquipmentSaveData.h"
#include "game/battle/screens/equipments/EquipmentItem.h"
#include "game/data/battle/equipments/EquipmentsType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Equipments {

// One slot of the hero: its empty look, or the card of the item worn there; a tap on a filled
// slot opens the item's info.
class EquipmentSlot final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", EquipmentSlot, "Tarnwell.Runtime")

public:
    Data::Equipments::EquipmentsType Type = Data::Equipments::EquipmentsType::Head;
    Platform::NodeRef emptyState;
    Platform::ComponentRef<EquipmentItem> equipmentItem;
    Platform::ComponentRef<ZazeZode::UI::UIButton> infoButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(std::shared_ptr<const Managers::Battle::EquipmentSaveData> equipment,
              Data::Equipments::EquipmentsType type);
    // Follows the slot's taps while the screen is shown.
    void Show();
    void ShowInfo();

    const std::shared_ptr<const Managers::Battle::EquipmentSaveData>& Equipment() const {
        return equipment_;
    }

private:
    std::weak_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<const Managers::Battle::EquipmentSaveData> equipment_;
};

}  // namespace Tarnwell::Game::UI::Equipments
