/*
 * Matches a sent item by any item, by chain or by single kind; Progress adds without matching
 * again, so Check has to pass first.
 */
#include "game/economy/feats/checkers/SendFightFeatChecker.h"

#include "game/data/feats/SendFightItemData.h"

namespace Tarnwell::Game::Economy {

bool SendFightFeatChecker::Check(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::SendFightItemData>(feat);
    if (!data) return false;
    if (data->AnyItems) return true;
    return data->IsItemsChain ? IsChainMatch(*data, ItemId) : IsItemMatch(*data, ItemId);
}

}  // namespace Tarnwell::Game::Economy
