#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/contracts/app/IManager.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "game/board/model/items/ItemSaveData.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "game/board/model/progress/BaseProgressItemInfo.h"
#include "game/board/model/progress/IProgressItemsManager.h"
#include "game/board/model/progress/ProgressItemsState.h"
#include "game/board/model/slots/SlotId.h"
#include "game/data/progress/MerchantRewardsComponent.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/economy/GameAnalyticsManager.h"
#include "game/economy/availability/IAvailabilityManager.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ItemStorageService;
class ItemsFactory;
class SlotsManager;

// The board's progress items (enemies, merchants, other visitors). A kind is activated once
// its feature opens; then each merge that counts for it adds summoning percent, and at the
// goal it is placed on the board. While one stands on the board nothing accrues; once it is
// destroyed (defeated, bought from, fed) summoning starts again. Spawns may be limited per
// day.
class ProgressItemsManager final : public ZazeZode::Core::IManager,
                                   public Economy::IDayUpdatable,
                                   public IProgressItemsManager {
    BUNKER_TYPE("Tarnwell.Game.Board", ProgressItemsManager, "Tarnwell.Game")

public:
    using Record = std::shared_ptr<ProgressItemSaveData>;
    // The destroyed kind's record, and its slot when it left the board from one.
    using ItemDestroyedEvent = std::pair<Record, std::optional<SlotId>>;
    using MerchantSlots = std::map<std::string, std::string>;

    // The config, the state, the board's slots, registry and factory; the rewards, buffs,
    // quests, availability and analytics at first use.
    explicit ProgressItemsManager(Platform::IObjectResolver& resolver);

    // Activates the kinds whose feature is open, now and as features open; reports the
    // summoning of each record at every new quest tier.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;

    Platform::Observable<void> OnItemActivated() const { return onItemActivated_.AsObservable(); }
    // The enemy's kind id.
    Platform::Observable<std::string> OnHealthChanged() const {
        return onHealthChanged_.AsObservable();
    }
    // The enemy's slot.
    Platform::Observable<SlotId> OnDealDamage() const { return onDealDamage_.AsObservable(); }
    Platform::Observable<Record> OnProgressed() const { return onProgressed_.AsObservable(); }
    Platform::Observable<ItemDestroyedEvent> OnItemDestroyed() const {
        return onItemDestroyed_.AsObservable();
    }
    // The slot of a progress item that appeared on the board.
    Platform::Observable<SlotId> OnSpawnItem() const { return onSpawnItem_.AsObservable(); }
    const ProgressItemsState::Records& ActivatedProgressItems() const {
        return state_->ActivatedProgressItems();
    }

    // A record of the class the info's class asks for.
    static Record CreateItemSaveData(const BaseProgressItemInfo& info);

    void TryUnlockItem();
    // Activates the row's kind unless it is active or its feature is closed (the debug tools
    // ignore the feature).
    void UnlockSpecificItem(const ZazeZode::Game::ItemProgressData& row, bool ignoreFeature);
    Record GetItem(std::string_view id) const;
    // 0 when the kind is not active.
    float GetProgressByItemId(const ZazeZode::Game::MergeItemKey& key) const;
    // Spawns a day after the spawn-count buffs, the fraction dropped; 0 for a kind without
    // a row.
    int CalculateLimit(const ZazeZode::Game::MergeItemKey& key) const;
    bool IsActiveOnField(std::string_view id) const;
    void TrySetProgress(const ZazeZode::Game::MergeItemKey& mergedItemKey) override;
    // Sets the progress; at the goal the item is placed, or on a full board waits at the
    // goal for the next merge.
    void SetSpecificProgress(const Record& record, float percents);
    // False, with nothing changed, on a full board.
    bool CreateFieldItem(const Record& record);
    MerchantSlots CreateMerchantSlots(const ZazeZode::Game::MerchantRewardsComponent& merchant);
    // True when the dragged item attacked the target enemy; the dragged item is used up.
    bool TryDealDamage(ItemSaveData dragged, ItemSaveData target);
    // At 0 or less the enemy is defeated: its rewards land in its slot.
    void SetHealth(ItemSaveData enemy, int health);
    // Destroys a progress item for its rewards and the extra one, if any.
    void TakeRewardItem(ItemSaveData item,
                        std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward> reward);
    // True when the fed kind is a progress item, which is destroyed without its rewards.
    bool CheckFeeding(std::string_view id);
    void CheckMilestone();
    void DayUpdate() override;

private:
    const ZazeZode::Game::ItemProgressData* RowOf(std::string_view id) const;
    bool IsAtLimit(const ProgressItemSaveData& record,
                   const ZazeZode::Game::ItemProgressData& row) const;
    void ReportSummoning(const ProgressItemSaveData& record);

    std::shared_ptr<const ZazeZode::Game::ProgressItemsConfig> config_;
    std::shared_ptr<ProgressItemsState> state_;
    std::shared_ptr<ItemsFactory> itemsFactory_;
    std::shared_ptr<ItemStorageService> itemStorage_;
    std::shared_ptr<SlotsManager> slotsManager_;
    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    Platform::Lazy<Economy::IBuffsManager> buffsManager_;
    Platform::Lazy<IFeatsMilestoneCheckerService> featsChecker_;
    Platform::Lazy<IFeatsMilestoneManager> featsManager_;
    Platform::Lazy<Economy::IAvailabilityManager> availabilityManager_;
    Platform::Lazy<ZazeZode::Game::GameAnalyticsManager> analytics_;
    Platform::CompositeDisposable subscriptions_;
    Platform::Subject<void> onItemActivated_;
    Platform::Subject<std::string> onHealthChanged_;
    Platform::Subject<SlotId> onDealDamage_;
    Platform::Subject<Record> onProgressed_;
    Platform::Subject<ItemDestroyedEvent> onItemDestroyed_;
    Platform::Subject<SlotId> onSpawnItem_;
};

}  // namespace Tarnwell::Game::Board
