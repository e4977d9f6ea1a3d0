#pragma once

#include <memory>
#include <string>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/feats/BaseFeatData.h"
#include "game/data/feats/ItemFeatData.h"
#include "game/data/keys/UpgradeKey.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

// The text of a feat as the quest rows show it: its title with what it asks for, an item's
// grade as a suffix where it matters.
class FeatDescriptionUtils {
public:
    static constexpr const char* anythingLocalize = "Quests/ANYTHING";
    static constexpr const char* containerLocalize = "Quests/CONTAINER";
    static constexpr const char* levelLocalize = "AFTER_LVL";

    explicit FeatDescriptionUtils(Platform::IObjectResolver& resolver);

    // The empty text without data or for a kind that has none.
    std::string GetFeatDescription(const ZazeZode::Game::BaseFeatData* data) const;

private:
    std::string GetItemFeatDescription(const ZazeZode::Game::ItemFeatData& data) const;
    std::string UpgradeName(const ZazeZode::Game::UpgradeKey& key) const;

    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<Board::MergeManager> mergeManager_;
    std::shared_ptr<const ZazeZode::Game::UpgradesConfig> upgradesConfig_;
    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> itemChainsConfig_;
};

}  // namespace Tarnwell::Game::UI
