// The tutorial module: what it registers, where its controller lives, and a tutorial of the
// framework's own steps read from design data and played to its end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/configs/IJsonConfig.h"
#include "core/save/ISavable.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/SceneManager.h"
#include "platform/json/JsonTypes.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"
#include "tests/tutorial/TutorialDoubles.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialState.h"
#include "tutorial/module/ITutorialTypesProvider.h"
#include "tutorial/module/TutorialModuleConfig.h"
#include "tutorial/screens/IntClass.h"

namespace TutorialTests {
namespace {

using namespace ZazeZode::Modules::Tutorial;

// An action placed on a screen that records the values it is given. The design data names this
// class, its method and the argument, so a value in pointed shows that the whole path from text to
// call has worked.
class Pointer final : public Screens::BaseTutorialAction {
    BUNKER_TYPE("TutorialTests", Pointer, "TutorialTests")

public:
    std::vector<int> pointed;
    void At(std::shared_ptr<Screens::IntClass> slot) { pointed.push_back(slot->Value()); }
};

// LoopTest provides the loop that RunUntil turns, which the timed step of the full tutorial needs.
// Each test builds its own container from a new module.
class TutorialModuleConfigTest : public TestSupport::LoopTest {
protected:
    // Registers the outside services, the screen system and the economy roles, next to the module.
    // One Purse fills both roles, so prices and rewards are seen on the same object.
    std::shared_ptr<Platform::Container> Build(
        const std::shared_ptr<TutorialModuleConfig>& module) {
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(screens_).As<Core::IScreenSystem>();
        builder.RegisterInstance(purse_).As<Eco::IPricesManager, Eco::IRewardsManager>();
        module->Register(builder, nullptr);
        return builder.Build();
    }

