// The chest screen in the whole program: a chest taken through the rewards manager opens on
// the screen, its take results appear one by one, show-all brings the rest, OK closes it; in
// English and in Russian.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/economy/IRewardsManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "game/data/keys/ChestKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/rewards/ChestReward.h"
#include "game/economy/ChestTakeResult.h"
#include "game/ui/chest/ChestScreen.h"
#include "game/ui/chest/ChestScreenParams.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Node.h"
#include "tests/app/HeadlessGame.h"

namespace Bunker {
namespace {

using Tarnwell::Game::UI::ChestScreen;
using Tarnwell::Game::UI::ChestScreenParams;

// Drives a chest from its grant to the closed screen. OpenChest takes the reward through the
// rewards manager, passes the results on to the chest screen as params and returns the screen once
// it is current; results_ keeps how many rewards to expect. The tests then step frames and compare
// Shown with that count while they look at nodes by path. OpenChest needs a started game, so each
// test asserts the start first.
class ChestScreenRunTest : public ::testing::Test {
protected:
    // Grants the chest and shows what it gave on the chest screen.
    ChestScreen* OpenChest(const ZazeZode::Game::ChestKey& key) {
        auto rewards = game_.Resolve<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
        auto take = rewards->TakeReward(std::make_shared<ZazeZode::Game::ChestReward>(key));
        // The result may only be read once the task is complete, and it completes while frames are
        // being stepped.
        EXPECT_TRUE(game_.StepUntil([&] { return take.IsCompleted(); }));
        const auto* chest =
            dynamic_cast<const ZazeZode::Game::ChestTakeResult*>(take.Result().get());
        EXPECT_NE(chest, nullptr);
        // If the take gave no chest result, the failure is already recorded and the screen is
        // opened with an empty list, so the helper does not read through a null pointer.
        auto params = std::make_shared<const ChestScreenParams>(
            key, chest ? chest->Results : ChestScreenParams::TakeResults{});
        results_ = params->Rewards.size();
        auto screens = game_.Resolve<ZazeZode::UI::ScreenSystem>();
        // The task is kept in the fixture, so it lives on after this helper returns, while the
        // test works with the screen.
        show_.emplace(
            screens->ShowScreen(ZazeZode::Game::ScreenKeys::MainOrder::Chest, false, params));
        ChestScreen* shown = nullptr;
        EXPECT_TRUE(game_.StepUntil([&] {
            shown = dynamic_cast<ChestScreen*>(screens->CurrentScreen().get());
            return shown != nullptr;
        }));
        // Null when the chest screen did not come up in time; the callers assert on it before they
        // use it.
        return shown;
    }
    static Platform::Node& Find(ChestScreen& screen, const std::string& path) {
        Platform::Node* node = screen.GetNode().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    // The rewards shown so far.
    static std::size_t Shown(ChestScreen& screen) {
        return screen.rewardsController.Get()->Shown().size();
    }

    TestSupport::TempDir data_;
    // Has to follow data_, whose path its initializer reads.
    HeadlessGame game_{data_.Path()};
    std::size_t results_ = 0;
    std::optional<Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>>> show_;
};

TEST_F(ChestScreenRunTest, AChestOpensShowsItsRewardsOneByOneAndOkCloses) {
    ASSERT_TRUE(game_.Started());
    ChestScreen* screen = OpenChest(ZazeZode::Game::ChestKeys::CommonChest);
    ASSERT_NE(screen, nullptr);
    // With a single reward nothing would be left for show-all to bring, and the steps below would
    // prove nothing.
    ASSERT_GE(results_, 2U);
    Platform::Node& ok = Find(*screen, "Ok");
    EXPECT_FALSE(ok.ActiveSelf()) << "no way out while the chest opens";
    EXPECT_TRUE(Find(*screen, "ChestContent").ActiveSelf());
    game_.Frames(20);
    game_.Shot("chest-opening-en", 150);

    // The chest opens, shrinks, then the first reward comes after one interval.
    ASSERT_TRUE(game_.StepUntil([&] { return Shown(*screen) == 1; }));
    EXPECT_FALSE(Find(*screen, "ChestContent").ActiveSelf());
    EXPECT_FALSE(ok.ActiveSelf());
    game_.Tap(Find(*screen, "RewardsContent/Panel/ShowAll"));
    ASSERT_TRUE(game_.StepUntil([&] { return ok.ActiveSelf(); }));
    // By the time OK can be seen, show-all must have brought the whole list and not just the next
    // reward.
    EXPECT_EQ(Shown(*screen), results_);
    game_.Frames(30);
    game_.Shot("chest-rewards-en", 150);
    game_.ExpectShownTextsFit("chest-rewards-en");

    game_.Tap(ok);
    ASSERT_TRUE(game_.StepUntil([&] { return !screen->IsShowed(); }));
}

TEST_F(ChestScreenRunTest, InRussianTheChestScreenShowsRussianTexts) {
    ASSERT_TRUE(game_.Started());
    // Set before the chest is opened, so the screen is built in Russian from the start.
    game_.Resolve<ZazeZode::Core::ILocalizationManager>()->SetLanguage("ru");
    ChestScreen* screen = OpenChest(ZazeZode::Game::ChestKeys::RareChest);
    ASSERT_NE(screen, nullptr);
    game_.Frames(20);
    game_.Shot("chest-opening-ru", 150);
    Platform::Node& ok = Find(*screen, "Ok");
    // Nothing is tapped here: OK has to appear by itself once the rewards have come one by one.
    ASSERT_TRUE(game_.StepUntil([&] { return ok.ActiveSelf(); }));
    game_.Frames(30);
    EXPECT_EQ(Find(*screen, "Ok/Label").GetComponent<Platform::TextLabel>()->Text(), "ОК");
    EXPECT_EQ(Find(*screen, "RewardsContent/Title").GetComponent<Platform::TextLabel>()->Text(),
              "Вы получили");
    game_.Shot("chest-rewards-ru", 150);
    game_.ExpectShownTextsFit("chest-rewards-ru");
}

}  // namespace
}  // namespace Bunker
