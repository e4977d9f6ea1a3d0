/*
 * Matches a feat to the used chest through IsAnyOrItem; Progress repeats this check before it adds
 * anything.
 */
#include "game/economy/feats/checkers/OpenChestFeatChecker.h"

#include "game/data/feats/OpenChestFeatData.h"

namespace Tarnwell::Game::Economy {

bool OpenChestFeatChecker::Check(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::OpenChestFeatData>(feat);
    return data && IsAnyOrItem(*data, ItemId);
}

}  // namespace Tarnwell::Game::Economy
