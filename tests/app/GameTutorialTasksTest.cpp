// The game's tutorial tasks on the running game's services: each changes the game's state
// when it runs, and a step resumed as already done puts the change back.

#include <gtest/gtest.h>

#include <memory>

#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/stations/StationManager.h"
#include "game/board/scene/hints/PointerHelperController.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/tutorial/ChangeActivePointerHelperTask.h"
#include "game/tutorial/ChangeAvailableStationTask.h"
#include "game/tutorial/ChangeBunkerStateTask.h"
#include "game/tutorial/OpenFeatureTutorialTask.h"
#include "platform/di/IObjectResolver.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace Tarnwell::Game::Data::Tutorial;
using ZazeZode::Modules::Tutorial::ITutorialTask;

// Runs single tutorial tasks against a started game and reads the result from the services and
// scene objects they change. Each test calls Started first, then passes its task and data to Run,
// which injects the task and steps the game until it completes. The withSkip flag is false for a
// normal run and true for a step resumed as already done. The tests run a task both ways to
// compare the effects.
class GameTutorialTasksTest : public ::testing::Test {
protected:
    // The task as the engine hands it out: injected from the program's container.
    template <class TTask, class TData>
    void Run(TData data, bool withSkip) {
        std::shared_ptr<ITutorialTask> task = std::make_shared<TTask>();
        // The resolver comes from the running program, so Run can be used only after Started.
        task->Inject(*game_.Resolve<Platform::IObjectResolver>());
        // Execute may not finish at once; the returned task is kept here while the game's frames
        // carry it on.
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> run =
            task->Execute(std::make_shared<TData>(std::move(data)), withSkip);
        // The result is read only after completion. A failed assertion leaves just this helper,
        // and the calling test goes on.
        ASSERT_TRUE(game_.StepUntil([&] { return run.IsCompleted(); }));
        EXPECT_TRUE(run.Result().Success());
    }

    // Must stay above game_, which is built from this path; members are destroyed in reverse, so
    // the folder also outlives the game.
    TestSupport::TempDir data_;
    HeadlessGame game_{data_.Path()};
};

TEST_F(GameTutorialTasksTest, StationsAndTheBunkerAreSwitchedAndSwitchedAgainWhenResumed) {
    ASSERT_TRUE(game_.Started());
    auto stations = game_.Resolve<Tarnwell::Game::Board::StationManager>();
    auto progression = game_.Resolve<Tarnwell::Game::Board::ProgressionManager>();
    ASSERT_TRUE(stations && progression);

    Run<ChangeAvailableStationTask>(ChangeAvailableStationTaskData(false), false);
    Run<ChangeBunkerStateTask>(ChangeBunkerStateTaskData(false), false);
    EXPECT_FALSE(stations->IsAvailable());
    EXPECT_FALSE(progression->IsAvailable());

    // As after a restart, which leaves both on until the resumed steps run.
    stations->ChangeAvailable(true);
    // With both switched on again, the final checks can pass only if the resumed tasks switch them
    // off themselves.
    progression->ChangeAvailableState(true);
    Run<ChangeAvailableStationTask>(ChangeAvailableStationTaskData(false), true);
    Run<ChangeBunkerStateTask>(ChangeBunkerStateTaskData(false), true);
    EXPECT_FALSE(stations->IsAvailable());
    EXPECT_FALSE(progression->IsAvailable());
}

TEST_F(GameTutorialTasksTest, TheBoardsHintHandEntersTutorialModeAndEntersItAgainWhenResumed) {
    ASSERT_TRUE(game_.Started());
    auto* hand = InGame<Tarnwell::Game::Board::PointerHelperController>(game_);
    ASSERT_NE(hand, nullptr);

    Run<ChangeActivePointerHelperTask>(ChangeActivePointerHelperTaskData(true), false);
    EXPECT_TRUE(hand->IsTutorial());
    hand->ChangeTutorialState(false);  // as after a restart
    Run<ChangeActivePointerHelperTask>(ChangeActivePointerHelperTaskData(true), true);
    EXPECT_TRUE(hand->IsTutorial());
    // The flag in the data sets the direction: true enters tutorial mode, false leaves it.
    Run<ChangeActivePointerHelperTask>(ChangeActivePointerHelperTaskData(false), false);
    EXPECT_FALSE(hand->IsTutorial());
}

TEST_F(GameTutorialTasksTest, AFeatureOpensOnceAndOpeningItAgainChangesNothing) {
    ASSERT_TRUE(game_.Started());
    auto availability = game_.Resolve<Tarnwell::Game::Economy::AvailabilityManager>();
    ASSERT_TRUE(availability);
    const auto& key = ZazeZode::Game::OpenConditionKeys::Zombi_1;
    // The key must start closed, or the first run would have nothing to open and the count below
    // would prove nothing.
    ASSERT_FALSE(availability->IsFeatureOpen(key));
    int opened = 0;
    // The subscription is held until the test ends, so it covers both runs.
    auto counting = availability->OnOpenFeature().Subscribe([&](const auto&) { ++opened; });

    Run<OpenFeatureTutorialTask>(OpenFeatureTutorialTaskData(key), false);
    EXPECT_TRUE(availability->IsFeatureOpen(key));
    Run<OpenFeatureTutorialTask>(OpenFeatureTutorialTaskData(key), true);
    EXPECT_TRUE(availability->IsFeatureOpen(key));
    // Two runs, one event: the resumed task finds the feature open and does not announce it again.
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace Bunker
