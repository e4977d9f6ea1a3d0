#include "game/start/GameComposition.h"

#include "game/data/GameDataRegistration.h"
#include "game/start/GameStartRegistration.h"
#include "ui/audio/AudioRegistration.h"
#include "ui/screens/ScreensRegistration.h"
#include "ui/widgets/WidgetsRegistration.h"

namespace Tarnwell {

// Each folder's types go in at its place as the folder is built; the game's role types, in
// the order they start and are handed out:
//   currency codes (CurrencyCodeAdapter), analytics (GameAnalyticsManager), upgrades
//   (UpgradesManager, UpgradesState), subscription (SubscriptionState, SubscriptionManager),
//   store (PurchasingItemsProvider, StoreState, StoreManager), storages (StoragesState,
//   StoragesManager), stations (StationManager), slots (SlotsManager, SlotsState), peace
//   equipment (PeaceEquipmentsManager, PeaceEquipmentsState), opened station chains
//   (OpenedStationChainsManager, OpenedStationChainsState), opened items (OpenedItemsManager,
//   OpenedItemsState), offers (OffersManager, BunkerLevelTriggerChecker,
//   StorageTriggerChecker, OffersState), milestones (MilestoneManager, MilestoneState),
//   progress items (ProgressItemsManager, ProgressItemsState), merge (MergeManager),
//   progression (ProgressionManager, ProgressionState), items time (ItemsTimeManager,
//   ItemsTimeState), radio restoration (RadioRestorationManager, RadioRestorationState),
//   interactions (ItemsInteractionsManager), feats (FeatsMilestoneCheckerService,
//   FeatsMilestoneManager, FeatsMilestoneState), item creation (ChestItemCreator,
//   EnemyItemCreator, MergeItemCreator, StationItemCreator, StorageItemCreator, ItemsFactory),
//   item storage (ItemStorageService, ItemStorageState), energy (EnergyManager, EnergyState),
//   energy restoration (EnergyRestorationManager, EnergyRestorationState), energy ads
//   (EnergyAdsRestorationManager, EnergyAdsRestorationState), day timer (DayTimerManager,
//   DayTimerState), chests (ChestsManager, ChestsState), buffs (DamageBuffCalculator,
//   AllEnergyCapacityBuffCalculator, EnergyCapacityBuffCalculator,
//   AllEnergyIncomeBuffCalculator, BunkerEnergyIncomeBuffCalculator,
//   EnergyIncomeBuffCalculator, FeedBuffCalculator, FeedEnergyBuffCalculator,
//   FreeSpawnBuffCalculator, IncreaseSpawnCountBuffCalculator, SpawnBuffCalculator,
//   TimeBuffCalculator, BuffsManager), boosts (BoostsManager, BoostsState), battle
//   (BattleManager, BattleState), equipment (EquipmentsManager, EquipmentsGenerationManager,
//   EquipmentsState), generation tool (GenerationToolManager, GenerationToolState), upgrade
//   generation (UpgradeGenerationState, UpgradeGenerationManager), hero (HeroManager,
//   HeroState), availability (AvailabilityManager, AvailabilityState); then StatInfoFactory.
const std::vector<GameComposition::Folder>& GameComposition::Folders() {
    static const std::vector<Folder> folders = {
        {"ui/widgets", &ZazeZode::UI::WidgetsRegistration::Register},
        {"ui/screens", &ZazeZode::UI::ScreensRegistration::Register},
        {"ui/audio", &ZazeZode::UI::AudioRegistration::Register},
        {"game/data", &ZazeZode::Game::GameDataRegistration::Register},
        {"game/start", &GameStartRegistration::Register},
    };
    return folders;
}

void GameComposition::Register(ZazeZode::Core::Registry& registry) {
    for (const Folder& folder : Folders()) folder.Register(registry);
}

}  // namespace Tarnwell
