/*
 * Compares the campaign's current level with the feat's.
 */
#include "game/economy/feats/checkers/CompleteBattleLevelFeatChecker.h"

#include "game/data/feats/CompleteBattleLevelFeatData.h"

namespace Tarnwell::Game::Economy {

bool CompleteBattleLevelFeatChecker::Check(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::CompleteBattleLevelFeatData>(feat);
    const Data::Battle::MainLevelData* level = battleManager_->LevelData();
    // Strictly greater: for a feat of level 5, current level 5 fails and 6 passes.
    return data && level && level->Level > data->Level;
}

}  // namespace Tarnwell::Game::Economy
