// The board's enemies and visitors on the shipped design data (seven enemies, three
// visitors): the list opened on a tab shows that tab's rows in design order, ignores tab
// presses while they grow in; an unlocked row shows its rounded progress, a locked one the
// level that brings it, and an unlocked enemy one head per chain it asks for; the description
// draws a locked kind black and counts no visits, grows in after the screen and shows what
// feeding a kind gives only for a kind that can be fed.
#include <gtest/gtest.h>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/ui/progressitems/ProgressItemDescriptionScreen.h"
#include "game/ui/progressitems/ProgressItemsInfoScreen.h"
#include "tests/game/ui/ScreensWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

namespace GameData = ZazeZode::Game;
using GameData::ItemProgressType;

// Checks the list screen and the description screen against the progress manager and the design
// rows. RowsOf supplies the expected rows in the order the list uses, so an index into its result
// and into the screen's Items means the same kind. Records are unlocked or changed through the
// manager before a screen is opened, and params are injected before Show. Show returns a task that
// advances with the frames: a test either runs it to its end with Finish or stops after one Frame
// to look at the screen while it is still growing in.
class ProgressItemScreensTest : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        StartWithWallet();
        // Fetched after StartWithWallet, because the services belong to the game that it starts.
        progress = Get<Board::ProgressItemsManager>();
        config = Get<GameData::ProgressItemsConfig>();
    }
    // The pointers refer to rows inside the config, not to copies, and stay good as long as the
    // fixture holds it.
    std::vector<const GameData::ItemProgressData*> RowsOf(ItemProgressType type) const {
        std::vector<const GameData::ItemProgressData*> rows;
        for (const auto& row : config->Items) {
            if (row.ItemProgressType == type) rows.push_back(&row);
        }
        return rows;
    }
    // Hands the show task out through the parameter instead of waiting for it, so the caller
    // decides whether to look at the screen halfway or at its end. The task should outlive the
    // checks made in between.
    ProgressItemsInfoScreen& OpenList(ItemProgressType type, Platform::Task<>& show) {
        ProgressItemsInfoScreen& screen =
            Make<ProgressItemsInfoScreen>("prefabs/screens/ProgressItemsInfoScreen");
        screen.InjectParams(std::make_shared<const ProgressItemsScreenParams>(type));
        show = screen.Show(true);
        return screen;
    }
    std::shared_ptr<Board::ProgressItemsManager> progress;
    std::shared_ptr<const GameData::ProgressItemsConfig> config;
};

TEST_F(ProgressItemScreensTest, TheListOpensOnItsTabAndIgnoresTabsWhileItsRowsGrowIn) {
    Platform::Task<> show;
    ProgressItemsInfoScreen& screen = OpenList(ItemProgressType::NPC, show);
    // One frame starts the show without ending it, which is the state in which tab presses are
    // refused.
    Frame();
    EXPECT_FALSE(screen.CanChangeTab());
    screen.ChangeTab(ItemProgressType::Enemy);
    EXPECT_EQ(screen.CurrentTab(), ItemProgressType::NPC) << "ignored while growing in";
    Finish(show);
    ASSERT_TRUE(screen.CanChangeTab());
    EXPECT_EQ(Text(screen.itemsTitleText), "Visitors");
    // Tab 1 belongs to the visitors and tab 0 to the enemies.
    EXPECT_TRUE(screen.progressItemsTabs[1]->IsActive());
    EXPECT_FALSE(screen.progressItemsTabs[0]->IsActive());
    const auto visitors = RowsOf(ItemProgressType::NPC);
    ASSERT_EQ(screen.Items().size(), visitors.size());

    screen.ChangeTab(ItemProgressType::NPC);  // the active tab: nothing
    EXPECT_TRUE(screen.CanChangeTab());
    screen.ChangeTab(ItemProgressType::Enemy);
    // An accepted change blocks the tabs again straight away, as the new rows have to grow in too.
    EXPECT_FALSE(screen.CanChangeTab());
    // No show task covers this change of tab, so frames are run until the screen takes presses
    // again.
    ASSERT_TRUE(RunUntil([&] {
        Frame();
        return screen.CanChangeTab();
    }));
    EXPECT_EQ(Text(screen.itemsTitleText), "Enemies of the bunker");
    EXPECT_EQ(screen.Items().size(), RowsOf(ItemProgressType::Enemy).size());
}

