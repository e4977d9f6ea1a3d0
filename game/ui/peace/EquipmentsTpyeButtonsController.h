/*
 * A screen behaviour that holds the selected type and pushes it to the list controller and the
 * tabs. Changes go through Select, which keeps the three in step.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/data/equipment/PeaceEquipmentType.h"
#include "game/ui/peace/PeaceEquipmentsController.h"
#include "game/ui/peace/PeaceTypeButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI::Peace {

// The slot-type tabs over the list: each show starts on the turrets; a tab of another type
// switches the list to it.
class EquipmentsTpyeButtonsController final : public Platform::Component,
                                              public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", EquipmentsTpyeButtonsController, "Tarnwell.Game")

public:
    using Type = ZazeZode::Game::PeaceEquipmentType;

    std::vector<Platform::ComponentRef<PeaceTypeButton>> typeButtons;
    Platform::ComponentRef<PeaceEquipmentsController> peaceEquipmentsController;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    // Needs Inject first: without the screen's disposables the first type is still set, but tab
    // clicks are not followed.
    Platform::Task<> Init() override;

    // Does not compare with the current type, so a repeated call sets the list and tabs again; the
    // click handler makes that check.
    void Select(Type type);
    Type CurrentType() const { return currentType_; }

private:
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    // Has a value before Init, but the list and tabs receive it only once Select runs.
    Type currentType_ = Type::Turret;
};

}  // namespace Tarnwell::Game::UI::Peace
