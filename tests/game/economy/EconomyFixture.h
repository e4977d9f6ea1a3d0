/*
 * Builds a small economy from JSON texts and runs it in a real dependency container, so suites can
 * test the managers together across frames, saves and restarts. SetUp loads the three configs once
 * per test; Start then wires a fresh container around them, restores the states and takes the
 * managers through Init and PostInit. Tests set offlineTime and firstLaunch before Start, drive
 * the chronometer after it, and can hand Save's result to another Start to imitate a relaunch.
 * Derived suites add their own services through the more callback and the virtual hooks.
 */
#pragma once
// Feature availability, the day timer, the energies and the buffs in their own container, on a
// hand-driven loop and clock: small design data of their own (three energies, four features,
// two chains), the types registered in the game's order, and a tutorial that counts its calls.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/contracts/tutorial/ITutorialManager.h"
#include "game/data/GameDataTypes.h"
#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/PercentageBuffInfo.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/conditions/OpenConditionsConfig.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/availability/AvailabilityState.h"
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
#include "game/economy/daytimer/IDayUpdatable.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/energy/EnergyState.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "platform/reactive/Subject.h"
#include "tests/support/HandChronometer.h"
#include "tests/support/LoopFixture.h"

namespace Tarnwell::Game::Economy::Tests {

using ZazeZode::Game::EnergyKey;
using ZazeZode::Game::OpenConditionKey;

// The fixture's design data. The first energy opens with the game's first-energy feature.
namespace Data {
inline const std::string One = "energy-one", Two = "energy-two", Three = "energy-three";
// Taken from the game's key table rather than written as a literal, so this id follows the game's
// first-energy condition if its text changes.
inline const std::string OpenOne = ZazeZode::Game::OpenConditionKeys::Green_energy.ToString();
inline const std::string OpenTwo = "open-two";      // presented: not fast-shown
inline const std::string OpenThree = "open-three";  // fast-shown
inline const std::string Station = "open-station";  // presented
inline const std::string Battery = "battery";       // the item that opens the second energy
}  // namespace Data

// Builds one energy entry by joining text. The strings go in unescaped, so an id, item or
// condition containing a quote or backslash would break the JSON; the counts are written as bare
// numbers.
inline std::string EnergyRow(const std::string& id, int maxCount, int initialCount,
                             const std::string& openItem, const std::string& condition) {
    return R"({"Id": ")" + id + R"(", "components": [
        {"$type": "ZazeZode.Game.EnergyComponent, ZazeZode.Game", "MaxCount": )" +
           std::to_string(maxCount) + R"(, "InitialCount": )" + std::to_string(initialCount) +
           R"(, "OpenEnergyItem": {"value": ")" + openItem + R"("}},
        {"$type": "ZazeZode.Game.DescriptionComponent, ZazeZode.Game",
         "Name": "Energies/)" +
           id + R"("}],
        "ConditionKey": {"value": ")" +
           condition + R"("}})";
}

inline std::string EnergyConfigText() {
    using namespace Data;
    // The rows start at different fill levels: the first energy is full at 100 of 100, the second
    // half full at 30 of 60, and the third empty at 0 of 40. Only the second names Battery as its
    // opening item.
    return R"({"config": {}, "data": [)" + EnergyRow(One, 100, 100, "", OpenOne) + ", " +
           EnergyRow(Two, 60, 30, Battery, OpenTwo) + ", " +
           EnergyRow(Three, 40, 0, "", OpenThree) + "]}";
}

// The first three conditions are the ones the energy rows refer to by ConditionKey, so their ids
// must match. Station belongs to no energy, which leaves one feature that can be tested apart from
// them.
inline std::string ConditionsConfigText() {
    using namespace Data;
    // The id doubles as the name, so a row differs from the others only by its id and the fast
    // flag.
    auto row = [](const std::string& id, bool fast) {
        return R"({"Name": ")" + id + R"(", "Id": ")" + id + R"(", "IsFastShowed": )" +
               (fast ? "true" : "false") + "}";
    };
    return R"({"OpenConditions": [)" + row(OpenOne, true) + ", " + row(OpenTwo, false) + ", " +
           row(OpenThree, true) + ", " + row(Station, false) + "]}";
}

// Chain "chain-a" holds a1, a2, a3; "chain-b" holds b1 and, again, a2 (the first chain wins).
inline std::string ChainsConfigText() {
    // Five key entries cover four distinct items, because a2 is listed twice. Looking up a2 must
    // therefore give chain-a, while b1 gives chain-b.
    return R"({"ItemChains": [
      {"Name": "A", "Id": "chain-a", "Keys": [{"value": "a1"}, {"value": "a2"}, {"value": "a3"}]},
      {"Name": "B", "Id": "chain-b", "Keys": [{"value": "b1"}, {"value": "a2"}]}
    ]})";
}

