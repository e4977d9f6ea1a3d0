#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/timers/IItemsTimeManager.h"
#include "game/board/model/timers/ItemsTimeState.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/merge/components/TimerComponent.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ItemStorageService;
class SlotsManager;

// The charges of the timed generators on the board. A tap spends a charge for the kind's
// first interaction reward; charges come back one per (buffed) period up to the capacity,
// driven by the chronometer's unscaled frame time, and the time the game was closed is
// applied once at start as one step. A generator made by a merge keeps the shortest time
// and the most charges of the two it was made from.
class ItemsTimeManager final : public ZazeZode::Core::IManager, public IItemsTimeManager {
    BUNKER_TYPE("Tarnwell.Game.Board", ItemsTimeManager, "Tarnwell.Game")

public:
    // The state and the board's slots and registry; the chronometer, rewards, buffs and
    // screen system at first use.
    explicit ItemsTimeManager(Platform::IObjectResolver& resolver);

    // Follows the unscaled frame time and the items that leave the board.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;
    // Starts the timers the restored board lacks, drops those of items it no longer has,
    // then applies the offline time.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> PostInit() override;

    // The instance id of a generator whose time changed.
    Platform::Observable<std::string> OnItemTimeChanged() const {
        return onItemTimeChanged_.AsObservable();
    }
    // The instance id of a generator whose charges changed.
    Platform::Observable<std::string> OnChangeCount() const {
        return onChangeCount_.AsObservable();
    }

    bool IsItemHaveTimer(std::string_view itemId) const;
    // 0 without a timer.
    float GetItemTime(std::string_view itemId) const;
    // Seconds per charge after the time buffs, the fraction dropped; 0 for a kind without
    // a timer.
    int GetItemMaxTime(std::string_view itemId) const;
    // The capacity; 0 for a kind without a timer.
    int GetMaxItemsCount(std::string_view itemId) const;
    // 0 without a timer.
    int GetItemsCount(std::string_view itemId) const;
    // None for an item that is no generator.
    const ZazeZode::Game::TimerComponent* GetTimerComponent(std::string_view itemId) const;

    void AddItem(const std::string& itemId, const MergeInfo* mergeInfo) override;
    // Keeps the timer of an item that leaves the board for a merge to take over.
    void RemoveItem(const std::string& itemId);
    // The charges set to count and a full period to the next.
    void FullRestore(const std::string& itemId, int count);
    // Advances every timer by the seconds.
    void OnTick(float seconds);
    // True when a charge was spent. An empty generator opens the generator-restore alert; a
    // full board, or a reward the board cannot take, refuses without spending.
    bool TrySpawnItem(const std::string& itemId);

private:
    // What a timer needs of its item's kind, found once per item.
    struct Kind {
        std::string dataId;
        const ZazeZode::Game::TimerComponent* timer = nullptr;
        const ZazeZode::Game::InteractionRewardComponent* pool = nullptr;
    };

    // None for an id the registry lacks.
    const Kind* KindOf(const std::string& itemId) const;
    const Kind* KindOf(std::string_view itemId) const { return KindOf(std::string(itemId)); }
    void Step(const std::string& itemId, float seconds);

    std::shared_ptr<ItemsTimeState> state_;
    std::shared_ptr<SlotsManager> slotsManager_;
    std::shared_ptr<ItemStorageService> itemStorage_;
    Platform::Lazy<ZazeZode::Core::IChronometerManager> chronometer_;
    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    Platform::Lazy<Economy::IBuffsManager> buffsManager_;
    Platform::Lazy<ZazeZode::Core::IScreenSystem> screenSystem_;
    // Timers of generators that left the board since the last timer was started.
    std::unordered_map<std::string, ItemTimeSaveData> lastRemovesInfo_;
    mutable std::unordered_map<std::string, Kind> kinds_;
    // The ids of a tick's walk, kept to reuse their storage.
    std::vector<std::string> walk_;
    Platform::Subject<std::string> onItemTimeChanged_;
    Platform::Subject<std::string> onChangeCount_;
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace Tarnwell::Game::Board
