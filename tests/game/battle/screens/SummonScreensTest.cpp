// The summon widget with its airdrop, the summon upgrade screen and the hero's level-up: what
// each pays, what it asks of the model and when it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/battle/screens/equipments/EquipmentsLevelUpScreen.h"
#include "game/battle/screens/equipments/EquipmentsScreen.h"
#include "game/battle/screens/equipments/GenerateEquipmentController.h"
#include "game/battle/screens/equipments/NewEquipmentScreenParams.h"
#include "game/battle/screens/equipments/SummonUpgradeScreen.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/skeleton/SkeletonAssets.h"
#include "tests/game/battle/screens/ScreensFixture.h"

namespace Tarnwell::Game::UI::Equipments::Tests {
namespace {

using ZazeZode::Game::CurrencyKeys;
using ZazeZode::Game::ScreenKeys;

// Reads a named skeleton from the content folder on disk, so an animation that sets a test's
// timing has the length stored there and not one made up for the test.
std::shared_ptr<Platform::SkeletonData> Skeleton(const char* name) {
    return Platform::ReadSkeletonFile(TestSupport::SourcePath("content") / "skeletons" /
                                      (std::string(name) + ".json"));
}

class SummonTest : public ScreensTest {
protected:
    // Needs the screen open already, since the controller is looked up under its "Bottom" node,
    // and must run before the first press, since the summon is timed by the skeleton put in here.
    GenerateEquipmentController& Summoner(EquipmentsScreen& screen) {
        auto& summon = Get<GenerateEquipmentController>(screen, "Bottom");
        // The airdrop's own skeleton, without its pictures: its animations time the landing.
        summon.skeleton->SetSkeletonData(Skeleton("airdrop"));
        // The data has just been swapped, so the skeleton has to be set up again before an
        // animation of the new data can play.
        summon.skeleton->Initialize(true);
        return summon;
    }
    // Counts the recorded requests for the new item's screen, not the screens open now, so a
    // second request would show as 2.
    std::size_t NewItemShows() const {
        return shows->ParamsOf<NewEquipmentScreenParams>(ScreenKeys::AlertOrder::NewEquipment)
            .size();
    }
};

TEST_F(SummonTest, ARocketBuysAnItemBroughtInByAnAirdropThatTakesNoSecondPress) {
    // Two rockets at a price of 1 cover the two payments of this test, the first press and the
    // last. The press made during the airdrop must not cost one.
    wallet->amounts[CurrencyKeys::Rocket.ToString()] = 2;
    EquipmentsScreen& screen = Open<EquipmentsScreen>("EquipmentsScreen");
    GenerateEquipmentController& summon = Summoner(screen);
    EXPECT_FALSE(Shown(screen, "SkipBlock"));
    EXPECT_FALSE(Shown(screen, "Airdrop/Drop"));
    EXPECT_EQ(Text(screen, "Bottom/Summon/Price/Amount"), "1");

    Press(screen, "Bottom/Summon");
    // The wallet double notes each payment as the amount, a space and what it was for.
    EXPECT_EQ(wallet->paid, std::vector<std::string>{"1 equipments"});
    // The item exists before any time is run, so the airdrop only presents it. The assertion
    // guards the dereference on the next line.
    ASSERT_NE(equipments->GeneratedEquipment(), nullptr);
    EXPECT_EQ(equipmentsState->GeneratedEquipment()->Type, EquipmentsType::Head)
        << "the first empty slot";
    EXPECT_TRUE(summon.IsActive());
    EXPECT_TRUE(Shown(screen, "SkipBlock"));
    Press(screen, "Bottom/Summon");
    EXPECT_EQ(wallet->paid.size(), 1U) << "no payment while the airdrop runs";

    // A 0.5 s flight, then a 1.2 s landing at 1.5×: the new item's screen 0.2 s into it.
    Seconds(0.6);
    // At 0.6 s the landing has run for 0.1 s, which is short of the 0.2 s at which the screen is
    // asked for.
    EXPECT_EQ(NewItemShows(), 0U);
    Seconds(0.2);
    auto shown = shows->ParamsOf<NewEquipmentScreenParams>(ScreenKeys::AlertOrder::NewEquipment);
    // Now 0.8 s have passed, 0.3 s of them in the landing. This must stop the test on a miss,
    // because the next lines index the list.
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->Equipment, equipments->GeneratedEquipment());
    EXPECT_EQ(shown[0]->Type, EquipmentsType::Head);
    EXPECT_TRUE(shows->shown.back().fast);
    // The landing takes 1.2 / 1.5 = 0.8 s, so the whole airdrop ends at 1.3 s. This step brings
    // the time to 1.6 s, past that end.
    Seconds(0.8);
    EXPECT_FALSE(summon.IsActive());
    EXPECT_FALSE(Shown(screen, "SkipBlock"));
    EXPECT_FALSE(Shown(screen, "Airdrop/Drop"));
    Press(screen, "Bottom/Summon");
    EXPECT_EQ(wallet->paid.size(), 2U) << "the next summon once it is over";
}

TEST_F(SummonTest, WithoutARocketAPressBuysNothing) {
    EquipmentsScreen& screen = Open<EquipmentsScreen>("EquipmentsScreen");
    GenerateEquipmentController& summon = Summoner(screen);
    // The wallet was given no rockets, so the press has to stop at the payment, before an item is
    // made.
    Press(screen, "Bottom/Summon");
    // Longer than the 1.3 s of a full airdrop, so a screen that was merely delayed would be caught
    // too.
    Seconds(2.0);
    EXPECT_TRUE(wallet->paid.empty());
    EXPECT_EQ(equipments->GeneratedEquipment(), nullptr);
    EXPECT_FALSE(summon.IsActive());
    EXPECT_EQ(NewItemShows(), 0U);
}

TEST_F(SummonTest, ASkipOpensTheNewItemAtOnceAndAPressAfterItStillPaysNothing) {
    // More rockets than the test can spend, so a refused press is refused because of the airdrop
    // and not for lack of rockets.
    wallet->amounts[CurrencyKeys::Rocket.ToString()] = 5;
    EquipmentsScreen& screen = Open<EquipmentsScreen>("EquipmentsScreen");
    GenerateEquipmentController& summon = Summoner(screen);
    Press(screen, "Bottom/Summon");
    // The skip comes 0.1 s into the 0.5 s flight, well before the landing would have opened the
    // screen by itself.
    Seconds(0.1);
    Press(screen, "SkipBlock");
    EXPECT_FALSE(Shown(screen, "SkipBlock"));
    summon.Skip();  // a second tap finds the button hidden and the airdrop cut already
    // Until the landing's track has cleared the airdrop is not over: the price, no longer
    // under the skip button, takes no press.
    EXPECT_TRUE(summon.IsActive());
    Press(screen, "Bottom/Summon");
    EXPECT_EQ(wallet->paid.size(), 1U);
    GameFrame();
    GameFrame();
    // Exactly one request, although Skip ran twice: the second call must not open the item again.
    EXPECT_EQ(NewItemShows(), 1U) << "at once, without the landing's quarter";
    Seconds(0.25);
    EXPECT_FALSE(summon.IsActive());
    // A skip with no airdrop running must leave the widget idle and must not bring the button
    // back.
    summon.Skip();
    EXPECT_FALSE(Shown(screen, "SkipBlock"));
}

class SummonUpgradeTest : public ScreensTest {
protected:
    SummonUpgradeScreen& OpenUpgrade() { return Open<SummonUpgradeScreen>("SummonUpgradeScreen"); }
    // The row is the index in Items(), one per rarity (row 2 is "Rare"), and the flag picks the
    // column of the next level or of the current one.
    static std::string Chance(SummonUpgradeScreen& screen, int row, bool next) {
        RarityChanceItem* item = screen.Items()[static_cast<std::size_t>(row)];
        return (next ? item->nextChanceText : item->currentChanceText)->Text();
    }
};

TEST_F(SummonUpgradeTest, ItShowsTheOddsOfThisLevelAndTheNextAndStartsThePaidUpgrade) {
    // The start costs 50 and the two paid skips 10 each, 70 in all, so no press in this test fails
    // for lack of money.
    wallet->amounts[CurrencyKeys::Hard.ToString()] = 100;
    SummonUpgradeScreen& screen = OpenUpgrade();
    // Stops the test if rows are missing, since the checks below index Items() directly.
    ASSERT_EQ(screen.Items().size(), 8U);
    EXPECT_EQ(screen.Items()[2]->rarityText->Text(), "Rare");
    EXPECT_EQ(screen.currentLevelTextPanel->Text(), "Level 1");
    EXPECT_EQ(screen.nextLevelTextPanel->Text(), "Level 2");
    EXPECT_EQ(screen.currentLevelText->Text(), "Airdrop Level 1");
    EXPECT_EQ(Chance(screen, 0, false), "100%");
    // The next level splits its odds between rows 0 and 2, so the two 50% cells together make up
    // the whole.
    EXPECT_EQ(Chance(screen, 0, true), "50%");
    EXPECT_EQ(Chance(screen, 2, true), "50%");
    EXPECT_EQ(Chance(screen, 3, false), "0%") << "a rarity the odds lack";
    EXPECT_EQ(screen.fullUpgradeTimeText->Text(), "00:10:00");
    EXPECT_EQ(screen.currencySkipTimeText->Text(), "-5 min");
    EXPECT_TRUE(Shown(screen, "Panel/Inactive/Start"));
    EXPECT_FALSE(Shown(screen, "Panel/Active"));

    Press(screen, "Panel/Inactive/Start");
    EXPECT_EQ(wallet->paid, std::vector<std::string>{"50 start_equipment_upgrade"});
    EXPECT_TRUE(upgrade->UpgradeInProcess());
    Seconds(0.25);
    EXPECT_FALSE(Shown(screen, "Panel/Inactive"));
    EXPECT_TRUE(Shown(screen, "Panel/Active/Skip"));
    EXPECT_TRUE(Shown(screen, "Panel/Active/Ads"));
    // With the 0.25 s above this makes 60 s. Of the 600 s, 540 are left, which reads 00:09:00 and
    // fills the bar to 540 / 600 = 0.9.
    Seconds(59.75);
    EXPECT_EQ(screen.upgradeTimeText->Text(), "00:09:00");
    EXPECT_NEAR(screen.timeProgressBar->Value(), 0.9f, 0.01f);

    // The paid skip: 10 hard currency for 300 seconds.
    Press(screen, "Panel/Active/Skip");
    EXPECT_EQ(wallet->paid.back(), "10 generation_upgrade_skip");
    // The model's timer counts time gone by, unlike the text on the screen, which counts down: 60
    // s run plus 300 s skipped give 360.
    EXPECT_NEAR(upgrade->UpgradeTimer(), 360.0f, 0.5f);
    Press(screen, "Panel/Active/Skip");
    // The start and two skips make three payments. The elapsed time has now gone past 600 s, but
    // the upgrade closes at a tick, so the ad button below can still be pressed.
    EXPECT_EQ(wallet->paid.size(), 3U);
    // The ad skip: 900 seconds more completes the upgrade at the next tick.
    Press(screen, "Panel/Active/Ads");
    EXPECT_EQ(ads->shown, std::vector<std::string>{"generation_upgrade_skip"});
    // The text gives the ads left out of the limit, not those used: one of three is gone.
    EXPECT_EQ(screen.adsButton->limitText->Text(), "2/3");
    Seconds(0.25);
    // The index counts from 0, so 1 is what the screen calls "Level 2".
    EXPECT_EQ(tool->LevelIndex(), 1);
    EXPECT_FALSE(upgrade->UpgradeInProcess());
    EXPECT_EQ(screen.currentLevelTextPanel->Text(), "Level 2");
    EXPECT_TRUE(Shown(screen, "Panel/Inactive/Start"));
    EXPECT_EQ(Text(screen, "Panel/Inactive/Start/Price/Amount"), "80");
}

TEST_F(SummonUpgradeTest, WithoutTheMoneyOrAdsLeftNothingIsPaidOrShown) {
    // One short of the price of 50, the closest amount that must still be refused.
    wallet->amounts[CurrencyKeys::Hard.ToString()] = 49;
    SummonUpgradeScreen& screen = OpenUpgrade();
    Press(screen, "Panel/Inactive/Start");
    EXPECT_TRUE(wallet->paid.empty());
    EXPECT_FALSE(upgrade->UpgradeInProcess());

    // Started on the model directly, which takes no payment, so the ad button can be tested
    // without money.
    upgrade->StartUpgrade();
    // The state counts ads used, so 3 is the whole limit and the screen shows "0/3".
    upgradeState->SetAdsCount(3);
    // The count was changed behind the screen's back, so the screen is shown again to read it.
    Reshow(screen);
    EXPECT_EQ(screen.adsButton->limitText->Text(), "0/3");
    Press(screen, "Panel/Active/Ads");
    EXPECT_TRUE(ads->shown.empty());
    // A rewarded ad closed before its end skips nothing.
    upgradeState->SetAdsCount(0);
    ads->result = ZazeZode::Core::AdsResult::Skip;
    Reshow(screen);
    Press(screen, "Panel/Active/Ads");
    // The ad was shown, yet the count stays 0: only an ad watched to its end uses one up.
    EXPECT_EQ(ads->shown.size(), 1U);
    EXPECT_EQ(upgrade->AdsCount(), 0);
}

TEST_F(SummonUpgradeTest, AtTheLastLevelOnlyTheOddsShowAndEveryNextChanceReadsMax) {
    // The level counts from 0, so this is the third level, the last one the config has.
    toolState->SetLevel(2);
    SummonUpgradeScreen& screen = OpenUpgrade();
    EXPECT_EQ(screen.nextLevelTextPanel->Text(), "Max");
    EXPECT_EQ(Chance(screen, 3, false), "100%");
    for (int row = 0; row < 8; ++row) EXPECT_EQ(Chance(screen, row, true), "MAX");
    EXPECT_FALSE(Shown(screen, "Panel/Inactive/Start"));
    EXPECT_FALSE(Shown(screen, "Panel/Active"));
    Press(screen, "Panel/Close");
}

TEST_F(ScreensTest, TheLevelUpShowsTheNewLevelOverItsAnimationWithASound) {
    auto& screen = Open<EquipmentsLevelUpScreen>("EquipmentsLevelUpScreen");
    // The skeleton is swapped after Open, so the screen is taken through its parameters, Prepare
    // and Show once more by hand to play on the new data.
    screen.skeleton->SetSkeletonData(Skeleton("level_up"));
    screen.skeleton->Initialize(true);
    heroState->SetLevel(2);
    // Opening the screen may have journalled entries already. Only the second showing is to be
    // checked.
    journal.clear();
    screen.InjectParams(nullptr);
    Run(screen.Prepare());
    Run(screen.Show(true));
    EXPECT_EQ(screen.levelText->Text(), "3");
    EXPECT_TRUE(screen.levelText->GetNode().ActiveSelf());
    EXPECT_EQ(journal, std::vector<std::string>{"play " + TestSupport::AudioName(screen.audioKey)});
    auto* state = screen.skeleton->GetAnimationState();
    ASSERT_NE(state, nullptr);
    // The start animation plays first, and the looping idle must follow it on the same track
    // without another call.
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "2_start");
    Seconds(1.0);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "3_idle2");
    EXPECT_TRUE(state->GetCurrent(0)->Loop());
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Equipments::Tests
