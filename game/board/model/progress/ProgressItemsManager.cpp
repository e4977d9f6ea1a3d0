/*
 * Runs the life of the board's visitors: a kind is activated when its feature opens, merges raise
 * its percent, and at the goal it is put in a random free slot. Every change goes through the
 * saved state first and is then announced to quests and subscribers. Combat lowers an enemy's
 * health until TakeRewardItem clears the slot and hands out rewards, while feeding ends a visitor
 * without touching the slot. Records are kept per kind, not per item, so a kind already on the
 * board gains no progress from merges.
 */
#include "game/board/model/progress/ProgressItemsManager.h"

#include <algorithm>
#include <vector>

#include "common/random/RandomUtils.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/progress/EnemyProgressItemInfo.h"
#include "game/board/model/progress/MerchantProgressItemInfo.h"
#include "game/board/model/progress/ProgressItemInfo.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/buffs/DamageBuffData.h"
#include "game/data/buffs/IncreaseSpawnCountBuffData.h"
#include "game/data/buffs/SpawnBuffData.h"
#include "game/data/merge/components/DamageComponent.h"
#include "game/data/merge/components/HealthComponent.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/economy/TargetSlotTakeParams.h"
#include "game/economy/buffs/infos/DamageBuffAdditionalInfo.h"
#include "game/economy/buffs/infos/IncreaseSpawnCountAdditionalInfo.h"
#include "game/economy/buffs/infos/SpawnBuffAdditionalInfo.h"
#include "game/economy/feats/checkers/SendFightFeatChecker.h"
#include "game/economy/feats/checkers/SummonZombieFeatChecker.h"
#include "game/economy/feats/checkers/WinEnemyFeatChecker.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

namespace Rewards = ZazeZode::Adapters::Modules::Economy;
using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::ItemProgressData;
using ZazeZode::Game::MergeItemData;
using ZazeZode::Game::MergeItemKey;

ProgressItemsManager::ProgressItemsManager(Platform::IObjectResolver& resolver)
    : config_(resolver.Resolve<ZazeZode::Game::ProgressItemsConfig>()),
      state_(resolver.Resolve<ProgressItemsState>()),
      itemsFactory_(resolver.Resolve<ItemsFactory>()),
      itemStorage_(resolver.Resolve<ItemStorageService>()),
      slotsManager_(resolver.Resolve<SlotsManager>()),
      rewardsManager_(resolver.ResolveLazy<Rewards::IRewardsManager>()),
      buffsManager_(resolver.ResolveLazy<Game::Economy::IBuffsManager>()),
      featsChecker_(resolver.ResolveLazy<IFeatsMilestoneCheckerService>()),
      featsManager_(resolver.ResolveLazy<IFeatsMilestoneManager>()),
      availabilityManager_(resolver.ResolveLazy<Game::Economy::IAvailabilityManager>()),
      analytics_(resolver.ResolveLazy<ZazeZode::Game::GameAnalyticsManager>()) {}

// The first pass covers features that are already open; the subscription covers those that open
// later.
Platform::Task<AsyncResult<>> ProgressItemsManager::Init() {
    TryUnlockItem();
    subscriptions_.Add(availabilityManager_->OnOpenFeature().Subscribe(
        [this](const ZazeZode::Game::OpenConditionKey&) { TryUnlockItem(); }));
    subscriptions_.Add(featsManager_->OnTierChanged().Subscribe([this] { CheckMilestone(); }));
    co_return AsyncResult<>();
}

