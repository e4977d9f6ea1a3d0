#pragma once

#include "game/battle/screens/equipments/StatItem.h"

namespace Tarnwell::Game::UI::Equipments {

// A stat row of the hero's totals: the kind it shows is set in the view.
class TotalStatItem final : public StatItem {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", TotalStatItem, "Tarnwell.Runtime")

public:
    Managers::Battle::BattleStatType StatType = Managers::Battle::BattleStatType::Health;

    void VisitFields(Platform::FieldVisitor& fields) override {
        StatItem::VisitFields(fields);
        fields("StatType", StatType);
    }
};

}  // namespace Tarnwell::Game::UI::Equipments
