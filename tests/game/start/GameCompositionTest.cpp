// The game's part of the root container: its types are served under exactly the interfaces
// they implement, its managers start after the framework's and in the list's order, and every
// config of the design data is registered as itself.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/CoreManagerInjectAdapter.h"
#include "core/app/ManagerInitializer.h"
#include "core/configs/IJsonConfig.h"
#include "core/modules/BehaviourInjectAdapter.h"
#include "core/modules/CoreLifetimeScope.h"
#include "game/board/model/chests/ChestsManager.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/model/storages/StoragesManager.h"
#include "game/data/GameConfigs.h"
#include "game/data/store/IRealBuyConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/buffs/BuffsManager.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/start/GameConfigsInjectAdapter.h"
#include "game/start/GameInjectAdapter.h"
#include "game/start/GameTypeList.h"

namespace Tarnwell {
namespace {

using ZazeZode::Core::ICodeApplyResult;
using ZazeZode::Core::ICodesAdapter;
using ZazeZode::Core::IManager;
using ZazeZode::Core::IPaused;

class FrameworkManager final : public IManager {};
class FirstManager final : public IManager {};
// A manager that also applies codes: one object in both sequences.
class CodesManager final : public IManager, public ICodesAdapter {
public:
    Platform::Task<Results> ApplyCodeReward(Platform::JsonValue /*data*/) override {
        co_return Results{};
    }
};
class PausedManager final : public IManager, public IPaused {
public:
    void OnPause(bool /*paused*/) override {}
};
class NoRole {};

// The game's managers in the order they start; the list holds those built so far.
const std::vector<std::string> kManagerOrder = {
    "GameAnalyticsManager",
    "UpgradesManager",
    "SubscriptionManager",
    "StoreManager",
    "StoragesManager",
    "StationManager",
    "SlotsManager",
    "PeaceEquipmentsManager",
    "OpenedStationChainsManager",
    "OpenedItemsManager",
    "OffersManager",
    "MilestoneManager",
    "ProgressItemsManager",
    "MergeManager",
    "ProgressionManager",
    "ItemsTimeManager",
    "RadioRestorationManager",
    "ItemsInteractionsManager",
    "FeatsMilestoneCheckerService",
    "FeatsMilestoneManager",
    "ItemsFactory",
    "ItemStorageService",
    "EnergyManager",
    "EnergyRestorationManager",
    "EnergyAdsRestorationManager",
    "DayTimerManager",
    "ChestsManager",
    "BuffsManager",
    "BoostsManager",
    "BattleManager",
    "EquipmentsManager",
    "EquipmentsGenerationManager",
    "GenerationToolManager",
    "UpgradeGenerationManager",
    "HeroManager",
    "AvailabilityManager",
};

// The day-updatable managers in the order the daily update calls them.
const std::vector<std::string> kDayUpdatableOrder = {
    "SubscriptionManager",         "StoreManager",
    "ProgressItemsManager",        "RadioRestorationManager",
    "EnergyAdsRestorationManager", "UpgradeGenerationManager",
};

std::string ShortName(const std::string& name) {
    const std::size_t at = name.find_last_of(".:");
    return at == std::string::npos ? name : name.substr(at + 1);
}

std::shared_ptr<Platform::Container> Build(const GameTypeList& types,
                                           std::shared_ptr<IManager> framework = nullptr) {
    ZazeZode::Core::CoreLifetimeScope scope;
    auto frameworkAdapter = std::make_shared<ZazeZode::Core::BehaviourInjectAdapter>();
    if (framework) frameworkAdapter->AddBehaviour<IManager, IManager>(framework);
    scope.coreInjectList = {std::make_shared<ZazeZode::Core::CoreManagerInjectAdapter>(),
                            frameworkAdapter};
    // The game's types are built from its design data.
    auto configs = std::make_shared<GameConfigsInjectAdapter>();
    configs->gameConfigs = GameConfigsInjectAdapter::MakeStorage(ZazeZode::Game::GameConfigs{});
    scope.gameInjectList = {configs, std::make_shared<GameInjectAdapter>(types)};
    return scope.Build();
}

TEST(GameCompositionTest, TheGamesTypesAreServedUnderTheirInterfacesAndManagersKeepTheTableOrder) {
    const GameTypeList& types = GameTypes();
    EXPECT_EQ(types.Mismatches(), std::vector<std::string>{});
    std::shared_ptr<Platform::Container> container = Build(types);
    EXPECT_EQ(types.Mismatches(*container), std::vector<std::string>{});

    std::size_t next = 0;
    for (const std::shared_ptr<IManager>& manager :
         container->Resolve<ZazeZode::Core::ManagerInitializer>()->Managers()) {
        const std::string name = ShortName(Platform::DescribeType(typeid(*manager)));
        const auto found =
            std::find(kManagerOrder.begin() + static_cast<long>(next), kManagerOrder.end(), name);
        ASSERT_NE(found, kManagerOrder.end()) << name << " is out of order or not a game manager";
        next = static_cast<std::size_t>(found - kManagerOrder.begin()) + 1;
    }
}

TEST(GameCompositionTest, DayUpdatableManagersAreHandedOutInTheirOrderEachAsItsManagerObject) {
    std::shared_ptr<Platform::Container> container = Build(GameTypes());
    const std::vector<std::shared_ptr<IManager>> managers =
        container->Resolve<ZazeZode::Core::ManagerInitializer>()->Managers();
    std::size_t next = 0;
    for (const std::shared_ptr<Tarnwell::Game::Economy::IDayUpdatable>& updatable :
         container->ResolveAll<Tarnwell::Game::Economy::IDayUpdatable>()) {
        const std::string name = ShortName(Platform::DescribeType(typeid(*updatable)));
        const auto found = std::find(kDayUpdatableOrder.begin() + static_cast<long>(next),
                                     kDayUpdatableOrder.end(), name);
        ASSERT_NE(found, kDayUpdatableOrder.end()) << name << " is out of order";
        next = static_cast<std::size_t>(found - kDayUpdatableOrder.begin()) + 1;
        const auto asManager = std::ranges::count_if(managers, [&](const auto& manager) {
            return dynamic_cast<Tarnwell::Game::Economy::IDayUpdatable*>(manager.get()) ==
                   updatable.get();
        });
        EXPECT_EQ(asManager, 1) << name;
    }
    EXPECT_GE(next, 4U) << "the board's two are served";
}

TEST(GameCompositionTest, TheBoardGetsTheEconomysOwnServices) {
    std::shared_ptr<Platform::Container> container = Build(GameTypes());
    EXPECT_EQ(container->Resolve<Game::Economy::IAvailabilityManager>().get(),
              static_cast<Game::Economy::IAvailabilityManager*>(
                  container->Resolve<Game::Economy::AvailabilityManager>().get()));
    EXPECT_EQ(container->Resolve<Game::Economy::IEnergyManager>().get(),
              static_cast<Game::Economy::IEnergyManager*>(
                  container->Resolve<Game::Economy::EnergyManager>().get()));
    EXPECT_EQ(container->Resolve<Game::Economy::IBuffsManager>().get(),
              static_cast<Game::Economy::IBuffsManager*>(
                  container->Resolve<Game::Economy::BuffsManager>().get()));
    EXPECT_EQ(container->ResolveAll<Game::Economy::IBuffCalculator>().size(), 12U);
}

TEST(GameCompositionTest, TheEconomyGetsTheBoardsOwnServices) {
    std::shared_ptr<Platform::Container> container = Build(GameTypes());
    EXPECT_EQ(container->Resolve<Game::Board::ISlotsManager>().get(),
              static_cast<Game::Board::ISlotsManager*>(
                  container->Resolve<Game::Board::SlotsManager>().get()));
    EXPECT_EQ(container->Resolve<Game::Board::IItemStorageService>().get(),
              static_cast<Game::Board::IItemStorageService*>(
                  container->Resolve<Game::Board::ItemStorageService>().get()));
    EXPECT_EQ(container->Resolve<Game::Board::IItemsFactory>().get(),
              static_cast<Game::Board::IItemsFactory*>(
                  container->Resolve<Game::Board::ItemsFactory>().get()));
    EXPECT_EQ(container->Resolve<Game::Board::IChestsManager>().get(),
              static_cast<Game::Board::IChestsManager*>(
                  container->Resolve<Game::Board::ChestsManager>().get()));
    EXPECT_EQ(container->Resolve<Game::Board::IProgressionManager>().get(),
              static_cast<Game::Board::IProgressionManager*>(
                  container->Resolve<Game::Board::ProgressionManager>().get()));
    EXPECT_EQ(container->Resolve<Game::Board::IStoragesManager>().get(),
              static_cast<Game::Board::IStoragesManager*>(
                  container->Resolve<Game::Board::StoragesManager>().get()));
}

TEST(GameCompositionTest, AnInterfaceLeftOffTheListOrATypeWithoutARoleIsReported) {
    GameTypeList types;
    types.Add<PausedManager, IManager>().Add<CodesManager, IManager, ICodesAdapter>().Add<NoRole>();
    const std::vector<std::string> listed = types.Mismatches();
    ASSERT_EQ(listed.size(), 2U) << ::testing::PrintToString(listed);
    EXPECT_NE(listed[0].find("PausedManager: "), std::string::npos) << listed[0];
    EXPECT_NE(listed[0].find("IPaused implemented but not listed"), std::string::npos) << listed[0];
    EXPECT_NE(listed[1].find("NoRole: plays no role"), std::string::npos) << listed[1];

    std::shared_ptr<Platform::Container> container = Build(types);
    const std::vector<std::string> served = types.Mismatches(*container);
    ASSERT_EQ(served.size(), 1U) << ::testing::PrintToString(served);
    EXPECT_NE(served[0].find("PausedManager: not served as"), std::string::npos) << served[0];
    EXPECT_NE(served[0].find("IPaused"), std::string::npos) << served[0];
}

TEST(GameCompositionTest, GameManagersStartAfterTheFrameworksInListOrderEachOnce) {
    GameTypeList types;
    types.Add<CodesManager, IManager, ICodesAdapter>().Add<FirstManager, IManager>();
    auto framework = std::make_shared<FrameworkManager>();
    std::shared_ptr<Platform::Container> container = Build(types, framework);

    const std::vector<std::shared_ptr<IManager>>& managers =
        container->Resolve<ZazeZode::Core::ManagerInitializer>()->Managers();
    ASSERT_EQ(managers.size(), 3U);
    EXPECT_EQ(managers[0], framework);
    const std::shared_ptr<CodesManager> codes = container->Resolve<CodesManager>();
    EXPECT_EQ(managers[1].get(), static_cast<IManager*>(codes.get()));
    EXPECT_EQ(managers[2].get(), static_cast<IManager*>(container->Resolve<FirstManager>().get()));
    const std::vector<std::shared_ptr<ICodesAdapter>> adapters =
        container->ResolveAll<ICodesAdapter>();
    ASSERT_EQ(adapters.size(), 1U);
    EXPECT_EQ(adapters[0].get(), static_cast<ICodesAdapter*>(codes.get()));
}

TEST(GameCompositionTest, EveryConfigOfTheDesignDataIsRegisteredAsItselfInOrder) {
    const ZazeZode::Game::GameConfigs configs;
    GameConfigsInjectAdapter adapter;
    adapter.gameConfigs = GameConfigsInjectAdapter::MakeStorage(configs);
    Platform::ContainerBuilder builder;
    adapter.Configure(builder);
    std::shared_ptr<Platform::Container> container = builder.Build();

    const std::vector<std::shared_ptr<ZazeZode::Core::IJsonConfig>> expected =
        configs.JsonConfigs();
    const std::vector<std::shared_ptr<ZazeZode::Core::IJsonConfig>> served =
        container->ResolveAll<ZazeZode::Core::IJsonConfig>();
    ASSERT_EQ(served.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(served[i], expected[i]) << i;
    EXPECT_EQ(container->Resolve<ZazeZode::Game::MergeConfig>(), configs.Board.Merge);
    EXPECT_EQ(container->Resolve<ZazeZode::Game::OffersViewConfig>(), configs.Meta.OffersView);
    EXPECT_EQ(container->Resolve<ZazeZode::Game::IRealBuyConfig>().get(),
              static_cast<ZazeZode::Game::IRealBuyConfig*>(configs.Meta.Store.get()));
}

}  // namespace
}  // namespace Tarnwell
