/*
 * Counts down the charge timers of board items and turns elapsed time into charges. Chronometer
 * ticks reach OnTick, which walks a copy of the timer ids and lets Step update each timer in the
 * saved state; offline time takes the same path at start. In a merge RemoveItem keeps copies of
 * the removed timers and AddItem takes them over, so the removals must come before the creation.
 * TrySpawnItem spends the charges. The components of an item are cached by its id until it is
 * removed.
 */
#include "game/board/model/timers/ItemsTimeManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/neighbours/RadioRestoreScreenParams.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/buffs/TimeBuffData.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/SourceSlotTakeParams.h"
#include "game/economy/buffs/infos/TimeBuffAdditionalInfo.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

using ZazeZode::Common::Utils::AsyncResult;

ItemsTimeManager::ItemsTimeManager(Platform::IObjectResolver& resolver)
    : state_(resolver.Resolve<ItemsTimeState>()),
      slotsManager_(resolver.Resolve<SlotsManager>()),
      itemStorage_(resolver.Resolve<ItemStorageService>()),
      chronometer_(resolver.ResolveLazy<ZazeZode::Core::IChronometerManager>()),
      rewardsManager_(
          resolver.ResolveLazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager>()),
      buffsManager_(resolver.ResolveLazy<Economy::IBuffsManager>()),
      screenSystem_(resolver.ResolveLazy<ZazeZode::Core::IScreenSystem>()) {}

Platform::Task<AsyncResult<>> ItemsTimeManager::Init() {
    subscriptions_.Add(
        chronometer_->OnUnscaledTick().Subscribe([this](float seconds) { OnTick(seconds); }));
    // The second part of the event is the item id. Without this subscription timers and cached
    // kinds would outlive their items, and merges would have nothing to take over.
    subscriptions_.Add(slotsManager_->OnRemoveItem().Subscribe(
        [this](const SlotsManager::RemoveItemEvent& removed) { RemoveItem(removed.second); }));
    co_return AsyncResult<>();
}

Platform::Task<AsyncResult<>> ItemsTimeManager::PostInit() {
    for (const ItemSaveData& item : itemStorage_->Items()) {
        // Gives board items without a saved timer a fresh one; AddItem itself skips the kinds that
        // have no timer component.
        if (!IsItemHaveTimer(item.Id)) AddItem(item.Id, nullptr);
    }
    // The ids are collected first and removed afterwards, because removing a timer inside the loop
    // would change the container being walked.
    std::vector<std::string> stale;
    for (const auto& [id, timer] : state_->Items()) {
        if (!itemStorage_->GetItem(id)) stale.push_back(id);
    }
    for (const std::string& id : stale) {
        Platform::Log::Warning(Platform::LogTag("ItemsTimeManager") + "The timer of " + id +
                               " is dropped: the board has no such item");
        state_->RemoveTime(id);
    }
    // Comes last, so the time away is applied as one long step to the timers that remain after the
    // clean-up.
    OnTick(static_cast<float>(chronometer_->OfflineTime().Value()));
    co_return AsyncResult<>();
}

const ItemsTimeManager::Kind* ItemsTimeManager::KindOf(const std::string& itemId) const {
    if (auto found = kinds_.find(itemId); found != kinds_.end()) return &found->second;
    const ItemSaveData* item = itemStorage_->GetItem(itemId);
    // An unknown item is not cached, so a later call can still find it once the board has it.
    if (!item) return nullptr;
    Kind kind{item->DataId};
    if (const ZazeZode::Game::MergeItemData* data = itemStorage_->GetItemData(item->DataId)) {
        kind.timer = data->GetComponent<ZazeZode::Game::TimerComponent>();
        kind.pool = data->GetComponent<ZazeZode::Game::InteractionRewardComponent>();
    }
    return &kinds_.emplace(itemId, std::move(kind)).first->second;
}

bool ItemsTimeManager::IsItemHaveTimer(std::string_view itemId) const {
    return state_->Find(itemId) != nullptr;
}

