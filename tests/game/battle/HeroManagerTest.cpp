// The hero's level: experience adds up, one level per addition with the surplus kept, nothing
// at the last level; each level-up is reported and shown once the equipment screen is current.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/battle/BattleFixture.h"

namespace Tarnwell::Game::Managers::Battle::Tests {
namespace {

using ZazeZode::Game::ScreenKeys;

class HeroManagerTest : public BattleTest {};

TEST_F(HeroManagerTest, EachAdditionRaisesAtMostOneLevelAndKeepsTheSurplus) {
    const struct {
        const char* name;
        std::vector<int> amounts;
        int level;
        float progress;
        float target;
    } cases[] = {
        {"below the target", {99}, 0, 99, 100},
        {"exactly the target", {100}, 1, 0, 200},
        {"150", {150}, 1, 50, 200},
        {"150 then 250", {150, 250}, 2, 100, 300},
        // 500 covers more than one level, but only one is gained; the next addition goes on.
        {"500", {500}, 1, 400, 200},
        {"500 then 0", {500, 0}, 2, 200, 300},
        // The last of the four levels: the rest of the experience is lost.
        {"to the last level", {100, 200, 300, 1000}, 3, 0, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        for (int amount : c.amounts) hero->AddProgress(amount);
        EXPECT_EQ(hero->Level(), c.level);
        EXPECT_FLOAT_EQ(hero->Progress(), c.progress);
        EXPECT_FLOAT_EQ(hero->TargetProgress(), c.target);
        EXPECT_EQ(hero->IsMaxLevel(), c.level == 3);
    }
}

TEST_F(HeroManagerTest, AtTheLastLevelAnAdditionChangesAndPublishesNothing) {
    Start();
    heroState->SetLevel(3);
    heroState->SetProgress(20);
    heroState->SetChanged(false);
    hero->AddProgress(500);
    EXPECT_FLOAT_EQ(hero->Progress(), 20);
    EXPECT_FALSE(hero->TryLevelUp());
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(heroState->IsChanged());
}

TEST_F(HeroManagerTest, ALevelUpIsReportedAtOnceAndShownWhenTheEquipmentScreenIsCurrent) {
    Start();
    screens->SetCurrent(ScreenKeys::MainOrder::Main);
    hero->AddProgress(40);
    EXPECT_EQ(journal, Journal{"hero progress"}) << "without a level-up, at once";

    journal.clear();
    hero->AddProgress(60);
    hero->AddProgress(200);
    EXPECT_EQ(journal, (Journal{"analytics hero_levelup 1", "analytics hero_levelup 2"}));
    Frames(3);
    EXPECT_EQ(journal.size(), 2U) << "no alert away from the equipment screen";

    screens->SetCurrent(ScreenKeys::MainOrder::Equipments);
    Frames(2);
    EXPECT_EQ(journal, (Journal{"analytics hero_levelup 1", "analytics hero_levelup 2",
                                "show level-up alert fast", "hero progress",
                                "show level-up alert fast", "hero progress"}));
    EXPECT_TRUE(heroState->IsChanged());
}

TEST_F(HeroManagerTest, LevelUpsStillWaitingAreDroppedWithTheManager) {
    Start();
    hero->AddProgress(100);
    const std::shared_ptr<FakeScreenSystem> old = screens;
    old->SetCurrent(ScreenKeys::MainOrder::Equipments);
    Start();  // a new container: the old manager is gone before the next frame
    Frames(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(HeroManagerTest, TheLevelRowIsTheLastOnePastTheEnd) {
    Start();
    heroState->SetLevel(1);
    ASSERT_EQ(hero->LevelData().DeltaChances.size(), 2U);
    EXPECT_EQ(hero->LevelData().DeltaChances[0].first, 2) << "in the order of the text";
    heroState->SetLevel(12);
    EXPECT_EQ(&hero->LevelData(), &configs_.Get<Data::Equipments::HeroConfig>()->Levels.back());
}

}  // namespace
}  // namespace Tarnwell::Game::Managers::Battle::Tests