// Health and slots are set after construction because the record constructors take only the three
// shared values. An info of any other class gives a plain record.
ProgressItemsManager::Record ProgressItemsManager::CreateItemSaveData(
    const BaseProgressItemInfo& info) {
    if (const auto* enemy = dynamic_cast<const EnemyProgressItemInfo*>(&info)) {
        auto record = std::make_shared<EnemyProgressItemSaveData>(info.Id, info.PercentsProgress,
                                                                  info.SpawnCount);
        record->Health = enemy->Health;
        return record;
    }
    if (const auto* merchant = dynamic_cast<const MerchantProgressItemInfo*>(&info)) {
        auto record =
            std::make_shared<MerchantItemSaveData>(info.Id, info.PercentsProgress, info.SpawnCount);
        record->Slots = merchant->Slots;
        return record;
    }
    return std::make_shared<ProgressItemSaveData>(info.Id, info.PercentsProgress, info.SpawnCount);
}

// Walks all rows each time a feature opens; rows that already have a record are skipped, so
// repeating it is harmless to them.
void ProgressItemsManager::TryUnlockItem() {
    for (const ItemProgressData& row : config_->Items) UnlockSpecificItem(row, false);
}

// With ignoreFeature the open condition is not asked, but a kind that already has a record is
// still left as it is.
void ProgressItemsManager::UnlockSpecificItem(const ItemProgressData& row, bool ignoreFeature) {
    const std::string id = row.KeyName.ToString();
    if (state_->GetItem(id)) return;
    if (!ignoreFeature && !availabilityManager_->IsFeatureOpen(row.OpenCondition)) return;
    const MergeItemData* data = itemStorage_->GetItemData(id);
    Record record;
    // Merchant is tested first, so a kind with both merchant rewards and health gets a merchant
    // record.
    if (data && data->HasComponent<ZazeZode::Game::MerchantRewardsComponent>()) {
        record = CreateItemSaveData(MerchantProgressItemInfo(id, 0, 0, {}));
    } else if (data && data->HasComponent<ZazeZode::Game::HealthComponent>()) {
        // Health stays 0 here; CreateFieldItem fills it from the kind's component when the enemy
        // comes to the board.
        record = CreateItemSaveData(EnemyProgressItemInfo(id, 0, 0, 0));
    } else {
        record = CreateItemSaveData(ProgressItemInfo(id, 0, 0));
    }
    // Must come before the size test below, which counts the new record: the size is 1 only for
    // the first one.
    state_->AddItem(record);
    onItemActivated_.OnNext();
    // The first visitor ever starts half summoned.
    if (state_->ActivatedProgressItems().size() == 1) {
        // With MaxPercents at 100 this sets 50, which is below the goal, so nothing is spawned
        // yet.
        SetSpecificProgress(record, config_->MaxPercents * 0.5f);
    }
}

ProgressItemsManager::Record ProgressItemsManager::GetItem(std::string_view id) const {
    return state_->GetItem(id);
}

// A kind that is not activated reads as 0, the same as one that has not started.
float ProgressItemsManager::GetProgressByItemId(const MergeItemKey& key) const {
    const Record record = GetItem(key.ToString());
    return record ? record->PercentsProgress : 0.0f;
}

// The buffed limit is cut to a whole number: a limit of 3 raised to 4.5 allows 4 spawns. A kind
// without a row has limit 0.
int ProgressItemsManager::CalculateLimit(const MergeItemKey& key) const {
    const ItemProgressData* row = config_->Find(key.ToString());
    if (!row) return 0;
    const Game::Economy::IncreaseSpawnCountAdditionalInfo filter{
        ZazeZode::Game::EnemyKey(row->ItemId)};
    return static_cast<int>(
        buffsManager_->CalculateBuff<ZazeZode::Game::IncreaseSpawnCountBuffData>(
            static_cast<float>(row->Limit), &filter));
}

// Compares the kind, not the instance id, so any item of the kind counts.
bool ProgressItemsManager::IsActiveOnField(std::string_view id) const {
    return std::ranges::any_of(itemStorage_->Items(),
                               [id](const ItemSaveData& item) { return item.DataId == id; });
}

