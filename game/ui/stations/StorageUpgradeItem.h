#pragma once

#include "game/ui/stations/EnergyInfoContainer.h"
#include "game/ui/stations/UpgradeItem.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Stations {

// A storage upgrade; one that raises an energy's capacity also names that energy.
class StorageUpgradeItem final : public UpgradeItem {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", StorageUpgradeItem, "Tarnwell.Game")

public:
    Platform::ComponentRef<EnergyInfoContainer> energyInfo;

    void VisitFields(Platform::FieldVisitor& fields) override;
    Platform::Task<> UpdateView() override;
};

}  // namespace Tarnwell::Game::UI::Stations
