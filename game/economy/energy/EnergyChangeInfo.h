#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/data/keys/EnergyKey.h"

namespace Tarnwell::Game::Economy {

// One change of an energy amount, as announced: the signed amount (negative when taken), the
// board item that caused it (the station that spent, the item that produced; none for the
// bunker's own production, rewards and refills), and whether time-based restoration made it.
struct EnergyChangeInfo {
    EnergyChangeInfo(ZazeZode::Game::EnergyKey energyKey, int amount,
                     std::optional<std::string> mergeItemId, bool isRestoration)
        : EnergyKey(std::move(energyKey)),
          Amount(amount),
          MergeItemId(std::move(mergeItemId)),
          IsRestoration(isRestoration) {}

    ZazeZode::Game::EnergyKey EnergyKey;
    int Amount = 0;
    std::optional<std::string> MergeItemId;
    bool IsRestoration = false;
};

}  // namespace Tarnwell::Game::Economy