// With a limit of 3, a count of 2 may still spawn and a count of 3 may not. Rows without a limit
// skip the calculation and are never at it.
bool ProgressItemsManager::IsAtLimit(const ProgressItemSaveData& record,
                                     const ItemProgressData& row) const {
    return row.HasLimit && record.SpawnCount >= CalculateLimit(row.KeyName);
}

void ProgressItemsManager::TrySetProgress(const MergeItemKey& mergedItemKey) {
    // A copy: a spawn reaches other services, which may activate more kinds.
    const ProgressItemsState::Records records = state_->ActivatedProgressItems();
    for (const Record& record : records) {
        if (IsActiveOnField(record->Id)) continue;
        const ItemProgressData* row = config_->Find(record->Id);
        // A kind at its daily limit neither gains progress nor retries a waiting spawn.
        if (!row || IsAtLimit(*record, *row)) continue;
        // One that reached the goal on a full board tries again, whatever was merged.
        if (record->PercentsProgress >= config_->MaxPercents) {
            // Passing the stored percent back in changes no progress; it only leads to another
            // spawn attempt.
            SetSpecificProgress(record, record->PercentsProgress);
            continue;
        }
        // No amount means that this merge does not advance the kind.
        const std::optional<float> amount = config_->GetProgress(*row, mergedItemKey);
        if (!amount) continue;
        const Game::Economy::SpawnBuffAdditionalInfo filter{ZazeZode::Game::EnemyKey(row->ItemId)};
        // The buff raises the gain, not the total: at 40 percent, a gain of 10 buffed to 15 gives
        // 55.
        SetSpecificProgress(record, record->PercentsProgress +
                                        buffsManager_->CalculateBuff<ZazeZode::Game::SpawnBuffData>(
                                            *amount, &filter));
    }
}

// Reads the percent from the record, so a caller that changes progress must store it first.
void ProgressItemsManager::ReportSummoning(const ProgressItemSaveData& record) {
    featsChecker_->CheckFeat(
        std::make_shared<Economy::SummonZombieFeatChecker>(record.Id, record.PercentsProgress));
}

void ProgressItemsManager::SetSpecificProgress(const Record& record, float percents) {
    // Judged on the uncapped value; with a maximum of 100, a sum of 110 is at the goal and is
    // stored as 100.
    const bool atGoal = percents >= config_->MaxPercents;
    // On a full board it waits at the goal.
    state_->SetProgress(*record, atGoal ? config_->MaxPercents : percents);
    // Comes before the spawn, so the quests get the capped percent before CreateFieldItem hands
    // the record on to be changed.
    ReportSummoning(*record);
    if (atGoal && !CreateFieldItem(record)) {
        Platform::Log::Warning(Platform::LogTag("ProgressItemsManager") + "No free slot for " +
                               record->Id + "; it comes at the next merge");
    }
    // Fires whether or not a spawn happened, and after it, so subscribers see the record as the
    // spawn left it.
    onProgressed_.OnNext(record);
}

// Picks the slot before changing anything, so a false result leaves the record as it was, waiting
// for a later merge.
bool ProgressItemsManager::CreateFieldItem(const Record& record) {
    const std::optional<SlotId> slot = slotsManager_->RandomEmptySlot();
    if (!slot) return false;
    const MergeItemData* data = itemStorage_->GetItemData(record->Id);
    const auto* merchant =
        data ? data->GetComponent<ZazeZode::Game::MerchantRewardsComponent>() : nullptr;
    const auto* health = data ? data->GetComponent<ZazeZode::Game::HealthComponent>() : nullptr;
    auto* merchantRecord = dynamic_cast<MerchantItemSaveData*>(record.get());
    auto* enemyRecord = dynamic_cast<EnemyProgressItemSaveData*>(record.get());
    // Both the record's class and the kind's component must agree. A record whose kind lacks the
    // matching component is handled as a plain item.
    if (merchantRecord && merchant) {
        state_->CreateFieldMerchant(*merchantRecord, CreateMerchantSlots(*merchant));
    } else if (enemyRecord && health) {
        state_->CreateFieldEnemy(*enemyRecord, health->Value);
    } else {
        state_->CreateFieldItem(*record);
    }
    // The record got its offers or health above, so code that runs during creation can already
    // read them.
    if (!itemsFactory_->CreateItem(record->Id, slot, std::nullopt, nullptr)) {
        Platform::Log::Error(Platform::LogTag("ProgressItemsManager") + "The progress item " +
                             record->Id + " could not be made");
    }
    const ItemProgressData* row = config_->Find(record->Id);
    // Spawns are counted only for limited kinds.
    if (row && row->HasLimit) state_->SetLimit(*record, record->SpawnCount + 1);
    onSpawnItem_.OnNext(*slot);
    return true;
}

