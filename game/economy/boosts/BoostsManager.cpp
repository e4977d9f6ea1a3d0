/*
 * Turns boost ids into active buffs: the state holds the ids, the config supplies their buffs, and
 * the buffs manager applies them both at start and on adding.
 */
#include "game/economy/boosts/BoostsManager.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::Utils::AsyncResult;

BoostsManager::BoostsManager(Platform::IObjectResolver& resolver)
    : state_(resolver.Resolve<BoostsState>()),
      buffsManager_(resolver.Resolve<IBuffsManager>()),
      boostsConfig_(resolver.Resolve<ZazeZode::Game::BoostsConfig>()) {}

Platform::Task<AsyncResult<>> BoostsManager::Init() {
    for (const std::string& id : state_->Boosts()) {
        if (std::shared_ptr<ZazeZode::Game::BoostData> boost = boostsConfig_->GetBoost(id)) {
            buffsManager_->AddBuffs(boost->BuffsData, true);
        }
    }
    co_return AsyncResult<>();
}

bool BoostsManager::AddBoost(const std::string& id) {
    std::shared_ptr<ZazeZode::Game::BoostData> boost = boostsConfig_->GetBoost(id);
    if (!boost) return false;
    // Ownership and buffs are in place before the id is announced, so a subscriber that queries
    // either sees the new boost. Repeating an owned id stacks its buffs for this run only, since
    // the state holds it once.
    state_->AddBoost(id);
    buffsManager_->AddBuffs(boost->BuffsData);
    boostAdded_.OnNext(id);
    return true;
}

std::shared_ptr<ZazeZode::Game::BoostData> BoostsManager::GetBoostData(
    const ZazeZode::Game::BoostKey& boostKey) const {
    return boostsConfig_->GetBoost(boostKey.ToString());
}

}  // namespace Tarnwell::Game::Economy
