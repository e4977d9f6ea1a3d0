/*
 * Declares a widget whose rows live in a StatRows member; the template and parent come from its
 * visited fields and the resolver from Inject, so both have to be set before Init.
 */
#pragma once

#include <memory>

#include "game/battle/model/equipments/EquipmentSaveData.h"
#include "game/battle/screens/equipments/StatItem.h"
#include "game/battle/screens/equipments/StatRows.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Equipments {

// Every stat of one item, a row each.
class EquipmentStatsContainer final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", EquipmentStatsContainer, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<StatItem> statItemTemplate;
    Platform::NodeRef parent;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(const Managers::Battle::EquipmentSaveData& equipment);
    // The reference points into this component, so it must not be kept longer than the component
    // lives.
    const StatRows& Rows() const { return rows_; }

private:
    // Weak, so that the widget does not keep the resolver alive; Init locks it for one call.
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    StatRows rows_;
};

}  // namespace Tarnwell::Game::UI::Equipments
