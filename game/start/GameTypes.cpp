#include "core/contracts/app/IManager.h"
#include "core/save/BaseSavable.h"
#include "core/save/ISavable.h"
#include "game/board/model/chests/ChestsManager.h"
#include "game/board/model/chests/ChestsState.h"
#include "game/board/model/items/ChestItemCreator.h"
#include "game/board/model/items/EnemyItemCreator.h"
#include "game/board/model/items/IItemCreator.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemStorageState.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/items/MergeItemCreator.h"
#include "game/board/model/items/StationItemCreator.h"
#include "game/board/model/items/StorageItemCreator.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/model/progress/ProgressItemsState.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/model/slots/SlotsState.h"
#include "game/board/model/stations/OpenedItemsManager.h"
#include "game/board/model/stations/OpenedItemsState.h"
#include "game/board/model/stations/OpenedStationChainsManager.h"
#include "game/board/model/stations/OpenedStationChainsState.h"
#include "game/board/model/stations/StationManager.h"
#include "game/board/model/storages/StoragesManager.h"
#include "game/board/model/storages/StoragesState.h"
#include "game/board/model/timers/ItemsTimeManager.h"
#include "game/board/model/timers/ItemsTimeState.h"
#include "game/board/model/timers/RadioRestorationManager.h"
#include "game/board/model/timers/RadioRestorationState.h"
#include "game/economy/CurrencyCodeAdapter.h"
#include "game/economy/GameAnalyticsManager.h"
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
    using namespace Game::Board;
    using ZazeZode::Core::BaseSavable;
    using ZazeZode::Core::IManager;
    using ZazeZode::Core::ISavable;
    using ZazeZode::Game::IDayUpdatable;
    static const GameTypeList types =
        GameTypeList()
            .Add<ZazeZode::Game::CurrencyCodeAdapter, ZazeZode::Core::ICodesAdapter>()
            .Add<ZazeZode::Game::GameAnalyticsManager, IManager>()
            .Add<StoragesState, BaseSavable, ISavable>()
            .Add<StoragesManager, IManager>()
            .Add<StationManager, IManager>()
            .Add<SlotsManager, IManager>()
            .Add<SlotsState, BaseSavable, ISavable>()
            .Add<OpenedStationChainsManager, IManager, IOpenedStationChainsManager>()
            .Add<OpenedStationChainsState, BaseSavable, ISavable>()
            .Add<OpenedItemsManager, IManager, IOpenedItemsManager>()
            .Add<OpenedItemsState, BaseSavable, ISavable>()
            .Add<ProgressItemsManager, IManager, IDayUpdatable, IProgressItemsManager>()
            .Add<ProgressItemsState, BaseSavable, ISavable>()
            .Add<MergeManager, IManager>()
            .Add<ItemsTimeManager, IManager, IItemsTimeManager>()
            .Add<ItemsTimeState, BaseSavable, ISavable>()
            .Add<RadioRestorationManager, IManager, IDayUpdatable>()
            .Add<RadioRestorationState, BaseSavable, ISavable>()
            .Add<ChestItemCreator, IItemCreator>()
            .Add<EnemyItemCreator, IItemCreator>()
            .Add<MergeItemCreator, IItemCreator>()
            .Add<StationItemCreator, IItemCreator>()
            .Add<StorageItemCreator, IItemCreator>()
            .Add<ItemsFactory, IManager>()
            .Add<ItemStorageService, IManager>()
            .Add<ItemStorageState, BaseSavable, ISavable>()
            .Add<ChestsManager, IManager, IChestsManager>()
            .Add<ChestsState, BaseSavable, ISavable>();
    return types;
}

}  // namespace Tarnwell
