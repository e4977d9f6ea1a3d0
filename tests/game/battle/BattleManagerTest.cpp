// The battle manager: the level fought, both fighters built from the hero's equipment and the
// level's enemy, a whole cycle from the game scene into a battle and back, the next battle in
// the same scene, the booking of results, the speed, and starts that are refused or fail.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/world/components/AdditionalStats.h"
#include "game/battle/world/components/BattleTags.h"
#include "game/data/battle/stats/DamageStatInfo.h"
#include "game/data/battle/stats/EscapeStatInfo.h"
#include "game/data/battle/stats/HealthStatInfo.h"
#include "game/data/keys/ScreenKeys.h"
#include "tests/game/battle/ManagerFixture.h"

namespace Tarnwell::Game::Managers::Battle::Tests {
namespace {

using ZazeZode::Game::ScreenKeys;

// Walks the list in order and returns the first element whose dynamic type is Stat or derives from
// it, or null when there is none. The pointer is borrowed from the list's shared_ptr, so it must
// not outlive the stats' owner. The tests below dereference the result directly, so they may ask
// only for a stat the list is sure to hold.
template <class Stat>
const Stat* First(const StatInfoList& stats) {
    for (const std::shared_ptr<StatInfo>& stat : stats) {
        if (const auto* typed = dynamic_cast<const Stat*>(stat.get())) return typed;
    }
    return nullptr;
}

TEST_F(ManagerTest, TheLevelFoughtIsTheSavedRowAndPastTheLastRowTheLastOne) {
    // The saved level is a zero-based row index, while the row's Level counts from one. With six
    // rows, index 5 gives level 6, and 6 and 40 are held at the last row and give 6 too.
    for (const int index : {0, 3, 5, 6, 40}) {
        SCOPED_TRACE(index);
        battleState->SetLevel(index);
        ASSERT_NE(manager->LevelData(), nullptr);
        EXPECT_EQ(manager->LevelData()->Level, std::min(index, 5) + 1);
    }
    // Emptying the rows in place shows that the manager reads the config on each call. It comes
    // last because nothing can be fought in this test afterwards.
    configs_.Get<Data::Battle::BattleLevelsConfig>()->Levels.clear();
    EXPECT_EQ(manager->LevelData(), nullptr);
    EXPECT_EQ(manager->CreateEnemyUnitInfo(), std::nullopt);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "No campaign level to fight"));
}

// L in the formulas is the enemy's own level, not the row's number. Index 1 is L 2: health 20 + 10
// = 30, escape 0.4 * 0.5 = 0.2. Index 3 expects 60 and 0.8, which is L 5 and not 4: 20 + 40, and
// 0.4 * 0.5 * 4.
TEST_F(ManagerTest, TheEnemysStatsGrowWithItsLevel) {
    struct Case {
        int index;
        float health;
        float escape;
    };
    // Health 20 + 10 (L - 1); escape 0.4 times 1 at L 1, else 0.5 (L - 1).
    const Case cases[] = {{0, 20, 0.4f}, {1, 30, 0.2f}, {2, 40, 0.4f}, {3, 60, 0.8f}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.index);
        battleState->SetLevel(test.index);
        const std::optional<UnitInfo> enemy = manager->CreateEnemyUnitInfo();
        ASSERT_TRUE(enemy);
        EXPECT_FALSE(enemy->IsAlly);
        ASSERT_EQ(enemy->Stats.size(), 2U) << "the crit main stat is skipped";
        EXPECT_FLOAT_EQ(First<HealthStatInfo>(enemy->Stats)->Value, test.health);
        // Damage stays at 1 in all four rows, so here only health and escape depend on the level.
        EXPECT_FLOAT_EQ(First<DamageStatInfo>(enemy->Stats)->Value, 1.0f);
        ASSERT_EQ(enemy->AdditionalStats.size(), 1U);
        EXPECT_FLOAT_EQ(First<EscapeStatInfo>(enemy->AdditionalStats)->Chance, test.escape);
        ASSERT_TRUE(enemy->UnitViewComponent);
        EXPECT_EQ(enemy->UnitViewComponent->ViewAsset.Key(), "views/unit");
        EXPECT_EQ(enemy->ActionsInfo.size(), 1U);
    }
}

