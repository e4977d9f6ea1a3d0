#pragma once

#include <memory>
#include <optional>

#include "game/data/feats/BaseFeatData.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {
class FeatsMilestoneConfig;
class ItemChainsConfig;
class MergeConfig;
}  // namespace ZazeZode::Game

namespace Tarnwell::Game::UI::Feats {

// The picture of a quest: its item's, its chain's first graded item's, the default picture
// of the any-item quests, or the icon of its kind. One service of the container.
class FeatMilestoneViewUtils final {
    BUNKER_TYPE("Tarnwell.Game.UI.Feats", FeatMilestoneViewUtils, "Tarnwell.Game")

public:
    // The feats, merge and chains configs.
    explicit FeatMilestoneViewUtils(Platform::IObjectResolver& resolver);

    // None when the quest has no picture.
    std::optional<Platform::AssetReference> GetView(const ZazeZode::Game::BaseFeatData* feat) const;

private:
    std::shared_ptr<const ZazeZode::Game::FeatsMilestoneConfig> featsConfig_;
    std::shared_ptr<const ZazeZode::Game::MergeConfig> mergeConfig_;
    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> itemChainsConfig_;
};

}  // namespace Tarnwell::Game::UI::Feats
