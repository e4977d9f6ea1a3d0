#pragma once

#include "core/contracts/screens/IScreenParams.h"
#include "game/battle/model/BattleResult.h"

namespace Tarnwell::Game::Battle {

// What the end-of-battle screen shows and books: how the battle ended.
struct EndBattleScreenParams final : ZazeZode::Core::IScreenParams {
    explicit EndBattleScreenParams(Managers::Battle::BattleResult result) : Result(result) {}

    const Managers::Battle::BattleResult Result;

    bool operator==(const EndBattleScreenParams& other) const { return Result == other.Result; }
};

}  // namespace Tarnwell::Game::Battle