// Draws one offer for each merchant slot by weight, from the offers whose feature is open. The
// result maps slot id to offer id.
ProgressItemsManager::MerchantSlots ProgressItemsManager::CreateMerchantSlots(
    const ZazeZode::Game::MerchantRewardsComponent& merchant) {
    MerchantSlots offers;
    for (const ZazeZode::Game::MerchantSlotData& slot : merchant.Slots) {
        std::vector<const ZazeZode::Game::MerchantRewardData*> pool;
        int total = 0;
        for (const ZazeZode::Game::MerchantRewardData& offer : slot.ItemsPool) {
            // An offer without a condition is always in the pool.
            if (!offer.OpenConditionKey.ToString().empty() &&
                !availabilityManager_->IsFeatureOpen(offer.OpenConditionKey)) {
                continue;
            }
            pool.push_back(&offer);
            total += offer.Weight;
        }
        // A slot with no open offer gets no entry in the result, so readers must not expect every
        // slot id.
        if (pool.empty()) continue;
        const int draw = ZazeZode::Common::RandomUtils::Random().Next(0, total + 1);
        int sum = 0;
        const ZazeZode::Game::MerchantRewardData* chosen = pool.back();
        for (const ZazeZode::Game::MerchantRewardData* offer : pool) {
            // The first offer whose running sum reaches the draw wins: with weights 2 and 3 and a
            // draw of 4, the sums are 2 and 5, so the second is taken.
            sum += offer->Weight;
            if (sum >= draw) {
                chosen = offer;
                break;
            }
        }
        offers[slot.Id] = chosen->Id;
    }
    return offers;
}

// Spends the dragged item to hurt the target. All tests come before the first change, so false
// means nothing was reported or removed. The items are taken by value and stay usable after the
// removal below.
bool ProgressItemsManager::TryDealDamage(ItemSaveData dragged, ItemSaveData target) {
    const MergeItemData* draggedData = itemStorage_->GetItemData(dragged.DataId);
    const MergeItemData* targetData = itemStorage_->GetItemData(target.DataId);
    if (!draggedData || !targetData || !itemStorage_->GetItem(dragged.Id) ||
        !itemStorage_->GetItem(target.Id)) {
        return false;
    }
    const auto* weapon = draggedData->GetComponent<ZazeZode::Game::DamageComponent>();
    const auto enemy = std::dynamic_pointer_cast<EnemyProgressItemSaveData>(GetItem(target.DataId));
    if (!weapon || !targetData->HasComponent<ZazeZode::Game::HealthComponent>() || !enemy) {
        return false;
    }
    featsChecker_->CheckFeat(std::make_shared<Economy::SendFightFeatChecker>(dragged.DataId));
    const Game::Economy::DamageBuffAdditionalInfo filter{MergeItemKey(dragged.DataId)};
    // Truncated, so a buffed damage of 7.5 takes 7 health.
    const int damage =
        static_cast<int>(buffsManager_->CalculateBuff<ZazeZode::Game::DamageBuffData>(
            static_cast<float>(weapon->Value), &filter));
    // Read before the removal and the event, so whatever those set off cannot shift the value the
    // damage is taken from.
    const int health = enemy->Health;
    slotsManager_->RemoveItemFromSlot(dragged.Id);
    // The target's slot is looked up while it still stands there; SetHealth may remove it.
    onDealDamage_.OnNext(slotsManager_->GetSlotIdByItemId(target.Id));
    // From 10 health, damage 7 leaves 3; a second such hit gives -4, which counts as defeat.
    SetHealth(std::move(target), health - damage);
    return true;
}