TEST_F(ProgressItemScreensTest, UnlockedRowsShowTheirRoundedProgressAndLockedOnesTheirLevel) {
    const auto enemies = RowsOf(ItemProgressType::Enemy);
    ASSERT_GE(enemies.size(), 2u);
    progress->UnlockSpecificItem(*enemies[0], true);
    auto record = progress->GetItem(enemies[0]->KeyName.ToString());
    ASSERT_TRUE(record);
    // The halves show the rounding rule: 42.5 goes down to 42 and 43.5 up to 44, so a half goes to
    // the even neighbour. Rounding halves up would give 43 for the first.
    const struct {
        float progress;
        const char* text;
    } cases[] = {{42.5F, "42/100"}, {43.5F, "44/100"}, {0.0F, "0/100"}};
    for (const auto& c : cases) {
        // The manager's own record is written to, and the list opened next picks the value up.
        record->PercentsProgress = c.progress;
        Platform::Task<> show;
        ProgressItemsInfoScreen& screen = OpenList(ItemProgressType::Enemy, show);
        Finish(show);
        ProgressItemInfoItem& first = *screen.Items()[0];
        EXPECT_TRUE(first.Unlocked());
        EXPECT_EQ(Text(first.progressText), c.text);
        // The slider keeps the unrounded value: 42.5 gives 0.425 while the text says 42.
        EXPECT_NEAR(first.progressSlider->Value(), c.progress / 100.0F, 1e-5F);
    }
    // The second enemy waits for the level after the one whose rewards open it, or says "?".
    std::string level = "?";
    for (const auto& row : Get<GameData::ProgressionConfig>()->ProgressLevels) {
        for (const auto& reward : row.Rewards) {
            auto open = std::dynamic_pointer_cast<GameData::OpenConditionReward>(reward);
            // The test for "?" keeps the first match, as neither loop breaks off. A reward of
            // another type casts to null and is skipped. If level 4 carries the opening reward,
            // the text expected is "5".
            if (open && open->OpenConditionKey == enemies[1]->OpenCondition && level == "?") {
                level = std::to_string(row.KrakenLevel + 1);
            }
        }
    }
    Platform::Task<> show;
    ProgressItemsInfoScreen& screen = OpenList(ItemProgressType::Enemy, show);
    Finish(show);
    EXPECT_FALSE(screen.Items()[1]->Unlocked());
    // A no-break space stands before the level, so an ordinary space in the text would fail the
    // comparison.
    EXPECT_EQ(Text(screen.Items()[1]->lockedInfoText), "Arrives at bunker level\u00A0" + level);
}

TEST_F(ProgressItemScreensTest, ALockedVisitorIsDescribedInBlackWithNoVisits) {
    const auto visitors = RowsOf(ItemProgressType::NPC);
    ProgressItemDescriptionScreen& screen =
        Make<ProgressItemDescriptionScreen>("prefabs/screens/ProgressItemDescriptionScreen");
    screen.InjectParams(
        std::make_shared<const ProgressItemInfoParams>(visitors[0]->KeyName.ToString()));
    Platform::Task<> show = screen.Show(true);
    Finish(show);
    EXPECT_FALSE(screen.Opened());
    // Black at full opacity leaves a silhouette of the kind.
    EXPECT_EQ(screen.itemController->image->GetColor(), (Platform::ColorF{0.0F, 0.0F, 0.0F, 1.0F}));
    EXPECT_TRUE(Shown(screen.description));
    // rfind with position 0 matches at the very start or not at all, so this is a prefix test; the
    // daily limit after the slash is left open.
    EXPECT_EQ(Text(screen.description).rfind("Visits today: 0/", 0), 0u)
        << Text(screen.description);
    EXPECT_FALSE(screen.rewardController->GetNode().ActiveSelf())
        << "a visitor sells, it drops nothing";
}

