/*
 * Answers from the upgrades manager whether a research feat is already met at start, and whether a
 * purchase counts for it.
 */
#include "game/economy/feats/checkers/ResearchUpgradeFeatChecker.h"

#include "game/data/feats/ResearchUpgradeFeatData.h"
#include "game/economy/upgrades/UpgradesManager.h"

namespace Tarnwell::Game::Economy {

bool ResearchUpgradeFeatChecker::InitializeCheck(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::ResearchUpgradeFeatData>(feat);
    if (!data) return false;
    // For a single upgrade, stored levels run one behind: stored level 2 meets a feat of level 3.
    if (data->AnyUpgrades) {
        return data->ProgressCollected <=
               static_cast<float>(upgradesManager_->CountBoughtUpgrades());
    }
    // A never-bought upgrade stands at -1.
    return upgradesManager_->GetUpgradeLevel(data->UpgradeKey.ToString()) + 1 >= data->Level;
}

bool ResearchUpgradeFeatChecker::Check(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::ResearchUpgradeFeatData>(feat);
    if (!data) return false;
    if (data->AnyUpgrades) return true;
    // With a feat level of 3, a stored level of 3 still counts and 4 does not.
    return data->UpgradeKey.Equals(std::string_view(UpgradeId)) &&
           data->Level >= upgradesManager_->GetUpgradeLevel(UpgradeId);
}

}  // namespace Tarnwell::Game::Economy
