// The choice of the next tutorial and the run of its steps: config order, skips, one run at a
// time, resuming from the saved progress, failures, the debug entry and repeating tutorials.

#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "tests/tutorial/engine/EngineFixture.h"

namespace TutorialTests {
namespace {

using Kind = StepScript::Kind;

// EngineTest supplies the shared parts: Start loads entries, Recheck asks for a choice,
// flags_->raised holds the names of the conditions that are true, and script_ decides how a step
// ends and journals what ran. An entry in braces reads as id, show flags, skip flags, step titles
// and an optional repeatable mark. Start runs no step by itself, so step kinds may still be set
// between Start and Recheck; a step given no kind succeeds at once.
class TutorialControllerTest : public EngineTest {};

TEST_F(TutorialControllerTest, SkipsEveryEntryWhoseSkipConditionsHoldThenStartsTheFirstEligible) {
    // With done and ready raised, the skip lists of A and B hold in full. C's skip list still
    // lacks "missing", and so does its show list, so C is passed over and stays open. D's show
    // list holds and it starts; E would be eligible too, but the choice stops at D.
    flags_->raised = {"done", "ready"};
    Start({{"A", {}, {"done"}, {"a1"}},
           {"B", {}, {"done", "ready"}, {"b1"}},
           {"C", {"missing"}, {"done", "missing"}, {"c1"}},
           {"D", {"ready"}, {}, {"d1"}},
           {"E", {}, {}, {"e1"}}});
    // Holding d1 keeps D in progress for the checks below. If it succeeded at once, D would
    // complete and E would start in its place.
    script_->kinds["d1"] = Kind::Hold;

    Recheck();

    EXPECT_EQ(Events(), (std::vector<std::string>{R"(tutorial_skip {"A":null})",
                                                  R"(tutorial_skip {"B":null})"}));
    EXPECT_TRUE(Saved("A").Completed);
    EXPECT_TRUE(Saved("B").Completed);
    EXPECT_FALSE(Saved("C").Completed) << "a skip list holds only when all of it holds";
    EXPECT_EQ(controller_->TutorialInProgress(), "D");
    EXPECT_EQ(manager_->TutorialInProgress(), "D");
    EXPECT_EQ(script_->journal, (std::vector<std::string>{"run d1"}));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Info, "Tutorial Skip: B"));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Info,
                              "Tutorial C conditionData Start: missing; CheckCondition: False"));
}

TEST_F(TutorialControllerTest, TheChoiceFollowsEachEntrysConditions) {
    struct Case {
        const char* name;
        EntrySpec entry;
        bool startsRun;
        bool skipped;
    };
    // Only "up" is raised in each row. In the last one the show list {up} holds while the skip
    // list {up, missing} holds by half, so the entry is not skipped and starts.
    const std::vector<Case> cases = {
        {"no conditions at all", {"T", {}, {}, {"s"}}, true, false},
        {"an empty skip list never skips", {"T", {"missing"}, {}, {"s"}}, false, false},
        {"a show condition that fails", {"T", {"up", "missing"}, {}, {"s"}}, false, false},
        {"skip wins over show", {"T", {"up"}, {"up"}, {"s"}}, false, true},
        {"a partly holding skip list", {"T", {"up"}, {"up", "missing"}, {"s"}}, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new Engine per row keeps the saved record and the events of one row out of the next.
        Engine fixture;
        fixture.flags_->raised = {"up"};
        // The held step makes a started run visible: a run that had ended would leave an empty id,
        // just like one that never began.
        fixture.script_->kinds["s"] = Kind::Hold;
        fixture.Start({test.entry});
        fixture.Recheck();
        EXPECT_EQ(fixture.controller_->TutorialInProgress(), test.startsRun ? "T" : "");
        EXPECT_EQ(fixture.Saved("T").Completed, test.skipped);
        EXPECT_EQ(fixture.analytics_->EventNames().size(), test.skipped ? 1U : 0U);
    }
}

TEST_F(TutorialControllerTest, AReCheckDuringARunIsIgnored) {
    // B's skip flag comes up only while A is held, so a saved completion of B or a skip event
    // would betray a choice made during the run. Two requests are tried, a direct one and one
    // through a screen change.
    Start({{"A", {}, {}, {"a1"}}, {"B", {}, {"now"}, {"b1"}}});
    script_->kinds["a1"] = Kind::Hold;
    Recheck();
    flags_->raised = {"now"};
    Recheck();
    screens_->SetCurrent(nullptr);  // a screen change asks too

    EXPECT_EQ(controller_->TutorialInProgress(), "A");
    EXPECT_FALSE(Saved("B").Completed);
    EXPECT_TRUE(analytics_->events.empty());
}

TEST_F(TutorialControllerTest, AStepIsRecordedOnlyOnceItHasSucceeded) {
    Start({{"A", {}, {}, {"a1", "a2"}}});
    script_->kinds["a1"] = Kind::Hold;
    Recheck();
    // While a1 is pending neither the record nor the changed mark moves, so progress saved at this
    // moment would not count a1 as done.
    EXPECT_TRUE(Saved("A").CompletedTasks.empty());
    EXPECT_FALSE(state_->IsChanged());

    script_->Release("a1");

    // One Release finishes both steps, as a2 has no kind and succeeds at once. The save keeps step
    // ids such as "A.a1", while the journal and the events use the bare title a1.
    EXPECT_EQ(Saved("A").CompletedTasks, (std::set<std::string>{"A.a1", "A.a2"}));
    EXPECT_TRUE(state_->IsChanged());
}

TEST_F(TutorialControllerTest, ResumingReplaysTheFinishedStepsAndStillReportsThem) {
    Start({{"A", {}, {}, {"a1", "a2"}}});
    // Puts the save in the state an earlier, interrupted run would have left: a1 done, a2 not. The
    // step is recorded by its id, not by its title.
    state_->AddCompletedTask("A", "A.a1");

    Recheck();

    EXPECT_EQ(script_->journal, (std::vector<std::string>{"replay a1", "run a2"}));
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Info, "Tutorial Task Start: a1; Completed: True"));
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Info, "Tutorial Task Start: a2; Completed: False"));
    // The replayed a1 is reported again, so a resumed run sends one step event per step, here two,
    // and then the completion.
    EXPECT_EQ(Events(), (std::vector<std::string>{R"(tutorial_step_completed {"A":{"a1":null}})",
                                                  R"(tutorial_step_completed {"A":{"a2":null}})",
                                                  R"(tutorial_completed {"A":null})"}));
    EXPECT_TRUE(Saved("A").Completed);
}

