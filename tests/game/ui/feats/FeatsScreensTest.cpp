// The quests on the shipped tiers: each kind's text, with an item's grade only where it
// matters; the quests screen opening the first tier's feats one at a time as rewards are
// taken, a taken reward marking its row, a completed tier rebuilding the rows while the tier
// number stays as opened; the completed-tier alert naming the tier just done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/feats/BonusByEquipmentsData.h"
#include "game/data/feats/CreateItemFeatData.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/data/feats/MergeItemsFeatData.h"
#include "game/data/feats/OpenChestFeatData.h"
#include "game/data/feats/WinEnemyFeatData.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/ui/feats/FeatDescriptionUtils.h"
#include "game/ui/feats/FeatsMilestoneScreen.h"
#include "game/ui/feats/MilestoneTierCompleteScreen.h"
#include "tests/game/ui/ScreensWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

namespace GameData = ZazeZode::Game;

// Works on the started model and the shipped tiers, so the expected texts are put together from
// the same term tables and not written out, except where the exact wording is the point of the
// check.
class FeatsScreensTest : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        StartWithWallet();
        // Fetched after the start, since it comes from the container made there.
        feats = Get<Economy::FeatsMilestoneManager>();
    }
    std::string En(const std::string& term, std::vector<std::string> parameters = {}) {
        // A term without a text comes back in angle brackets, as "<Quests/ANYTHING>", so a missing
        // text shows in the failed comparison and cannot pass as an empty one.
        return english_
            ->Get(term, ZazeZode::Core::TermModification::DontModify, std::nullopt, parameters)
            .value_or("<" + term + ">");
    }
    FeatsMilestoneScreen& OpenFeats() {
        FeatsMilestoneScreen& screen = Make<FeatsMilestoneScreen>("prefabs/screens/FeatsScreen");
        // The show task is run to its end, so the caller gets a screen whose rows are already
        // filled.
        Platform::Task<> show = screen.Show(true);
        Finish(show);
        return screen;
    }
    // Meets every goal of the tier's feats.
    void CompleteAll() {
        // Only meets the goals; the rewards remain to be taken, and it is taking them that moves
        // the tier on.
        for (const auto& feat : feats->Feats()) feats->CompleteFeat(feat);
    }

    std::shared_ptr<Economy::FeatsMilestoneManager> feats;
};