// Stores and announces the new health even when it is zero or below; only then do the reward and
// the win report follow.
void ProgressItemsManager::SetHealth(ItemSaveData enemy, int health) {
    const auto record = std::dynamic_pointer_cast<EnemyProgressItemSaveData>(GetItem(enemy.DataId));
    if (!record) return;
    state_->SetHealth(*record, health);
    onHealthChanged_.OnNext(enemy.DataId);
    if (health > 0) return;
    analytics_->SendKillEnemy(MergeItemKey(enemy.DataId), "kill");
    // Copied because the next line moves the enemy away, and the win report still needs its kind.
    const std::string kind = enemy.DataId;
    TakeRewardItem(std::move(enemy), nullptr);
    featsChecker_->CheckFeat(std::make_shared<Economy::WinEnemyFeatChecker>(kind));
}

// Ends a visitor that stands on the board and pays the rewards of its kind, plus the caller's
// reward if there is one. Without a record for the kind it does nothing.
void ProgressItemsManager::TakeRewardItem(ItemSaveData item,
                                          std::shared_ptr<Rewards::IReward> reward) {
    const Record record = GetItem(item.DataId);
    if (!record) return;
    state_->DestroyItem(*record);
    // Must be read before the removal, since the slot is found through the item standing in it.
    const SlotId slot = slotsManager_->GetSlotIdByItemId(item.Id);
    slotsManager_->RemoveItemFromSlotBySlotId(slot);
    // Points the rewards at the slot just emptied, so the removal has to come first.
    const Rewards::TakeParamsList place = {
        std::make_shared<ZazeZode::Game::TargetSlotTakeParams>(slot)};
    const MergeItemData* data = itemStorage_->GetItemData(item.DataId);
    if (const auto* rewards =
            data ? data->GetComponent<ZazeZode::Game::InteractionRewardComponent>() : nullptr) {
        // Not awaited, so the destroyed event below may go out before the rewards have arrived.
        Platform::Forget(rewardsManager_->TakeRewards(rewards->Rewards, place));
    }
    if (reward) Platform::Forget(rewardsManager_->TakeReward(std::move(reward), place));
    onItemDestroyed_.OnNext(ItemDestroyedEvent(record, slot));
}

// Gives no reward and removes nothing from a slot; here only the record, the event and the
// analytics are handled. False means the kind was never activated.
bool ProgressItemsManager::CheckFeeding(std::string_view id) {
    const Record record = GetItem(id);
    if (!record) return false;
    state_->DestroyItem(*record);
    // No slot is passed, and subscribers must allow for that.
    onItemDestroyed_.OnNext(ItemDestroyedEvent(record, std::nullopt));
    analytics_->SendKillEnemy(MergeItemKey(std::string(id)), "feed");
    return true;
}

// Reports each stored percent again so that the new tier can count it; no progress changes.
void ProgressItemsManager::CheckMilestone() {
    const ProgressItemsState::Records records = state_->ActivatedProgressItems();
    for (const Record& record : records) ReportSummoning(*record);
}

// Clears the day's spawn counts of limited kinds and keeps their percents. A kind whose calculated
// limit is 0 is still at its limit afterwards.
void ProgressItemsManager::DayUpdate() {
    for (const Record& record : state_->ActivatedProgressItems()) {
        const ItemProgressData* row = config_->Find(record->Id);
        if (row && row->HasLimit) state_->SetLimit(*record, 0);
    }
}

}  // namespace Tarnwell::Game::Board
