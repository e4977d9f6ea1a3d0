/*
 * Turns elapsed time into energy. Both the catch-up at start-up and each later frame go through
 * Tick, which finds the row of a producer that ran out, has the buffs raise its count, pays the
 * pool and writes the new countdowns back to the state. Board events add and remove the producers
 * of items, while feature openings add those of the bunker. The state owns the producers; this
 * class keeps no second list, so a change there shows in the next tick.
 */
#include "game/economy/restoration/EnergyRestorationManager.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "common/masked/MaskedMath.h"
#include "game/data/buffs/AllEnergyIncomeBuffData.h"
#include "game/data/buffs/BunkerEnergyIncomeBuffData.h"
#include "game/data/buffs/EnergyIncomeBuffData.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/buffs/infos/EnergyIncomeBuffAdditionalInfo.h"
#include "game/economy/restoration/BunkerEnergyRestoration.h"
#include "game/economy/restoration/OfflineScreenParams.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::MaskedMath::Truncate;
using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::BunkerEnergyRestorationData;
using ZazeZode::Game::EnergyKey;
using ZazeZode::Game::EnergyRestorationComponent;
using ZazeZode::Game::EnergyRestorationData;

namespace {

const std::string kTag = Platform::LogTag("EnergyRestorationManager");

// Whole periods of a countdown that ran out `t` (<= 0) seconds ago: the one that ended, and
// every full period since. In 64 bits and saturating, so no absence is too long; a period
// that is not positive produces once.
std::int64_t Cycles(float t, int period) {
    // Leaving here also keeps a zero period out of the division below.
    if (period <= 0) return 1;
    // With t = -25 and a period of 10, 25 overdue seconds hold 2 whole periods, so 3 productions
    // are due: the one that just ended and 2 more. NextTime then gives -25 + 30 = 5 seconds. At t
    // = 0 there is 1 production and a full period follows.
    const std::int64_t overdue = Truncate<std::int64_t>(-t);
    const std::int64_t whole = overdue / period;
    // At the largest 64-bit value the plus one would overflow, so that value is returned as it is.
    return whole == std::numeric_limits<std::int64_t>::max() ? whole : whole + 1;
}

// The countdown after `cycles` productions: the remainder of the last period, a full period
// at most. Only a count cut short by the saturation leaves nothing, and then a full period
// starts.
float NextTime(float t, int period, std::int64_t cycles) {
    // A period of 0 leaves next at or below zero and the result at 0, so such a producer is due
    // again on the next tick.
    double next =
        static_cast<double>(t) + static_cast<double>(period) * static_cast<double>(cycles);
    next = std::min(next, static_cast<double>(period));
    return static_cast<float>(next > 0 ? next : period);
}

// count * cycles within the range of an int: exact there, saturated beyond it.
int CountTimes(int count, std::int64_t cycles) {
    // Formed in double, because a count times a very large number of cycles would overflow integer
    // arithmetic before it could be saturated.
    const double product = static_cast<double>(count) * static_cast<double>(cycles);
    return Truncate<int>(product);
}

}  // namespace

EnergyRestorationManager::EnergyRestorationManager(Platform::IObjectResolver& resolver)
    : progressionConfig_(resolver.Resolve<ZazeZode::Game::ProgressionConfig>()),
      state_(resolver.Resolve<EnergyRestorationState>()),
      energyManager_(resolver.Resolve<EnergyManager>()),
      itemStorageService_(resolver.Resolve<Board::IItemStorageService>()),
      slotsManager_(resolver.Resolve<Board::ISlotsManager>()),
      screenSystem_(resolver.ResolveLazy<ZazeZode::Core::IScreenSystem>()),
      availabilityManager_(resolver.Resolve<AvailabilityManager>()),
      buffsManager_(resolver.Resolve<BuffsManager>()),
      chronometerManager_(resolver.ResolveLazy<ZazeZode::Core::IChronometerManager>()) {}

Platform::Task<AsyncResult<>> EnergyRestorationManager::Init() {
    subscriptions_.Add(slotsManager_->OnCreateItem().Subscribe(
        [this](const Board::CreateItemInfo& info) { AddRestorationItem(info.TargetSlotId); }));
    // Removal goes by the item's id, the second half of the event, since a producer stores its
    // item and not its slot.
    subscriptions_.Add(slotsManager_->OnRemoveItem().Subscribe(
        [this](const Board::ISlotsManager::RemoveItemEvent& event) {
            RemoveRestorationItem(event.second);
        }));
    co_return AsyncResult<>();
}