TEST_F(FeatsScreensTest, EachKindReadsAsItsTitleWithWhatItAsksForAndAGradeWhereItMatters) {
    FeatDescriptionUtils texts(*container_);
    // A graded item: the third of the first chain.
    auto chains = Get<GameData::ItemChainsConfig>();
    GameData::MergeItemKey item;
    // Goes through all chains without stopping, so the last key of grade 3 is the one kept. Any
    // such key serves, as the expected texts below take their name from the same item.
    for (const auto& each : chains->ItemChains) {
        for (const auto& key : each.Keys) {
            if (Get<Board::MergeManager>()->GetItemGrade(key.ToString()) == 3) item = key;
        }
    }
    // A key that was never assigned has an empty text, which tells that no chain holds an item of
    // grade 3.
    ASSERT_FALSE(item.ToString().empty()) << "no item of grade 3";
    const auto* row = Get<Board::IItemStorageService>()->GetItemData(item.ToString());
    const std::string name = En(row->GetComponent<GameData::DescriptionComponent>()->Name);

    auto higher = std::make_shared<GameData::MergeItemsFeatData>();
    higher->ItemKey = item;
    higher->HigherLevelItems = true;
    // A copy of the feat above with one flag turned, so the pair differs in nothing but "3+"
    // against "3".
    auto exact = std::make_shared<GameData::MergeItemsFeatData>(*higher);
    exact->HigherLevelItems = false;
    auto any = std::make_shared<GameData::MergeItemsFeatData>();
    any->AnyItems = true;
    auto chest = std::make_shared<GameData::OpenChestFeatData>();
    chest->AnyItems = true;
    auto chain = std::make_shared<GameData::MergeItemsFeatData>();
    chain->IsItemsChain = true;
    chain->ChainKey = GameData::ItemsChainKey(chains->ItemChains.front().Id);
    auto enemy = std::make_shared<GameData::WinEnemyFeatData>();
    enemy->ItemKey = item;
    // A title without that place is followed by the name and the grade, blank-separated.
    auto plain = std::make_shared<GameData::CreateItemFeatData>();
    plain->ItemKey = item;
    // The override swaps the title only; the item's name and grade are still added behind it, as
    // the expected text for this feat shows.
    plain->IsOverrideLocalize = true;
    plain->OverrideLocalizeKey = "Feats/TITLE";
    auto plainAny = std::make_shared<GameData::CreateItemFeatData>(*plain);
    plainAny->AnyItems = true;
    auto bonus = std::make_shared<GameData::BonusByEquipmentsData>();
    // A share, shown as a percentage: 0.25 reads as "25". The value is exact in binary, so the
    // conversion cannot come out as 24.
    bonus->ProgressCollected = 0.25F;
    // The shipped titles hold no place for what the feat asks for: it follows them.
    const std::string anything = En("Quests/ANYTHING");
    const auto after = [&](const char* title, const std::string& what) {
        return En(title) + " " + what;
    };
    // The blank at the end of some texts belongs to them: the separator before the grade stays
    // even when no grade follows, as for "any item" and for a whole chain. An enemy feat carries
    // the same graded item but shows the name alone. The last row covers a null feat, which gives
    // an empty text.
    const struct {
        std::shared_ptr<GameData::BaseFeatData> data;
        std::string text;
    } cases[] = {
        {higher, after("Quests/MERGE_ITEMS", name + " " + En("AFTER_LVL", {"3+"}))},
        {exact, after("Quests/MERGE_ITEMS", name + " " + En("AFTER_LVL", {"3"}))},
        {any, after("Quests/MERGE_ITEMS", anything + " ")},
        {chest, after("Quests/OPEN_CHEST", anything + " " + En("Quests/CONTAINER"))},
        {chain, after("Quests/MERGE_ITEMS", En(chains->ItemChains.front().LocalizeKey) + " ")},
        {enemy, after("Quests/WIN_ENEMY", name)},
        {plain, En("Feats/TITLE") + " " + name + " " + En("AFTER_LVL", {"3"})},
        {plainAny, En("Feats/TITLE") + " " + anything + " "},
        {bonus, En("Quests/GET_EQUIPMENTS_BONUS", {"25"})},
        {nullptr, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(texts.GetFeatDescription(c.data.get()), c.text);
}

TEST_F(FeatsScreensTest, TheFirstTiersFeatsOpenOneAtATimeAsTheirRewardsAreTaken) {
    ASSERT_EQ(feats->NumberTier(), 1);
    const std::size_t count = feats->Feats().size();
    // The checks below need a second feat, the one that stays locked until the first reward is
    // taken.
    ASSERT_GE(count, 2u);
    // The goal is met before the screen opens, so the first row has to show its claim button from
    // the start, and the progress line already counts it: with three feats it reads "Done: 1/3".
    feats->CompleteFeat(feats->Feats()[0]);
    FeatsMilestoneScreen& screen = OpenFeats();
    FeatsContainer& container = *screen.featsContainer.Get();
    EXPECT_EQ(Text(container.tierLevel), "Tier 1");
    EXPECT_EQ(Text(container.tierProgress), "Done: 1/" + std::to_string(count));
    FeatItemController& first = *container.featItems[0].Get();
    FeatItemController& second = *container.featItems[1].Get();
    EXPECT_TRUE(Shown(first.completeReward)) << "its goal is met: the claim button";
    EXPECT_FALSE(Shown(first.activeReward));
    EXPECT_FALSE(Shown(first.lockState));
    // A locked row still shows its reward in the active state; the lock lies on top and does not
    // replace it.
    EXPECT_TRUE(Shown(second.lockState));
    EXPECT_TRUE(Shown(second.activeReward));
    EXPECT_EQ(Text(first.featProgressText), "Done!");
    EXPECT_FALSE(container.featItems.back()->GetNode().ActiveSelf()) << "no feat for that row";
    // The reward the button takes stays in sight, with its amount, beside the button.
    const auto button = first.RewardButton()->GetNode().GetRectTransform()->GetWorldCorners();
    std::vector<std::string> beside;
    for (const auto& reward : first.rewardControllers) {
        // Passes over controllers that are not linked and those hidden by themselves or by a
        // parent, so that only rewards in sight are compared.
        if (!reward.Get() || !reward->GetNode().ActiveInHierarchy()) continue;
        const auto box = reward->GetNode().GetRectTransform()->GetWorldCorners();
        // Two boxes are apart as soon as one axis separates them, and touching edges count as
        // apart: with the button ending at x = 100, a reward starting at x = 100 passes the second
        // test.
        const bool apart = box[2].x <= button[0].x || box[0].x >= button[2].x ||
                           box[2].y <= button[0].y || box[0].y >= button[2].y;
        if (apart) beside.push_back(Text(reward->rewardText));
    }
    // Exactly one visible reward lies clear of the button. The amount comes from the shipped first
    // feat, so a change to that reward in the content has to be followed here.
    EXPECT_EQ(beside, std::vector<std::string>{"30"});

    // Calls the row's handler directly, then gives a second of frames for the taking and the
    // change of the row's state. The model is checked first, the row after it.
    first.OnRewardClicked();
    Seconds(1.0);
    ASSERT_TRUE(feats->Feats()[0].IsReceived);
    EXPECT_TRUE(Shown(first.receivedReward));
    EXPECT_FALSE(Shown(first.completeReward));
    EXPECT_FALSE(Shown(second.lockState)) << "the next feat opens";
    // With a third feat in the tier, that one must stay locked: taking a reward opens the next
    // row, not all the rest.
    if (count > 2) {
        EXPECT_TRUE(Shown(container.featItems[2]->lockState));
    }
    // A second press takes nothing more.
    first.OnRewardClicked();
    Seconds(0.5);
    EXPECT_TRUE(Shown(first.receivedReward));
}

TEST_F(FeatsScreensTest, ACompletedTierRebuildsTheRowsAndTheAlertNamesTheTierDone) {
    // Opened before any goal is met, unlike in the test above, so the rows have to follow the
    // model while they are on screen.
    FeatsMilestoneScreen& screen = OpenFeats();
    FeatsContainer& container = *screen.featsContainer.Get();
    auto config = Get<GameData::FeatsMilestoneConfig>();
    CompleteAll();
    // The rewards are taken from the first row down, since each row opens only when the one before
    // it has been taken. The second between two presses lets that happen.
    for (std::size_t i = 0; i < feats->Feats().size(); ++i) {
        container.featItems[i]->OnRewardClicked();
        Seconds(1.0);
    }
    // Each check runs a frame, so the wait lasts until the manager has moved to tier 2, however
    // many frames that takes within the limit of RunUntil.
    ASSERT_TRUE(RunUntil([&] {
        Frame();
        return feats->NumberTier() == 2;
    }));
    // The same row objects now carry the feats of the new tier, so the reference to the container
    // taken at the start is still good.
    EXPECT_EQ(container.featItems[0]->Id(), feats->Feats()[0].FeatId) << "rows of tier 2";
    EXPECT_FALSE(Shown(container.featItems[0]->receivedReward));
    EXPECT_EQ(Text(container.tierLevel), "Tier 1") << "written at opening only";
    // The screen system only records the request, and exactly one is expected for the finished
    // tier. The alert itself is therefore made by hand below.
    EXPECT_EQ(screens
                  ->ParamsOf<ZazeZode::Core::IScreenParams>(
                      GameData::ScreenKeys::AlertOrder::MilestoneTierComplete)
                  .size(),
              1u);

    MilestoneTierCompleteScreen& alert =
        Make<MilestoneTierCompleteScreen>("prefabs/screens/MilestoneTierCompleteScreen");
    Platform::Task<> show = alert.Show(true);
    Finish(show);
    // The manager already stands at tier 2, yet the alert names tier 1, the one just done. Its
    // current reward is accordingly that of tier 1 and its next reward that of tier 2.
    EXPECT_EQ(Text(alert.titleText), "Tier 1 complete!");
    EXPECT_EQ(alert.currentRewardController->GetReward(), config->GetCachedTier(1)->TierReward);
    EXPECT_EQ(alert.nextRewardController->GetReward(), config->GetCachedTier(2)->TierReward);
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
