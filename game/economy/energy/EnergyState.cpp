/*
 * Holds the energy amounts and seeds the kinds that have none yet. Init has to follow the loading
 * of the save, because it fills just the gaps; without a config it adds nothing.
 */
#include "game/economy/energy/EnergyState.h"

#include <utility>

#include "game/data/energy/EnergyComponent.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Game::EnergyConfig;

EnergyState::EnergyState(Platform::IObjectResolver& resolver)
    : EnergyState(resolver.Resolve<EnergyConfig>()) {}

EnergyState::EnergyState(std::shared_ptr<const EnergyConfig> energyConfig)
    : energyConfig_(std::move(energyConfig)) {}

int EnergyState::SetEnergy(const ZazeZode::Game::EnergyKey& key, int amount) {
    // Overwrites without comparing, so storing an equal amount also marks the state changed.
    energies_.insert_or_assign(key, amount);
    SetChanged(true);
    return amount;
}

Platform::Task<> EnergyState::Init() {
    if (energyConfig_) {
        for (const ZazeZode::Game::EnergyData* row : energyConfig_->GetTypedDataList()) {
            const auto* pool = row->GetComponent<ZazeZode::Game::EnergyComponent>();
            // An amount read from the save is never replaced.
            energies_.try_emplace(row->Key(), pool ? pool->InitialCount : 0);
        }
    }
    // Marked even when every kind was already present.
    SetChanged(true);
    co_return;
}

}  // namespace Tarnwell::Game::Economy