    // Declared first, so it is built before the other members and destroyed after them, and
    // catches what they log.
    Platform::LogCapture log_;
    std::shared_ptr<FakeScreenSystem> screens_ = std::make_shared<FakeScreenSystem>();
    std::shared_ptr<Purse> purse_ = std::make_shared<Purse>();
};

TEST_F(TutorialModuleConfigTest, RegistersOneManagerUnderItsRolesTheStateAndTheConfigs) {
    auto module = std::make_shared<TutorialModuleConfig>();
    std::shared_ptr<Platform::Container> container = Build(module);

    const auto manager = container->Resolve<TutorialManager>();
    // The manager is cast to the same base before the addresses are compared, because a base of a
    // class with several interfaces may lie at another address than the object itself.
    EXPECT_EQ(container->Resolve<Core::ITutorialManager>().get(),
              static_cast<Core::ITutorialManager*>(manager.get()));
    EXPECT_EQ(container->Resolve<Core::IManager>().get(),
              static_cast<Core::IManager*>(manager.get()));
    const auto savables = container->ResolveAll<Core::ISavable>();
    ASSERT_EQ(savables.size(), 1U);
    EXPECT_EQ(savables[0]->SaveKey(), "TutorialState");
    std::vector<std::string> configs;
    for (const auto& config : container->ResolveAll<Core::IJsonConfig>()) {
        configs.push_back(config->Key());
    }
    // The comparison includes the order, so moving a registration changes the result as much as
    // dropping one.
    EXPECT_EQ(configs, (std::vector<std::string>{"TutorialModuleConfig", "TutorialsConfig",
                                                 "TutorialPersonsConfig"}));
    EXPECT_EQ(container->Resolve<TutorialTaskFactory>(), module->TaskFactory());
    // The container hands out the very factory the module holds, so its contents can be counted
    // through the module. The tutorial further down uses eight step records and three condition
    // records, matching these two counts.
    EXPECT_EQ(module->TaskFactory()->Tasks().size(), 8U) << "built when the controller got them";
    EXPECT_EQ(module->ConditionFactory()->Conditions().size(), 3U);
    // No node was given to the module, so it creates one for the controller and keeps it itself.
    ASSERT_NE(module->ControllerNode(), nullptr);
    EXPECT_EQ(module->ControllerNode()->Name(), "[TUTORIAL]");
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
    container->Dispose();
}

// The game's types reach the registries before the controller builds them.
class GameTypes final : public ITutorialTypesProvider {
public:
    // Adds one step class and one screen action. The conditions are left alone, which is why that
    // parameter has no name.
    void AddTypes(TutorialTaskFactory& tasks, TutorialConditionFactory& /*conditions*/,
                  Screens::TutorialActionRegistry& actions) override {
        tasks.Add<ScriptedStep>();
        // "At" is the name by which a TutorialScreenMethod in the design data selects the method.
        actions.Register<Pointer>().Method("At", "Указать", &Pointer::At);
    }
};

TEST_F(TutorialModuleConfigTest, TheGamesProvidersAddTheirTypesBeforeTheRegistriesAreBuilt) {
    auto module = std::make_shared<TutorialModuleConfig>();
    // Built by hand rather than through Build, as the provider has to be registered before the
    // container is made.
    Platform::ContainerBuilder builder;
    builder.RegisterInstance(screens_).As<Core::IScreenSystem>();
    builder.RegisterInstance(purse_).As<Eco::IPricesManager, Eco::IRewardsManager>();
    builder.Register<GameTypes>().As<ITutorialTypesProvider>();
    module->Register(builder, nullptr);
    std::shared_ptr<Platform::Container> container = builder.Build();

    // The framework's eight tasks plus ScriptedStep.
    EXPECT_EQ(module->TaskFactory()->Tasks().size(), 9U);
    // The action is looked up by its full type name, the form in which design data refers to it.
    ASSERT_NE(module->ActionRegistry()->FindAction(Platform::TypeNameOf<Pointer>().FullName()),
              nullptr);
    container->Dispose();
}

TEST_F(TutorialModuleConfigTest, TheControllerObjectJoinsTheSceneOfTheBehaviourNode) {
    // Declared first, so the scenes outlive the nodes, the module and the container that use them.
    Platform::SceneManager scenes;
    std::shared_ptr<Platform::Node> framework = Platform::Node::Create("[Framework]");
    framework->MoveToScene(scenes.PersistentScene());
    // The module is given a plain pointer, so the framework node has to stay alive while the
    // module works with it; the local above sees to that.
    auto module = std::make_shared<TutorialModuleConfig>(framework.get());
    std::shared_ptr<Platform::Container> container = Build(module);

    ASSERT_NE(module->Controller(), nullptr);
    Platform::Node& node = module->Controller()->GetNode();
    // The controller does not become a child of the given node. It only joins that node's scene,
    // as a root.
    EXPECT_EQ(node.GetScene(), &scenes.PersistentScene());
    EXPECT_EQ(node.Parent(), nullptr) << "a root of its own";
    // With its object in a scene the module keeps no node of its own, unlike the module built
    // without a node above.
    EXPECT_EQ(module->ControllerNode(), nullptr);
    container->Dispose();
}

// One tutorial of every framework step, as the design data writes it.
constexpr const char* kTutorial = R"({"config": {}, "data": [
  {"Id": "first", "Title": "First", "components": [
    {"$type": "ZazeZode.Modules.Tutorial.TutorialTasksComponent, ZazeZode.Modules.Tutorial",
     "TutorialTaskList": [
       {"$type": "ZazeZode.Modules.Tutorial.Screens.TutorialOpenScreenTaskData, ZazeZode.Modules.Tutorial",
        "Id": "open", "Title": "open", "ScreenToOpen": {"value": "store"}, "Fast": true},
       {"$type": "ZazeZode.Modules.Tutorial.Screens.TutorialWaitCurrentScreenTaskData, ZazeZode.Modules.Tutorial",
        "Id": "shown", "Title": "shown", "ScreenKey": {"value": "store"}},
       {"$type": "ZazeZode.Modules.Tutorial.Screens.TutorialScreenActionTaskData, ZazeZode.Modules.Tutorial",
        "Id": "point", "Title": "point", "TutorialScreenAction": "TutorialTests.Pointer",
        "TutorialScreenMethod": "At", "TutorialMethodParameters": [{"ParameterName": "slot",
          "MethodParameter": {"$type": "ZazeZode.Modules.Tutorial.Screens.IntClass, ZazeZode.Modules.Tutorial", "Value": 4}}]},
       {"$type": "ZazeZode.Modules.Tutorial.WaitForConditionTaskData, ZazeZode.Modules.Tutorial",
        "Id": "check", "Title": "check", "Conditions": [
          {"$type": "ZazeZode.Modules.Tutorial.Screens.TutorialCurrentScreenConditionData, ZazeZode.Modules.Tutorial",
           "ScreenKey": {"value": "store"}},
          {"$type": "ZazeZode.Modules.Tutorial.Economy.TutorialPriceConditionData, ZazeZode.Modules.Tutorial",
           "Prices": [{"$type": "TutorialTests.Gems, TutorialTests", "Amount": 1}]}]},
       {"$type": "ZazeZode.Modules.Tutorial.Economy.TutorialWaitForPriceTaskData, ZazeZode.Modules.Tutorial",
        "Id": "price", "Title": "price"},
       {"$type": "ZazeZode.Modules.Tutorial.TutorialWaitForSecondsTaskData, ZazeZode.Modules.Tutorial",
        "Id": "pause", "Title": "pause", "SecondsToWait": 0.5},
       {"$type": "ZazeZode.Modules.Tutorial.Economy.TutorialAddRewardTaskData, ZazeZode.Modules.Tutorial",
        "Id": "gift", "Title": "gift", "Reward": {"$type": "TutorialTests.Gems, TutorialTests", "Amount": 3}},
       {"$type": "ZazeZode.Modules.Tutorial.Screens.TutorialCloseScreenTaskData, ZazeZode.Modules.Tutorial",
        "Id": "close", "Title": "close", "ScreenToClose": {"value": "store"}}]}]},
  {"Id": "second", "Title": "Second", "components": [
    {"$type": "ZazeZode.Modules.Tutorial.TutorialConditionComponent, ZazeZode.Modules.Tutorial",
     "TutorialConditionList": [
       {"$type": "ZazeZode.Modules.Tutorial.TutorialCompletedConditionData, ZazeZode.Modules.Tutorial",
        "TutorialKey": {"value": "first"}}]},
    {"$type": "ZazeZode.Modules.Tutorial.TutorialTasksComponent, ZazeZode.Modules.Tutorial",
     "TutorialTaskList": []}]}]})";

