#pragma once

#include <memory>
#include <string>

#include "core/contracts/app/IManager.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "game/economy/IGameAnalyticsManager.h"
#include "game/economy/availability/IAvailabilityManager.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "game/economy/upgrades/UpgradesState.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Research and storage upgrades, bought grade by grade: the bought grade's buff is in force,
// and buying the next grade swaps it. The upgrade page pays the grade's prices first.
class UpgradesManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Economy", UpgradesManager, "Tarnwell.Game")

public:
    // The config, the state and the buffs; availability, the quests and the analytics when
    // first used.
    explicit UpgradesManager(Platform::IObjectResolver& resolver);

    // Puts the bought grades' buffs in force as restored ones; an entry the config no longer
    // holds is logged and skipped.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;

    // The bought grade, or -1 when never bought.
    int GetUpgradeLevel(const std::string& id) const;
    // The grade to buy next, with its prices; none once every grade is bought, and none,
    // logged, for an upgrade the config lacks.
    const ZazeZode::Game::GradeInfo* GetNextGrade(const std::string& id) const;
    // Stores the grade, swaps the old grade's buff for its own, reports the purchase to the
    // quests and analytics and announces it. The page passes GetUpgradeLevel + 1. False,
    // logged, with nothing changed, for an upgrade or grade the config lacks.
    bool BuyUpgrade(const std::string& id, int grade);
    // Whether the feature of the tier of that level is open; false for no such tier.
    bool CheckAvailableTier(int level) const;
    // The grades bought of the tiers' upgrades (storage upgrades do not count).
    int CountBoughtUpgrades() const;

    Platform::Observable<std::string> OnBuyUpgrade() const { return onBuyUpgrade_.AsObservable(); }

private:
    // The buff of the upgrade's grade; none (logged) for an unknown upgrade or grade.
    std::shared_ptr<ZazeZode::Game::BaseBuffData> GradeBuff(const std::string& id, int grade) const;

    std::shared_ptr<const ZazeZode::Game::UpgradesConfig> config_;
    std::shared_ptr<UpgradesState> state_;
    std::shared_ptr<IBuffsManager> buffsManager_;
    Platform::Lazy<IAvailabilityManager> availabilityManager_;
    Platform::Lazy<Board::IFeatsMilestoneCheckerService> featsMilestoneCheckerService_;
    Platform::Lazy<ZazeZode::Game::IGameAnalyticsManager> gameAnalyticsManager_;
    Platform::Subject<std::string> onBuyUpgrade_;
};

}  // namespace Tarnwell::Game::Economy
