#include "game/economy/CurrencyCodeAdapter.h"
#include "game/start/GameTypeList.h"

namespace Tarnwell {

// The order is behaviour: the game's managers start in it, and every sequence of a role
// (managers, savable states, day-updatable managers, item creators, buff calculators,
// offer-trigger checkers) is handed out in it. Each type goes in at its place as it is built:
//   CurrencyCodeAdapter, GameAnalyticsManager, UpgradesManager, UpgradesState,
//   SubscriptionState, SubscriptionManager, PurchasingItemsProvider, StoreState, StoreManager,
//   StoragesState, StoragesManager, StationManager, SlotsManager, SlotsState,
//   PeaceEquipmentsManager, PeaceEquipmentsState, OpenedStationChainsManager,
//   OpenedStationChainsState, OpenedItemsManager, OpenedItemsState, OffersManager,
//   BunkerLevelTriggerChecker, StorageTriggerChecker, OffersState, MilestoneManager,
//   MilestoneState, ProgressItemsManager, ProgressItemsState, MergeManager, ProgressionManager,
//   ProgressionState, ItemsTimeManager, ItemsTimeState, RadioRestorationManager,
//   RadioRestorationState, ItemsInteractionsManager, FeatsMilestoneCheckerService,
//   FeatsMilestoneManager, FeatsMilestoneState, ChestItemCreator, EnemyItemCreator,
//   MergeItemCreator, StationItemCreator, StorageItemCreator, ItemsFactory, ItemStorageService,
//   ItemStorageState, EnergyManager, EnergyState, EnergyRestorationManager,
//   EnergyRestorationState, EnergyAdsRestorationManager, EnergyAdsRestorationState,
//   DayTimerManager, DayTimerState, ChestsManager, ChestsState, DamageBuffCalculator,
//   AllEnergyCapacityBuffCalculator, EnergyCapacityBuffCalculator,
//   AllEnergyIncomeBuffCalculator, BunkerEnergyIncomeBuffCalculator, EnergyIncomeBuffCalculator,
//   FeedBuffCalculator, FeedEnergyBuffCalculator, FreeSpawnBuffCalculator,
//   IncreaseSpawnCountBuffCalculator, SpawnBuffCalculator, TimeBuffCalculator, BuffsManager,
//   BoostsManager, BoostsState, BattleManager, BattleState, EquipmentsManager,
//   EquipmentsGenerationManager, EquipmentsState, GenerationToolManager, GenerationToolState,
//   UpgradeGenerationState, UpgradeGenerationManager, HeroManager, HeroState,
//   AvailabilityManager, AvailabilityState.
const GameTypeList& GameTypes() {
    static const GameTypeList types =
        GameTypeList().Add<ZazeZode::Game::CurrencyCodeAdapter, ZazeZode::Core::ICodesAdapter>();
    return types;
}

}  // namespace Tarnwell
