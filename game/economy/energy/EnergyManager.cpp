/*
 * Changes energy amounts held in EnergyState and derives each kind's maximum pool from its config
 * row and the capacity buffs. Adding and taking store the new amount first and announce it
 * afterwards, so a subscriber that reads the amount sees the result. A buff change runs through
 * ChangeMaxPool, the delayed coroutine and RecomputeMaxPool, which compares against the cached
 * pool and announces just a difference. PostInit fills that cache, giving later recomputes an old
 * value to compare with.
 */
#include "game/economy/energy/EnergyManager.h"

#include <exception>
#include <utility>

#include "game/data/buffs/AllEnergyCapacityBuffData.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/data/energy/EnergyComponent.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/economy/buffs/infos/EnergyCapacityBuffAdditionalInfo.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::EnergyData;
using ZazeZode::Game::EnergyKey;

namespace {

const std::string kTag = Platform::LogTag("EnergyManager");

}  // namespace

EnergyManager::EnergyManager(Platform::IObjectResolver& resolver)
    : energyConfig_(resolver.Resolve<ZazeZode::Game::EnergyConfig>()),
      energyState_(resolver.Resolve<EnergyState>()),
      buffsManager_(resolver.Resolve<BuffsManager>()),
      availabilityManager_(resolver.Resolve<AvailabilityManager>()) {}

Platform::Task<AsyncResult<>> EnergyManager::Init() {
    const ZazeZode::Game::OpenConditionKey& first = ZazeZode::Game::OpenConditionKeys::Green_energy;
    // Opens the feature just when it is closed, so later starts leave an open one alone.
    if (!availabilityManager_->IsFeatureOpen(first)) availabilityManager_->OpenFeature(first);
    co_return AsyncResult<>();
}

Platform::Task<AsyncResult<>> EnergyManager::PostInit() {
    // Walks the stored amounts, not the config rows: a kind without an amount gets no cached pool
    // here, and its first recompute reports 0 as the old pool. The row check also keeps
    // CalculateMaxPool from logging an error for a kind that left the config.
    for (const auto& [key, amount] : energyState_->Energies()) {
        // Kinds no longer configured keep their amount but have no pool.
        if (!GetEnergyData(key) || energiesMaxPools_.contains(key)) continue;
        energiesMaxPools_.emplace(key, CalculateMaxPool(key));
    }
    co_return AsyncResult<>();
}

const std::vector<EnergyData*>& EnergyManager::EnergyDataList() const {
    return energyConfig_->GetTypedDataList();
}

std::vector<EnergyKey> EnergyManager::OpenedEnergies() const {
    std::vector<EnergyKey> opened;
    for (const EnergyData* row : EnergyDataList()) {
        if (availabilityManager_->IsFeatureOpen(row->ConditionKey)) opened.push_back(row->Key());
    }
    return opened;
}

bool EnergyManager::IsOpenedEnergy(const EnergyKey& energyKey) const {
    const EnergyData* row = GetEnergyData(energyKey);
    return row && availabilityManager_->IsFeatureOpen(row->ConditionKey);
}

const EnergyData* EnergyManager::GetEnergyData(const EnergyKey& energyKey) const {
    EnergyData* row = nullptr;
    energyConfig_->TryGetDataById(energyKey.ToString(), row);
    return row;
}

int EnergyManager::GetEnergyAmount(const EnergyKey& energyKey) const {
    // Uses find because a read must not add a kind to the saved amounts.
    auto found = energyState_->Energies().find(energyKey);
    return found == energyState_->Energies().end() ? 0 : found->second;
}

int EnergyManager::CalculateMaxPool(const EnergyKey& energyKey) const {
    const EnergyData* row = GetEnergyData(energyKey);
    const auto* pool = row ? row->GetComponent<ZazeZode::Game::EnergyComponent>() : nullptr;
    if (!pool) {
        Platform::Log::Error(kTag + "Energy " + energyKey.ToString() + " has no pool");
        return 0;
    }
    // Tells the first calculation which kind is meant; the second covers all kinds and gets no
    // record. The cut between the two matters: if the first yields 27.5, own is 27, and a second
    // step multiplying by 1.5 gives 40.5, so 40, where the uncut value would have given 41.
    const EnergyCapacityBuffAdditionalInfo record(energyKey);
    const int own =
        static_cast<int>(buffsManager_->CalculateBuff<ZazeZode::Game::EnergyCapacityBuffData>(
            static_cast<float>(pool->MaxCount), &record));
    return static_cast<int>(buffsManager_->CalculateBuff<ZazeZode::Game::AllEnergyCapacityBuffData>(
        static_cast<float>(own)));
}

