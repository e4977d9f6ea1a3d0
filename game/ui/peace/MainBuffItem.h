/*
 * A component that shows one piece at a time and keeps no copy of it. Inject supplies the manager
 * that Init needs for each value.
 */
#pragma once

#include <memory>

#include "game/data/equipment/PeaceEquipmentType.h"
#include "game/economy/peace/PeaceEquipmentSaveData.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Peace {

// A piece's main buff now and, below its maximum level, at the next level behind an arrow.
class MainBuffItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", MainBuffItem, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> descriptionText;
    Platform::ComponentRef<Platform::TextLabel> currentValueText;
    // Switched on only while there is a next level to point to.
    Platform::NodeRef arrow;
    Platform::ComponentRef<Platform::TextLabel> nextValueText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    // Has to come before Init, which returns without touching the labels when there is no manager.
    void Inject(Platform::IObjectResolver& resolver) override;

    // The type goes with the id into the manager's lookups, so it must be the slot type the piece
    // belongs to.
    void Init(ZazeZode::Game::PeaceEquipmentType type,
              const Economy::PeaceEquipmentSaveData& piece);

private:
    std::shared_ptr<Economy::PeaceEquipmentsManager> manager_;
};

}  // namespace Tarnwell::Game::UI::Peace
