// The generation tool and its timed upgrade: unscaled frame time and the time the game was
// closed advance it, skips add time but the completion waits for the next tick, the price and
// odds past the last row are the last row's, and the day resets the ad count.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/game/battle/BattleFixture.h"

namespace Tarnwell::Game::Managers::Battle::Tests {
namespace {

// Drives the generation tool and its timed upgrade through the fixture, then reads the results
// from both objects, their states and the journal. Start builds the game, optionally from saved
// state, and StartUpgrade sets the upgrade running. Ticks then compare its timer with the duration
// of the current level; reaching it raises the level, clears the timer and ends the process. The
// expected numbers rest on three rows: 600 s for level 0, 0 s for level 1 and 900 s for level 2.
class GenerationToolTest : public BattleTest {};

TEST_F(GenerationToolTest, TheTimeTheGameWasClosedIsAppliedOnceAtStart) {
    const struct {
        std::int64_t offline;
        int level;
        bool running;
        float timer;
    } cases[] = {
        {300, 1, false, 0},  // 500 + 300 reaches the 600 s of level 0: the surplus is dropped
        {50, 0, true, 550},
        {100, 1, false, 0},  // exactly the duration
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offline);
        offlineSeconds = c.offline;
        Start({{"UpgradeGenerationState",
                R"({"upgrade_process": true, "ads_count": 1, "upgrade_timer": 500})"}});
        EXPECT_EQ(tool->LevelIndex(), c.level);
        EXPECT_EQ(upgrade->UpgradeInProcess(), c.running);
        EXPECT_FLOAT_EQ(upgrade->UpgradeTimer(), c.timer);
        // Time away leaves the saved ad count alone, even when it completes the upgrade.
        EXPECT_EQ(upgrade->AdsCount(), 1);
    }
}

TEST_F(GenerationToolTest, AnUpgradeRunsOnUnscaledFramesAndRaisesTheToolOneLevel) {
    Start();
    upgrade->StartUpgrade();
    EXPECT_EQ(journal, Journal{"upgrade started"});
    EXPECT_TRUE(upgrade->UpgradeInProcess());
    for (int i = 0; i < 599; ++i) chronometer->UnscaledFrame(1.0f);
    EXPECT_EQ(tool->LevelIndex(), 0);
    EXPECT_FLOAT_EQ(upgrade->UpgradeTimer(), 599);
    // 599 + 2.5 = 601.5 s passes the 600 s mark. The timer returns to 0, not to 1.5, so no surplus
    // reaches a later upgrade.
    chronometer->UnscaledFrame(2.5f);
    EXPECT_EQ(tool->LevelIndex(), 1);
    EXPECT_FALSE(upgrade->UpgradeInProcess());
    EXPECT_FLOAT_EQ(upgrade->UpgradeTimer(), 0);
    EXPECT_EQ(journal, (Journal{"upgrade started", "tool level"}));
    EXPECT_TRUE(toolState->IsChanged());

    // Idle, frames change nothing.
    upgradeState->SetChanged(false);
    // The changed mark was just cleared, so finding it set below would mean that an idle frame
    // wrote to the state.
    chronometer->UnscaledFrame(1000.0f);
    EXPECT_EQ(tool->LevelIndex(), 1);
    EXPECT_FALSE(upgradeState->IsChanged());
}

TEST_F(GenerationToolTest, SkipsAddTimeOnlyToARunningUpgradeAndTheNextTickCompletesIt) {
    Start();
    upgrade->AdsSkipTime();
    upgrade->SkipTime();
    EXPECT_EQ(upgrade->AdsCount(), 0) << "no upgrade runs: not counted";
    EXPECT_FLOAT_EQ(upgrade->UpgradeTimer(), 0);

    upgrade->StartUpgrade();
    // SkipTime adds 300 s and AdsSkipTime 900 s, so the timer reaches 1200, twice what level 0
    // needs, with the level still 0.
    upgrade->SkipTime();
    EXPECT_FLOAT_EQ(upgrade->UpgradeTimer(), 300);
    upgrade->AdsSkipTime();
    EXPECT_FLOAT_EQ(upgrade->UpgradeTimer(), 1200);
    EXPECT_EQ(upgrade->AdsCount(), 1);
    EXPECT_TRUE(upgrade->UpgradeInProcess()) << "a skip does not complete the upgrade itself";
    EXPECT_EQ(tool->LevelIndex(), 0);

    chronometer->UnscaledFrame(0.016f);
    EXPECT_EQ(tool->LevelIndex(), 1);
    // The upgrade is over, so this skip is refused like those before the start: the count stays 1.
    upgrade->AdsSkipTime();
    EXPECT_EQ(upgrade->AdsCount(), 1);
    EXPECT_FLOAT_EQ(upgrade->UpgradeTimer(), 0);
}

TEST_F(GenerationToolTest, ALevelWithoutDurationCompletesAtTheFirstTick) {
    Start({{"GenerationToolState", R"({"level": 1})"}});
    upgrade->StartUpgrade();
    EXPECT_TRUE(upgrade->UpgradeInProcess());
    // Level 1 has a duration of 0, so even a frame of zero length completes it.
    chronometer->UnscaledFrame(0.0f);
    EXPECT_EQ(tool->LevelIndex(), 2);
    EXPECT_FALSE(upgrade->UpgradeInProcess());
}

TEST_F(GenerationToolTest, PricesDurationsAndOddsPastTheLastRowAreTheLastRows) {
    const struct {
        int level;
        int price;
        float duration;
        bool max;
        EquipmentsRarityType firstOdds;
    } cases[] = {
        {0, 50, 600, false, EquipmentsRarityType::Common},
        {1, 80, 0, false, EquipmentsRarityType::Common},
        {2, 120, 900, true, EquipmentsRarityType::Epic},
        {5, 120, 900, true, EquipmentsRarityType::Epic},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Level 5 has no row and reads that of level 2, which already counts as the maximum
        // although it has a price and duration.
        toolState->SetLevel(c.level);
        EXPECT_EQ(upgrade->UpgradePrice(), c.price);
        EXPECT_FLOAT_EQ(upgrade->UpgradeFullTime(), c.duration);
        EXPECT_EQ(tool->IsMaxLevel(), c.max);
        // Stops the test before front(), which is undefined on an empty list.
        ASSERT_FALSE(tool->GetRarityChances(c.level).empty());
        EXPECT_EQ(tool->GetRarityChances(c.level).front().RarityType, c.firstOdds);
    }
}

TEST_F(GenerationToolTest, WithoutToolLevelsNothingIsOfferedAndNothingBreaks) {
    *configs_.Get<Data::Equipments::RarityChanceConfig>() = Data::Equipments::RarityChanceConfig{};
    Start();
    EXPECT_TRUE(tool->IsMaxLevel());
    EXPECT_EQ(upgrade->UpgradePrice(), 0);
    EXPECT_TRUE(tool->GetRarityChances(0).empty());
    // With no odds to draw from, the rarity falls back to Common and the log gets an error.
    EXPECT_EQ(generation->GenerateRarity(0), EquipmentsRarityType::Common);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "No rarity odds for the tool level 0"));
}

TEST_F(GenerationToolTest, TheDailyResetClearsTheAdCountWhetherOrNotAnUpgradeRuns) {
    Start({{"UpgradeGenerationState",
            R"({"upgrade_process": true, "ads_count": 2, "upgrade_timer": 10})"}});
    // Cleared so that the mark checked below comes from DayUpdate.
    upgradeState->SetChanged(false);
    Tarnwell::Game::Economy::IDayUpdatable& daily = *upgrade;
    daily.DayUpdate();
    EXPECT_EQ(upgrade->AdsCount(), 0);
    EXPECT_TRUE(upgrade->UpgradeInProcess());
    EXPECT_TRUE(upgradeState->IsChanged());
}

}  // namespace
}  // namespace Tarnwell::Game::Managers::Battle::Tests
