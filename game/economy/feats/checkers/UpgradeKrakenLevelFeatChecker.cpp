/*
 * Reads the progression level afresh on each check, so InjectServices must run first; Progress
 * adds nothing, only the comparison counts.
 */
#include "game/economy/feats/checkers/UpgradeKrakenLevelFeatChecker.h"

#include "game/data/feats/UpgradeLevelKrakenFeatData.h"

namespace Tarnwell::Game::Economy {

bool UpgradeKrakenLevelFeatChecker::Check(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::UpgradeLevelKrakenFeatData>(feat);
    return data && progressionState_->Level() >= data->KrakenLevel;
}

}  // namespace Tarnwell::Game::Economy
