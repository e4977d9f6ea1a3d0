// Thousands of seeded battles on the shipped design data, each with a hero in random
// equipment (tool and hero levels, rarities, slots) against a random campaign level's enemy,
// at a random fixed step: every one is decided within a bound of turns, never hangs. The
// seeds run in four shards, which the test runner runs side by side.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/random/RandomGenerator.h"
#include "common/random/RandomUtils.h"
#include "game/battle/model/generation/GenerationRarityParams.h"
#include "game/battle/model/generation/GenerationTypeParams.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/data/battle/stats/AdditionalStatsConfig.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "platform/log/LogCapture.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/ContentAdventure.h"
#include "tests/support/Support.h"

namespace Tarnwell::Game::Managers::Battle::Tests {
namespace {

using Data::Equipments::EquipmentsRarityType;
using Data::Equipments::EquipmentsType;

constexpr int kShards = 4;
constexpr int kBattlesPerShard = 500;
// Far beyond what the design data's fights take; a battle that needs more hangs.
constexpr int kMaxTurns = 300;
constexpr int kMaxSteps = 40000;

class BattleFuzzTest : public ::testing::TestWithParam<int> {};

TEST_P(BattleFuzzTest, EverySeededBattleOnTheDesignDataIsDecidedWithinABoundOfTurns) {
    Platform::LogCapture log;
    // The systems' debug lines would cost more than the battles.
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Info);
    TestSupport::ContentAdventure adventure(TestSupport::SourcePath("content"));
    ASSERT_TRUE(adventure.loaded);
    TestSupport::HeadlessBattle battle(
        adventure.configs.Get<Data::Battle::UnitsConfig>(),
        adventure.configs.Get<Data::Battle::AdditionalStatsConfig>());
    const auto levels = static_cast<std::int32_t>(
        adventure.configs.Get<Data::Battle::BattleLevelsConfig>()->Levels.size());
    const EquipmentsRarityType rarities[] = {
        EquipmentsRarityType::Common, EquipmentsRarityType::Rare, EquipmentsRarityType::Epic,
        EquipmentsRarityType::Legendary, EquipmentsRarityType::Divine};

    std::shared_ptr<ZazeZode::Common::IRandomGenerator> first;
    int wins = 0;
    int longest = 0;
    const int from = GetParam() * kBattlesPerShard;
    for (int seed = from; seed < from + kBattlesPerShard; ++seed) {
        const auto seeded = std::make_shared<ZazeZode::Common::RandomGenerator>(seed);
        const std::shared_ptr<ZazeZode::Common::IRandomGenerator> previous =
            ZazeZode::Common::RandomUtils::SetRandom(seeded);
        if (seed == from) first = previous;
        ZazeZode::Common::IRandomGenerator& random = *seeded;
        adventure.toolState->SetLevel(random.Next(0, 10));
        adventure.heroState->SetLevel(random.Next(0, 40));
        adventure.battleState->SetLevel(random.Next(0, levels + 20));
        battle.step = random.Next(0, 2) == 0 ? 0.1f : 0.25f;
        // One piece at least, so the hero has health and damage; the rest at random.
        for (EquipmentsType type : Data::Equipments::AllEquipmentsTypes) {
            if (adventure.equipments->GetEquipment(type) && random.Next(0, 3) > 0) continue;
            GenerationParamsList params{std::make_shared<GenerationTypeParams>(type)};
            if (random.Next(0, 2) == 0) {
                params.push_back(std::make_shared<GenerationRarityParams>(
                    rarities[random.Next(0, static_cast<std::int32_t>(std::size(rarities)))]));
            }
            adventure.equipments->GenerateEquipment(std::move(params));
            adventure.equipments->SetEquipment();
        }
        std::optional<UnitInfo> ally = adventure.battles->CreateAllyUnitInfo();
        std::optional<UnitInfo> enemy = adventure.battles->CreateEnemyUnitInfo();
        ASSERT_TRUE(ally && enemy) << "seed " << seed;
        std::vector<UnitInfo> units;
        units.push_back(std::move(*ally));
        units.push_back(std::move(*enemy));

        battle.journal.clear();
        ASSERT_TRUE(battle.Start(std::move(units))) << "seed " << seed;
        for (int step = 0; step < kMaxSteps && battle.Controller().IsRunning(); ++step) {
            battle.Step();
            if (battle.Turns() > kMaxTurns) break;
        }
        ASSERT_TRUE(battle.Result().has_value())
            << "seed " << seed << ": undecided after " << battle.Turns() << " turns";
        ASSERT_LE(battle.Turns(), kMaxTurns) << "seed " << seed;
        longest = std::max(longest, battle.Turns());
        if (battle.Result() == TestSupport::BattleResult::Win) ++wins;
    }
    ZazeZode::Common::RandomUtils::SetRandom(first);
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Debug);
    // The fights are not one-sided either way.
    EXPECT_GT(wins, kBattlesPerShard / 20);
    EXPECT_LT(wins, kBattlesPerShard - kBattlesPerShard / 20);
    RecordProperty("longest", longest);
    RecordProperty("wins", wins);
}

INSTANTIATE_TEST_SUITE_P(Shards, BattleFuzzTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace Tarnwell::Game::Managers::Battle::Tests
