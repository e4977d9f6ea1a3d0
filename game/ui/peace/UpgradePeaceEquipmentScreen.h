/*
 * Connects the upgrade view to the screen's life cycle, passing it the type and id from the params
 * and otherwise leaving the merge to the controller.
 */
#pragma once

#include <memory>

#include "game/ui/peace/UpgradeController.h"
#include "game/ui/peace/UpgradePeaceEquipmentScreenParams.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Peace {

// The upgrade of one bunker-equipment piece by merging others into it.
class UpgradePeaceEquipmentScreen final
    : public ZazeZode::UI::BaseScreenOf<UpgradePeaceEquipmentScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", UpgradePeaceEquipmentScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<UpgradeController> upgradeController;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    // Runs the base step first, then prepares the card pool, so Show can fill it.
    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;
    Platform::Task<> Show(bool fast) override;

private:
    // Called from the close button's click.
    void Close();
};

}  // namespace Tarnwell::Game::UI::Peace
