/*
 * Registers the whole program by walking one fixed table from front to back and passing the same
 * registry to each entry's function. The table pairs a folder label with the address of a static
 * registration function, so an entry's position is the only thing that decides when its types go
 * in. The registry is the only state that passes from one folder to the next, and what a folder
 * adds is on record before the next one runs. Two folders, the stations and the feats, hold two
 * entries each, because some of their types belong further down the sequence than the rest.
 */
#include "game/start/GameComposition.h"

#include "debug/sheet/DebugRegistration.h"
#include "game/battle/BattleRegistration.h"
#include "game/battle/screens/equipments/EquipmentScreensRegistration.h"
#include "game/board/model/chests/ChestsRegistration.h"
#include "game/board/model/interactions/InteractionsRegistration.h"
#include "game/board/model/items/ItemsRegistration.h"
#include "game/board/model/merge/MergeRegistration.h"
#include "game/board/model/progress/ProgressItemsRegistration.h"
#include "game/board/model/progression/ProgressionRegistration.h"
#include "game/board/model/slots/SlotsRegistration.h"
#include "game/board/model/stations/StationsRegistration.h"
#include "game/board/model/storages/StoragesRegistration.h"
#include "game/board/model/timers/TimersRegistration.h"
#include "game/board/scene/BoardSceneRegistration.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/battle/BattleDataRegistration.h"
#include "game/data/store/StoreDataRegistration.h"
#include "game/debug/GameDebugRegistration.h"
#include "game/economy/EconomyRegistration.h"
#include "game/economy/availability/AvailabilityRegistration.h"
#include "game/economy/boosts/BoostsRegistration.h"
#include "game/economy/buffs/BuffsRegistration.h"
#include "game/economy/daytimer/DayTimerRegistration.h"
#include "game/economy/drops/DropItemsRegistration.h"
#include "game/economy/energy/EnergyRegistration.h"
#include "game/economy/feats/FeatsRegistration.h"
#include "game/economy/milestones/MilestonesRegistration.h"
#include "game/economy/offers/OffersRegistration.h"
#include "game/economy/peace/PeaceEquipmentsRegistration.h"
#include "game/economy/processors/ProcessorsRegistration.h"
#include "game/economy/restoration/RestorationRegistration.h"
#include "game/economy/store/StoreRegistration.h"
#include "game/economy/subscription/SubscriptionRegistration.h"
#include "game/economy/upgrades/UpgradesRegistration.h"
#include "game/start/GameStartRegistration.h"
#include "game/tutorial/TutorialRegistration.h"
#include "game/ui/ads/AdsButtonsRegistration.h"
#include "game/ui/alerts/AlertsRegistration.h"
#include "game/ui/bottombar/BottomBarRegistration.h"
#include "game/ui/chain/ChainRegistration.h"
#include "game/ui/chest/ChestRegistration.h"
#include "game/ui/drops/DropsRegistration.h"
#include "game/ui/energy/EnergyInfoRegistration.h"
#include "game/ui/energyrestore/EnergyRestoreRegistration.h"
#include "game/ui/feats/FeatsUIRegistration.h"
#include "game/ui/items/ItemsUIRegistration.h"
#include "game/ui/level/LevelRegistration.h"
#include "game/ui/main/MainUIRegistration.h"
#include "game/ui/mainscreen/MainScreenRegistration.h"
#include "game/ui/merchant/MerchantRegistration.h"
#include "game/ui/milestones/MilestonesRegistration.h"
#include "game/ui/offers/OffersUIRegistration.h"
#include "game/ui/offline/OfflineIncomeRegistration.h"
#include "game/ui/peace/PeaceRegistration.h"
#include "game/ui/preregistration/PreRegistrationRegistration.h"
#include "game/ui/prices/PricesRegistration.h"
#include "game/ui/pro/ProRegistration.h"
#include "game/ui/progressitems/ProgressItemsUIRegistration.h"
#include "game/ui/purchaseinfo/PurchaseInfoRegistration.h"
#include "game/ui/radio/RadioRestoreRegistration.h"
#include "game/ui/rewards/RewardsRegistration.h"
#include "game/ui/stations/StationsUIRegistration.h"
#include "game/ui/storages/StoragesUIRegistration.h"
#include "game/ui/store/StoreRegistration.h"
#include "services/codes/CodesRegistration.h"
#include "services/gameserver/GameServerRegistration.h"
#include "services/promotion/TWGamesRegistration.h"
#include "tutorial/screens/ScreensRegistration.h"
#include "ui/audio/AudioRegistration.h"
#include "ui/screens/ScreensRegistration.h"
#include "ui/settings/SettingsRegistration.h"
#include "ui/widgets/WidgetsRegistration.h"

