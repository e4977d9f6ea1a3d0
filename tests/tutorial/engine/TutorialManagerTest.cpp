// The manager's answers on completed tutorials, next to the completed-tutorial condition that
// reads the save alone; its events; and the re-check requests it passes on.

#include <gtest/gtest.h>

#include "tests/tutorial/engine/EngineFixture.h"
#include "tutorial/engine/TutorialCompletedCondition.h"

namespace TutorialTests {
namespace {

// Tests that vary the config or the save build an Engine or a manager of their own, so that no row
// sees the progress of another.
class TutorialManagerTest : public EngineTest {};

TEST_F(TutorialManagerTest, CompletionAnswersOfTheManagerAndOfTheCondition) {
    // Only Completed is acted on below. Open and None describe what Start leaves behind: A is
    // configured and gets an open record, Z is not and gets none.
    enum class Record { None, Open, Completed };
    struct Case {
        const char* name;
        bool enabled;
        std::string id;
        Record record;
        bool managerAnswer;
        bool conditionAnswer;
    };
    // The manager answers true unless tutorials are on and the id has an open record. The
    // condition answers true only for a completed record, so the two differ for Z, for an empty id
    // and for an open A with tutorials off.
    const std::vector<Case> cases = {
        {"an open tutorial", true, "A", Record::Open, false, false},
        {"a completed tutorial", true, "A", Record::Completed, true, true},
        {"no saved record", true, "Z", Record::None, true, false},
        {"no id", true, "", Record::None, true, false},
        {"tutorials off", false, "A", Record::Open, true, false},
        {"tutorials off, completed", false, "A", Record::Completed, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Engine engine;
        engine.config_->IsEnabled = test.enabled;
        engine.Start({{"A"}});
        if (test.record == Record::Completed) engine.state_->SetCompleted("A", true);
        TutorialCompletedCondition condition;
        // The condition is built by hand here rather than taken from the registry, so it has to be
        // given the container's services before it is asked.
        condition.Inject(*engine.container_);
        TutorialCompletedConditionData data;
        data.TutorialKey = Core::TutorialKey(test.id);

        EXPECT_EQ(engine.manager_->IsTutorialCompleted(Core::TutorialKey(test.id)),
                  test.managerAnswer);
        // The call goes through the interface, the form in which the registry hands conditions
        // out.
        EXPECT_EQ(static_cast<const ITutorialCondition&>(condition).CheckCondition(data),
                  test.conditionAnswer);
    }
}

TEST_F(TutorialManagerTest, TheFirstTutorialAnswersFromTheSaveWhateverTheSwitch) {
    struct Case {
        const char* name;
        std::vector<EntrySpec> entries;
        bool completeFirst;
        bool enabled;
        bool expected;
    };
    // Only the first entry counts: in the last row B is still open and the answer is true. Unlike
    // IsTutorialCompleted, switching tutorials off does not turn an open first tutorial into a
    // completed one.
    const std::vector<Case> cases = {
        {"no tutorials", {}, false, true, true},
        {"the first is open", {{"A"}, {"B"}}, false, true, false},
        {"the first is open, tutorials off", {{"A"}, {"B"}}, false, false, false},
        {"the first is completed", {{"A"}, {"B"}}, true, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Engine engine;
        engine.config_->IsEnabled = test.enabled;
        engine.Start(test.entries);
        if (test.completeFirst) engine.state_->SetCompleted("A", true);
        EXPECT_EQ(engine.manager_->IsFirstTutorialCompleted(), test.expected);
    }
    // The entry goes into the config but the state is never initialised, so A is configured and
    // has no record.
    Engine unsaved;
    unsaved.config_->DataList().push_back(MakeEntry({"A"}));
    TutorialManager manager(unsaved.config_, unsaved.state_, unsaved.screens_, nullptr);
    EXPECT_TRUE(manager.IsFirstTutorialCompleted()) << "a first tutorial without a record";
}

TEST_F(TutorialManagerTest, EventsNameTheTutorialsAndStepsByTitle) {
    Start({{"A"}});
    // The title is changed so that it differs from the id A. With equal texts the events could not
    // show which of the two they carry.
    config_->DataList()[0].EntityData()->SetTitle("Greeting");

    // The step call is handed the tutorial's title along with both ids, whereas the skip and the
    // completion get only the id and have to look the title up in the config.
    manager_->AddCompletedTask("A", "step-id", "Greeting", "Tap the bunker");
    manager_->SkipTutorial("A");
    manager_->CompleteTutorial("A");

    EXPECT_EQ(Events(), (std::vector<std::string>{
                            R"(tutorial_step_completed {"Greeting":{"Tap the bunker":null}})",
                            R"(tutorial_skip {"Greeting":null})",
                            R"(tutorial_completed {"Greeting":null})"}));
    for (const auto& event : analytics_->events) {
        EXPECT_EQ(event.defaults, Core::AnalyticsDefaults{}) << event.name;
    }
}

TEST_F(TutorialManagerTest, WithoutAnalyticsTheStateStillChanges) {
    Engine engine;
    engine.config_->DataList().push_back(MakeEntry({"A"}));
    // Init creates A's record. Without it the calls below would have nothing to write to, since
    // the state makes no record for an unknown id.
    Platform::Task<> init = engine.state_->Init();
    TutorialManager manager(engine.config_, engine.state_, engine.screens_, nullptr);
    std::vector<std::string> completed;
    Platform::Disposable subscription = manager.OnTutorialCompleted().Subscribe(
        [&](const Core::TutorialKey& key) { completed.push_back(key.ToString()); });

    manager.AddCompletedTask("A", "a1", "A", "a1");
    // A skip raises the completed event too, so a subscriber cannot tell from it whether the
    // tutorial was played or passed over.
    manager.SkipTutorial("A");

    EXPECT_TRUE(engine.state_->GetTutorialSaveData("A")->CompletedTasks.contains("a1"));
    EXPECT_TRUE(engine.state_->GetTutorialSaveData("A")->Completed);
    EXPECT_EQ(completed, (std::vector<std::string>{"A"}));
}

TEST_F(TutorialManagerTest, EveryScreenChangeAfterPostInitAsksForAReCheck) {
    Start({});
    int requests = 0;
    Platform::Disposable subscription =
        manager_->OnConditionParams().Subscribe([&] { ++requests; });

    // Adding a screen is not a change of screen and asks for nothing. The two SetCurrent calls and
    // the direct AddConditionParams make the three requests.
    screens_->AddScreen("main");
    screens_->SetCurrent("main", true);
    screens_->SetCurrent(nullptr);
    manager_->AddConditionParams();

    EXPECT_EQ(requests, 3);
}

}  // namespace
}  // namespace TutorialTests