TEST_F(ManagerTest, TheHerosStatsAreItsEquipmentsTotalsInNewObjectsForEachBattle) {
    Wear(3);
    const std::optional<UnitInfo> first = manager->CreateAllyUnitInfo();
    const std::optional<UnitInfo> second = manager->CreateAllyUnitInfo();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->IsAlly);
    const StatInfoList totals = equipments->GetTotalStats();
    ASSERT_EQ(first->Stats.size(), totals.size());
    EXPECT_FLOAT_EQ(First<HealthStatInfo>(first->Stats)->Value,
                    First<HealthStatInfo>(totals)->Value);
    EXPECT_FLOAT_EQ(First<DamageStatInfo>(first->Stats)->Value,
                    First<DamageStatInfo>(totals)->Value);
    ASSERT_EQ(first->AdditionalStats.size(), second->AdditionalStats.size());
    // Pointers are compared, not values: two battles sharing a stat object could carry a change
    // from one into the next. The size check above keeps the index valid in both lists.
    for (std::size_t i = 0; i < first->AdditionalStats.size(); ++i) {
        EXPECT_NE(first->AdditionalStats[i], second->AdditionalStats[i]);
    }
    EXPECT_EQ(first->ActionsInfo.size(), 1U) << "the hero row's attacks";
}

TEST_F(ManagerTest, AWholeCycleGoesIntoTheBattleSceneFightsAndComesBack) {
    Wear(6);
    battleState->SetSpeed(2.0f);
    ASSERT_TRUE(StartBattle());
    // The journal is compared whole, so the order counts: the loading screen is up before the main
    // screens close and goes only after the battle screen is shown. The number after "stop loop"
    // is that of the loop started last, and 0 before the first one.
    EXPECT_EQ(journal, (Journal{"stop loop 0", "show Loading fast", "close all 2 orders",
                                "show Battle fast", "close Loading fast", "loop battle music 1"}));
    EXPECT_FLOAT_EQ(chronometer->TimeScale(), 2.0f);
    EXPECT_FLOAT_EQ(battleState->BattleSpeed(), 2.0f);
    Platform::Scene* battle = scenes->FindSceneByBuildIndex(2);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(scenes->ActiveScene(), battle);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_TRUE(Controller()->IsRunning());
    EXPECT_TRUE(manager->IsBattleInProgress());

    // Cleared so that the next comparison holds only what the end of the fight adds.
    journal.clear();
    ASSERT_TRUE(RunGame([&] { return Screens().lastResult.has_value(); }));
    EXPECT_EQ(Screens().lastResult, BattleResult::Win);
    EXPECT_EQ(journal, (Journal{"stop loop 1", "show ChestForBattle fast"}));
    EXPECT_FALSE(manager->IsBattleInProgress());
    EXPECT_FLOAT_EQ(chronometer->TimeScale(), 2.0f) << "until the result is booked";

    journal.clear();
    // Booking the result and leaving the scene are two steps, and the journal is checked after
    // both. The analytics and feat entries come from EndBattle, the screen and music entries from
    // ShowMainScene. The feat sees level 2 because the win has moved the saved index from 0 to 1.
    ASSERT_TRUE(Await(manager->EndBattle(BattleResult::Win)));
    EXPECT_FLOAT_EQ(chronometer->TimeScale(), 1.0f);
    EXPECT_EQ(battleState->Level(), 1);
    ASSERT_TRUE(Await(manager->ShowMainScene(ScreenKeys::MainOrder::Equipments, nullptr)));
    EXPECT_EQ(journal, (Journal{"analytics adventure 0", "feat level 2", "show Loading fast",
                                "close all 1 orders", "show Equipments fast", "close Loading fast",
                                "loop main music 2"}));
    EXPECT_EQ(scenes->FindSceneByBuildIndex(2), nullptr);
}

