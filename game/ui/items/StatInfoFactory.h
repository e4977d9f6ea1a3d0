#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/configs/IBaseComponent.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/view/StatsViewConfig.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "game/ui/items/StatInfo.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Currency {
class CurrencyConfig;
}

namespace ZazeZode::Game {
class DescriptionComponent;
}

namespace Tarnwell::Game::Factories::Stats {

// The stat rows of a board item kind, from its design data with the player's buffs of this
// moment, so every screen shows the same numbers. Keeps nothing between calls.
class StatInfoFactory final {
    BUNKER_TYPE("Tarnwell.Game.Factories.Stats", StatInfoFactory, "Tarnwell.Game")

public:
    explicit StatInfoFactory(Platform::IObjectResolver& resolver);

    // Every stat of the kind in component order (its own components, then its base ones); empty
    // for a kind without stats or not in the merge config.
    std::vector<StatInfo> Create(std::string_view itemId) const;
    // The record of one component of the kind; none for a component that shows no stat, and,
    // logged, where the design data lacks the view, currency or energy row it needs.
    std::optional<StatInfo> CreateSpecificStat(
        std::string_view itemId, const ZazeZode::Core::IBaseComponent& component) const;

private:
    std::optional<StatInfo> FromView(const std::type_info& componentType, std::int32_t value,
                                     ZazeZode::Game::StatsType type) const;
    std::optional<StatInfo> FromEnergy(const std::string& energyId, std::int32_t value,
                                       ZazeZode::Game::StatsType type) const;
    std::optional<StatInfo> FromCurrency(const std::string& currencyId, std::int32_t value) const;
    int EnemyHealth(std::string_view itemId, int kindHealth) const;

    Platform::Lazy<ZazeZode::Game::StatsViewConfig> statsViewConfig_;
    Platform::Lazy<ZazeZode::Game::EnergyConfig> energyConfig_;
    Platform::Lazy<ZazeZode::Modules::Currency::CurrencyConfig> currencyConfig_;
    Platform::Lazy<Board::IItemStorageService> itemStorageService_;
    Platform::Lazy<Economy::IBuffsManager> buffsManager_;
    Platform::Lazy<Board::ProgressItemsManager> progressItemsManager_;
    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
};

}  // namespace Tarnwell::Game::Factories::Stats
