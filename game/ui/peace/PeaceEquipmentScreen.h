#pragma once

#include <memory>

#include "game/ui/peace/PeaceEquipmentsController.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"

namespace Tarnwell::Game::UI::Peace {

// The bunker's equipment: the slots with their pieces, the total of the main buffs and the
// owned pieces of one slot type at a time.
class PeaceEquipmentScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", PeaceEquipmentScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<PeaceEquipmentsController> peaceEquipmentsController;
    Platform::NodeRef generateEquipmentButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;
    Platform::Task<> Show(bool fast) override;
};

}  // namespace Tarnwell::Game::UI::Peace
