// What a hit does and how health changes: anti-stats weaken the opponent once at the start; a
// crit multiplies the damage; poison takes a truncated share of current health; health stays
// within 0 and its maximum; regeneration and poison act once per ended action, however long
// the opponent's hit animation runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/battle/WorldFixture.h"

namespace Tarnwell::Game::Battle::Tests {
namespace {

using Managers::Battle::AntiCritInfo;
using Managers::Battle::AntiLifeStealInfo;
using Managers::Battle::AntiRegenInfo;
using Managers::Battle::CritStatInfo;
using Managers::Battle::LifeStealStatInfo;
using Managers::Battle::PoisonStatInfo;
using Managers::Battle::RegenStatInfo;
using Managers::Battle::SpeedStatInfo;

class BattleEffectsTest : public WorldTest {};

TEST_F(BattleEffectsTest, AntiStatsLowerTheOpponentsStatsOnceAtTheStart) {
    auto allyCrit = std::make_shared<CritStatInfo>(0.5f, 2.0f);
    auto allyRegen = std::make_shared<RegenStatInfo>(0.1f);
    auto allySpeed = std::make_shared<SpeedStatInfo>(4.0f);
    auto enemyLifeSteal = std::make_shared<LifeStealStatInfo>(0.2f);
    Start(Fighter(true, 100, 10, {allyCrit, allyRegen, allySpeed, S<AntiLifeStealInfo>(0.05f)}),
          Fighter(false, 100, 10,
                  {S<AntiCritInfo>(0.2f), S<AntiRegenInfo>(0.3f), S<AntiCritInfo>(0.4f),
                   enemyLifeSteal}));
    battle->Step();
    EXPECT_FLOAT_EQ(allyCrit->Chance, 0.3f) << "the first anti-crit counts";
    EXPECT_FLOAT_EQ(allyCrit->Value, 2.0f);
    EXPECT_FLOAT_EQ(allyRegen->Value, -0.2f) << "no lower bound";
    EXPECT_FLOAT_EQ(allySpeed->Value, 4.0f) << "speed has no counter";
    EXPECT_FLOAT_EQ(enemyLifeSteal->Value, 0.15f);
    for (int i = 0; i < 50; ++i) battle->Step();
    EXPECT_FLOAT_EQ(allyCrit->Chance, 0.3f) << "only in the first update";
}

TEST_F(BattleEffectsTest, ACriticalHitMultipliesTheDamage) {
    struct Case {
        float roll;
        float health;
    };
    // Damage 10, crit factor 1.5; the crit's own value is not read.
    for (const Case& test : {Case{0.1f, 85.0f}, Case{0.9f, 90.0f}}) {
        SCOPED_TRACE(test.roll);
        battle = std::make_unique<HeadlessBattle>(units_, EffectsConfig());
        Rolls({test.roll});
        Start(Fighter(true, 100, 10, {S<CritStatInfo>(0.5f, 7.0f)}), Fighter(false, 100, 10));
        ASSERT_TRUE(StepUntil([&] { return battle->HealthOf(battle->Enemy()) < 100.0f; }));
        EXPECT_FLOAT_EQ(battle->HealthOf(battle->Enemy()), test.health);
        EXPECT_EQ(Count("crit on enemy"), test.health < 90.0f ? 1 : 0);
    }
}

TEST_F(BattleEffectsTest, PoisonTakesATruncatedShareOfCurrentHealthOncePerAction) {
    struct Case {
        float enemyHealth;
        float afterHit;
        float afterTick;
        bool hitAnimation;
    };
    // 10 % a tick: 9 of 95; of 5 it takes 0 and plays nothing.
    for (const Case& test : {Case{100, 95, 86, true}, Case{10, 5, 5, false}}) {
        SCOPED_TRACE(test.enemyHealth);
        battle = std::make_unique<HeadlessBattle>(units_, EffectsConfig());
        Rolls({0.0});
        Start(Fighter(true, 100, 5, {S<PoisonStatInfo>(1.0f)}),
              Fighter(false, test.enemyHealth, 1));
        ASSERT_TRUE(StepUntil([&] { return battle->Enemy().Has<Poison>(); }));
        EXPECT_EQ(battle->Enemy().Get<Poison>().count, 3);
        EXPECT_EQ(Count("poison on enemy x3"), 1);
        ASSERT_TRUE(StepUntil([&] { return battle->Enemy().Has<EndActiveTag>(); }));
        EXPECT_FLOAT_EQ(battle->HealthOf(battle->Enemy()), test.afterHit);
        const std::vector<std::string> played = Played(battle->Enemy());
        battle->Step();
        EXPECT_FLOAT_EQ(battle->HealthOf(battle->Enemy()), test.afterTick);
        EXPECT_EQ(battle->Enemy().Get<Poison>().count, 2);
        const std::vector<std::string> after = Played(battle->Enemy());
        EXPECT_EQ(after.size() > played.size(), test.hitAnimation);
    }
}

TEST_F(BattleEffectsTest, HealthStaysBetweenZeroAndItsMaximum) {
    // Life steal heals a full hero by half its maximum; the hit takes more than the enemy has.
    Start(Fighter(true, 100, 30, {S<LifeStealStatInfo>(0.5f)}), Fighter(false, 20, 10));
    ASSERT_TRUE(StepUntil([&] { return battle->Enemy().Has<DeathAnimationTag>(); }));
    EXPECT_EQ(Count("lifesteal on ally"), 1);
    EXPECT_EQ(Count("health on ally 50"), 1) << "the alert shows the change asked for";
    EXPECT_FLOAT_EQ(battle->HealthOf(battle->Ally()), 100.0f);
    EXPECT_FLOAT_EQ(battle->HealthOf(battle->Enemy()), 0.0f);
    EXPECT_EQ(Played(battle->Enemy()), std::vector<std::string>{"death"});
}

TEST_F(BattleEffectsTest, AnAntiStatAboveTheStatTurnsAHealIntoALoss) {
    struct Case {
        const char* name;
        StatInfoList ally;
        StatInfoList enemy;
        const char* alert;
    };
    // Both heal 0.1 of the hero's maximum, less 0.3: each takes 20 of 100.
    const Case cases[] = {
        {"regeneration", {S<RegenStatInfo>(0.1f)}, {S<AntiRegenInfo>(0.3f)}, "regen on ally"},
        {"life steal",
         {S<LifeStealStatInfo>(0.1f)},
         {S<AntiLifeStealInfo>(0.3f)},
         "lifesteal on ally"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        battle = std::make_unique<HeadlessBattle>(units_, EffectsConfig());
        Start(Fighter(true, 100, 10, test.ally), Fighter(false, 100, 0, test.enemy));
        ASSERT_TRUE(StepUntil([&] { return Count(test.alert) == 1; }));
        battle->Step();
        EXPECT_FLOAT_EQ(battle->HealthOf(battle->Ally()), 80.0f);
        EXPECT_EQ(Count("health on ally -20"), 1);
    }
}

TEST_F(BattleEffectsTest, RegenerationAndPoisonActOncePerActionWhileTheOpponentStillReacts) {
    // The hero strikes and does not wait: its action ends while the enemy's long hit
    // animation runs, so it holds the end of its action for many updates.
    battle->Spawn().enemyClips = {{"idle", 1.0f, "", 0.0f}, {"damage", 2.0f, "", 0.0f}};
    Start(Fighter(true, 100, 10, {S<RegenStatInfo>(0.05f)}, {Attack({Animation("attack"), Hit()})}),
          Fighter(false, 100, 0));
    battle->Ally().Set<Poison>(5, 0.1f);
    battle->Ally().Get<Health>().currentValue.SetValue(50.0f);
    ASSERT_TRUE(StepUntil([&] { return battle->Enemy().Has<DelayChangeActive>(); }));
    EXPECT_EQ(Count("regen on ally"), 1);
    EXPECT_EQ(battle->Ally().Get<Poison>().count, 4);
    // One regeneration of 5 (of 100), then one tick of 5 (of 55).
    EXPECT_FLOAT_EQ(battle->HealthOf(battle->Ally()), 50.0f);
}

}  // namespace
}  // namespace Tarnwell::Game::Battle::Tests