float ItemsTimeManager::GetItemTime(std::string_view itemId) const {
    const ItemTimeSaveData* timer = state_->Find(itemId);
    // A 0 can mean no timer or an idle one; IsItemHaveTimer tells them apart.
    return timer ? timer->Time : 0.0f;
}

int ItemsTimeManager::GetItemMaxTime(std::string_view itemId) const {
    const Kind* kind = KindOf(itemId);
    if (!kind || !kind->timer) return 0;
    const Economy::TimeBuffAdditionalInfo filter{ZazeZode::Game::MergeItemKey(kind->dataId)};
    // The filter limits the buff to this item's kind. The cast drops the fraction, so a buffed
    // period of 0.9 seconds becomes 0, which Step treats as an instant refill.
    return static_cast<int>(buffsManager_->CalculateBuff<ZazeZode::Game::TimeBuffData>(
        static_cast<float>(kind->timer->Time), &filter));
}

int ItemsTimeManager::GetMaxItemsCount(std::string_view itemId) const {
    const ZazeZode::Game::TimerComponent* timer = GetTimerComponent(itemId);
    return timer ? timer->MaxItemsCount : 0;
}

int ItemsTimeManager::GetItemsCount(std::string_view itemId) const {
    const ItemTimeSaveData* timer = state_->Find(itemId);
    return timer ? timer->Count : 0;
}

const ZazeZode::Game::TimerComponent* ItemsTimeManager::GetTimerComponent(
    std::string_view itemId) const {
    const Kind* kind = KindOf(itemId);
    return kind ? kind->timer : nullptr;
}

void ItemsTimeManager::AddItem(const std::string& itemId, const MergeInfo* mergeInfo) {
    const ZazeZode::Game::TimerComponent* component = GetTimerComponent(itemId);
    // What the merged generators left is for this item only.
    std::unordered_map<std::string, ItemTimeSaveData> removed = std::move(lastRemovesInfo_);
    // A moved-from map is not guaranteed to be empty, so it is cleared. This happens before the
    // component check, so an item without a timer uses up the leftovers too.
    lastRemovesInfo_.clear();
    if (!component) return;
    float time = static_cast<float>(component->Time);
    int count = 0;
    if (mergeInfo) {
        for (const std::string& mergedId : mergeInfo->Items) {
            auto kept = removed.find(mergedId);
            if (kept == removed.end()) continue;
            // The merged item gets the best of both: with a base time of 60 and parents at 40
            // seconds with 1 charge and 15 seconds with 2, it starts at 15 seconds with 2 charges.
            time = std::min(time, kept->second.Time);
            count = std::max(count, kept->second.Count);
        }
    }
    state_->AddItem(itemId, time, count);
}

void ItemsTimeManager::RemoveItem(const std::string& itemId) {
    const ItemTimeSaveData* timer = state_->Find(itemId);
    if (timer) {
        // The timer is copied before RemoveTime, which ends the record the pointer leads to.
        lastRemovesInfo_.try_emplace(itemId, *timer);
        state_->RemoveTime(itemId);
    }
    kinds_.erase(itemId);
}

void ItemsTimeManager::FullRestore(const std::string& itemId, int count) {
    if (!IsItemHaveTimer(itemId)) return;
    state_->SetCount(itemId, count);
    // Starts a whole buffed period. Both values are written before either event, so subscribers
    // see a consistent timer.
    state_->SetTime(itemId, static_cast<float>(GetItemMaxTime(itemId)));
    onChangeCount_.OnNext(itemId);
    onItemTimeChanged_.OnNext(itemId);
}