TEST_F(TutorialControllerTest, AFinishedTutorialIsAnnouncedThenReportedThenTheNextStartsAtOnce) {
    // Nothing but the subscriber below raises "after". B can therefore be chosen only if the
    // completion of A is announced before the next choice is made.
    Start({{"A", {}, {}, {"a1"}}, {"B", {"after"}, {}, {"b1"}}});
    std::vector<std::string> order;
    Platform::Disposable completed =
        manager_->OnTutorialCompleted().Subscribe([&](const Core::TutorialKey& key) {
            order.push_back("completed " + key.ToString());
            flags_->raised.insert("after");
        });
    // Without the hold B would complete as well, adding "completed B" to the order and leaving no
    // tutorial in progress.
    script_->kinds["b1"] = Kind::Hold;

    Recheck();

    EXPECT_EQ(order, (std::vector<std::string>{"completed A"}));
    EXPECT_EQ(analytics_->EventNames(),
              (std::vector<std::string>{"tutorial_step_completed", "tutorial_completed"}));
    EXPECT_EQ(controller_->TutorialInProgress(), "B") << "the next one starts in the same frame";
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Info, "Tutorial Completed: A"));
}

TEST_F(TutorialControllerTest, AFailedStepEndsTheRunAndKeepsTheTutorialInProgress) {
    struct Case {
        const char* name;
        std::function<void(StepScript&)> arrange;
        const char* logged;
    };
    // A step may report failure in its result or by throwing. Both end the run alike, and the log
    // line names the tutorial and the step before the step's own message.
    const std::vector<Case> cases = {
        {"a failed result", [](StepScript& s) { s.kinds["a2"] = Kind::Fail; },
         "[TutorialController] Tutorial A, step a2: the step a2 refused"},
        {"a thrown failure", [](StepScript& s) { s.kinds["a2"] = Kind::Throw; },
         "[TutorialController] Tutorial A, step a2: the step a2 exploded"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Engine fixture;
        // a3 would show a run that went on past the failure, and B, which has no conditions, would
        // show a new choice.
        fixture.Start({{"A", {}, {}, {"a1", "a2", "a3"}}, {"B", {}, {}, {"b1"}}});
        test.arrange(*fixture.script_);
        fixture.Recheck();
        EXPECT_TRUE(fixture.log_.Contains(Platform::LogLevel::Error, test.logged));
        // The save keeps a1 alone, so a run resumed from it would replay a1 and run a2 again.
        EXPECT_EQ(fixture.Saved("A").CompletedTasks, (std::set<std::string>{"A.a1"}));
        EXPECT_FALSE(fixture.Saved("A").Completed);
        EXPECT_EQ(fixture.controller_->TutorialInProgress(), "A");
        EXPECT_EQ(fixture.manager_->TutorialInProgress(), "A");
        // The run has ended, yet A still counts as in progress, so this request is ignored: a2 is
        // not retried and B does not start.
        fixture.Recheck();
        EXPECT_EQ(fixture.script_->journal, (std::vector<std::string>{"run a1", "run a2"}))
            << "nothing else starts";
    }
}

TEST_F(TutorialControllerTest, AStepThatNoTaskServesEndsTheRunWithAnError) {
    Start({{"A", {}, {}, {"a1"}}});
    // The orphan goes straight into the loaded entry because an EntrySpec lists only titles of
    // scripted steps. It stands second, after a1, so the run is already under way when the lookup
    // for it finds no task.
    auto orphan = std::make_shared<OrphanStepData>();
    orphan->Title = "lost";
    config_->DataList()[0]
        .EntityData()
        ->GetComponent<TutorialTasksComponent>()
        ->TutorialTaskList.push_back(orphan);

    Recheck();

    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[TutorialController] Tutorial A, step lost: no task serves"));
    EXPECT_EQ(controller_->TutorialInProgress(), "A");
    EXPECT_FALSE(Saved("A").Completed);
}

TEST_F(TutorialControllerTest, TheDebugEntryEndsAWaitingRunSilently) {
    // "go" lets A start by the normal choice and is lowered again before the debug call. Otherwise
    // A would be eligible once more when B ends, and would start anew. B's own show flag is never
    // raised, which shows that the debug entry starts a tutorial whatever its show conditions say.
    flags_->raised = {"go"};
    Start({{"A", {"go"}, {}, {"a1"}}, {"B", {"never"}, {}, {"b1"}}});
    script_->kinds["a1"] = Kind::Hold;
    Recheck();
    flags_->raised.clear();
    log_.Clear();

    Platform::Task<> debug = controller_->StartTutorialExecution("B");

    // b1 succeeds at once, so the whole run of B fits into the call and the task is complete on
    // return.
    EXPECT_TRUE(debug.IsCompleted());
    EXPECT_EQ(controller_->TutorialInProgress(), "") << "B ran to its end";
    EXPECT_TRUE(Saved("B").Completed);
    script_->Release("a1");  // the abandoned step ends unobserved
    // The late end of a1 must not reach the save: A's run was ended before the release, so its
    // continuation records nothing and reports nothing.
    EXPECT_TRUE(Saved("A").CompletedTasks.empty());
    EXPECT_FALSE(Saved("A").Completed);
    EXPECT_EQ(analytics_->EventNames(),
              (std::vector<std::string>{"tutorial_step_completed", "tutorial_completed"}));
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
}

TEST_F(TutorialControllerTest, TheDebugEntryWithNoIdLeavesTheControllerIdle) {
    Start({{"A", {}, {}, {"a1"}}});
    script_->kinds["a1"] = Kind::Hold;
    Recheck();

    // An empty id ends A's waiting run and starts nothing. A is still open and has no conditions,
    // yet no new choice follows until something asks for one.
    Platform::Task<> debug = controller_->StartTutorialExecution("");

    EXPECT_TRUE(debug.IsCompleted());
    EXPECT_EQ(controller_->TutorialInProgress(), "");
    EXPECT_EQ(manager_->TutorialInProgress(), "A") << "the manager keeps what it was told";
}

TEST_F(TutorialControllerTest, ARepeatableTutorialRunsAgainAtEachReCheckUntilItsSkipHolds) {
    // The last value, true, makes R repeatable. The first check runs r1 and r2; both stay in the
    // save, so the second check replays them.
    Start({{"R", {}, {"enough"}, {"r1", "r2"}, true}});

    Recheck();  // its own end does not restart it: every replay would end at once, endlessly
    Recheck();

    EXPECT_EQ(script_->journal,
              (std::vector<std::string>{"run r1", "run r2", "replay r1", "replay r2"}));
    // Two completion events were sent, yet the record stays open: finishing does not close a
    // repeatable tutorial, and only the skip further down does.
    EXPECT_FALSE(Saved("R").Completed);
    EXPECT_EQ(std::count(analytics_->journal.begin(), analytics_->journal.end(),
                         "event:tutorial_completed"),
              2);
    flags_->raised = {"enough"};
    Recheck();
    EXPECT_TRUE(Saved("R").Completed);
    EXPECT_EQ(analytics_->EventNames().back(), "tutorial_skip");
}

TEST_F(TutorialControllerTest, NothingStartsWhileTutorialsAreOff) {
    // A has no conditions, so the switch alone holds it back.
    config_->IsEnabled = false;
    Start({{"A", {}, {}, {"a1"}}});
    Recheck();
    EXPECT_TRUE(script_->journal.empty());
    EXPECT_EQ(controller_->TutorialInProgress(), "");
}

TEST_F(TutorialControllerTest, TraceLinesOnlyWhenTheConfigAsksForThem) {
    Start({{"A", {}, {}, {"a1"}}});
    // The run below still goes to its end, so the empty log is not due to a run that never took
    // place.
    config_->IsLoggingEnabled = false;
    Recheck();
    EXPECT_TRUE(Saved("A").Completed);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(TutorialControllerTest, DestroyingTheControllerEndsItsRunAndItsChoices) {
    Platform::SceneManager scenes;
    node_->MoveToScene(scenes.PersistentScene());
    Start({{"A", {}, {}, {"a1", "a2"}}, {"B", {}, {}, {"b1"}}});
    script_->kinds["a1"] = Kind::Hold;
    Recheck();

    Platform::Destroy(*node_);
    // a1 ends after its controller is gone. Nothing may be recorded, a2 may not begin and B may
    // not be chosen, so the journal stays at the single "run a1".
    script_->Release("a1");

    EXPECT_TRUE(Saved("A").CompletedTasks.empty());
    EXPECT_EQ(script_->journal, (std::vector<std::string>{"run a1"}));
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
}

}  // namespace
}  // namespace TutorialTests
