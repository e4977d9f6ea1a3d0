// The game's part of the root container: every class its folders register is served under
// each role it implements (the framework's found by themselves, the game's named on the
// line), its managers start after the framework's in registration order, and every config
// of the design data is registered as itself, in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app/CoreManagerInjectAdapter.h"
#include "core/app/ManagerInitializer.h"
#include "core/composition/Registry.h"
#include "core/composition/RegistryInjectAdapter.h"
#include "core/composition/ServedRoles.h"
#include "core/configs/IEntityConfig.h"
#include "core/configs/IJsonConfig.h"
#include "core/modules/BehaviourInjectAdapter.h"
#include "core/modules/CoreLifetimeScope.h"
#include "game/board/model/chests/ChestsManager.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/model/storages/StoragesManager.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/offers/OffersViewConfig.h"
#include "game/data/store/IRealBuyConfig.h"
#include "game/data/store/StoreConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/buffs/BuffsManager.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/start/GameComposition.h"
#include "game/start/GameRoles.h"

namespace Tarnwell {
namespace {

using ZazeZode::Core::ICodeApplyResult;
using ZazeZode::Core::ICodesAdapter;
using ZazeZode::Core::IManager;
using ZazeZode::Core::IPaused;
using ZazeZode::Core::Registry;
using ZazeZode::Core::RoleList;
using ZazeZode::Core::ServedRoles;

// Fills registries, builds root containers from them and checks what the containers hand back.
// Some tests register the small managers declared here to pin down one rule, while the others take
// the game's full registration. Build puts the framework's services ahead of the registry's, and
// BuildProgram passes the full registration through it. Identity is checked by object address, and
// order by searching forward through fixed lists of names, so a name may be absent but not out of
// place.
class FrameworkManager final : public IManager {};
class FirstManager final : public IManager {};
// A manager that also applies codes: one object in both sequences.
class CodesManager final : public IManager, public ICodesAdapter {
public:
    // Present so that the class can be instantiated; no test here applies a code.
    Platform::Task<Results> ApplyCodeReward(Platform::JsonValue /*data*/) override {
        co_return Results{};
    }
};
// Registered without naming a role, so IPaused can be served only if registration finds it.
class PausedManager final : public IManager, public IPaused {
public:
    void OnPause(bool /*paused*/) override {}
};
// A role of the game's: registration cannot find it, the line has to name it.
class IGameRole {
public:
    virtual ~IGameRole() = default;
};
// Registered twice below, once without IGameRole on the line and once with it, to show both
// outcomes.
class RoleManager final : public IManager, public IGameRole {};

// The game's managers in the order they start; the program holds those built so far.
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

// Cuts at the last dot or colon, so "A::B::C" and "A.B.C" both give "C"; a name with neither is
// returned whole. The order lists can then hold bare class names.
std::string ShortName(const std::string& name) {
    const std::size_t at = name.find_last_of(".:");
    return at == std::string::npos ? name : name.substr(at + 1);
}

// The framework's list (the manager start-up and one stand-in module manager), then the
// registry's.
std::shared_ptr<Platform::Container> Build(std::shared_ptr<const Registry> registry,
                                           std::shared_ptr<IManager> framework = nullptr) {
    ZazeZode::Core::CoreLifetimeScope scope;
    auto frameworkAdapter = std::make_shared<ZazeZode::Core::BehaviourInjectAdapter>();
    // Registered as an IManager alone. With no framework manager given, the adapter stays in the
    // list and adds nothing.
    if (framework) frameworkAdapter->AddBehaviour<IManager, IManager>(framework);
    // This list comes ahead of the game's, and the start order depends on it: a manager passed as
    // framework is expected first.
    scope.coreInjectList = {std::make_shared<ZazeZode::Core::CoreManagerInjectAdapter>(),
                            frameworkAdapter};
    scope.gameInjectList = {
        std::make_shared<ZazeZode::Core::RegistryInjectAdapter>(std::move(registry))};
    return scope.Build();
}

// Registers into a builder directly instead of going through Build, because the config set is
// needed here as well, to compare with what the container serves.
TEST(GameCompositionTest, TheProgramsClassesAreServedUnderEveryRoleAndManagersKeepTheTableOrder) {
    Registry registry;
    GameComposition::Register(registry);
    const ZazeZode::Core::ConfigSet configs = registry.MakeConfigs();
    Platform::ContainerBuilder builder;
    // Added by hand, since no framework adapter takes part in this test and the order check below
    // needs the manager list.
    builder.Register<ZazeZode::Core::ManagerInitializer>();
    configs.Register(builder);
    registry.RegisterTypes(builder);
    std::shared_ptr<Platform::Container> container = builder.Build();

    // Compared with an empty list instead of testing for emptiness, so a failure prints the misses
    // themselves.
    EXPECT_EQ(ServedRoles::Misses(registry, *container, GameCheckedRoles{}),
              std::vector<std::string>{});
    EXPECT_EQ(ServedRoles::Misses(configs, *container, GameCheckedRoles{}),
              std::vector<std::string>{});
    // Entity configs are found by what they are.
    EXPECT_EQ(container->ResolveAll<ZazeZode::Core::IEntityConfig>().size(), 5U)
        << "the audio, merge, energy, peace equipment and units configs";
    // The class is cast to the interface before comparing, because a base part can sit at another
    // address than the whole object. Equal pointers mean that the store config itself answers for
    // the interface.
    EXPECT_EQ(container->Resolve<ZazeZode::Game::IRealBuyConfig>().get(),
              static_cast<ZazeZode::Game::IRealBuyConfig*>(
                  configs.Get<ZazeZode::Game::StoreConfig>().get()));

    // Position in kManagerOrder from which the next name may be found. If UpgradesManager is met
    // at index 1, next becomes 2; SlotsManager at 6 then makes it 7. A StoreManager after that, at
    // index 3, would not be found and the test would stop.
    std::size_t next = 0;
    for (const std::shared_ptr<IManager>& manager :
         container->Resolve<ZazeZode::Core::ManagerInitializer>()->Managers()) {
        // The pointer is dereferenced so that typeid gives the class of the object behind it and
        // not IManager.
        const std::string name = ShortName(Platform::DescribeType(typeid(*manager)));
        const auto found =
            std::find(kManagerOrder.begin() + static_cast<long>(next), kManagerOrder.end(), name);
        ASSERT_NE(found, kManagerOrder.end()) << name << " is out of order or not a game manager";
        // Stepping past the match means that a manager listed twice fails as well, because its
        // name no longer lies ahead.
        next = static_cast<std::size_t>(found - kManagerOrder.begin()) + 1;
    }
}

// The program's registrations in a container of their own, with the manager start-up.
std::shared_ptr<Platform::Container> BuildProgram() {
    // Shared, not local to the call, because the adapter that Build creates takes hold of the
    // registry.
    auto registry = std::make_shared<Registry>();
    GameComposition::Register(*registry);
    return Build(registry);
}

TEST(GameCompositionTest, DayUpdatableManagersAreHandedOutInTheirOrderEachAsItsManagerObject) {
    std::shared_ptr<Platform::Container> container = BuildProgram();
    // Taken from the same container as the updatables, since the check below compares addresses of
    // objects from both sequences.
    const std::vector<std::shared_ptr<IManager>> managers =
        container->Resolve<ZazeZode::Core::ManagerInitializer>()->Managers();
    std::size_t next = 0;
    for (const std::shared_ptr<Tarnwell::Game::Economy::IDayUpdatable>& updatable :
         container->ResolveAll<Tarnwell::Game::Economy::IDayUpdatable>()) {
        const std::string name = ShortName(Platform::DescribeType(typeid(*updatable)));
        // The same forward search as for the managers, over the shorter list: gaps are accepted,
        // while repeats and steps back are not.
        const auto found = std::find(kDayUpdatableOrder.begin() + static_cast<long>(next),
                                     kDayUpdatableOrder.end(), name);
        ASSERT_NE(found, kDayUpdatableOrder.end()) << name << " is out of order";
        next = static_cast<std::size_t>(found - kDayUpdatableOrder.begin()) + 1;
        // The cast goes sideways, from the manager role to the day role of one object, and gives
        // null for managers without that role. A count of 1 shows that the daily update reaches
        // the very object that was started; a second instance would give 0.
        const auto asManager = std::ranges::count_if(managers, [&](const auto& manager) {
            return dynamic_cast<Tarnwell::Game::Economy::IDayUpdatable*>(manager.get()) ==
                   updatable.get();
        });
        EXPECT_EQ(asManager, 1) << name;
    }
    // The loop would pass on an empty sequence, so this sets a floor. next is one past the last
    // match, and reaching 4 takes a match at RadioRestorationManager, index 3, or later.
    EXPECT_GE(next, 4U) << "the board's two are served";
}

TEST(GameCompositionTest, TheBoardGetsTheEconomysOwnServices) {
    std::shared_ptr<Platform::Container> container = BuildProgram();
    // Resolving by interface and by class must lead to one object. With two, the board would read
    // state that the economy never changed. The energy and buffs checks below follow the same
    // pattern.
    EXPECT_EQ(container->Resolve<Game::Economy::IAvailabilityManager>().get(),
              static_cast<Game::Economy::IAvailabilityManager*>(
                  container->Resolve<Game::Economy::AvailabilityManager>().get()));
    EXPECT_EQ(container->Resolve<Game::Economy::IEnergyManager>().get(),
              static_cast<Game::Economy::IEnergyManager*>(
                  container->Resolve<Game::Economy::EnergyManager>().get()));
    EXPECT_EQ(container->Resolve<Game::Economy::IBuffsManager>().get(),
              static_cast<Game::Economy::IBuffsManager*>(
                  container->Resolve<Game::Economy::BuffsManager>().get()));
    // An exact count, so a calculator added to the registration or dropped from it has to be
    // reflected here.
    EXPECT_EQ(container->ResolveAll<Game::Economy::IBuffCalculator>().size(), 12U);
}

// The reverse direction of the test above, with the same address comparison for six board
// services.
TEST(GameCompositionTest, TheEconomyGetsTheBoardsOwnServices) {
    std::shared_ptr<Platform::Container> container = BuildProgram();
    // The concrete pointer is converted to the interface first, so both sides point at the same
    // part of the object.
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

TEST(GameCompositionTest, AFrameworkRoleIsFoundAndAGameRoleLeftOffTheLineIsReported) {
    auto registry = std::make_shared<Registry>();
    // Neither line names a role. Both classes are managers; one adds a framework role and the
    // other a role of the game.
    registry->Type<PausedManager>().Type<RoleManager>();
    std::shared_ptr<Platform::Container> container = Build(registry);

    const std::vector<std::string> misses =
        ServedRoles::Misses(*registry, *container, RoleList<IManager, IPaused, IGameRole>{});
    // Has to stop the test on failure, because the next lines index the list.
    ASSERT_EQ(misses.size(), 1U) << ::testing::PrintToString(misses);
    EXPECT_NE(misses[0].find("RoleManager: not served as"), std::string::npos) << misses[0];
    EXPECT_NE(misses[0].find("IGameRole"), std::string::npos) << misses[0];
    // One object is served as IPaused, so the role is in the container and not merely missing from
    // the report.
    EXPECT_EQ(container->ResolveAll<IPaused>().size(), 1U);

    auto named = std::make_shared<Registry>();
    // A fresh registry with the role on the line: the same class now gives no miss.
    named->Type<RoleManager, IGameRole>();
    std::shared_ptr<Platform::Container> served = Build(named);
    EXPECT_TRUE(ServedRoles::Misses(*named, *served, RoleList<IGameRole>{}).empty());
}

TEST(GameCompositionTest, GameManagersStartAfterTheFrameworksInRegistrationOrderEachOnce) {
    auto registry = std::make_shared<Registry>();
    // CodesManager comes first here, and that order alone decides the positions 1 and 2 checked
    // below.
    registry->Type<CodesManager>().Type<FirstManager>();
    auto framework = std::make_shared<FrameworkManager>();
    std::shared_ptr<Platform::Container> container = Build(registry, framework);

    const std::vector<std::shared_ptr<IManager>>& managers =
        container->Resolve<ZazeZode::Core::ManagerInitializer>()->Managers();
    // Three also rules out a double start: CodesManager has two roles, and listing it once for
    // each would give four. Stopping here guards the indexing that follows.
    ASSERT_EQ(managers.size(), 3U);
    EXPECT_EQ(managers[0], framework);
    const std::shared_ptr<CodesManager> codes = container->Resolve<CodesManager>();
    // CodesManager has two base classes, whose parts can sit at different addresses, so the object
    // is cast to the role being compared, here and for the adapter below.
    EXPECT_EQ(managers[1].get(), static_cast<IManager*>(codes.get()));
    EXPECT_EQ(managers[2].get(), static_cast<IManager*>(container->Resolve<FirstManager>().get()));
    const std::vector<std::shared_ptr<ICodesAdapter>> adapters =
        container->ResolveAll<ICodesAdapter>();
    ASSERT_EQ(adapters.size(), 1U);
    // The object that applies codes is the one started as a manager, not a second instance made
    // for the other role.
    EXPECT_EQ(adapters[0].get(), static_cast<ICodesAdapter*>(codes.get()));
}

TEST(GameCompositionTest, EveryConfigOfTheDesignDataIsRegisteredAsItselfInOrder) {
    Registry registry;
    GameComposition::Register(registry);
    const ZazeZode::Core::ConfigSet configs = registry.MakeConfigs();
    Platform::ContainerBuilder builder;
    // Only the configs go into this container, so the JSON configs it serves cannot come from
    // other registrations.
    configs.Register(builder);
    std::shared_ptr<Platform::Container> container = builder.Build();

    const std::vector<std::shared_ptr<ZazeZode::Core::IJsonConfig>> expected =
        configs.JsonConfigs();
    const std::vector<std::shared_ptr<ZazeZode::Core::IJsonConfig>> served =
        container->ResolveAll<ZazeZode::Core::IJsonConfig>();
    // The sizes must agree before the loop uses one index for both lists; a config served twice or
    // left out stops the test here.
    ASSERT_EQ(served.size(), expected.size());
    // Compares pointers position by position, so the container must hand back the set's own
    // objects in the set's order, and copies with equal content would fail.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(served[i], expected[i]) << i;
    EXPECT_EQ(container->Resolve<ZazeZode::Game::MergeConfig>(),
              configs.Get<ZazeZode::Game::MergeConfig>());
    EXPECT_EQ(container->Resolve<ZazeZode::Game::OffersViewConfig>(),
              configs.Get<ZazeZode::Game::OffersViewConfig>());
    // A second composition gets configs of its own.
    EXPECT_NE(registry.MakeConfigs().Get<ZazeZode::Game::MergeConfig>(),
              configs.Get<ZazeZode::Game::MergeConfig>());
}

}  // namespace
}  // namespace Tarnwell
