/*
 * Builds the list of stat rows for an item by copying a template, and remembers the copies so that
 * the next Fill or Clear can destroy them. ValueOf supplies the other side of the arrow
 * comparison.
 */
#include "game/battle/screens/equipments/StatRows.h"

#include "platform/async/Forget.h"
#include "platform/engine/Instantiate.h"

namespace Tarnwell::Game::UI::Equipments {

using Managers::Battle::BattleStatType;
using Managers::Battle::EquipmentSaveData;

float StatRows::ValueOf(const EquipmentSaveData& equipment, BattleStatType type) {
    // The main list is searched first, so a kind present in both lists yields its main value.
    for (const auto* list : {&equipment.Stats, &equipment.AdditionalStats}) {
        for (const auto& stat : *list) {
            if (stat && stat->StatType() == type) return stat->GetValue();
        }
    }
    return 0.0f;
}

void StatRows::Clear() {
    for (const Platform::ComponentRef<StatItem>& row : rows_) {
        if (StatItem* item = row.Get()) Platform::Destroy(item->GetNode());
    }
    rows_.clear();
}

void StatRows::Fill(const EquipmentSaveData& equipment, const EquipmentSaveData* compared,
                    StatItem* rowTemplate, Platform::Node* parent,
                    Platform::IObjectResolver* resolver) {
    // Comes before the check of the arguments, so a Fill without a template or parent still
    // removes the old rows.
    Clear();
    if (rowTemplate == nullptr || parent == nullptr) return;
    for (const auto* list : {&equipment.Stats, &equipment.AdditionalStats}) {
        for (const auto& stat : *list) {
            if (!stat) continue;
            Platform::InstantiateParams where;
            where.parent = parent;
            where.resolver = resolver;
            Platform::Node& node = Platform::Instantiate(rowTemplate->GetNode(), where);
            // Makes the copy visible even when the template itself is kept inactive.
            node.SetActive(true);
            auto* row = node.GetComponent<StatItem>();
            if (row == nullptr) continue;
            Platform::Forget(row->Init(stat->StatType(), stat->GetValue()));
            if (compared != nullptr) {
                // With 120 here and 100 on the compared item, the bigger arrow shows. A kind the
                // compared item lacks counts as 0, so a positive value shows as bigger there too.
                row->ChangeArrowState(stat->GetValue(), ValueOf(*compared, stat->StatType()));
            }
            rows_.emplace_back(row);
        }
    }
}

}  // namespace Tarnwell::Game::UI::Equipments