void EnergyManager::AddEnergy(const EnergyKey& energyKey, int count,
                              std::optional<std::string> itemSource, bool setEnergy,
                              bool isRestoration) {
    try {
        // An exception thrown after this line, for example by a subscriber, does not undo the
        // stored amount; it is logged and goes no further.
        if (setEnergy) energyState_->SetEnergy(energyKey, GetEnergyAmount(energyKey) + count);
        onEnergyChanged_.OnNext(
            EnergyChangeInfo(energyKey, count, std::move(itemSource), isRestoration));
    } catch (const std::exception& error) {
        Platform::Log::Error(kTag + "AddEnergy " + energyKey.ToString() + ": " + error.what());
    }
}

bool EnergyManager::TryTakeEnergy(const EnergyKey& energyKey, int count,
                                  const std::string& itemSource) {
    // Taking everything is allowed: 5 minus 5 leaves 0 and succeeds, while 5 minus 6 gives -1 and
    // returns before anything is written or announced.
    const int rest = GetEnergyAmount(energyKey) - count;
    if (rest < 0) return false;
    energyState_->SetEnergy(energyKey, rest);
    std::optional<std::string> source;
    // Subscribers receive no item at all rather than an empty id.
    if (!itemSource.empty()) source = itemSource;
    onEnergyChanged_.OnNext(EnergyChangeInfo(energyKey, -count, std::move(source), false));
    return true;
}

void EnergyManager::ChangeMaxPool(const EnergyKey& energyKey, bool isInitBuff) {
    if (isInitBuff) return;
    Platform::Forget(ChangeMaxPoolAfterWait(energyKey));
}

// The key is taken by value because the coroutine outlives the caller's reference once it
// suspends.
Platform::Task<> EnergyManager::ChangeMaxPoolAfterWait(EnergyKey energyKey) {
    if (pendingWait_) pendingWait_->Cancel();
    auto wait = std::make_shared<Platform::CancellationTokenSource>();
    pendingWait_ = wait;
    // Taken before the wait, since this object may be destroyed during it; no member may be
    // touched afterwards until the pointer is checked.
    const std::weak_ptr<EnergyManager> alive = weak_from_this();
    // A cancelled wait ends quietly at the next frame; its request still recomputes.
    co_await Platform::Delay(MaxPoolWait, Platform::TimeKind::Scaled, wait->Token());
    if (alive.expired()) co_return;
    // Clears just its own wait. A request cancelled by a newer one finds the newer source here and
    // must leave it, or the next request could not cancel it.
    if (pendingWait_ == wait) pendingWait_.reset();
    RecomputeMaxPool(energyKey);
}

void EnergyManager::RecomputeMaxPool(const EnergyKey& energyKey) {
    const int newAmount = CalculateMaxPool(energyKey);
    int oldAmount = 0;
    // An unknown kind is inserted with the new pool and keeps 0 as its old amount: 120 is then
    // announced as 0 to 120, and a new pool of 0 is stored without an announcement. A known pool
    // of 100 that becomes 120 is announced as 100 to 120.
    auto [known, added] = energiesMaxPools_.try_emplace(energyKey, newAmount);
    if (!added) oldAmount = known->second;
    if (newAmount == oldAmount) return;
    known->second = newAmount;
    const Economy::EnergyMaxPoolChangeInfo change(energyKey, oldAmount, newAmount);
    // Kept before the announcement, so a subscriber can already read it through
    // EnergyMaxPoolChangeInfo. A later change replaces one that was not shown yet.
    pendingMaxPoolChange_ = change;
    onMaxPoolChanged_.OnNext(change);
}

void EnergyManager::TryOpenEnergy(const ZazeZode::Game::MergeItemKey& itemKey) {
    // The loop goes on after a match, because several kinds may name the same opening item.
    for (const EnergyData* row : EnergyDataList()) {
        if (availabilityManager_->IsFeatureOpen(row->ConditionKey)) continue;
        const auto* pool = row->GetComponent<ZazeZode::Game::EnergyComponent>();
        if (pool && pool->OpenEnergyItem.Equals(itemKey)) {
            availabilityManager_->OpenFeature(row->ConditionKey);
        }
    }
}

}  // namespace Tarnwell::Game::Economy