Platform::Task<AsyncResult<>> EnergyRestorationManager::PostInit() {
    // A first launch has no absence to catch up on, so its producers start with full countdowns
    // and OfflineRestoreInfo stays empty.
    if (chronometerManager_->IsFirstLaunch()) {
        for (const BunkerEnergyRestorationData* row : progressionConfig_->GetStartRestorations()) {
            AddBunkerRestoration(*row);
        }
    } else {
        // The only place the time away is applied. A clock that went back (a saved session
        // ending after the server's present) gives no time away: timers never run backwards.
        const auto away = chronometerManager_->OfflineTime().Value();
        // Stored even when nothing was produced, so an empty map means a catch-up without yield
        // and no value means that none ran.
        offlineRestoreInfo_ = Tick(static_cast<float>(away > 0 ? away : 0));
    }
    // Comes after the catch-up, so a producer added here starts with a full period instead of
    // being charged for the time away. It also comes before the subscription to openings: what
    // opened earlier is found here, what opens later arrives by event.
    PickUpOpenedRestorations();
    subscriptions_.Add(
        chronometerManager_->OnUnscaledTick().Subscribe([this](float delta) { OnFrame(delta); }));
    subscriptions_.Add(availabilityManager_->OnOpenFeature().Subscribe(
        [this](const ZazeZode::Game::OpenConditionKey& key) { TryOpenBunkerRestoration(key); }));
    co_return AsyncResult<>();
}

// The loop only collects the new times, and the state receives them in one call at the end, so a
// tick marks it changed once however many producers there are.
EnergyState::Amounts EnergyRestorationManager::Tick(float deltaTime) {
    EnergyState::Amounts produced;
    // A copy keeps every producer alive while the energy's subscribers run, whatever they
    // take off the board.
    const EnergyRestorationState::RestorationList restorations = state_->Restorations();
    std::vector<EnergyRestorationState::TimeChange> times;
    times.reserve(restorations.size());
    // Pools do not change within a tick; each is computed once.
    std::vector<std::pair<const EnergyKey*, int>> maxPools;
    // The cache holds pointers to the keys it is given. They must outlive the tick, as the keys
    // inside design rows do; a temporary key would leave a dangling pointer.
    const auto maxPoolOf = [&](const EnergyKey& key) {
        for (const auto& [known, pool] : maxPools) {
            if (known->Equals(key)) return pool;
        }
        return maxPools.emplace_back(&key, energyManager_->CalculateMaxPool(key)).second;
    };
    for (const std::shared_ptr<EnergyRestoration>& restoration : restorations) {
        const float t = restoration->Time - deltaTime;
        // A countdown still running needs no row, so the lookup, the buffs and the pool are
        // touched just for producers that are due.
        if (t > 0) {
            times.emplace_back(restoration.get(), t);
            continue;
        }
        const EnergyRestorationData* data = FindData(*restoration);
        // No new time is recorded for a producer without a row, so its countdown stays where it
        // was.
        if (!data) continue;
        const std::int64_t cycles = Cycles(t, data->Time);
        const int count = Produce(*restoration, *data, cycles);
        // Read anew for each producer, unlike the maximum: an earlier producer of the same kind
        // may have filled the pool in this very loop.
        const int amount = energyManager_->GetEnergyAmount(data->Key);
        const int maxPool = maxPoolOf(data->Key);
        std::optional<std::string> source;
        if (const std::string* itemId = restoration->ItemId()) source = *itemId;
        // With 90 in a pool of 100 and a count of 30, the pool receives 10 while the returned
        // total grows by 30. A pool that is already full adds nothing to the total.
        if (amount < maxPool) {
            energyManager_->AddEnergy(data->Key, std::min(count, maxPool - amount),
                                      std::move(source), true, true);
            int& total = produced[restoration->Key];
            // Added in double and cut back to the range of an int, so a long absence with many
            // producers cannot overflow the sum.
            total = Truncate<int>(static_cast<double>(total) + count);
        } else {
            // A full pool only announces the production.
            energyManager_->AddEnergy(data->Key, count, std::move(source), false, true);
        }
        // The countdown restarts after a full pool too; production that found no room is not kept
        // for later.
        times.emplace_back(restoration.get(), NextTime(t, data->Time, cycles));
    }
    state_->ChangeTimes(times);
    return produced;
}

