/*
 * Looks up a quest's picture in the feats config, which needs the merge and chains configs to find
 * it.
 */
#include "game/ui/mainscreen/FeatMilestoneViewUtils.h"

#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/data/merge/MergeConfig.h"

namespace Tarnwell::Game::UI::Feats {

FeatMilestoneViewUtils::FeatMilestoneViewUtils(Platform::IObjectResolver& resolver)
    : featsConfig_(resolver.ResolveOptional<ZazeZode::Game::FeatsMilestoneConfig>()),
      mergeConfig_(resolver.ResolveOptional<ZazeZode::Game::MergeConfig>()),
      itemChainsConfig_(resolver.ResolveOptional<ZazeZode::Game::ItemChainsConfig>()) {}

std::optional<Platform::AssetReference> FeatMilestoneViewUtils::GetView(
    const ZazeZode::Game::BaseFeatData* feat) const {
    // All three configs are optional in the container, and a lookup without any one of them gives
    // no picture instead of a null dereference.
    if (feat == nullptr || !featsConfig_ || !mergeConfig_ || !itemChainsConfig_)
        return std::nullopt;
    Platform::AssetReference view =
        featsConfig_->GetFeatView(*feat, *mergeConfig_, *itemChainsConfig_);
    // An unset reference becomes none, so callers have one case to check.
    if (!view.IsSet()) return std::nullopt;
    return view;
}

}  // namespace Tarnwell::Game::UI::Feats