TEST_F(ManagerTest, TheNextBattleInTheBattleSceneLoadsNothingAndGetsAFreshWorld) {
    Wear(6);
    ASSERT_TRUE(StartBattle());
    Platform::Scene* scene = scenes->FindSceneByBuildIndex(2);
    // Kept for its address alone, to be compared with the next battle's world; it is not
    // dereferenced after that battle starts.
    Platform::World* first = Controller()->World();
    ASSERT_TRUE(RunGame([&] { return Screens().lastResult.has_value(); }));
    ASSERT_TRUE(Await(manager->EndBattle(BattleResult::Win)));

    journal.clear();
    ASSERT_TRUE(StartBattle());
    // There is no "close all" entry, since the main screens were closed by the first start. Loop 1
    // is stopped again although the end of the fight has already stopped it.
    EXPECT_EQ(journal, (Journal{"stop loop 1", "show Loading fast", "show Battle fast",
                                "close Loading fast", "loop battle music 2"}));
    EXPECT_EQ(scenes->FindSceneByBuildIndex(2), scene);
    EXPECT_NE(Controller()->World(), first);
    EXPECT_TRUE(Controller()->IsRunning());
    const Platform::Entity enemy = Controller()
                                       ->World()
                                       ->CreateFilter()
                                       .With<Game::Battle::Components::EnemyTag>()
                                       .Build()
                                       .First();
    // The win raised the saved index to 1, so the enemy is level 2 with 20 + 10 = 30 health. A
    // world left from the first battle would show 20.
    EXPECT_FLOAT_EQ(enemy.Get<Game::Battle::Components::Health>().maxValue, 30.0f)
        << "the next level's enemy";
}

TEST_F(ManagerTest, OnlyAWinRaisesTheLevelEvenPastTheLastRow) {
    struct Case {
        BattleResult result;
        int level;
        Journal journal;
        int after;
    };
    // A win at index 10 is saved as 11, past the six rows, but the feat gets 6, the number of the
    // last row. A loss or a leave writes no entry and keeps the index.
    const Case cases[] = {
        // The feats see the number of the level fought next: the last row's past the end.
        {BattleResult::Win, 0, {"analytics adventure 0", "feat level 2"}, 1},
        {BattleResult::Win, 10, {"analytics adventure 10", "feat level 6"}, 11},
        {BattleResult::Lose, 2, {}, 2},
        {BattleResult::Leave, 2, {}, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        battleState->SetLevel(test.level);
        // Set anew for each case, so that the return to normal speed is proved for a loss and a
        // leave as well as for a win.
        chronometer->SetTimeScale(2.0f);
        journal.clear();
        ASSERT_TRUE(Await(manager->EndBattle(test.result)));
        EXPECT_FLOAT_EQ(chronometer->TimeScale(), 1.0f);
        EXPECT_EQ(journal, test.journal);
        EXPECT_EQ(battleState->Level(), test.after);
    }
}

TEST_F(ManagerTest, ChangingTheSpeedTogglesBetweenOneAndTwoAndKeepsIt) {
    // The toggle is no test for exactly 1 or 2: 1.5 lies above one and drops to 1, while 0.5 lies
    // below and rises to 2.
    const float cases[][2] = {{1.0f, 2.0f}, {2.0f, 1.0f}, {1.5f, 1.0f}, {0.5f, 2.0f}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test[0]);
        battleState->SetSpeed(test[0]);
        manager->ChangeBattleSpeed();
        EXPECT_FLOAT_EQ(manager->BattleSpeed(), test[1]);
        EXPECT_FLOAT_EQ(chronometer->TimeScale(), test[1]);
    }
    // With false the speed reaches the chronometer but not the saved state, which still holds the
    // 2 that the last case toggled to from 0.5.
    manager->SetBattleSpeed(1.5f, false);
    EXPECT_FLOAT_EQ(chronometer->TimeScale(), 1.5f);
    EXPECT_FLOAT_EQ(battleState->BattleSpeed(), 2.0f) << "not kept";
}

