/*
 * Holds the table that binds the game's concrete classes to the interfaces they are resolved by. A
 * chain of Add calls builds it; each call checks at compile time that its class is concrete and
 * derives from the interfaces listed, then stores closures that register and resolve that class.
 * GameTypeList::Register later replays the registering closures on a container builder in the same
 * order, and the two Mismatches methods read the same entries to find interfaces that were left
 * out. No object of a listed class is made while the table is built, which only records how to
 * register and resolve them.
 */
#include "core/contracts/app/IManager.h"
#include "core/save/BaseSavable.h"
#include "core/save/ISavable.h"
#include "game/battle/model/BattleManager.h"
#include "game/battle/model/BattleState.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/model/equipments/EquipmentsState.h"
#include "game/battle/model/generation/EquipmentsGenerationManager.h"
#include "game/battle/model/hero/HeroManager.h"
#include "game/battle/model/hero/HeroState.h"
#include "game/battle/model/tool/GenerationToolManager.h"
#include "game/battle/model/tool/GenerationToolState.h"
#include "game/battle/model/tool/UpgradeGenerationManager.h"
#include "game/battle/model/tool/UpgradeGenerationState.h"
#include "game/board/model/chests/ChestsManager.h"
#include "game/board/model/chests/ChestsState.h"
#include "game/board/model/interactions/ItemsInteractionsManager.h"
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
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/progression/ProgressionState.h"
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
#include "game/data/store/PurchasingItemsProvider.h"
#include "game/economy/CurrencyCodeAdapter.h"
#include "game/economy/GameAnalyticsManager.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/availability/AvailabilityState.h"
#include "game/economy/boosts/BoostsManager.h"
#include "game/economy/boosts/BoostsState.h"
#include "game/economy/buffs/BuffsManager.h"
#include "game/economy/buffs/calculators/AllEnergyCapacityBuffCalculator.h"
#include "game/economy/buffs/calculators/AllEnergyIncomeBuffCalculator.h"
#include "game/economy/buffs/calculators/BunkerEnergyIncomeBuffCalculator.h"
#include "game/economy/buffs/calculators/DamageBuffCalculator.h"
#include "game/economy/buffs/calculators/EnergyCapacityBuffCalculator.h"
#include "game/economy/buffs/calculators/EnergyIncomeBuffCalculator.h"
#include "game/economy/buffs/calculators/FeedBuffCalculator.h"
#include "game/economy/buffs/calculators/FeedEnergyBuffCalculator.h"
#include "game/economy/buffs/calculators/FreeSpawnBuffCalculator.h"
#include "game/economy/buffs/calculators/IncreaseSpawnCountBuffCalculator.h"
#include "game/economy/buffs/calculators/SpawnBuffCalculator.h"
#include "game/economy/buffs/calculators/TimeBuffCalculator.h"
#include "game/economy/daytimer/DayTimerManager.h"
#include "game/economy/daytimer/DayTimerState.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/energy/EnergyState.h"
#include "game/economy/feats/FeatsMilestoneCheckerService.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/economy/feats/FeatsMilestoneState.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/milestones/MilestoneState.h"
#include "game/economy/offers/BunkerLevelTriggerChecker.h"
#include "game/economy/offers/OffersManager.h"
#include "game/economy/offers/OffersState.h"
#include "game/economy/offers/StorageTriggerChecker.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/economy/peace/PeaceEquipmentsState.h"
#include "game/economy/restoration/EnergyAdsRestorationManager.h"
#include "game/economy/restoration/EnergyAdsRestorationState.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "game/economy/restoration/EnergyRestorationState.h"
#include "game/economy/store/StoreManager.h"
#include "game/economy/store/StoreState.h"
#include "game/economy/subscription/SubscriptionManager.h"
#include "game/economy/subscription/SubscriptionState.h"
#include "game/economy/upgrades/UpgradesManager.h"
#include "game/economy/upgrades/UpgradesState.h"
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
    using namespace Game::Managers::Battle;
    using namespace Game::Economy;
    using ZazeZode::Core::BaseSavable;
    using ZazeZode::Core::IManager;
    using ZazeZode::Core::ISavable;
    // Built on the first call and kept until the program ends; a local static is initialised once,
    // even when threads race for it. Add returns a reference to the temporary list, so types is
    // copied from it before the temporary dies. In each Add the class comes first, then its
    // interfaces. Leaving an interface out still compiles: without ISavable, EnergyState would not
    // be registered under it, and Mismatches() would report that if ISavable is among the checked
    // interfaces. The state classes name BaseSavable and ISavable separately because a base is not
    // picked up from the class by itself.
    static const GameTypeList types =
        GameTypeList()
            .Add<ZazeZode::Game::CurrencyCodeAdapter, ZazeZode::Core::ICodesAdapter>()
            .Add<ZazeZode::Game::GameAnalyticsManager, IManager,
                 ZazeZode::Game::IGameAnalyticsManager>()
            .Add<UpgradesManager, IManager>()
            .Add<UpgradesState, BaseSavable, ISavable>()
            .Add<SubscriptionState, BaseSavable, ISavable>()
            .Add<SubscriptionManager, IManager, IDayUpdatable>()
            .Add<ZazeZode::Game::PurchasingItemsProvider,
                 ZazeZode::Modules::Purchasing::IPurchasingItemsProvider>()
            .Add<StoreState, BaseSavable, ISavable>()
            .Add<StoreManager, IManager, IDayUpdatable>()
            .Add<StoragesState, BaseSavable, ISavable>()
            .Add<StoragesManager, IManager, IStoragesManager>()
            .Add<StationManager, IManager>()
            .Add<SlotsManager, IManager, ISlotsManager>()
            .Add<SlotsState, BaseSavable, ISavable>()
            .Add<PeaceEquipmentsManager, IManager>()
            .Add<PeaceEquipmentsState, BaseSavable, ISavable>()
            .Add<OpenedStationChainsManager, IManager, IOpenedStationChainsManager>()
            .Add<OpenedStationChainsState, BaseSavable, ISavable>()
            .Add<OpenedItemsManager, IManager, IOpenedItemsManager>()
            .Add<OpenedItemsState, BaseSavable, ISavable>()
            .Add<OffersManager, IManager, IOffersManager>()
            .Add<BunkerLevelTriggerChecker, IOfferTriggerChecker>()
            .Add<StorageTriggerChecker, IOfferTriggerChecker>()
            .Add<OffersState, BaseSavable, ISavable>()
            .Add<MilestoneManager, IManager>()
            .Add<MilestoneState, BaseSavable, ISavable>()
            .Add<ProgressItemsManager, IManager, IDayUpdatable, IProgressItemsManager>()
            .Add<ProgressItemsState, BaseSavable, ISavable>()
            .Add<MergeManager, IManager>()
            .Add<ProgressionManager, IManager, IProgressionManager>()
            .Add<ProgressionState, BaseSavable, ISavable>()
            .Add<ItemsTimeManager, IManager, IItemsTimeManager>()
            .Add<ItemsTimeState, BaseSavable, ISavable>()
            .Add<RadioRestorationManager, IManager, IDayUpdatable>()
            .Add<RadioRestorationState, BaseSavable, ISavable>()
            .Add<ItemsInteractionsManager, IManager>()
            .Add<FeatsMilestoneCheckerService, IManager, IFeatsMilestoneCheckerService>()
            .Add<FeatsMilestoneManager, IManager, IFeatsMilestoneManager>()
            .Add<FeatsMilestoneState, BaseSavable, ISavable>()
            .Add<ChestItemCreator, IItemCreator>()
            .Add<EnemyItemCreator, IItemCreator>()
            .Add<MergeItemCreator, IItemCreator>()
            .Add<StationItemCreator, IItemCreator>()
            .Add<StorageItemCreator, IItemCreator>()
            .Add<ItemsFactory, IManager, IItemsFactory>()
            .Add<ItemStorageService, IManager, IItemStorageService>()
            .Add<ItemStorageState, BaseSavable, ISavable>()
            .Add<EnergyManager, IManager, IEnergyManager>()
            .Add<EnergyState, BaseSavable, ISavable>()
            .Add<EnergyRestorationManager, IManager>()
            .Add<EnergyRestorationState, BaseSavable, ISavable>()
            .Add<EnergyAdsRestorationManager, IManager, IDayUpdatable>()
            .Add<EnergyAdsRestorationState, BaseSavable, ISavable>()
            .Add<DayTimerManager, IManager>()
            .Add<DayTimerState, BaseSavable, ISavable>()
            .Add<ChestsManager, IManager, IChestsManager>()
            .Add<ChestsState, BaseSavable, ISavable>()
            .Add<DamageBuffCalculator, IBuffCalculator>()
            .Add<AllEnergyCapacityBuffCalculator, IBuffCalculator>()
            .Add<EnergyCapacityBuffCalculator, IBuffCalculator>()
            .Add<AllEnergyIncomeBuffCalculator, IBuffCalculator>()
            .Add<BunkerEnergyIncomeBuffCalculator, IBuffCalculator>()
            .Add<EnergyIncomeBuffCalculator, IBuffCalculator>()
            .Add<FeedBuffCalculator, IBuffCalculator>()
            .Add<FeedEnergyBuffCalculator, IBuffCalculator>()
            .Add<FreeSpawnBuffCalculator, IBuffCalculator>()
            .Add<IncreaseSpawnCountBuffCalculator, IBuffCalculator>()
            .Add<SpawnBuffCalculator, IBuffCalculator>()
            .Add<TimeBuffCalculator, IBuffCalculator>()
            .Add<BuffsManager, IManager, IBuffsManager>()
            .Add<BoostsManager, IManager>()
            .Add<BoostsState, BaseSavable, ISavable>()
            .Add<BattleManager, IManager, Game::Economy::IBattleManager>()
            .Add<BattleState, BaseSavable, ISavable>()
            .Add<EquipmentsManager, IManager>()
            .Add<EquipmentsGenerationManager, IManager>()
            .Add<EquipmentsState, BaseSavable, ISavable>()
            .Add<GenerationToolManager, IManager>()
            .Add<GenerationToolState, BaseSavable, ISavable>()
            .Add<UpgradeGenerationState, BaseSavable, ISavable>()
            .Add<UpgradeGenerationManager, IManager, IDayUpdatable>()
            .Add<HeroManager, IManager>()
            .Add<HeroState, BaseSavable, ISavable>()
            .Add<AvailabilityManager, IManager, IAvailabilityManager>()
            .Add<AvailabilityState, BaseSavable, ISavable>();
    // Callers share this one const list by reference, so a new type can only be added in the chain
    // above, and its place there matters. For example, the classes listed with IDayUpdatable are
    // registered as SubscriptionManager, StoreManager, ProgressItemsManager,
    // RadioRestorationManager, EnergyAdsRestorationManager, UpgradeGenerationManager; moving one
    // of them past another changes that sequence. There is no fixed rule for a state and its
    // manager: UpgradesManager stands before UpgradesState, but SubscriptionState before
    // SubscriptionManager, so sorting the pairs into one pattern would change the order too.
    return types;
}

}  // namespace Tarnwell
