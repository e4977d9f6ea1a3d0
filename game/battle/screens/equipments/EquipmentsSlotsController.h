#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/battle/model/equipments/EquipmentInfo.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/screens/equipments/EquipmentSlot.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Equipments {

// The hero's six slots, each drawn with the item worn there; a slot redraws as soon as an
// item is put on, also while the screen is hidden.
class EquipmentsSlotsController final : public Platform::Component,
                                        public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", EquipmentsSlotsController, "Tarnwell.Runtime")

public:
    std::vector<Platform::ComponentRef<EquipmentSlot>> equipmentSlots;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;

private:
    void InitSlot(const Managers::Battle::EquipmentInfo& info);

    std::shared_ptr<Managers::Battle::EquipmentsManager> equipments_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    // One for the widget's life: each show replaces it.
    Platform::Disposable onSetEquipment_;
};

}  // namespace Tarnwell::Game::UI::Equipments
