/*
 * Declares the stat row for damage, which its owner finds by comparing Type with the kind each
 * component reports.
 */
#pragma once

#include "game/ui/chain/ChainStatController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Chain {

// The design figure of an item's damage, without buffs or sign.
class DamageStatItemController final : public ChainStatController {
    BUNKER_TYPE("Tarnwell.Game.UI.Chain", DamageStatItemController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> valueText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    // Only selects the row; Init still checks the component's class, since the kind alone does not
    // prove it.
    ZazeZode::Game::StatsType Type() const override { return ZazeZode::Game::StatsType::Damage; }
    void Init(const ZazeZode::Game::IStatsComponent& component) override;
};

}  // namespace Tarnwell::Game::UI::Chain
