/*
 * Extends the upgrade row with the energy that a capacity buff applies to: the base UpdateView
 * draws the row and sets the grade index, then the buff of that grade supplies the energy key.
 */
#include "game/ui/stations/StorageUpgradeItem.h"

#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Stations {

void StorageUpgradeItem::VisitFields(Platform::FieldVisitor& fields) {
    UpgradeItem::VisitFields(fields);
    fields("energyInfo", energyInfo);
}

Platform::Task<> StorageUpgradeItem::UpdateView() {
    auto keep = shared_from_this();
    co_await UpgradeItem::UpdateView();
    const ZazeZode::Game::UpgradeData* data = Data();
    if (!IsAvailable() || data == nullptr ||
        GradeIndex() >= static_cast<int>(data->GradesInfo.size())) {
        co_return;
    }
    // Null for another kind of buff or a missing one, in which case energyInfo keeps what it had.
    const auto* capacity = dynamic_cast<const ZazeZode::Game::EnergyCapacityBuffData*>(
        data->GradesInfo[static_cast<std::size_t>(GradeIndex())].BuffData.get());
    if (EnergyInfoContainer* info = energyInfo.Get(); info && capacity) {
        info->Init(capacity->EnergyKey);
    }
}

}  // namespace Tarnwell::Game::UI::Stations