namespace Tarnwell {

// The framework's folders first (components, configs, screens), then the design data, then
// the game's role types in the order they start and are handed out:
//   currency codes and analytics (CurrencyCodeAdapter, GameAnalyticsManager), upgrades
//   (UpgradesManager, UpgradesState), subscription (SubscriptionState, SubscriptionManager),
//   store (PurchasingItemsProvider, StoreState, StoreManager), storages (StoragesState,
//   StoragesManager), stations (StationManager), slots (SlotsManager, SlotsState), peace
//   equipment (PeaceEquipmentsManager, PeaceEquipmentsState), opened station chains and items
//   (OpenedStationChainsManager, OpenedStationChainsState, OpenedItemsManager,
//   OpenedItemsState), offers (OffersManager, BunkerLevelTriggerChecker,
//   StorageTriggerChecker, OffersState), milestones (MilestoneManager, MilestoneState),
//   progress items (ProgressItemsManager, ProgressItemsState), merge (MergeManager),
//   progression (ProgressionManager, ProgressionState), timers (ItemsTimeManager,
//   ItemsTimeState, RadioRestorationManager, RadioRestorationState), interactions
//   (ItemsInteractionsManager), feats (FeatsMilestoneCheckerService, FeatsMilestoneManager,
//   FeatsMilestoneState), items (ChestItemCreator, EnemyItemCreator, MergeItemCreator,
//   StationItemCreator, StorageItemCreator, ItemsFactory, ItemStorageService,
//   ItemStorageState), energy (EnergyManager, EnergyState), restoration
//   (EnergyRestorationManager, EnergyRestorationState, EnergyAdsRestorationManager,
//   EnergyAdsRestorationState), day timer (DayTimerManager, DayTimerState), chests
//   (ChestsManager, ChestsState), buffs (DamageBuffCalculator,
//   AllEnergyCapacityBuffCalculator, EnergyCapacityBuffCalculator,
//   AllEnergyIncomeBuffCalculator, BunkerEnergyIncomeBuffCalculator,
//   EnergyIncomeBuffCalculator, FeedBuffCalculator, FeedEnergyBuffCalculator,
//   FreeSpawnBuffCalculator, IncreaseSpawnCountBuffCalculator, SpawnBuffCalculator,
//   TimeBuffCalculator, BuffsManager), boosts (BoostsManager, BoostsState), battle
//   (BattleManager, BattleState, EquipmentsManager, EquipmentsGenerationManager,
//   EquipmentsState, GenerationToolManager, GenerationToolState, UpgradeGenerationState,
//   UpgradeGenerationManager, HeroManager, HeroState), availability (AvailabilityManager,
//   AvailabilityState); then StatInfoFactory. A folder whose types fall in two places of that
//   order registers in two parts. After them the price and reward processors and the quests'
//   checkers built without an event, each a sequence of its own.
const std::vector<GameComposition::Folder>& GameComposition::Folders() {
    using namespace Game::Board;
    using namespace Game::Economy;
    // Built on the first call and kept from then on; the language makes this first initialization
    // safe when threads race for it. The fields are plain function pointers, so an entry can name
    // only a static or free function taking a Registry&, not a lambda with captures or a bound
    // object. The using-directives above shorten the board and economy names, while the UI classes
    // keep their namespace: StoreRegistration and MilestonesRegistration exist in both the economy
    // and the UI, and an entry with the wrong qualifier would still compile but register the other
    // folder.
    static const std::vector<Folder> folders = {
        {"ui/widgets", &ZazeZode::UI::WidgetsRegistration::Register},
        {"ui/screens", &ZazeZode::UI::ScreensRegistration::Register},
        {"ui/settings", &ZazeZode::Modules::Settings::SettingsRegistration::Register},
        {"ui/audio", &ZazeZode::UI::AudioRegistration::Register},
        {"services/codes", &ZazeZode::Modules::KALDOCodes::CodesRegistration::Register},
        {"services/gameserver", &ZazeZode::Modules::GameServer::GameServerRegistration::Register},
        {"services/promotion", &ZazeZode::Modules::TWGames::TWGamesRegistration::Register},
        {"debug/sheet", &ZazeZode::Modules::Debug::DebugRegistration::Register},
        {"game/data", &ZazeZode::Game::GameDataRegistration::Register},
        {"game/data/battle", &Game::Data::Battle::BattleDataRegistration::Register},
        {"game/economy", &ZazeZode::Game::EconomyRegistration::Register},
        {"game/economy/upgrades", &UpgradesRegistration::Register},
        {"game/economy/subscription", &SubscriptionRegistration::Register},
        {"game/data/store", &ZazeZode::Game::StoreDataRegistration::Register},
        {"game/economy/store", &StoreRegistration::Register},
        {"game/board/model/storages", &StoragesRegistration::Register},
        {"game/board/model/stations", &StationsRegistration::Register},
        {"game/board/model/slots", &SlotsRegistration::Register},
        {"game/economy/peace", &PeaceEquipmentsRegistration::Register},
        {"game/board/model/stations (opened)", &StationsRegistration::RegisterOpened},
        {"game/economy/offers", &OffersRegistration::Register},
        {"game/economy/milestones", &MilestonesRegistration::Register},
        {"game/board/model/progress", &ProgressItemsRegistration::Register},
        {"game/board/model/merge", &MergeRegistration::Register},
        {"game/board/model/progression", &ProgressionRegistration::Register},
        {"game/board/model/timers", &TimersRegistration::Register},
        {"game/board/model/interactions", &InteractionsRegistration::Register},
        {"game/economy/feats", &FeatsRegistration::Register},
        {"game/board/model/items", &ItemsRegistration::Register},
        {"game/economy/energy", &EnergyRegistration::Register},
        {"game/economy/restoration", &RestorationRegistration::Register},
        {"game/economy/daytimer", &DayTimerRegistration::Register},
        {"game/board/model/chests", &ChestsRegistration::Register},
        {"game/economy/buffs", &BuffsRegistration::Register},
        {"game/economy/boosts", &BoostsRegistration::Register},
        {"game/battle", &Game::Managers::Battle::BattleRegistration::Register},
        {"game/battle/screens/equipments",
         &Game::UI::Equipments::EquipmentScreensRegistration::Register},
        {"game/economy/availability", &AvailabilityRegistration::Register},
        {"game/ui/items", &Game::UI::ItemsUIRegistration::Register},
        {"game/ui/main", &Game::UI::Main::MainUIRegistration::Register},
        {"game/ui/chain", &Game::UI::Chain::ChainRegistration::Register},
        {"game/ui/alerts", &Game::UI::Alerts::AlertsRegistration::Register},
        {"game/ui/energy", &Game::UI::Energy::EnergyInfoRegistration::Register},
        {"game/ui/stations", &Game::UI::Stations::StationsUIRegistration::Register},
        {"game/economy/processors", &ProcessorsRegistration::Register},
        {"game/economy/feats (checkers)", &FeatsRegistration::RegisterCheckers},
        {"game/board/scene", &BoardSceneRegistration::Register},
        {"game/economy/drops", &ZazeZode::Modules::DropItems::DropItemsRegistration::Register},
        {"game/ui/prices", &Game::UI::PricesRegistration::Register},
        {"game/ui/rewards", &Game::UI::RewardsRegistration::Register},
        {"game/ui/drops", &Game::UI::DropsRegistration::Register},
        {"game/ui/ads", &Game::UI::AdsButtonsRegistration::Register},
        {"game/ui/chest", &Game::UI::ChestRegistration::Register},
        {"game/ui/store", &Game::UI::StoreRegistration::Register},
        {"game/ui/energyrestore", &Game::UI::EnergyRestoreRegistration::Register},
        {"game/ui/purchaseinfo", &Game::UI::PurchaseInfoRegistration::Register},
        {"game/ui/pro", &Game::UI::ProRegistration::Register},
        {"game/ui/offers", &Game::UI::OffersUIRegistration::Register},
        {"game/ui/preregistration", &Game::UI::PreRegistrationRegistration::Register},
        {"game/ui/offline", &Game::UI::OfflineIncomeRegistration::Register},
        {"game/ui/level", &Game::UI::LevelRegistration::Register},
        {"game/ui/feats", &Game::UI::FeatsUIRegistration::Register},
        {"game/ui/milestones", &Game::UI::MilestonesRegistration::Register},
        {"game/ui/storages", &Game::UI::StoragesUIRegistration::Register},
        {"game/ui/radio", &Game::UI::RadioRestoreRegistration::Register},
        {"game/ui/merchant", &Game::UI::MerchantRegistration::Register},
        {"game/ui/progressitems", &Game::UI::ProgressItemsUIRegistration::Register},
        {"game/ui/peace", &Game::UI::Peace::PeaceRegistration::Register},
        {"game/ui/bottombar", &UI::BottomBar::BottomBarRegistration::Register},
        {"game/ui/mainscreen", &Game::UI::Main::MainScreenRegistration::Register},
        {"tutorial/screens", &ZazeZode::Modules::Tutorial::Screens::ScreensRegistration::Register},
        {"game/tutorial", &UI::Tutorial::TutorialRegistration::Register},
        {"game/debug", &Debug::GameDebugRegistration::Register},
        {"game/start", &GameStartRegistration::Register},
    };
    // Returns the static table itself, not a copy, so the reference, its elements and their label
    // pointers stay valid until static objects are destroyed at exit, and repeated calls give the
    // same object. A caller can read the order but not change it. Moving an entry changes the
    // sequence for every reader: the stations' first part is entry 17 and its opened part entry
    // 20, with slots, peace equipment in between, so joining the two parts at 17 would put the
    // opened chains and items ahead of both.
    return folders;
}

// Runs the full sequence once per call and keeps no record of having done so: a second call with
// the same registry would invoke every folder's function again. The first call also builds the
// table, unless Folders() was read earlier. Nothing is sorted or filtered on the way, so the calls
// go ui/widgets, ui/screens, ui/settings and so on down to game/debug and finally game/start. A
// new folder therefore needs an entry in the table, at the place where its types should fall, and
// no change here.
void GameComposition::Register(ZazeZode::Core::Registry& registry) {
    // Inside the loop, folder.Register is the pointer stored in the entry, not this class's own
    // static Register, so there is no recursion. The pointer is called without a null check, which
    // holds because each entry in the table supplies a function; one that gave only a label would
    // leave it null and crash here. The label plays no part in the call. An exception thrown by
    // one folder leaves the loop at once, with the earlier folders already in the registry and the
    // later ones not.
    for (const Folder& folder : Folders()) folder.Register(registry);
}

}  // namespace Tarnwell
