// The battle world from start to end: who gets the first turn, the end decided in the update
// in which the last death animation ends (both sides gone is a loss), projectiles removed with
// their views, nothing after the end, and a fresh world for the next battle.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "tests/game/battle/WorldFixture.h"

namespace Tarnwell::Game::Battle::Tests {
namespace {

// Plays scripted one-on-one battles in a headless world and checks how they start, how they end
// and what is left behind. A test builds two fighters with Start(), moves time forward with Step()
// or StepUntil(), then reads health, tags, views, the journal and the controller's result from the
// same HeadlessBattle. The order of the checks matters: entities and their views are looked up
// while they are alive, because their state is read again after the battle or the hit has removed
// them. StepUntil() stops at the update that meets its condition, so what is asserted right after
// it belongs to that very update.
class BattleWorldTest : public WorldTest {};

TEST_F(BattleWorldTest, TheFastestUnitStartsAndTheUnitMetFirstWinsATie) {
    // A speed has to be above 0 to win the start. With -2 against 0 the larger number loses:
    // neither counts, so it is a tie and the ally begins. With no speed against 0.5 the enemy
    // begins.
    struct Case {
        const char* name;
        std::optional<float> allySpeed;
        std::optional<float> enemySpeed;
        bool allyStarts;
    };
    // Filters go in creation order and the ally is spawned first: it is the unit met first.
    const Case cases[] = {
        {"8 beats 5", 5.0f, 8.0f, false},        {"5 loses to 8", 8.0f, 5.0f, true},
        {"equal speeds", 5.0f, 5.0f, true},      {"no speeds", std::nullopt, std::nullopt, true},
        {"only 0 and below", -2.0f, 0.0f, true}, {"one above 0", std::nullopt, 0.5f, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new battle for each case, so that no units or turn state carry over from the previous
        // one.
        battle = std::make_unique<HeadlessBattle>(units_, EffectsConfig());
        // A missing value gives the fighter no speed stat at all, which is a different input from
        // a stat of 0.
        auto speed = [](std::optional<float> value) {
            return value ? StatInfoList{S<Managers::Battle::SpeedStatInfo>(*value)}
                         : StatInfoList{};
        };
        Start(Fighter(true, 100, 10, speed(test.allySpeed)),
              Fighter(false, 100, 10, speed(test.enemySpeed)));
        battle->Step();
        EXPECT_EQ(battle->Ally().Has<ActiveTag>(), test.allyStarts);
        EXPECT_EQ(battle->Enemy().Has<ActiveTag>(), !test.allyStarts);
        // Which side is active is settled above; here it is enough that one of them already has
        // its action running.
        EXPECT_TRUE(battle->Ally().Has<ActionParts>() || battle->Enemy().Has<ActionParts>())
            << "the first attack starts in the first update";
    }
}

TEST_F(BattleWorldTest, TheBattleEndsInTheUpdateInWhichTheLastDeathAnimationEnds) {
    // The hit of 100 exceeds the enemy's 50 health, and the health is expected to stop at 0
    // instead of going to -50.
    Start(Fighter(true, 100, 100), Fighter(false, 50, 10));
    ASSERT_TRUE(StepUntil([&] { return battle->Enemy().Has<DeathAnimationTag>(); }));
    EXPECT_FLOAT_EQ(battle->HealthOf(battle->Enemy()), 0.0f);
    // Taken while the enemy is alive; its released flag is read after the end.
    TestSupport::FakeUnitView* enemyView = battle->Spawn().ViewOf(battle->Enemy());
    // The flag turns true after the systems have run in this update, so the battle cannot see it
    // before the next one. That is why the controller still runs and there is no result yet.
    ASSERT_TRUE(StepUntil([&] { return battle->Enemy().Get<PlayAnimation>().isCompleted; }));
    EXPECT_TRUE(battle->Controller().IsRunning()) << "the view completed it after the update";
    EXPECT_EQ(battle->Result(), std::nullopt);

    battle->Step();
    EXPECT_FALSE(battle->Controller().IsRunning());
    EXPECT_EQ(battle->Result(), BattleResult::Win);
    EXPECT_TRUE(enemyView->released);
    EXPECT_EQ(battle->journal.back(), "show ChestForBattle fast");
    // This covers the surviving ally too: the winner's view is given back as well as the loser's.
    for (const auto& view : battle->Spawn().views) EXPECT_TRUE(view->released) << view->name;
}

// The life steal is a share of the hit's full 10 damage, not of the 5 health the enemy had: 10 ×
// -1.0 = -10 empties the ally's 10 health. A share of 5 would leave the ally alive and make this a
// win.
TEST_F(BattleWorldTest, BothSidesGoneInTheSameUpdateIsALoss) {
    // The hero's hit kills the enemy, and its own life steal, turned to a loss of all its
    // health, kills it in the same update.
    Start(Fighter(true, 10, 10, {S<Managers::Battle::LifeStealStatInfo>(-1.0f)}),
          Fighter(false, 5, 10));
    ASSERT_TRUE(StepUntil([&] { return !battle->Controller().IsRunning(); }));
    EXPECT_EQ(battle->Result(), BattleResult::Lose);
    EXPECT_EQ(battle->journal.back(), "show EndBattle fast Lose");
}

TEST_F(BattleWorldTest, TicksAfterTheEndDoNothingAndTheNextBattleGetsAFreshWorld) {
    int ends = 0;
    // Declared after the counter, so it is destroyed before the variable its handler refers to.
    // The one subscription serves both battles below.
    Platform::CompositeDisposable subscription;
    subscription.Add(battle->Controller().OnBattleEnd().Subscribe([&] {
        ++ends;
        // The winner's view goes in the last update, after the end.
        const auto& views = battle->Spawn().views;
        // When the event comes, the loser's view is already released and one view, the winner's,
        // is still held. The handler checks this at both ends, first with the ally as winner and
        // then with the enemy.
        EXPECT_EQ(std::count_if(views.begin(), views.end(),
                                [](const auto& view) { return !view->released; }),
                  1);
    }));
    Start(Fighter(true, 100, 100), Fighter(false, 10, 1));
    ASSERT_TRUE(StepUntil([&] { return !battle->Controller().IsRunning(); }));
    EXPECT_EQ(ends, 1);
    // The ended world can still be asked for, but it is already disposed.
    Platform::World* first = battle->World();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsDisposed());
    // A copy to compare with: any entry added by the 20 further updates would make the two
    // journals differ.
    const TestSupport::BattleJournal ended = battle->journal;
    for (int i = 0; i < 20; ++i) battle->Step();
    EXPECT_EQ(battle->journal, ended);

    // Starts on the same HeadlessBattle, where other tests make a new one, since reuse of the
    // controller is the point. Without speeds the ally begins and brings the enemy from 10 to 9;
    // the enemy's hit of 100 then takes all the ally's health.
    Start(Fighter(true, 100, 1), Fighter(false, 10, 100));
    Platform::World* second = battle->World();
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsDisposed());
    const Platform::Entity battleEntity =
        second->CreateFilter().With<Components::Battle>().Build().First();
    // One unit a side: the counts begin anew and hold nothing from the first battle.
    EXPECT_EQ(battleEntity.Get<Components::Battle>().AllyCount, 1);
    EXPECT_EQ(battleEntity.Get<Components::Battle>().EnemyCount, 1);
    ASSERT_TRUE(StepUntil([&] { return !battle->Controller().IsRunning(); }));
    EXPECT_EQ(battle->Result(), BattleResult::Lose);
    EXPECT_EQ(ends, 2) << "once per battle";
}

TEST_F(BattleWorldTest, AProjectileThatHitsGoesWithItsViewInTheUpdateOfTheHit) {
    Start(Fighter(true, 100, 10, {}, {Ranged()}), Fighter(false, 100, 10));
    // Built after Start(), as it belongs to the world of this battle. It is polled below and fills
    // once the shot is spawned.
    const Platform::Filter projectiles =
        battle->World()->CreateFilter().With<ProjectileTag>().Build();
    ASSERT_TRUE(StepUntil([&] { return !projectiles.IsEmpty(); }));
    const Platform::Entity shot = projectiles.First();
    EXPECT_FLOAT_EQ(shot.Get<Damage>().value, 10.0f) << "the shooter's damage as it fired";
    // Looked up while the shot is alive, since the entity is gone by the time the flag is checked.
    TestSupport::FakeUnitView* view = battle->Spawn().ViewOf(shot);
    ASSERT_NE(view, nullptr);
    // No further step follows, so the released view and the lost 10 health are both seen in the
    // update that removed the shot.
    ASSERT_TRUE(StepUntil([&] { return !shot.IsAlive(); }));
    EXPECT_TRUE(view->released);
    EXPECT_FLOAT_EQ(battle->HealthOf(battle->Enemy()), 90.0f) << "the hit landed in that update";
}

TEST_F(BattleWorldTest, AProjectileInFlightWhenTheBattleEndsIsRemovedWithTheUnits) {
    Start(Fighter(true, 100, 10, {}, {Ranged()}), Fighter(false, 100, 10));
    const Platform::Filter projectiles =
        battle->World()->CreateFilter().With<ProjectileTag>().Build();
    ASSERT_TRUE(StepUntil([&] { return !projectiles.IsEmpty(); }));
    // Ends the battle from outside, between two updates, while the shot is still on its way.
    battle->Controller().EndBattle(BattleResult::Leave);
    EXPECT_EQ(battle->journal.back(), "show EndBattle fast Leave");
    // Two units and one projectile make three. The list keeps released views, so the loop below
    // can check them all.
    ASSERT_EQ(battle->Spawn().views.size(), 3U);
    for (const auto& view : battle->Spawn().views) EXPECT_TRUE(view->released) << view->name;
    // The shot is counted here too: removing the two units alone would leave 1.
    EXPECT_EQ(battle->World()->EntityCount(), 0U);
}

TEST_F(BattleWorldTest, AProjectileWhoseViewCannotBeMadeHitsAtOnce) {
    // Makes the spawn of the projectile's view fail, so the shot has nothing to fly with and its
    // damage must land without a flight.
    battle->Spawn().projectileViewsFail = true;
    Start(Fighter(true, 100, 10, {}, {Ranged()}), Fighter(false, 100, 10));
    ASSERT_TRUE(StepUntil([&] { return battle->HealthOf(battle->Enemy()) < 100.0f; }, 100));
    EXPECT_FLOAT_EQ(battle->HealthOf(battle->Enemy()), 90.0f);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "the shot hits at once"));
    // Three turns are ally, enemy, ally. A shot that never reported its hit would leave the ally's
    // first turn waiting.
    ASSERT_TRUE(StepUntil([&] { return battle->Turns() >= 3; }))
        << "the turn goes on to the enemy and back";
}

}  // namespace
}  // namespace Tarnwell::Game::Battle::Tests