TEST_F(TutorialModuleConfigTest, ATutorialOfTheFrameworksStepsPlaysFromTheDesignDataToItsEnd) {
    // Gems serves as a price in the check step and as a reward in the gift step. Each interface
    // has its own registry, so the class is registered in both, and before the config is loaded.
    Platform::JsonTypes<Eco::IPrice>::Register<Gems>();
    Platform::JsonTypes<Eco::IReward>::Register<Gems>();
    // One gem is just what the price condition of the check step asks for. The three gems of the
    // gift come later in the list and could not help to meet it.
    purse_->gems = 1;
    screens_->AddScreen("store");
    // The screen has to exist before its node can carry the action. The point step reaches the
    // action through the store screen, so the component belongs on that node.
    Pointer& pointer = screens_->NodeOf("store").AddComponent<Pointer>();
    auto module = std::make_shared<TutorialModuleConfig>();
    // Registers the name and method that the point step refers to as TutorialTests.Pointer and At,
    // well before the step runs.
    module->ActionRegistry()->Register<Pointer>().Method("At", "Указать", &Pointer::At);
    std::shared_ptr<Platform::Container> container = Build(module);
    auto config = container->Resolve<TutorialsConfig>();
    // The order matters from here on. Init makes a record for each entry, so the config must be
    // loaded first, or the lookup in the wait below would find nothing. PostInit then connects the
    // manager to the screen changes, without which the next SetCurrent would ask for no choice.
    config->LoadFromJSON(kTutorial);
    auto state = container->Resolve<TutorialState>();
    Platform::Task<> init = state->Init();
    auto manager = container->Resolve<TutorialManager>();
    Platform::Task<AsyncResult<>> postInit = manager->PostInit();

    screens_->SetCurrent(nullptr);  // the first screen change after start-up
    // The pause step takes half a second, so the loop has to turn until the first tutorial is
    // recorded as completed. The assertion stops the test here if that never happens.
    ASSERT_TRUE(RunUntil([&] { return state->GetTutorialSaveData("first")->Completed; }));

    // 4 is the Value of the slot parameter and 3 the Amount of the reward, both carried over from
    // the text.
    EXPECT_EQ(pointer.pointed, (std::vector<int>{4}));
    EXPECT_EQ(purse_->granted, (std::vector<int>{3}));
    // The word fast comes from the open step's Fast flag. The waiting and checking steps leave no
    // trace here, as they only look at the screen.
    EXPECT_EQ(screens_->journal, (std::vector<std::string>{"show store fast", "close store"}));
    EXPECT_EQ(state->GetTutorialSaveData("first")->CompletedTasks.size(), 8U);
    // The second tutorial waits for the first to be completed and has an empty step list, so it
    // completes without running a step. The loop stopped as soon as the first was done, so both
    // ended in the same turn.
    EXPECT_TRUE(state->GetTutorialSaveData("second")->Completed) << "it followed at once";
    EXPECT_EQ(module->Controller()->TutorialInProgress(), "");
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
    container->Dispose();
}

}  // namespace
}  // namespace TutorialTests
