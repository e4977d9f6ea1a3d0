/*
 * Matches a feat to the defeated enemy through IsAnyOrItem; Progress repeats the check before it
 * adds anything.
 */
#include "game/economy/feats/checkers/WinEnemyFeatChecker.h"

#include "game/data/feats/WinEnemyFeatData.h"

namespace Tarnwell::Game::Economy {

bool WinEnemyFeatChecker::Check(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::WinEnemyFeatData>(feat);
    return data && IsAnyOrItem(*data, ItemId);
}

}  // namespace Tarnwell::Game::Economy