TEST_F(ManagerTest, AStartThatCannotFightStartsNothing) {
    struct Case {
        const char* name;
        int pieces;
        int level;
        const char* line;
    };
    const Case cases[] = {
        {"the hero wears nothing", 0, 0, "No battle: the hero has no Health, Damage"},
        {"an enemy without stats", 6, 4, "No battle: the enemy has no Health, Damage"},
        {"an enemy row that is not there", 6, 5, "Data with id Nobody not found"},
    };
    // The pieces are put on once and stay on for the later cases, so the case with a bare hero has
    // to come first.
    bool worn = false;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.pieces > 0 && !worn) {
            Wear(test.pieces);
            worn = true;
        }
        battleState->SetLevel(test.level);
        journal.clear();
        log_.Clear();
        // True here means that the start ran to its end, not that a battle began. The refusal
        // shows in the log line, the empty journal and the battle scene that was not loaded.
        ASSERT_TRUE(StartBattle());
        EXPECT_TRUE(log_.Contains(test.line));
        EXPECT_EQ(journal, Journal{});
        EXPECT_EQ(scenes->FindSceneByBuildIndex(2), nullptr);
        EXPECT_FALSE(manager->IsBattleInProgress());
    }
}

TEST_F(ManagerTest, ASecondStartWhileOneLoadsOrRunsIsRefused) {
    Wear(6);
    // The first start is held without being awaited, so it is still loading when the second is
    // called. The refused one completes at once, with no frame run in between.
    Platform::Task<> first = manager->StartBattle();
    Platform::Task<> second = manager->StartBattle();
    EXPECT_TRUE(second.IsCompleted());
    ASSERT_TRUE(Await(std::move(first)));
    // The third start meets a running battle instead of a loading one. Together with the second it
    // accounts for the two warnings, while the loading screen was shown once.
    ASSERT_TRUE(StartBattle());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "show Loading fast"), 1);
    EXPECT_EQ(
        log_.Texts(Platform::LogLevel::Warning),
        std::vector<std::string>(2, "[BattleManager] A battle is already starting or running"));
    EXPECT_TRUE(Controller()->IsRunning());
}

TEST_F(ManagerTest, AFailedStartPutsTheGameBack) {
    struct Case {
        ZazeZode::Core::ScreenKey failing;
        Journal after;
    };
    // The order of the cases matters: the first ends by starting main music loop 1, which is the
    // loop the second stops. A failing screen still writes its "show" entry, and neither case
    // reaches the battle music.
    const Case cases[] = {
        // Before the main screens closed: only the loading screen and the music.
        {ScreenKeys::LoadingOrder::Loading,
         {"stop loop 0", "show Loading fast", "close Loading fast", "loop main music 1"}},
        // With the battle running: the battle scene goes and the equipment screen comes.
        {ScreenKeys::MainOrder::Battle,
         {"stop loop 1", "show Loading fast", "close all 2 orders", "show Battle fast",
          "close all 1 orders fast", "show Equipments fast", "close Loading fast",
          "loop main music 2"}},
    };
    Wear(6);
    for (const Case& test : cases) {
        // The journal's length names the case in a failure message: 4 entries for the loading
        // screen, 8 for the battle screen.
        SCOPED_TRACE(test.after.size());
        battleState->SetSpeed(2.0f);
        Screens().failingScreen = test.failing;
        journal.clear();
        log_.Clear();
        // A failed start also runs to its end: the error is caught and logged, not passed on to
        // the caller. The saved speed of 2 makes the check for a time scale of 1 below meaningful.
        ASSERT_TRUE(StartBattle());
        EXPECT_EQ(journal, test.after);
        EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                                  "[BattleManager] The battle could not start: no such screen"));
        EXPECT_FLOAT_EQ(chronometer->TimeScale(), 1.0f);
        EXPECT_EQ(scenes->FindSceneByBuildIndex(2), nullptr);
        EXPECT_FALSE(manager->IsBattleInProgress());
    }
}

}  // namespace
}  // namespace Tarnwell::Game::Managers::Battle::Tests
