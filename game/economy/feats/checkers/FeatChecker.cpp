/*
 * Gives the checkers their shared lookups and item tests. Inject has to run first, since the goal
 * comes from the manager, the chains from the config, and progress is written through the state. A
 * subclass reads a goal with GetData, tests the event's item against it, and ends in AddProgress
 * or SetProgress.
 */
#include "game/economy/feats/checkers/FeatChecker.h"

#include <algorithm>

#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/economy/feats/FeatsMilestoneState.h"

namespace Tarnwell::Game::Economy {

namespace {

// The first place of the key in the chain; -1 when the chain lacks it.
long PlaceIn(const ZazeZode::Game::ItemChainData& chain, std::string_view key) {
    const auto found =
        std::find_if(chain.Keys.begin(), chain.Keys.end(),
                     [&](const ZazeZode::Game::MergeItemKey& each) { return each.Equals(key); });
    return found == chain.Keys.end() ? -1 : static_cast<long>(found - chain.Keys.begin());
}

}  // namespace

void FeatChecker::Inject(Platform::IObjectResolver& resolver) {
    featsManager_ = resolver.Resolve<FeatsMilestoneManager>();
    itemChainsConfig_ = resolver.Resolve<ZazeZode::Game::ItemChainsConfig>();
    featsState_ = resolver.Resolve<FeatsMilestoneState>();
    // Runs last, so a subclass can already use the shared services here.
    InjectServices(resolver);
}

const ZazeZode::Game::BaseFeatData* FeatChecker::GetData(const FeatMilestoneSaveData& feat) const {
    const ZazeZode::Game::FeatMilestoneData* data = featsManager_->GetData(feat);
    // Null when the tier lacks the feat, which makes GetDataAs null too, so callers test the
    // result.
    return data ? data->MilestoneFeatData.get() : nullptr;
}

bool FeatChecker::CheckHigherItems(const FeatMilestoneSaveData& feat,
                                   std::string_view itemKey) const {
    const auto* data = GetDataAs<ZazeZode::Game::ItemFeatData>(feat);
    if (!data || !data->HigherLevelItems) return false;
    const std::string featItem = data->ItemKey.ToString();
    for (const ZazeZode::Game::ItemChainData& chain : itemChainsConfig_->ItemChains) {
        const long featPlace = PlaceIn(chain, featItem);
        const long itemPlace = PlaceIn(chain, itemKey);
        // In a chain A, B, C with feat item B at place 1, B and C count but A at place 0 does not.
        // An item missing from the chain has place -1, which is below every valid featPlace and so
        // fails as well.
        if (featPlace >= 0 && itemPlace >= featPlace) return true;
    }
    return false;
}

bool FeatChecker::IsChainMatch(const ZazeZode::Game::ItemFeatData& data,
                               std::string_view itemKey) const {
    const ZazeZode::Game::ItemChainData* chain =
        itemChainsConfig_->GetChainById(data.ChainKey.ToString());
    return chain && PlaceIn(*chain, itemKey) >= 0;
}

bool FeatChecker::CountsItem(const FeatMilestoneSaveData& feat,
                             const ZazeZode::Game::ItemFeatData& data,
                             std::string_view itemKey) const {
    // CheckHigherItems looks the goal up again through feat, so data should be that same feat's
    // goal.
    if (CheckHigherItems(feat, itemKey) || data.AnyItems || IsItemMatch(data, itemKey)) {
        return true;
    }
    // A chain feat naming no item would otherwise never count anything.
    return data.IsItemsChain && data.ItemKey.ToString().empty() && IsChainMatch(data, itemKey);
}

void FeatChecker::AddProgress(const FeatMilestoneSaveData& feat) const {
    // Reads the old value from the passed record, so a stale copy would give a wrong sum; the
    // state accepts only its own record.
    featsState_->SetProgressFeat(feat, feat.Progress + 1.0f);
}

void FeatChecker::SetProgress(const FeatMilestoneSaveData& feat, float value) const {
    featsState_->SetProgressFeat(feat, value);
}

}  // namespace Tarnwell::Game::Economy