TEST_F(ProgressItemScreensTest, AnUnlockedEnemyShowsOneHeadPerChainItAsksFor) {
    // The second enemy asks for dogs, cops and farmers of several grades each.
    const auto enemies = RowsOf(ItemProgressType::Enemy);
    // Unlocked before the list is opened, so its rows are built with this enemy already known.
    progress->UnlockSpecificItem(*enemies[1], true);
    Platform::Task<> show;
    ProgressItemsInfoScreen& screen = OpenList(ItemProgressType::Enemy, show);
    Finish(show);
    std::vector<std::string> heads;
    for (const HeadItemController* head : screen.Items()[1]->Heads()) {
        heads.push_back(head->Asset().Key());
    }
    // Compares order as well as content: the grades of one chain fold into a single head, drawn
    // with the art numbered 1, and the chains keep their sequence.
    EXPECT_EQ(heads, (std::vector<std::string>{"art/heads/Dog_1", "art/heads/Cop_1",
                                               "art/heads/Farmer_1"}));
    EXPECT_TRUE(screen.Items()[0]->Heads().empty()) << "the first enemy takes anything";
    EXPECT_TRUE(screen.Items()[2]->Heads().empty()) << "a locked enemy shows none";
}

TEST_F(ProgressItemScreensTest, TheDescriptionGrowsInAfterTheScreenAndShowsFeedingWhereItCan) {
    const auto enemies = RowsOf(ItemProgressType::Enemy);
    ProgressItemDescriptionScreen& screen =
        Make<ProgressItemDescriptionScreen>("prefabs/screens/ProgressItemDescriptionScreen");
    screen.InjectParams(
        std::make_shared<const ProgressItemInfoParams>(enemies[0]->KeyName.ToString()));
    Platform::Node& panel = *screen.content.Get();
    Platform::Task<> show = screen.Show(true);
    Frame();
    // Measured one frame into the show, while the panel's scale is still on its way to 1.
    EXPECT_LT(panel.GetTransform().LocalScale().x, 1.0F) << "grows in, even when shown fast";
    Finish(show);
    EXPECT_EQ(panel.GetTransform().LocalScale().x, 1.0F);
    FeedInfoItem& feed = *screen.feedItem.Get();
    EXPECT_FALSE(feed.GetNode().ActiveSelf()) << "an enemy cannot be fed";

    // A kind that can be fed shows what it gives.
    const auto* farmer = Get<Board::IItemStorageService>()->GetItemData(
        ZazeZode::Game::MergeItemKeys::Item::Farmer_3.ToString());
    ASSERT_NE(farmer, nullptr);
    const auto* feeding = farmer->GetComponent<GameData::FeedingRewardComponent>();
    // The component serves as a precondition: without it the item would rightly stay hidden, and
    // the checks below would say nothing about Init.
    ASSERT_NE(feeding, nullptr);
    // Called on the item that was just hidden for the enemy, so Init has to switch its node back
    // on as well as fill in the texts.
    feed.Init(farmer);
    EXPECT_TRUE(feed.GetNode().ActiveSelf());
    // The texts merely have to be there, so new reward amounts in the design data do not break the
    // test.
    EXPECT_FALSE(Text(feed.title).empty());
    EXPECT_FALSE(Text(feed.amount).empty());

    Platform::Task<> hide = screen.Hide(true);
    Finish(hide);
    // Hiding shrinks the panel all the way to 0, the reverse of the growth on show.
    EXPECT_EQ(panel.GetTransform().LocalScale().x, 0.0F);
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
