/*
 * Spends energy on a station tap and hands the station's rewards to the rewards manager.
 * TrySpawnItem goes from the availability flag and board space through the station's data and
 * rewards to the payment, so a refusal on the way takes no energy. A successful spawn publishes
 * the station's slot. ChangeAvailable sets the flag that gates the spawns, and CheckLastStation
 * reads the board's items and the chains config without changing either.
 */
#include "game/board/model/stations/StationManager.h"

#include <algorithm>

#include "common/random/RandomUtils.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/neighbours/EnergyRestoreScreenParams.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/buffs/FreeSpawnBuffData.h"
#include "game/data/keys/ItemsChainKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/merge/components/StationEnergyPriceComponent.h"
#include "game/economy/SourceSlotTakeParams.h"
#include "platform/async/Forget.h"

namespace Tarnwell::Game::Board {

namespace Rewards = ZazeZode::Adapters::Modules::Economy;

StationManager::StationManager(Platform::IObjectResolver& resolver)
    : slotsManager_(resolver.Resolve<SlotsManager>()),
      itemStorage_(resolver.Resolve<ItemStorageService>()),
      chainsConfig_(resolver.Resolve<ZazeZode::Game::ItemChainsConfig>()),
      energyManager_(resolver.ResolveLazy<Game::Economy::IEnergyManager>()),
      buffsManager_(resolver.ResolveLazy<Game::Economy::IBuffsManager>()),
      rewardsManager_(resolver.ResolveLazy<Rewards::IRewardsManager>()),
      screenSystem_(resolver.ResolveLazy<ZazeZode::Core::IScreenSystem>()) {}

bool StationManager::TrySpawnItem(const std::string& stationId) {
    if (!isAvailable_ || !slotsManager_->IsHaveEmptySlot()) return false;
    const ItemSaveData* station = itemStorage_->GetItem(stationId);
    const ZazeZode::Game::MergeItemData* data =
        station ? itemStorage_->GetItemData(station->DataId) : nullptr;
    if (!data) return false;
    const auto* price = data->GetComponent<ZazeZode::Game::StationEnergyPriceComponent>();
    const auto* pool = data->GetComponent<ZazeZode::Game::InteractionRewardComponent>();
    if (!price || !pool) return false;
    // Nothing is paid for rewards the board cannot take.
    const bool canTake = std::ranges::all_of(pool->Rewards, [this](const auto& reward) {
        return rewardsManager_->CheckCanTakeReward(reward);
    });
    if (!canTake) return false;

    // The buff starts from 1 and is held against a draw between 1 and 2. With a buffed value of
    // 1.25, a draw of 1.1 makes the tap free, while a draw of 1.6 has to be paid for.
    const float draw = ZazeZode::Common::RandomUtils::NextFloat(1.0f, 2.0f);
    const float freeSpawn = buffsManager_->CalculateBuff<ZazeZode::Game::FreeSpawnBuffData>(1.0f);
    // The order of the two conditions matters: a free tap stops at the first one, so TryTakeEnergy
    // is not called and nothing is deducted.
    if (freeSpawn < draw &&
        !energyManager_->TryTakeEnergy(price->EnergyKey, price->Value, stationId)) {
        Platform::Forget(screenSystem_->ShowScreen(
            ZazeZode::Game::ScreenKeys::AlertOrder::EnergyRestore, false,
            std::make_shared<EnergyRestoreScreenParams>(price->EnergyKey)));
        return false;
    }

    const SlotId slot = slotsManager_->GetSlotIdByItemId(stationId);
    // The rewards are started but not awaited, so the slot event and the true result can come
    // before they have arrived.
    Platform::Forget(rewardsManager_->TakeRewards(
        pool->Rewards, {std::make_shared<ZazeZode::Game::SourceSlotTakeParams>(slot)}));
    onSpawnItem_.OnNext(slot);
    return true;
}

bool StationManager::CheckLastStation(std::string_view dataId) const {
    const ZazeZode::Game::ItemChainData* chain =
        chainsConfig_->GetChainById(ZazeZode::Game::ItemsChainKeys::FirstStation.ToString());
    if (!chain) return false;
    auto inChain = [chain](std::string_view kind) {
        return std::ranges::any_of(chain->Keys,
                                   [kind](const auto& key) { return key.Equals(kind); });
    };
    if (!inChain(dataId)) return false;
    // Counts items of the whole chain, not just of the asked kind: one such item on the board
    // gives true, two of different kinds give false.
    const auto onBoard = std::ranges::count_if(
        itemStorage_->Items(), [&](const ItemSaveData& item) { return inChain(item.DataId); });
    return onBoard < 2;
}

void StationManager::ChangeAvailable(bool isAvailable) {
    // The flag is set before the event, so a subscriber that reads IsAvailable sees the new value.
    // The event also fires when the value is the same as before.
    isAvailable_ = isAvailable;
    onChangeActive_.OnNext(isAvailable);
}

}  // namespace Tarnwell::Game::Board