// A buff of the kind adding a count, or a fraction to the multiplier.
template <class T>
std::shared_ptr<T> CountBuff(float value) {
    // Works for a buff type whose Info can hold a CountBuffInfo and exposes Value. Each call makes
    // its own Info, so changing one buff's value leaves the others alone.
    auto buff = std::make_shared<T>();
    buff->Info = std::make_shared<ZazeZode::Game::CountBuffInfo>();
    buff->Info->Value = value;
    return buff;
}
template <class T>
std::shared_ptr<T> PercentBuff(float value) {
    auto buff = std::make_shared<T>();
    buff->Info = std::make_shared<ZazeZode::Game::PercentageBuffInfo>(value);
    return buff;
}
// Sets the energy on the buff it is given and returns that same object, so it can wrap CountBuff
// or PercentBuff in one expression.
template <class T>
std::shared_ptr<T> EnergyBuff(const std::string& energy, std::shared_ptr<T> buff) {
    buff->EnergyKey = EnergyKey(energy);
    return buff;
}

// Stands in for the tutorial system with fixed answers: tutorials are disabled, none is in
// progress and every one counts as completed. Only AddConditionParams leaves a trace, by raising
// calls.
class CountingTutorial final : public ZazeZode::Core::ITutorialManager {
public:
    int calls = 0;
    void AddConditionParams() override { ++calls; }
    Platform::Observable<ZazeZode::Core::TutorialKey> OnTutorialCompleted() const override {
        return {};
    }
    bool IsEnabled() const override { return false; }
    std::string TutorialInProgress() const override { return {}; }
    bool IsFirstTutorialCompleted() const override { return true; }
    bool IsTutorialCompleted(const ZazeZode::Core::TutorialKey&) const override { return true; }
};

// Saved texts by save key.
using SavedStates = std::map<std::string, std::string>;

// Owns the configs for the whole test and the running objects for one Start at a time. The state
// and manager members are null until Start has run.
class EconomyTest : public TestSupport::LoopTest {
protected:
    void SetUp() override {
        // Comes before the configs are loaded, because their rows name component types through
        // "$type".
        ZazeZode::Game::GameDataTypes::Register();
        energyConfig->LoadFromJSON(EnergyConfigText());
        ASSERT_TRUE(Run(energyConfig->Init()).Success());
        conditionsConfig->LoadFromJSON(ConditionsConfigText());
        ASSERT_TRUE(Run(conditionsConfig->Init()).Success());
        chainsConfig->LoadFromJSON(ChainsConfigText());
        ASSERT_TRUE(Run(chainsConfig->Init()).Success());
    }

    ZazeZode::Common::Utils::AsyncResult<> Run(
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> task) {
        // Turns the loop until the task finishes, so callers can treat asynchronous steps as plain
        // calls. EXPECT is used because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // A fresh container whose states are read from the saved texts; the states start, then
    // the managers' Init in the game's order, then their PostInit unless told otherwise. more
    // registers further services (day-updatable managers) ahead of the fixture's types.
    void Start(const SavedStates& saved = {}, bool postInit = true,
               const std::function<void(Platform::ContainerBuilder&)>& more = {}) {
        // Lets go of the previous container first. The members below still hold the previous run's
        // objects until each is reassigned.
        container_.reset();
        chronometer = std::make_shared<TestSupport::HandChronometer>();
        // Copied here, so changing offlineTime or firstLaunch later affects only the next Start.
        // For example, 302400 offline seconds on a saved timer of 0 are three days of 86400 plus
        // 43200, and the day timer ends at 43200.
        chronometer->offlineTime = offlineTime;
        chronometer->firstLaunch = firstLaunch;
        tutorial = std::make_shared<CountingTutorial>();
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(energyConfig);
        builder.RegisterInstance(conditionsConfig);
        builder.RegisterInstance(chainsConfig);
        builder.RegisterInstance(chronometer).As<ZazeZode::Core::IChronometerManager>();
        builder.RegisterInstance(tutorial).As<ZazeZode::Core::ITutorialManager>();
        if (more) more(builder);
        // The game's order.
        builder.Register<EnergyManager>().As<IEnergyManager>();
        builder.Register<EnergyState>();
        builder.Register<DayTimerManager>();
        builder.Register<DayTimerState>();
        builder.Register<DamageBuffCalculator>().As<IBuffCalculator>();
        builder.Register<AllEnergyCapacityBuffCalculator>().As<IBuffCalculator>();
        builder.Register<EnergyCapacityBuffCalculator>().As<IBuffCalculator>();
        builder.Register<AllEnergyIncomeBuffCalculator>().As<IBuffCalculator>();
        builder.Register<BunkerEnergyIncomeBuffCalculator>().As<IBuffCalculator>();
        builder.Register<EnergyIncomeBuffCalculator>().As<IBuffCalculator>();
        builder.Register<FeedBuffCalculator>().As<IBuffCalculator>();
        builder.Register<FeedEnergyBuffCalculator>().As<IBuffCalculator>();
        builder.Register<FreeSpawnBuffCalculator>().As<IBuffCalculator>();
        builder.Register<IncreaseSpawnCountBuffCalculator>().As<IBuffCalculator>();
        builder.Register<SpawnBuffCalculator>().As<IBuffCalculator>();
        builder.Register<TimeBuffCalculator>().As<IBuffCalculator>();
        builder.Register<BuffsManager>().As<IBuffsManager>();
        builder.Register<AvailabilityManager>().As<IAvailabilityManager>();
        builder.Register<AvailabilityState>();
        container_ = builder.Build();
        // Must come before the first call to States, which asks MoreStates for pointers to the
        // objects a suite resolves here.
        ResolveMore();

        energyState = container_->Resolve<EnergyState>();
        dayTimerState = container_->Resolve<DayTimerState>();
        availabilityState = container_->Resolve<AvailabilityState>();
        // Each state gets its saved text before its Init, and all states are ready before any
        // manager is initialised. A state with no entry in saved skips Deserialize and starts from
        // its defaults.
        for (ZazeZode::Core::BaseSavable* state : States()) {
            auto text = saved.find(state->SaveKey());
            if (text != saved.end()) state->Deserialize(text->second);
            Platform::Task<> init = state->Init();
            EXPECT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        }
        energies = container_->Resolve<EnergyManager>();
        dayTimer = container_->Resolve<DayTimerManager>();
        buffs = container_->Resolve<BuffsManager>();
        availability = container_->Resolve<AvailabilityManager>();
        for (ZazeZode::Core::IManager* manager : Managers()) {
            // A failure here leaves Start at once, so the later managers are not initialised and
            // PostInit does not run.
            ASSERT_TRUE(Run(manager->Init()).Success());
        }
        if (postInit) PostInit();
    }

    // Runs only after every manager has finished Init. A test that passed false for postInit can
    // act in between and then call this itself.
    void PostInit() {
        for (ZazeZode::Core::IManager* manager : Managers()) {
            ASSERT_TRUE(Run(manager->PostInit()).Success());
        }
    }

    // Needs an earlier Start, since it reads the live states. The suite's MoreStates are included,
    // and the keys are the ones Start looks up, so the result can be passed straight back to it.
    SavedStates Save() const {
        SavedStates saved;
        for (ZazeZode::Core::BaseSavable* state : States()) {
            saved[state->SaveKey()] = state->Serialize();
        }
        return saved;
    }

    // Gives suites access to the private container; it can be used from ResolveMore onwards, once
    // the container is built.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return container_->Resolve<T>();
    }

