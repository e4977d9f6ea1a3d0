// The bunker's level alerts on the shipped ladder of twenty levels: the level-up walks a gain
// of several levels page by page and hides the next reward at the top; the level info shows
// the level against the last, the progress or the maximum, the next reward and the bunker's
// own production only.
#include <gtest/gtest.h>

#include "game/board/model/neighbours/LevelUpParams.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/ui/level/LevelInfoAlert.h"
#include "game/ui/level/LevelUpAlert.h"
#include "tests/game/ui/ScreensWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

class LevelAlertsTest : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        StartGame();
        progression = Get<Board::ProgressionManager>();
    }
    LevelUpAlert& OpenLevelUp(int oldLevel) {
        LevelUpAlert& alert = Make<LevelUpAlert>("prefabs/screens/LevelUpAlert");
        alert.InjectParams(std::make_shared<const Board::LevelUpParams>(oldLevel));
        Platform::Task<> show = alert.Show(true);
        Finish(show);
        Seconds(0.5);
        return alert;
    }
    LevelInfoAlert& OpenInfo() {
        LevelInfoAlert& alert = Make<LevelInfoAlert>("prefabs/screens/LevelInfoAlert");
        Platform::Task<> show = alert.Show(true);
        Finish(show);
        Seconds(0.5);
        return alert;
    }
    static bool NextShown(const Platform::ComponentRef<RewardController>& next) {
        return next.Get() != nullptr && next.Get()->GetNode().ActiveSelf() &&
               next.Get()->GetReward() != nullptr;
    }

    std::shared_ptr<Board::ProgressionManager> progression;
};

TEST_F(LevelAlertsTest, AGainOfThreeLevelsShowsOnePagePerLevelThenCloses) {
    progression->SetLevel(7);
    LevelUpAlert& alert = OpenLevelUp(4);
    auto config = Get<ZazeZode::Game::ProgressionConfig>();
    EXPECT_EQ(alert.NewLevel(), 5);
    EXPECT_EQ(Text(alert.oldLevelText), "Level 4");
    EXPECT_EQ(Text(alert.currentLevelText), "Level 5");
    EXPECT_EQ(alert.currentRewardController->GetReward(), config->ProgressLevels[3].Rewards[0])
        << "the reward of rising from 4";
    EXPECT_EQ(alert.nextRewardController->GetReward(), config->ProgressLevels[4].Rewards[0]);
    EXPECT_TRUE(alert.bunkerSkeleton->IsValid()) << "the creature of level 5";

    for (int page : {6, 7}) {
        alert.OnClick();
        Seconds(0.5);
        EXPECT_EQ(alert.NewLevel(), page);
        EXPECT_EQ(Text(alert.currentLevelText), "Level " + std::to_string(page));
        EXPECT_EQ(alert.currentRewardController->GetReward(),
                  config->ProgressLevels[page - 2].Rewards[0]);
    }
    // The press after the page of the current level closes instead of turning.
    alert.OnClick();
    Seconds(0.5);
    EXPECT_EQ(alert.NewLevel(), 7);
}

TEST_F(LevelAlertsTest, ThePageOfTheLastLevelHidesTheNextRewardAndAFeatureRewardIsAnnounced) {
    progression->SetLevel(20);
    LevelUpAlert& last = OpenLevelUp(19);
    EXPECT_FALSE(last.nextRewardController->GetNode().ActiveSelf());
    EXPECT_FALSE(Shown(last.additionalText)) << "rising from 19 gives coins";

    // A rise whose first reward opens a feature says so.
    auto config = std::const_pointer_cast<ZazeZode::Game::ProgressionConfig>(
        Get<ZazeZode::Game::ProgressionConfig>());
    auto& rewards = config->ProgressLevels[1].Rewards;
    std::rotate(rewards.begin(), rewards.begin() + 1, rewards.end());
    ASSERT_NE(std::dynamic_pointer_cast<ZazeZode::Game::OpenConditionReward>(rewards[0]), nullptr);
    progression->SetLevel(3);
    LevelUpAlert& opening = OpenLevelUp(2);
    EXPECT_TRUE(Shown(opening.additionalText));
    EXPECT_TRUE(NextShown(opening.nextRewardController));
}

TEST_F(LevelAlertsTest, LevelInfoShowsTheLevelAgainstTheLastItsProgressAndTheBunkersProduction) {
    progression->SetLevel(3);
    progression->SetScore(15);
    LevelInfoAlert& info = OpenInfo();
    EXPECT_EQ(Text(info.levelText), "Level 3 (max 20)");
    EXPECT_EQ(Text(info.slider->progressText), "15/60");
    EXPECT_FLOAT_EQ(info.slider->slider->Value(), 0.25F);
    EXPECT_EQ(info.nextRewardController->GetReward(),
              Get<ZazeZode::Game::ProgressionConfig>()->ProgressLevels[2].Rewards[0]);
    // At the start only the bunker's first energy is produced, one at a time.
    ASSERT_EQ(info.StatItems().size(), 1u);
    EXPECT_EQ(Text(info.StatItems()[0]->valueText), "+1");
}

TEST_F(LevelAlertsTest, AtTheTopOfTheLastLevelTheSliderIsFullAndNoRewardFollows) {
    const struct {
        int score;
        bool atTop;
    } cases[] = {{0, true}, {-1, false}};
    // The last level's threshold is 0: any score reaches it; below it the reward still shows.
    for (const auto& c : cases) {
        progression->SetLevel(20);
        progression->SetScore(c.score);
        LevelInfoAlert& info = OpenInfo();
        EXPECT_EQ(Text(info.levelText), "Level 20 (max 20)");
        EXPECT_EQ(NextShown(info.nextRewardController), !c.atTop) << c.score;
        if (c.atTop) {
            EXPECT_EQ(Text(info.slider->progressText), "max");
            EXPECT_FLOAT_EQ(info.slider->slider->Value(), info.slider->slider->MaxValue());
        }
    }
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