void EnergyRestorationManager::AddRestorationItem(const Board::SlotId& slotId) {
    const Board::SlotSaveData* slot = slotsManager_->GetSlotItem(slotId);
    if (!slot || slot->IsEmpty()) return;
    const EnergyRestorationComponent* component = GetRestorationByItem(slot->ItemId());
    if (!component) return;
    // An item with several entries gets one producer for each, all under the same item id, which
    // is how they are later removed together.
    for (const EnergyRestorationData& data : component->EnergyRestorationDatas) {
        state_->AddEnergyRestoration(std::make_shared<ItemEnergyRestoration>(
            data.Key, static_cast<float>(data.Time), slot->ItemId()));
    }
}

void EnergyRestorationManager::RemoveRestorationItem(std::string_view itemId) {
    state_->RemoveEnergyRestoration(itemId);
}

const EnergyRestorationComponent* EnergyRestorationManager::GetRestorationByItem(
    std::string_view itemId) const {
    // Goes from the instance id to the saved item, from its DataId to the design data, and from
    // there to the component; a miss at any step ends in null.
    const Board::ItemSaveData* item = itemStorageService_->GetItem(itemId);
    const ZazeZode::Game::MergeItemData* data =
        item ? itemStorageService_->GetItemData(item->DataId) : nullptr;
    return data ? data->GetComponent<EnergyRestorationComponent>() : nullptr;
}

const ItemEnergyRestoration* EnergyRestorationManager::GetItemRestoration(
    std::string_view itemId) const {
    for (const std::shared_ptr<EnergyRestoration>& restoration : state_->Restorations()) {
        const std::string* id = restoration->ItemId();
        // The cast relies on ItemEnergyRestoration being the one producer class that returns an
        // id. Another class returning one would make it invalid.
        if (id && *id == itemId)
            return static_cast<const ItemEnergyRestoration*>(restoration.get());
    }
    return nullptr;
}

float EnergyRestorationManager::CalculateRestoreProduction(const EnergyKey& energyKey,
                                                           float time) const {
    float sum = 0;
    for (const std::shared_ptr<EnergyRestoration>& restoration : state_->Restorations()) {
        if (!restoration->Key.Equals(energyKey)) continue;
        const EnergyRestorationData* data = FindData(*restoration);
        if (!data) continue;
        // Counts whole periods from a fresh start and ignores how far the countdown has run: 3600
        // seconds at a period of 900 give 4 cycles, 3599 give 3. Cycles is not used because it
        // counts the production that has just ended as well. The lower bound of 1 avoids dividing
        // by zero.
        const std::int64_t cycles = Truncate<std::int64_t>(time) / std::max(data->Time, 1);
        sum += static_cast<float>(Produce(*restoration, *data, cycles));
    }
    return sum;
}

// Does not look for an earlier producer of the row, so it counts on each opening being announced
// once.
void EnergyRestorationManager::TryOpenBunkerRestoration(
    const ZazeZode::Game::OpenConditionKey& openConditionKey) {
    if (const BunkerEnergyRestorationData* row =
            progressionConfig_->GetEnergyRestoration(openConditionKey)) {
        AddBunkerRestoration(*row);
    }
}

// Although const, it writes to the producer's row cache and to the set of reported producers,
// which is why the producer is passed as non-const.
const EnergyRestorationData* EnergyRestorationManager::FindData(
    EnergyRestoration& restoration) const {
    if (const EnergyRestorationData* known = restoration.Row()) return known;
    const EnergyRestorationData* found = nullptr;
    if (const std::string* itemId = restoration.ItemId()) {
        if (const EnergyRestorationComponent* component = GetRestorationByItem(*itemId)) {
            for (const EnergyRestorationData& data : component->EnergyRestorationDatas) {
                if (data.Key.Equals(restoration.Key)) {
                    found = &data;
                    break;
                }
            }
        }
    } else {
        // Every bunker producer of a kind runs on the first row of that kind.
        for (const BunkerEnergyRestorationData& row : progressionConfig_->EnergyRestorations) {
            if (row.EnergyRestorationData.Key.Equals(restoration.Key)) {
                found = &row.EnergyRestorationData;
                break;
            }
        }
    }
    if (found) {
        // Just a hit is cached. After a miss the search runs again on the next call, but the error
        // is not logged again for that producer.
        restoration.SetRow(found);
    } else if (reportedWithoutData_.insert(&restoration).second) {
        const std::string* itemId = restoration.ItemId();
        Platform::Log::Error(
            kTag + "No restoration data for the producer of " + restoration.Key.ToString() +
            (itemId ? " of item " + *itemId : std::string(" of the bunker")) + "; it stands still");
    }
    return found;
}

