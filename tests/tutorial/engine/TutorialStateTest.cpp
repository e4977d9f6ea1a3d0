// The saved tutorial progress: its JSON form, its start from the config, and which changes
// mark it for the next save.

#include <gtest/gtest.h>

#include "tests/tutorial/engine/EngineFixture.h"

namespace TutorialTests {
namespace {

// The state is tried without the engine, on a config that knows only the tutorials A and B.
class TutorialStateTest : public ::testing::Test {
protected:
    TutorialStateTest() {
        for (const char* id : {"A", "B"}) config_->DataList().push_back(MakeEntry({id}));
    }

    // config_ has to be declared before state_, because members are initialised in this order and
    // state_ is built from it. The entries are added after that, in the constructor body, which
    // works because the state reads the shared config later, in Init.
    std::shared_ptr<TutorialsConfig> config_ = std::make_shared<TutorialsConfig>();
    TutorialState state_{config_};
};

TEST_F(TutorialStateTest, InitAddsAFreshRecordPerConfiguredTutorialAndKeepsTheSavedOnes) {
    // The saved text lacks A, repeats b1 and holds "Gone", which is not configured. Init adds a
    // fresh A, the set folds b1, b1, b2 into b1, b2, and "Gone" keeps its completion.
    state_.Deserialize(
        R"({"TutorialSaveList":{"B":{"TutorialId":"B","CompletedTasks":["b1","b1","b2"],"Completed":false},)"
        R"("Gone":{"TutorialId":"Gone","CompletedTasks":[],"Completed":true}}})");
    Platform::Task<> init = state_.Init();

    // Adding the missing records does not by itself call for a save.
    EXPECT_FALSE(state_.IsChanged());
    EXPECT_EQ(
        state_.Serialize(),
        R"({"TutorialSaveList":{"A":{"TutorialId":"A","CompletedTasks":[],"Completed":false},)"
        R"("B":{"TutorialId":"B","CompletedTasks":["b1","b2"],"Completed":false},)"
        R"("Gone":{"TutorialId":"Gone","CompletedTasks":[],"Completed":true}}})");
}

TEST_F(TutorialStateTest, WhichOperationsMarkTheStateChanged) {
    struct Case {
        const char* name;
        std::function<void(TutorialState&)> act;
        bool changed;
        bool recordOfAKept;
    };
    // Writing to the unknown Z marks the state changed although no record takes the write, whereas
    // clearing Z or an empty id leaves it unmarked.
    const std::vector<Case> cases = {
        {"a step of a known tutorial", [](TutorialState& s) { s.AddCompletedTask("A", "x"); }, true,
         true},
        {"a step of an unknown tutorial", [](TutorialState& s) { s.AddCompletedTask("Z", "x"); },
         true, true},
        {"completing an unknown tutorial", [](TutorialState& s) { s.SetCompleted("Z", true); },
         true, true},
        {"clearing a known tutorial", [](TutorialState& s) { s.ClearTutorialData("A"); }, true,
         false},
        {"clearing an unknown tutorial", [](TutorialState& s) { s.ClearTutorialData("Z"); }, false,
         true},
        {"clearing with no id", [](TutorialState& s) { s.ClearTutorialData(""); }, false, true},
        {"a reset", [](TutorialState& s) { s.Reset(); }, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TutorialState state(config_);
        Platform::Task<> init = state.Init();
        // Written straight into the record, past the state's own method, so that the state is
        // still unmarked when the row's operation runs.
        state.GetTutorialSaveData("A")->AddCompletedTask("kept");
        test.act(state);
        EXPECT_EQ(state.IsChanged(), test.changed);
        // A cleared or reset A is still found, but without "kept": a fresh record stands in its
        // place.
        EXPECT_EQ(state.GetTutorialSaveData("A")->CompletedTasks.contains("kept"),
                  test.recordOfAKept);
        EXPECT_EQ(state.GetTutorialSaveData("Z"), nullptr) << "no record is ever made for it";
    }
}

TEST_F(TutorialStateTest, ARoundTripKeepsEveryRecord) {
    Platform::Task<> init = state_.Init();
    state_.AddCompletedTask("A", "a2");
    state_.AddCompletedTask("A", "a1");
    state_.SetCompleted("B", true);

    // Init is not called on the restored state, so its records can come only from the serialized
    // text.
    TutorialState restored(config_);
    restored.Deserialize(state_.Serialize());

    EXPECT_EQ(restored.GetTutorialSaveData("A")->CompletedTasks,
              (std::set<std::string>{"a1", "a2"}));
    EXPECT_TRUE(restored.GetTutorialSaveData("B")->Completed);
    EXPECT_EQ(restored.SaveKey(), "TutorialState");
}

TEST_F(TutorialStateTest, ADamagedSaveLeavesTheStateAsItWas) {
    Platform::LogCapture log;
    Platform::Task<> init = state_.Init();
    // CompletedTasks is a string where a list belongs, so the read fails. The text also lacks B,
    // which must still be there afterwards: a failed read is logged and replaces nothing.
    state_.Deserialize(R"({"TutorialSaveList":{"A":{"CompletedTasks":"a1"}}})");
    EXPECT_NE(state_.GetTutorialSaveData("B"), nullptr);
    EXPECT_TRUE(state_.GetTutorialSaveData("A")->CompletedTasks.empty());
    EXPECT_TRUE(log.Contains("Deserialize TutorialState problem"));
}

}  // namespace
}  // namespace TutorialTests
