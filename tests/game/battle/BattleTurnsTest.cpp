// Turns and attacks: the turn passes once the opponent has reacted and the pause has run; a
// dodge makes the dodging unit ready at once; a stun skips a turn; a combo attacks again at
// once with a falling chance; a hit that takes no health still passes the turn; walks end
// exactly where they began; battle speed 2 halves the real time of a turn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/battle/WorldFixture.h"

namespace Tarnwell::Game::Battle::Tests {
namespace {

using Managers::Battle::ComboStatInfo;
using Managers::Battle::EscapeStatInfo;
using Managers::Battle::LifeStealStatInfo;
using Managers::Battle::PoisonStatInfo;
using Managers::Battle::StunStatInfo;

class BattleTurnsTest : public WorldTest {};

TEST_F(BattleTurnsTest, TheTurnPassesAfterTheReactionAndThePauseWalksAndPauseHalvedAtSpeedTwo) {
    struct Timing {
        int walk = 0;
        int pause = 0;
    };
    auto firstTurn = [this](float speed) {
        battle = std::make_unique<HeadlessBattle>(units_, EffectsConfig());
        battle->step = 0.01f;
        battle->Clock().SetTimeScale(speed);
        Start(Fighter(true, 100, 10), Fighter(false, 100, 10));
        Timing timing;
        bool ready = false;
        for (int i = 0; i < 5000 && !battle->Enemy().Has<StartTurn>(); ++i) {
            const Platform::Vector3 before = battle->Spawn().ViewOf(battle->Ally())->Position();
            battle->Step();
            if (battle->Spawn().ViewOf(battle->Ally())->Position() != before) ++timing.walk;
            ready = ready || battle->Enemy().Has<ReadyActiveTag>();
            if (battle->Enemy().Has<DelayChangeActive>()) {
                EXPECT_TRUE(ready) << "the enemy's hit animation ended first";
                EXPECT_FALSE(battle->Ally().Has<ActiveTag>()) << "the ally's turn is over";
                ++timing.pause;
            }
        }
        EXPECT_TRUE(battle->Enemy().Has<StartTurn>());
        // 0.5 s of scaled time, give or take the update that hands the turn over.
        EXPECT_NEAR(static_cast<float>(timing.pause) * battle->step * speed, 0.5f,
                    battle->step * speed + 1e-4f);
        return timing;
    };
    const Timing normal = firstTurn(1.0f);
    const Timing fast = firstTurn(2.0f);
    // Two walks, each give or take its last step.
    EXPECT_NEAR(fast.walk, normal.walk / 2.0, 2.0);
    EXPECT_NEAR(fast.pause, normal.pause / 2.0, 1.0);
}

TEST_F(BattleTurnsTest, AWalkBackEndsExactlyOnTheStartPosition) {
    Start(Fighter(true, 100, 10), Fighter(false, 100, 10));
    float nearest = 10.0f;
    ASSERT_TRUE(StepUntil([&] {
        const float gap =
            (battle->Spawn().ViewOf(battle->Ally())->Position() - battle->Spawn().allyAt).Length();
        if (gap > 0.0f && battle->Ally().Has<ActionParts>()) nearest = std::min(nearest, gap);
        return battle->Ally().Has<EndActiveTag>();
    }));
    EXPECT_GT(nearest, 0.0f) << "the ally walked";
    EXPECT_EQ(battle->Spawn().ViewOf(battle->Ally())->Position(), battle->Spawn().allyAt);
}

TEST_F(BattleTurnsTest, ADodgeMakesTheUnitReadyAtOnceAndTheHitDoesNothing) {
    Rolls({0.0});
    // Every effect of the hero would succeed on a hit that lands.
    Start(Fighter(true, 100, 10,
                  {S<LifeStealStatInfo>(0.5f), S<StunStatInfo>(1.0f), S<ComboStatInfo>(1.0f),
                   S<PoisonStatInfo>(1.0f)}),
          Fighter(false, 100, 10, {S<EscapeStatInfo>(1.0f)}));
    ASSERT_TRUE(StepUntil([&] { return battle->Enemy().Has<EscapeTag>(); }));
    EXPECT_TRUE(battle->Enemy().Has<ReadyActiveTag>());
    EXPECT_EQ(Count("dodge on enemy"), 1);
    EXPECT_FLOAT_EQ(battle->HealthOf(battle->Enemy()), 100.0f);
    EXPECT_FLOAT_EQ(battle->HealthOf(battle->Ally()), 100.0f) << "no life steal";
    EXPECT_FALSE(battle->Enemy().Has<StunEffect>());
    EXPECT_FALSE(battle->Enemy().Has<Poison>());
    EXPECT_FALSE(battle->Ally().Has<Combo>());

    // The wait for the reaction starts in the next update and ends in it.
    battle->Step();
    battle->Step();
    EXPECT_NE(PartAs<Data::Battle::BackToPosition>(battle->Ally()), nullptr);
    ASSERT_TRUE(StepUntil([&] { return battle->Enemy().Has<DelayChangeActive>(); }));
    EXPECT_FALSE(battle->Enemy().Has<EscapeTag>()) << "lost when handed the turn";
    EXPECT_EQ(Played(battle->Enemy()), std::vector<std::string>{}) << "no hit animation";
}

TEST_F(BattleTurnsTest, AStunnedUnitsTurnIsSkippedWithoutAnAttack) {
    Rolls({0.0});
    Start(Fighter(true, 100, 10, {S<StunStatInfo>(1.0f)}), Fighter(false, 100, 10));
    EXPECT_EQ(TurnOrder(5), (std::vector<std::string>{"ally", "enemy", "ally", "enemy", "ally"}));
    EXPECT_FLOAT_EQ(battle->HealthOf(battle->Ally()), 100.0f) << "the enemy never struck";
    EXPECT_EQ(Count("stun on enemy"), 2);
    EXPECT_FALSE(battle->Enemy().Has<ActiveTag>());
}

TEST_F(BattleTurnsTest, AComboAttacksAgainAtOnceWithTheChanceHalvedUntilARollFails) {
    // 0.5 passes 0.5, 0.25 passes 0.25, 0.2 fails 0.125.
    Rolls({0.5, 0.25, 0.2});
    Start(Fighter(true, 100, 10, {S<ComboStatInfo>(0.5f)}), Fighter(false, 100, 10));
    std::vector<float> chances;
    float health = 100.0f;
    ASSERT_TRUE(StepUntil([&] {
        if (battle->HealthOf(battle->Enemy()) < health) {
            health = battle->HealthOf(battle->Enemy());
            const Combo* combo = battle->Ally().TryGet<Combo>();
            chances.push_back(combo != nullptr ? combo->chance : -1.0f);
        }
        EXPECT_FALSE(battle->Ally().Has<DelayChangeActive>()) << "no pause between combo attacks";
        if (battle->Ally().Has<ApplyAttackTag>() && !chances.empty()) {
            EXPECT_FALSE(battle->Enemy().Has<ReadyActiveTag>()) << "its readiness is withdrawn";
        }
        return battle->Enemy().Has<StartTurn>();
    }));
    EXPECT_EQ(chances, (std::vector<float>{0.25f, 0.125f, -1.0f}));
    EXPECT_EQ(Count("combo on ally"), 2);
    EXPECT_FLOAT_EQ(health, 70.0f);
}

TEST_F(BattleTurnsTest, AHitThatTakesNoHealthStillPassesTheTurn) {
    for (const float damage : {0.0f, -5.0f}) {
        SCOPED_TRACE(damage);
        battle = std::make_unique<HeadlessBattle>(units_, EffectsConfig());
        Start(Fighter(true, 100, damage), Fighter(false, 100, 10));
        ASSERT_TRUE(StepUntil([&] { return battle->Enemy().Has<ReadyActiveTag>(); }));
        EXPECT_FLOAT_EQ(battle->HealthOf(battle->Enemy()), 100.0f) << "a heal stops at the max";
        EXPECT_FALSE(battle->Enemy().Has<DamageSource>());
        EXPECT_EQ(Played(battle->Enemy()), std::vector<std::string>{});
        EXPECT_EQ(TurnOrder(1), std::vector<std::string>{"enemy"});
    }
}

}  // namespace
}  // namespace Tarnwell::Game::Battle::Tests
