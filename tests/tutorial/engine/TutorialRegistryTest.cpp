// The task and condition registries: which class serves a record, how often the classes are
// injected, and what the typed bases do with a record of another class.

#include <gtest/gtest.h>

#include "tests/tutorial/engine/EngineFixture.h"

namespace TutorialTests {
namespace {

// A step record derived from a served one.
class DerivedStepData final : public ScriptedStepData {
    // This class is not added to a registry itself. It is served only because the lookup accepts
    // subclasses of a record that is served.
    BUNKER_TYPE("TutorialTests", DerivedStepData, "TutorialTests")
};

class TutorialRegistryTest : public EngineTest {
protected:
    // The tests need the registries filled but no tutorial to run, so the config stays empty.
    TutorialRegistryTest() { Start({}); }
};

TEST_F(TutorialRegistryTest, OneTaskServesItsRecordsAndTheirSubclassesAndIsInjectedAtEachLookup) {
    tasks_->Add<ScriptedStep>();  // again: still one class
    ASSERT_EQ(tasks_->Tasks().size(), 1U);
    auto& task = dynamic_cast<ScriptedStep&>(*tasks_->Tasks()[0]);
    EXPECT_EQ(task.injections, 0) << "tasks are injected when handed out";

    ScriptedStepData plain;
    DerivedStepData derived;
    EXPECT_EQ(tasks_->GetTutorialTask(plain).get(), &task);
    EXPECT_EQ(tasks_->GetTutorialTask(derived).get(), &task);
    // Two successful lookups give two injections into one and the same object, so a task is not
    // created anew for each step.
    EXPECT_EQ(task.injections, 2);
    EXPECT_EQ(tasks_->GetTutorialTask(OrphanStepData()), nullptr);
}

TEST_F(TutorialRegistryTest, ConditionsAreInjectedOnceAndAnswerFalseForOtherRecords) {
    ASSERT_EQ(conditions_->Conditions().size(), 1U);
    flags_->raised = {"up"};
    FlagConditionData up;
    up.Flag = "up";
    const std::shared_ptr<ITutorialCondition> condition = conditions_->GetTutorialCondition(up);
    ASSERT_NE(condition, nullptr);
    EXPECT_TRUE(condition->CheckCondition(up));
    // A record of another class is answered with false rather than with an exception, while the
    // registry's own lookup for such a record yields null.
    EXPECT_FALSE(condition->CheckCondition(OrphanConditionData()));
    EXPECT_EQ(conditions_->GetTutorialCondition(OrphanConditionData()), nullptr);
}

TEST_F(TutorialRegistryTest, ATaskGivenAnotherRecordEndsAtOnceRunningNothing) {
    std::shared_ptr<ITutorialTask> task = tasks_->GetTutorialTask(ScriptedStepData());
    for (bool withSkip : {false, true}) {
        Platform::Task<AsyncResult<>> run =
            task->Execute(std::make_shared<OrphanStepData>(), withSkip);
        ASSERT_TRUE(run.IsCompleted());
        // The mismatch counts as success, so it would not stop a run. A step that no task serves
        // does stop it, with an error.
        EXPECT_TRUE(run.Result().Success());
    }
    EXPECT_TRUE(script_->journal.empty());
}

TEST_F(TutorialRegistryTest, AddingAClassAdmitsItsRecordsToTheDesignData) {
    // The tags have the form the design data writes in "$type": class name, then assembly. Adding
    // a task or condition class registers its record for reading as well; the orphan step was
    // never added, so its tag stays unknown.
    EXPECT_NE(Platform::JsonTypes<BaseTutorialTaskData>::FindByTag(
                  "TutorialTests.ScriptedStepData, TutorialTests"),
              nullptr);
    EXPECT_NE(Platform::JsonTypes<BaseTutorialConditionData>::FindByTag(
                  "TutorialTests.FlagConditionData, TutorialTests"),
              nullptr);
    EXPECT_EQ(Platform::JsonTypes<BaseTutorialTaskData>::FindByTag(
                  "TutorialTests.OrphanStepData, TutorialTests"),
              nullptr);
}

}  // namespace
}  // namespace TutorialTests
