/*
 * Copies the total bonus of the worn equipment into the feat's progress.
 */
#include "game/economy/feats/checkers/EquipmentsBonusChecker.h"

#include "game/economy/peace/PeaceEquipmentsManager.h"

namespace Tarnwell::Game::Economy {

void EquipmentsBonusChecker::InjectServices(Platform::IObjectResolver& resolver) {
    peaceEquipmentsManager_ = resolver.Resolve<PeaceEquipmentsManager>();
}

bool EquipmentsBonusChecker::InitializeCheck(const FeatMilestoneSaveData& feat) {
    const ZazeZode::Game::BaseFeatData* data = GetData(feat);
    if (!data) return false;
    const float total = peaceEquipmentsManager_->GetTotalMainBuffValue();
    // Stored before the comparison, so a feat short of its goal still shows the current bonus.
    SetProgress(feat, total);
    return total >= data->ProgressCollected;
}

void EquipmentsBonusChecker::Progress(const FeatMilestoneSaveData& feat) {
    // Replaces the value instead of adding, so repeated events do not pile up.
    SetProgress(feat, peaceEquipmentsManager_->GetTotalMainBuffValue());
}

}  // namespace Tarnwell::Game::Economy