void ItemsTimeManager::OnTick(float seconds) {
    // The walk runs over the ids as they were: a step's subscribers may add or remove
    // timers. A nested tick finds the list taken and makes its own.
    std::vector<std::string> ids = std::move(walk_);
    std::size_t count = 0;
    for (const auto& [id, timer] : state_->Items()) {
        // Reuses the strings of the previous walk. After a walk of five ids, a walk of three
        // leaves two old ones at the end, so the loop below stops at count and not at the list's
        // size.
        if (count < ids.size()) {
            ids[count] = id;
        } else {
            ids.push_back(id);
        }
        ++count;
    }
    for (std::size_t i = 0; i < count; ++i) Step(ids[i], seconds);
    walk_ = std::move(ids);
}

void ItemsTimeManager::Step(const std::string& itemId, float seconds) {
    const ItemTimeSaveData* timer = state_->Find(itemId);
    // A subscriber called in an earlier step of the same walk may have removed this timer.
    if (!timer) return;
    const Kind* kind = KindOf(itemId);
    if (!kind || !kind->pool) return;
    // A saved timer whose kind has no timer component gets capacity 0, so it runs down to 0 and
    // earns nothing.
    const int capacity = kind->timer ? kind->timer->MaxItemsCount : 0;
    const int charges = timer->Count;
    if (charges >= capacity && timer->Time == 0) return;  // full and idle

    const float left = timer->Time - seconds;
    if (left > 0) {
        state_->SetTime(itemId, left);
        onItemTimeChanged_.OnNext(itemId);
        return;
    }
    // A full generator lets its running period end without a charge and then rests at 0.
    if (charges >= capacity) {
        state_->SetTime(itemId, 0);
        onItemTimeChanged_.OnNext(itemId);
        return;
    }
    // The period is read when the old one runs out, so a changed buff does not alter a countdown
    // already under way.
    const int period = GetItemMaxTime(itemId);
    const float overdue = -left;
    if (period <= 0) {
        // A period buffed away to nothing refills at once.
        state_->SetCount(itemId, capacity);
        state_->SetTime(itemId, 0);
    } else {
        // Every charge that fell due, however long the step, and the rest of the current
        // period; counted in double so that no step overflows the count.
        const double due = std::floor(static_cast<double>(overdue) / period) + 1;
        // The comparison is made before the cast to int, so a huge due is capped first: from 1
        // charge of 5, a due of 2 gives 3 and a due of 9 gives 5.
        const int refilled = due >= capacity - charges ? capacity : charges + static_cast<int>(due);
        state_->SetCount(itemId, refilled);
        state_->SetTime(
            itemId, static_cast<float>(period) - std::fmod(overdue, static_cast<float>(period)));
    }
    onItemTimeChanged_.OnNext(itemId);
    onChangeCount_.OnNext(itemId);
}

bool ItemsTimeManager::TrySpawnItem(const std::string& itemId) {
    const ItemTimeSaveData* timer = state_->Find(itemId);
    if (!timer) return false;
    const int charges = timer->Count;
    // Checked before the board's space, so an empty generator opens the restore alert even on a
    // full board.
    if (charges <= 0) {
        Platform::Forget(
            screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::RadioRestore, false,
                                      std::make_shared<RadioRestoreScreenParams>(itemId)));
        return false;
    }
    if (!slotsManager_->IsHaveEmptySlot()) return false;
    const Kind* kind = KindOf(itemId);
    if (!kind || !kind->pool || kind->pool->Rewards.empty()) {
        Platform::Log::Error(Platform::LogTag("ItemsTimeManager") + "The generator " + itemId +
                             " has no reward to give");
        return false;
    }
    // Only the first reward of the pool is given, unlike a station, which gives its whole pool.
    const auto& reward = kind->pool->Rewards.front();
    // Nothing is spent for a reward the board cannot take.
    if (!rewardsManager_->CheckCanTakeReward(reward)) return false;
    Platform::Forget(
        rewardsManager_->TakeReward(reward, {std::make_shared<ZazeZode::Game::SourceSlotTakeParams>(
                                                slotsManager_->GetSlotIdByItemId(itemId))}));
    state_->SetCount(itemId, charges - 1);
    onChangeCount_.OnNext(itemId);
    return true;
}

}  // namespace Tarnwell::Game::Board
