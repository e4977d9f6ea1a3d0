/*
 * Looks up the feeding reward of one item kind and delegates the flight to a creator made for that
 * reward's type. CreateDropItems chooses and keeps the inner creator, and PostRelease later
 * forwards each arrival to it. DropItemsCreator sees only the outer object, so the inner one has
 * to be prepared here.
 */
#include "game/board/scene/drops/FeedDropItemCreator.h"

#include "core/contracts/economy/IRewardsManager.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/scene/drops/IRewardDropCreators.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

Platform::Task<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>>
FeedDropItemCreator::CreateDropItems() {
    // The resolver is null until Inject has run.
    if (resolver_ == nullptr) co_return nullptr;
    auto storage = resolver_->ResolveOptional<ItemStorageService>();
    auto creators = resolver_->ResolveOptional<IRewardDropCreators>();
    const ZazeZode::Game::MergeItemData* data =
        storage ? storage->GetItemData(mergeItemId_) : nullptr;
    const auto* feeding =
        data != nullptr ? data->GetComponent<ZazeZode::Game::FeedingRewardComponent>() : nullptr;
    if (feeding == nullptr || !creators) co_return nullptr;
    // The casts are tried in turn. A reward of another type leaves the inner creator null, and
    // then nothing flies.
    if (auto currency = std::dynamic_pointer_cast<ZazeZode::Game::Currency>(feeding->Reward)) {
        resultCreator_ = creators->Currency(currency, SpawnPosition, SpawnInWorld);
    } else if (auto energy =
                   std::dynamic_pointer_cast<ZazeZode::Game::EnergyReward>(feeding->Reward)) {
        auto rewards =
            resolver_->ResolveOptional<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
        // Without a rewards manager the energy creator is still made, with an amount of 0.
        const int amount = rewards ? static_cast<int>(rewards->CalculateReward(energy)) : 0;
        resultCreator_ = creators->Energy(energy->EnergyKey, amount, SpawnPosition, SpawnInWorld);
    } else if (std::dynamic_pointer_cast<ZazeZode::Game::KrakenScoreReward>(feeding->Reward)) {
        resultCreator_ = creators->Score(SpawnPosition, SpawnInWorld);
    }
    if (!resultCreator_ || !resultCreator_->IsAvailable()) co_return nullptr;
    // The spawn point is projected already.
    if (auto* base = dynamic_cast<BaseDropItemCreator*>(resultCreator_.get())) {
        // With the flag cleared, a later CreateSpawnPosition on the inner creator returns at once
        // instead of projecting twice.
        base->SpawnPosition = SpawnPosition;
        base->SpawnInWorld = false;
    }
    // Its CreateSpawnPosition is not called, since the position was handed over above.
    resultCreator_->Inject(*resolver_);
    co_return co_await resultCreator_->CreateDropItems();
}

Platform::Task<> FeedDropItemCreator::PostRelease() {
    // Null when no creator matched the reward.
    if (resultCreator_) co_await resultCreator_->PostRelease();
}

}  // namespace Tarnwell::Game::Board
