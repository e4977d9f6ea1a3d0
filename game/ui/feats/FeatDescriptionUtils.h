#pragma once

#include <memory>
#include <string>

#include "game/data/feats/BaseFeatData.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {
class ItemChainsConfig;
class ItemFeatData;
class UpgradesConfig;
}  // namespace ZazeZode::Game

namespace Tarnwell::Game::Board {
class IItemStorageService;
class MergeManager;
}  // namespace Tarnwell::Game::Board

namespace Tarnwell::Game::UI {

// The text that names a quest: its title term followed by what it asks for (an item with its
// grade, a chain, anything, an upgrade's name, a level). One service of the container, so the
// quests strip and the quests screen word a quest alike.
class FeatDescriptionUtils final {
    BUNKER_TYPE("Tarnwell.Game.UI", FeatDescriptionUtils, "Tarnwell.Game")

public:
    static constexpr const char* anythingLocalize = "Quests/ANYTHING";
    static constexpr const char* containerLocalize = "Quests/CONTAINER";
    static constexpr const char* levelLocalize = "AFTER_LVL";

    // The item registry, merge manager, upgrades and chains configs.
    explicit FeatDescriptionUtils(Platform::IObjectResolver& resolver);

    // Empty for no data and for a kind without text.
    std::string GetFeatDescription(const ZazeZode::Game::BaseFeatData* feat) const;

private:
    std::string GetItemFeatDescription(const ZazeZode::Game::ItemFeatData& feat) const;
    // The localised name of the upgrade with that key text; empty when it has none.
    std::string UpgradeName(const std::string& key) const;

    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<Board::MergeManager> mergeManager_;
    std::shared_ptr<const ZazeZode::Game::UpgradesConfig> upgradesConfig_;
    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> itemChainsConfig_;
};

}  // namespace Tarnwell::Game::UI