// The buffs see the whole batch: 3 cycles of 5 go in as 15, not as 5 three times. The result is
// cut to an int after each stage, so the order matters: if one buff made 7.5, the next would start
// from 7.
int EnergyRestorationManager::Produce(const EnergyRestoration& restoration,
                                      const EnergyRestorationData& data,
                                      std::int64_t cycles) const {
    int produced = CountTimes(data.Count, cycles);
    // The bunker buff is for producers without an item; the two stages below apply to both sorts.
    if (!restoration.ItemId()) {
        produced =
            Truncate<int>(buffsManager_->CalculateBuff<ZazeZode::Game::BunkerEnergyIncomeBuffData>(
                static_cast<float>(produced)));
    }
    const EnergyIncomeBuffAdditionalInfo record(restoration.Key);
    produced = Truncate<int>(buffsManager_->CalculateBuff<ZazeZode::Game::EnergyIncomeBuffData>(
        static_cast<float>(produced), &record));
    return Truncate<int>(buffsManager_->CalculateBuff<ZazeZode::Game::AllEnergyIncomeBuffData>(
        static_cast<float>(produced)));
}

void EnergyRestorationManager::AddBunkerRestoration(const BunkerEnergyRestorationData& row) {
    const EnergyRestorationData& data = row.EnergyRestorationData;
    state_->AddEnergyRestoration(
        std::make_shared<BunkerEnergyRestoration>(data.Key, static_cast<float>(data.Time)));
}

// Matching goes by kind, because a saved bunker producer does not tell which row it came from.
// Take a start row and an open feature's row of one kind, in that order, with one producer saved:
// the start row claims it, and the feature's row gets a new one.
void EnergyRestorationManager::PickUpOpenedRestorations() {
    // Features that open while the managers start (level rewards given again, the first
    // energy) come before the subscription to the openings. Each row that counts gets one
    // of the bunker producers of its kind; a row left without one gets a new producer.
    std::map<std::string, int> unmatched;
    for (const std::shared_ptr<EnergyRestoration>& restoration : state_->Restorations()) {
        if (!restoration->ItemId()) ++unmatched[restoration->Key.ToString()];
    }
    for (const BunkerEnergyRestorationData& row : progressionConfig_->EnergyRestorations) {
        const bool fromStart = row.OpenConditionKey.ToString().empty();
        // Comparing addresses keeps just the row that TryOpenBunkerRestoration would choose for
        // the feature, so both ways of opening agree. The loop must therefore run over the
        // config's own rows, not over copies.
        if (!fromStart && (progressionConfig_->GetEnergyRestoration(row.OpenConditionKey) != &row ||
                           !availabilityManager_->IsFeatureOpen(row.OpenConditionKey))) {
            continue;
        }
        // A kind not counted above enters the map as 0 and so reads as having no producer left.
        int& left = unmatched[row.EnergyRestorationData.Key.ToString()];
        if (left > 0) {
            --left;
        } else if (!fromStart) {
            // Start rows claim a match but are not added here; PostInit creates theirs on the
            // first launch.
            AddBunkerRestoration(row);
        }
    }
}

void EnergyRestorationManager::OnFrame(float deltaTime) {
    EnergyState::Amounts produced = Tick(deltaTime);
    // Production has already happened by now, whatever the length; the threshold just decides
    // whether the player is told. A frame of 299 seconds passes silently, one of 300 opens the
    // screen.
    if (deltaTime < OfflineTime) return;
    // So long a frame is a return from the background.
    offlineRestoreInfo_ = produced;
    // The amounts are moved into the screen's parameters, so the copy for OfflineRestoreInfo has
    // to be taken first. The frame does not wait for the screen.
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::OfflineIncome::OfflineAlert, false,
                                  std::make_shared<const OfflineScreenParams>(
                                      std::move(produced), Truncate<std::int64_t>(deltaTime))));
}

}  // namespace Tarnwell::Game::Economy
