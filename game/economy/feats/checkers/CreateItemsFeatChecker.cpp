/*
 * Decides in Check whether a created item counts for a feat, and adds one in Progress for each
 * that does.
 */
#include "game/economy/feats/checkers/CreateItemsFeatChecker.h"

#include "game/data/feats/CreateItemFeatData.h"

namespace Tarnwell::Game::Economy {

bool CreateItemsFeatChecker::Check(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::CreateItemFeatData>(feat);
    if (!data || (IsAlreadyOnBoard && data->IsNeedNew)) return false;
    return Counts(feat);
}

// Tests the item again but not IsNeedNew, so Check has to be asked first to keep out items already
// on the board.
void CreateItemsFeatChecker::Progress(const FeatMilestoneSaveData& feat) {
    if (Counts(feat)) AddProgress(feat);
}

bool CreateItemsFeatChecker::Counts(const FeatMilestoneSaveData& feat) const {
    const auto* data = GetDataAs<ZazeZode::Game::CreateItemFeatData>(feat);
    return data && (CheckHigherItems(feat, ItemId) || data->AnyItems || IsItemMatch(*data, ItemId));
}

}  // namespace Tarnwell::Game::Economy
