#pragma once

#include <cstdint>
#include <utility>

#include "core/contracts/screens/IScreenParams.h"
#include "game/economy/energy/EnergyState.h"

namespace Tarnwell::Game::Economy {

// The offline-income screen: the energy restored per kind while the game was away, and how
// long it was away in whole seconds.
struct OfflineScreenParams final : ZazeZode::Core::IScreenParams {
    OfflineScreenParams(EnergyState::Amounts energyRestoreInfo, std::int64_t offlineTime)
        : EnergyRestoreInfo(std::move(energyRestoreInfo)), OfflineTime(offlineTime) {}

    EnergyState::Amounts EnergyRestoreInfo;
    std::int64_t OfflineTime;

    friend bool operator==(const OfflineScreenParams&, const OfflineScreenParams&) = default;
};

}  // namespace Tarnwell::Game::Economy
