/*
 * Decides whether an item counts for a merge feat; one whose data is not merge data neither
 * matches nor progresses.
 */
#include "game/economy/feats/checkers/MergeItemsFeatChecker.h"

#include "game/data/feats/MergeItemsFeatData.h"

namespace Tarnwell::Game::Economy {

bool MergeItemsFeatChecker::Check(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::MergeItemsFeatData>(feat);
    if (!data) return false;
    // Chain feats are settled here, so neither AnyItems nor the higher-item check applies to them.
    if (data->IsItemsChain) return IsChainMatch(*data, ItemId);
    return CheckHigherItems(feat, ItemId) || data->AnyItems || IsItemMatch(*data, ItemId);
}

void MergeItemsFeatChecker::Progress(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::MergeItemsFeatData>(feat);
    if (data && CountsItem(feat, *data, ItemId)) AddProgress(feat);
}

}  // namespace Tarnwell::Game::Economy
