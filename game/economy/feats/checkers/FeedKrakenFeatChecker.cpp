/*
 * Checks a fed item against the feat's chain or item, then adds one.
 */
#include "game/economy/feats/checkers/FeedKrakenFeatChecker.h"

#include "game/data/feats/FeedItemFeatData.h"

namespace Tarnwell::Game::Economy {

bool FeedKrakenFeatChecker::Check(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::FeedItemFeatData>(feat);
    if (!data) return false;
    // For a chain feat the chain alone decides here; AnyItems and the named item are not
    // consulted.
    if (data->IsItemsChain) return IsChainMatch(*data, ItemId);
    return data->AnyItems || IsItemMatch(*data, ItemId);
}

void FeedKrakenFeatChecker::Progress(const FeatMilestoneSaveData& feat) {
    const auto* data = GetDataAs<ZazeZode::Game::FeedItemFeatData>(feat);
    if (data && CountsItem(feat, *data, ItemId)) AddProgress(feat);
}

}  // namespace Tarnwell::Game::Economy