    // What the next Start's chronometer reports.
    std::int64_t offlineTime = 0;
    bool firstLaunch = false;

    // Shared by every Start of a test: the same loaded instances are registered in each new
    // container.
    std::shared_ptr<ZazeZode::Game::EnergyConfig> energyConfig =
        std::make_shared<ZazeZode::Game::EnergyConfig>();
    std::shared_ptr<ZazeZode::Game::OpenConditionsConfig> conditionsConfig =
        std::make_shared<ZazeZode::Game::OpenConditionsConfig>();
    std::shared_ptr<ZazeZode::Game::ItemChainsConfig> chainsConfig =
        std::make_shared<ZazeZode::Game::ItemChainsConfig>();
    // Replaced on every Start, so a copy kept from before a restart still belongs to the earlier
    // run.
    std::shared_ptr<TestSupport::HandChronometer> chronometer;
    std::shared_ptr<CountingTutorial> tutorial;
    std::shared_ptr<EnergyState> energyState;
    std::shared_ptr<DayTimerState> dayTimerState;
    std::shared_ptr<AvailabilityState> availabilityState;
    std::shared_ptr<EnergyManager> energies;
    std::shared_ptr<DayTimerManager> dayTimer;
    std::shared_ptr<BuffsManager> buffs;
    std::shared_ptr<AvailabilityManager> availability;
    // One capture spans SetUp and every Start of the test.
    Platform::LogCapture log_;

    // A suite's further states and managers, which it registers through Start's `more` and
    // resolves here, right after the container is built. Their managers start right after
    // the energies', as in the game.
    virtual void ResolveMore() {}
    // These pointers do not own anything; the suite must keep the objects alive in its own
    // members, normally filled by ResolveMore.
    virtual std::vector<ZazeZode::Core::BaseSavable*> MoreStates() const { return {}; }
    virtual std::vector<ZazeZode::Core::IManager*> MoreManagers() const { return {}; }

private:
    std::vector<ZazeZode::Core::BaseSavable*> States() const {
        std::vector<ZazeZode::Core::BaseSavable*> states = {energyState.get(), dayTimerState.get(),
                                                            availabilityState.get()};
        for (ZazeZode::Core::BaseSavable* state : MoreStates()) states.push_back(state);
        return states;
    }
    std::vector<ZazeZode::Core::IManager*> Managers() const {
        std::vector<ZazeZode::Core::IManager*> managers = {energies.get()};
        for (ZazeZode::Core::IManager* manager : MoreManagers()) managers.push_back(manager);
        // With one extra manager the order is energies, the extra one, day timer, buffs,
        // availability. Init and PostInit both follow this list, so moving an entry changes both
        // passes.
        managers.insert(managers.end(), {dayTimer.get(), buffs.get(), availability.get()});
        return managers;
    }

    // Declared last, so it is released before the other members of this class when the fixture is
    // destroyed.
    std::shared_ptr<Platform::Container> container_;
};

}  // namespace Tarnwell::Game::Economy::Tests
