// The milestones screen on the shipped slots: active milestones with their item, grade,
// progress and rewards; slots the level does not offer yet naming the level that opens them,
// slots no level opens hidden; a slot's info button asking for its item's chain info.
#include <gtest/gtest.h>

#include "game/board/model/progression/ProgressionManager.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/milestones/MilestoneConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/ui/milestones/MilestonesScreen.h"
#include "tests/game/ui/ScreensWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

// Checks the text of a reward's amount, the state of each milestone slot at a given level, and the
// hiding of a slot that no level opens. The fixture starts the game with a wallet and keeps the
// milestone manager, whose data the tests compare with what the screen shows. Both screen tests
// finish their changes to the level, the milestones or the config before they call Open.
TEST(RewardMilestoneAmountTest, APlainCountGetsAPlusAndAnyOtherTextStaysAsItIs) {
    // Digits alone get the plus. A dot, a sign or a letter leaves the text unchanged, so "2.5" and
    // "-3" are shown without one.
    const struct {
        const char* amount;
        const char* shown;
    } cases[] = {{"25", "+25"},  {"", "+"},    {"1.5k", "1.5k"},
                 {"2.5", "2.5"}, {"-3", "-3"}, {"x2", "x2"}};
    for (const auto& c : cases) EXPECT_EQ(RewardMilestoneItem::AmountText(c.amount), c.shown);
}

class MilestonesScreenTest : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        StartWithWallet();
        milestones = Get<Economy::MilestoneManager>();
    }
    MilestonesScreen& Open() {
        MilestonesScreen& screen = Make<MilestonesScreen>("prefabs/screens/MilestonesScreen");
        Platform::Task<> show = screen.Show(true);
        // The show task is run to its end before the screen is handed back, so the tests read a
        // screen that is already filled.
        Finish(show);
        Seconds(0.3);
        return screen;
    }
    std::shared_ptr<Economy::MilestoneManager> milestones;
};

TEST_F(MilestonesScreenTest, ActiveSlotsShowTheirMilestoneAndTheOthersTheLevelThatOpensThem) {
    // A level with one wish: the first slot is active, the second opens at level 5, and the
    // third at level 10.
    Get<Board::ProgressionManager>()->SetLevel(3);
    Get<Economy::AvailabilityManager>()->OpenFeature(ZazeZode::Game::OpenConditionKeys::Milestones);
    // Comes after the level and the feature are set, because the level decides how many milestones
    // there may be: one wish gives the single one asserted below.
    milestones->CreateNewMilestones();
    Frame();
    const auto& active = milestones->ActiveMilestones();
    // Fatal, since active[0] is read further down.
    ASSERT_EQ(active.size(), 1u);
    MilestonesScreen& screen = Open();
    ASSERT_EQ(screen.milestoneItems.size(), 3u);
    MilestoneItem& first = *screen.milestoneItems[0].Get();
    EXPECT_TRUE(Shown(first.activeState));
    EXPECT_FALSE(Shown(first.inactiveState));
    const auto* data = milestones->GetMilestoneData(active[0]);
    ASSERT_NE(data, nullptr);
    // The expected text is built from the manager's data, so it holds for any target: progress 0
    // of 20 would read "0/20".
    EXPECT_EQ(Text(first.progressText),
              std::to_string(active[0].Progress) + "/" + std::to_string(data->TargetCount));
    EXPECT_EQ(first.Rewards().size(), data->Rewards.size());
    EXPECT_TRUE(screen.bunkerSkeleton->IsValid());
    // The escape is a no-break space, and a plain space would not match. It takes exactly four hex
    // digits, so the 5 or 10 after it is ordinary text.
    const struct {
        std::size_t slot;
        const char* text;
    } locked[] = {{1, "Opens at bunker level\u00A05"}, {2, "Opens at bunker level\u00A010"}};
    for (const auto& c : locked) {
        MilestoneItem& slot = *screen.milestoneItems[c.slot].Get();
        EXPECT_TRUE(slot.GetNode().ActiveSelf()) << c.slot;
        EXPECT_TRUE(Shown(slot.inactiveState)) << c.slot;
        EXPECT_EQ(Text(slot.unlockText), c.text) << c.slot;
    }

    first.infoButton->OnClickCallback();
    const auto info = screens->ParamsOf<ZazeZode::Core::IScreenParams>(
        ZazeZode::Game::ScreenKeys::AlertOrder::ChainInfo);
    EXPECT_EQ(info.size(), 1u) << "the chain info of the milestone's item";
}

TEST_F(MilestonesScreenTest, ASlotThatNoLevelOpensIsHidden) {
    // The cast shares the config object instead of copying it, so the screen opened below reads
    // the edited rows.
    auto config = std::const_pointer_cast<ZazeZode::Game::MilestoneConfig>(
        Get<ZazeZode::Game::MilestoneConfig>());
    // A row with 3 wishes drops to 2 and a row with 1 keeps it. No level then reaches the third
    // slot.
    for (auto& row : config->MilestoneLevels) row.WishCount = std::min(row.WishCount, 2);
    MilestonesScreen& screen = Open();
    EXPECT_FALSE(screen.milestoneItems[2]->GetNode().ActiveSelf());
    // The second slot stays visible, which shows that being locked alone does not hide a slot.
    EXPECT_TRUE(screen.milestoneItems[1]->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
