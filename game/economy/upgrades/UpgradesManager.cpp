/*
 * Keeps one bought grade per upgrade in the saved state and the matching buff in the buffs
 * manager, and changes both together. Init rebuilds the buffs from the state, and BuyUpgrade
 * replaces them one upgrade at a time. Grades are zero-based indexes and -1 stands for never
 * bought, which the arithmetic of the other methods relies on.
 */
#include "game/economy/upgrades/UpgradesManager.h"

#include <algorithm>

#include "game/economy/feats/checkers/BuyStorageFeatChecker.h"
#include "game/economy/feats/checkers/ResearchUpgradeFeatChecker.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::GradeInfo;
using ZazeZode::Game::UpgradeData;

UpgradesManager::UpgradesManager(Platform::IObjectResolver& resolver)
    : config_(resolver.Resolve<ZazeZode::Game::UpgradesConfig>()),
      state_(resolver.Resolve<UpgradesState>()),
      buffsManager_(resolver.Resolve<IBuffsManager>()),
      availabilityManager_(resolver.ResolveLazy<IAvailabilityManager>()),
      featsMilestoneCheckerService_(resolver.ResolveLazy<Board::IFeatsMilestoneCheckerService>()),
      gameAnalyticsManager_(resolver.ResolveLazy<ZazeZode::Game::IGameAnalyticsManager>()) {}

Platform::Task<AsyncResult<>> UpgradesManager::Init() {
    // The state holds only the latest grade of an upgrade, so one buff at most is restored for
    // each entry, not one for every grade passed.
    for (const auto& [id, grade] : state_->Upgrades()) {
        if (std::shared_ptr<ZazeZode::Game::BaseBuffData> buff = GradeBuff(id, grade)) {
            buffsManager_->AddBuffs({buff}, true);
        }
    }
    co_return AsyncResult<>();
}

// Null can also mean a known grade that carries no buff, so callers test the result before handing
// it on.
std::shared_ptr<ZazeZode::Game::BaseBuffData> UpgradesManager::GradeBuff(const std::string& id,
                                                                         int grade) const {
    const std::shared_ptr<UpgradeData> upgrade = config_->GetUpgrade(id);
    const GradeInfo* info = upgrade ? config_->GetGrade(*upgrade, grade) : nullptr;
    return info ? info->BuffData : nullptr;
}

int UpgradesManager::GetUpgradeLevel(const std::string& id) const {
    auto found = state_->Upgrades().find(id);
    return found != state_->Upgrades().end() ? found->second : -1;
}

const GradeInfo* UpgradesManager::GetNextGrade(const std::string& id) const {
    const std::shared_ptr<UpgradeData> upgrade = config_->GetUpgrade(id);
    if (!upgrade) return nullptr;
    // The -1 of an upgrade never bought becomes index 0, the first grade. With three grades and
    // level 2 the index is 3, past the end, and the result is null.
    const auto next = static_cast<std::size_t>(GetUpgradeLevel(id) + 1);
    return next < upgrade->GradesInfo.size() ? &upgrade->GradesInfo[next] : nullptr;
}

bool UpgradesManager::BuyUpgrade(const std::string& id, int grade) {
    const std::shared_ptr<UpgradeData> upgrade = config_->GetUpgrade(id);
    const GradeInfo* info = upgrade ? config_->GetGrade(*upgrade, grade) : nullptr;
    // Both lookups come before the first change, so a refused purchase leaves the state, the buffs
    // and the quests as they were.
    if (!info) return false;
    // Read before AddUpgrade overwrites the entry, since afterwards the old grade, and with it the
    // buff to remove, could not be found. Going from grade 0 to 1 takes out the buff of 0 and puts
    // in that of 1.
    const int previous = GetUpgradeLevel(id);
    if (previous >= 0) {
        if (std::shared_ptr<ZazeZode::Game::BaseBuffData> old = GradeBuff(id, previous)) {
            buffsManager_->RemoveBuffs({old});
        }
    }
    state_->AddUpgrade(id, grade);
    if (info->BuffData) buffsManager_->AddBuffs({info->BuffData});
    // The checkers get only the id, and by now the state already holds the new grade. Subscribers
    // told below likewise read the new level from GetUpgradeLevel.
    featsMilestoneCheckerService_->CheckFeat(std::make_shared<ResearchUpgradeFeatChecker>(id));
    featsMilestoneCheckerService_->CheckFeat(std::make_shared<BuyStorageFeatChecker>(id));
    onBuyUpgrade_.OnNext(id);
    gameAnalyticsManager_->SendBuyUpgrade(id, grade);
    return true;
}

bool UpgradesManager::CheckAvailableTier(int level) const {
    const ZazeZode::Game::UpgradesTierData* tier = config_->GetTier(level);
    return tier && availabilityManager_->IsFeatureOpen(tier->FeatureKey);
}

int UpgradesManager::CountBoughtUpgrades() const {
    int count = 0;
    for (const auto& [id, grade] : state_->Upgrades()) {
        // A stored grade is an index, so one more than it is the number of grades bought: two tier
        // upgrades at grades 0 and 2 add 1 and 3, giving 4.
        if (config_->IsTierUpgrade(id)) count += grade + 1;
    }
    return count;
}

}  // namespace Tarnwell::Game::Economy
