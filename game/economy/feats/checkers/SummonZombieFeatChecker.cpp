/*
 * Matches the feat of one progress item and sets its progress outright instead of adding to it.
 */
#include "game/economy/feats/checkers/SummonZombieFeatChecker.h"

#include <cmath>

#include "game/data/feats/SummonZombieFeatData.h"

namespace Tarnwell::Game::Economy {

bool SummonZombieFeatChecker::Check(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::SummonZombieFeatData>(feat);
    return data && data->ItemKey.Equals(std::string_view(ItemKey));
}

void SummonZombieFeatChecker::Progress(const FeatMilestoneSaveData& feat) {
    // Rounding down before dividing drops part percents: 45.7 gives 0.45.
    SetProgress(feat, std::floor(PercentProgress) / 100.0f);
}

}  // namespace Tarnwell::Game::Economy
