/*
 * Forwards the storage key of a reward to the storages manager. With no check of its own, the
 * processor reports each record of its kind as takeable, and the base's defaults give it a value
 * of 0 and no cached form.
 */
#pragma once

#include "game/board/model/storages/IStoragesManager.h"
#include "game/data/rewards/UpgradeSotrageReward.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Buys the reward's storage, or raises its level.
class UpgradeStorageRewardProcessor final
    : public RewardProcessorOf<ZazeZode::Game::UpgradeSotrageReward> {
    BUNKER_TYPE("Tarnwell.Game.Economy", UpgradeStorageRewardProcessor, "Tarnwell.Game")

public:
    explicit UpgradeStorageRewardProcessor(Platform::IObjectResolver& resolver)
        : storagesManager_(resolver.ResolveLazy<Board::IStoragesManager>()) {}

protected:
    Platform::Task<ResultPtr> Take(std::shared_ptr<ZazeZode::Game::UpgradeSotrageReward> reward,
                                   TakeParamsList /*takeParams*/) override {
        // One grant makes one upgrade call, so raising a storage by two steps takes two grants.
        storagesManager_->UpgradeStorage(reward->StorageKey);
        co_return nullptr;
    }

private:
    Platform::Lazy<Board::IStoragesManager> storagesManager_;
};

}  // namespace Tarnwell::Game::Economy
