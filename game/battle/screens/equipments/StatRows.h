#pragma once

#include <memory>
#include <vector>

#include "game/battle/model/equipments/EquipmentSaveData.h"
#include "game/battle/screens/equipments/StatItem.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Equipments {

// The stat rows of one item, made anew from a row template under a parent: one per main stat,
// then one per additional stat, in list order; a fill destroys the rows of the one before.
class StatRows {
public:
    // compared: the item to compare each row with (its value of the kind, 0 without one);
    // none makes the rows without a comparison, their arrows as the template has them.
    void Fill(const Managers::Battle::EquipmentSaveData& equipment,
              const Managers::Battle::EquipmentSaveData* compared, StatItem* rowTemplate,
              Platform::Node* parent, Platform::IObjectResolver* resolver);
    void Clear();

    const std::vector<Platform::ComponentRef<StatItem>>& Rows() const { return rows_; }

    // The value of the first stat of that kind among the main then additional stats; 0.
    static float ValueOf(const Managers::Battle::EquipmentSaveData& equipment,
                         Managers::Battle::BattleStatType type);

private:
    std::vector<Platform::ComponentRef<StatItem>> rows_;
};

}  // namespace Tarnwell::Game::UI::Equipments
