#pragma once

namespace Tarnwell::Game::Managers::Battle {

// The gear score before and after a change of equipment.
struct TotalScoreChangeInfo {
    float OldValue = 0.0f;
    float NewValue = 0.0f;

    bool operator==(const TotalScoreChangeInfo&) const = default;
};

}  // namespace Tarnwell::Game::Managers::Battle
