#pragma once

namespace Tarnwell::Game::Economy {

// Where experience takes a piece of bunker equipment: the level reached, the experience left
// over, and what that level needs to rise.
struct EquipmentUpgradeProgress {
    int Level = 0;
    float Experience = 0;
    float NeedExp = 0;

    bool operator==(const EquipmentUpgradeProgress&) const = default;
};

}  // namespace Tarnwell::Game::Economy
