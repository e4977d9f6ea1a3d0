/*
 * Fills the rows of the hero's totals from the equipments manager. Init draws once and then
 * subscribes to equipment changes, and both paths go through UpdateStats, which reads both stat
 * lists afresh and keeps nothing between calls. Without an equipments manager the rows stay as the
 * view has them.
 */
#include "game/battle/screens/equipments/TotalStatsContainer.h"

#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI::Equipments {

using Managers::Battle::StatInfoList;

void TotalStatsContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields("statItems", statItems);
}

void TotalStatsContainer::Inject(Platform::IObjectResolver& resolver) {
    equipments_ = resolver.ResolveOptional<Managers::Battle::EquipmentsManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

Platform::Task<> TotalStatsContainer::Init() {
    if (!equipments_) co_return;
    UpdateStats();
    if (screenDisposables_) {
        // The subscription is held by the screen's disposables and not by this component, so the
        // callback checks that the component still exists before it touches this.
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        screenDisposables_->Disp().Add(equipments_->OnSetEquipment().Subscribe(
            [this, weak](const Managers::Battle::EquipmentInfo&) {
                if (weak.lock()) UpdateStats();
            }));
    }
}

// Needs equipments_, which Init checks before its first call.
void TotalStatsContainer::UpdateStats() {
    StatInfoList stats = equipments_->GetTotalStats();
    StatInfoList additional = equipments_->GetTotalAdditionalStats();
    // Base stats stay ahead of the additional ones, and the search below takes the first entry of
    // a kind without adding up later ones.
    stats.insert(stats.end(), additional.begin(), additional.end());
    for (const Platform::ComponentRef<TotalStatItem>& ref : statItems) {
        TotalStatItem* row = ref.Get();
        if (row == nullptr) continue;
        float value = 0.0f;
        for (const auto& stat : stats) {
            if (stat && stat->StatType() == row->StatType) {
                value = stat->GetValue();
                break;
            }
        }
        // Not awaited, so one slow row does not hold up the others.
        Platform::Forget(row->Init(row->StatType, value));
    }
}

}  // namespace Tarnwell::Game::UI::Equipments
