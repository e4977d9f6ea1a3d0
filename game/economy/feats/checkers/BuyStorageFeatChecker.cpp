/*
 * Matches the upgrade to the feat's key, then compares its current level with the feat's: with
 * Level 3, levels up to 3 count and 4 does not.
 */
#include "game/economy/feats/checkers/BuyStorageFeatChecker.h"

#include "game/data/feats/BuyStorageFeatData.h"
#include "game/economy/upgrades/UpgradesManager.h"

namespace Tarnwell::Game::Economy {

bool BuyStorageFeatChecker::Check(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::BuyStorageFeatData>(feat);
    return data && data->UpgradeKey.Equals(std::string_view(UpgradeId)) &&
           upgradesManager_->GetUpgradeLevel(UpgradeId) <= data->Level;
}

}  // namespace Tarnwell::Game::Economy
