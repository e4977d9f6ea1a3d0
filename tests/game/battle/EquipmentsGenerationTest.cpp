// Equipment generation: main stats from the item level, the rarity factor and one random
// factor in 32-bit floats; the item level from the hero's level; rarity by the tool's odds;
// looks by type and rarity; distinct additional stats; the caller's constraints and the order
// of the draws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/model/generation/GenerationParams.h"
#include "game/battle/model/generation/GenerationRarityParams.h"
#include "game/battle/model/generation/GenerationTypeParams.h"
#include "game/data/battle/stats/AntiCritInfo.h"
#include "game/data/battle/stats/ComboStatInfo.h"
#include "game/data/battle/stats/CritStatInfo.h"
#include "game/data/battle/stats/DamageStatInfo.h"
#include "game/data/battle/stats/EscapeStatInfo.h"
#include "game/data/battle/stats/HealthStatInfo.h"
#include "tests/game/battle/BattleFixture.h"

namespace Tarnwell::Game::Managers::Battle::Tests {
namespace {

// "Damage 45 Health 180": the kinds and numbers of a list, in order.
std::string Describe(const StatInfoList& stats) {
    std::string text;
    for (const std::shared_ptr<StatInfo>& stat : stats) {
        if (!text.empty()) text += " ";
        if (dynamic_cast<const DamageStatInfo*>(stat.get())) {
            text += "Damage ";
        } else if (dynamic_cast<const HealthStatInfo*>(stat.get())) {
            text += "Health ";
        } else if (dynamic_cast<const CritStatInfo*>(stat.get())) {
            text += "Crit ";
        } else if (dynamic_cast<const ComboStatInfo*>(stat.get())) {
            text += "Combo ";
        } else if (dynamic_cast<const EscapeStatInfo*>(stat.get())) {
            text += "Escape ";
        } else if (dynamic_cast<const AntiCritInfo*>(stat.get())) {
            text += "AntiCrit ";
        } else {
            text += "? ";
        }
        char number[32];
        std::snprintf(number, sizeof number, "%g", stat->GetValue());
        text += number;
    }
    return text;
}

class EquipmentsGenerationTest : public BattleTest {};

TEST_F(EquipmentsGenerationTest, MainStatsGrowWithLevelAndRarityAndSpreadWithTheRandomFactor) {
    const struct {
        const char* name;
        float minRandom, maxRandom;
        double draw;
        EquipmentsRarityType rarity;
        int level;
        const char* expected;
    } cases[] = {
        // B = V × L × R; the crit main stat has no base value and is skipped.
        {"no spread", 0, 0, 0.5, EquipmentsRarityType::Rare, 3, "Damage 45 Health 180"},
        {"r = 10", 10, 10, 0.5, EquipmentsRarityType::Rare, 3, "Damage 90 Health 540"},
        // Damage 46.35 and health 190.8 are both cut to whole numbers.
        {"fractions cut", 0, 1, 0.3, EquipmentsRarityType::Rare, 3, "Damage 46 Health 190"},
        // 42.75: cut toward zero.
        {"negative spread", -1, 1, 0.25, EquipmentsRarityType::Rare, 3, "Damage 42 Health 162"},
        {"level 1 Common", 0, 0, 0.5, EquipmentsRarityType::Common, 1, "Damage 10 Health 40"},
        {"level 7 Epic", 0, 0, 0.5, EquipmentsRarityType::Epic, 7, "Damage 140 Health 560"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadConfigs(c.minRandom, c.maxRandom);
        Start();
        ZazeZode::Common::ScriptedRandomGenerator& random = Script({c.draw});
        EXPECT_EQ(Describe(generation->GenerateStats(c.rarity, c.level)), c.expected);
        EXPECT_EQ(random.Draws(), std::vector<std::string>{"NextDouble()"})
            << "one factor for every main stat";
    }
}

TEST_F(EquipmentsGenerationTest, ARarityWithoutItsRowGivesNoStatsAndSaysSo) {
    Start();
    ZazeZode::Common::ScriptedRandomGenerator& random = Script({});
    EXPECT_TRUE(generation->GenerateStats(EquipmentsRarityType::Legendary, 3).empty());
    EXPECT_TRUE(generation->GenerateAdditionalStats(EquipmentsRarityType::Legendary, 3).empty());
    EXPECT_TRUE(log_.Contains(
        Platform::LogLevel::Error,
        "[EquipmentsGenerationManager] Rarity equipment data not found for rarity: Legendary"));
    EXPECT_TRUE(random.Draws().empty());
}

TEST_F(EquipmentsGenerationTest, TheItemLevelIsTheHeroLevelPlusOnePlusADrawnDeltaInTextOrder) {
    const struct {
        int heroLevel;
        double draw;
        int expected;
    } cases[] = {
        {0, 0.0, 1},   // {"0": 1}
        {0, 0.99, 1},  //
        {1, 0.1, 4},   // {"2": 1, "0": 3}: x = 0.4 reaches the first entry, delta 2
        {1, 0.25, 4},  // x = 1: a running sum of at least x counts
        {1, 0.5, 2},   // x = 2: the second entry, delta 0
        {9, 0.5, 10},  // past the last hero row, its odds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroLevel);
        SCOPED_TRACE(c.draw);
        Start();
        heroState->SetLevel(c.heroLevel);
        Script({c.draw});
        EXPECT_EQ(generation->GenerateLevel(), c.expected);
    }
}

TEST_F(EquipmentsGenerationTest, RarityFollowsTheOddsOfTheToolLevelAndTheLastRowPastTheEnd) {
    const struct {
        int toolLevel;
        double draw;
        EquipmentsRarityType expected;
    } cases[] = {
        {0, 0.9, EquipmentsRarityType::Common},
        {1, 0.2, EquipmentsRarityType::Common},
        {1, 0.7, EquipmentsRarityType::Rare},
        {7, 0.1, EquipmentsRarityType::Epic},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toolLevel);
        Script({c.draw});
        EXPECT_EQ(generation->GenerateRarity(c.toolLevel), c.expected);
    }
}

TEST_F(EquipmentsGenerationTest, AdditionalStatsAreDistinctKindsEachWithMTimesLOverN) {
    Start();
    // Common draws none.
    ZazeZode::Common::ScriptedRandomGenerator& none = Script({});
    EXPECT_TRUE(generation->GenerateAdditionalStats(EquipmentsRarityType::Common, 5).empty());
    EXPECT_TRUE(none.Draws().empty());

    // Rare: 2 of 4 by a partial shuffle (swap 0 with 3, then 1 with 1), each 0.3 × 2 / 2.
    ZazeZode::Common::ScriptedRandomGenerator& two = Script({3, 1});
    EXPECT_EQ(Describe(generation->GenerateAdditionalStats(EquipmentsRarityType::Rare, 2)),
              "AntiCrit 0.12 Combo 0.06");
    EXPECT_EQ(two.Draws(), (std::vector<std::string>{"Next(0, 4)", "Next(1, 4)"}));

    // Epic: 6 asked of 4, so all four in the order of their drawn keys (ties keep pool order),
    // each made with 0.3 × 4 / 6 = 0.2 although fewer than six were picked.
    ZazeZode::Common::ScriptedRandomGenerator& all = Script({5, 1, 9, 1});
    EXPECT_EQ(Describe(generation->GenerateAdditionalStats(EquipmentsRarityType::Epic, 4)),
              "Combo 0.04 AntiCrit 0.08 Crit 0.02 Escape 0.06");
    EXPECT_EQ(all.Draws().size(), 4U);
}

TEST_F(EquipmentsGenerationTest, LooksComeByTypeAndRarityAndAMissingOneHasAStandIn) {
    const struct {
        EquipmentsType type;
        EquipmentsRarityType rarity;
        const char* expected;
        const char* log;
    } cases[] = {
        {EquipmentsType::Head, EquipmentsRarityType::Common, "helm", nullptr},
        {EquipmentsType::Head, EquipmentsRarityType::Rare, "helm", nullptr},
        {EquipmentsType::Body, EquipmentsRarityType::Rare, "plate", nullptr},
        // The type's first look, whatever its rarity.
        {EquipmentsType::Body, EquipmentsRarityType::Common, "plate",
         "No look of Body for rarity: Common; the look plate stands in"},
        // A type without looks: the first look of all.
        {EquipmentsType::Foot, EquipmentsRarityType::Epic, "helm",
         "No look of Foot for rarity: Epic; the look helm stands in"},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        log_.Clear();
        EXPECT_EQ(generation->GenerateViewId(c.type, c.rarity), c.expected);
        if (c.log) {
            EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, c.log));
        } else {
            EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
        }
    }
}

TEST_F(EquipmentsGenerationTest, ThePiecesStepsDrawInOrderAndTheFirstConstraintOfAKindWins) {
    Start();
    // Foot before Head: a Foot piece. Tool level 0 gives Common, hero level 0 gives level 1;
    // the Foot look is a stand-in (no draw) and Common has no additional stats.
    ZazeZode::Common::ScriptedRandomGenerator& fixed = Script({0.5, 0.5, 0.5});
    const GeneratedEquipmentInfo foot = generation->GenerateEquipment(
        {std::make_shared<GenerationTypeParams>(EquipmentsType::Foot),
         std::make_shared<GenerationTypeParams>(EquipmentsType::Head)});
    EXPECT_EQ(foot.Type, EquipmentsType::Foot);
    ASSERT_NE(foot.Equipment, nullptr);
    EXPECT_EQ(foot.Equipment->Rarity, EquipmentsRarityType::Common);
    EXPECT_EQ(foot.Equipment->Level, 1);
    EXPECT_EQ(foot.Equipment->ViewId, "helm");
    EXPECT_EQ(Describe(foot.Equipment->Stats), "Damage 10 Health 40");
    EXPECT_TRUE(foot.Equipment->AdditionalStats.empty());
    EXPECT_EQ(fixed.Draws(),
              (std::vector<std::string>{"NextDouble()", "NextDouble()", "NextDouble()"}));

    // Both fixed: level, main-stat factor, look, additional stats.
    ZazeZode::Common::ScriptedRandomGenerator& both = Script({0.5, 0.5, 0, 3, 1});
    const GeneratedEquipmentInfo head = generation->GenerateEquipment(
        GenerationParams{GenerationTypeParams(EquipmentsType::Head),
                         GenerationRarityParams(EquipmentsRarityType::Rare)}
            .ToList());
    EXPECT_EQ(head.Type, EquipmentsType::Head);
    EXPECT_EQ(head.Equipment->Rarity, EquipmentsRarityType::Rare);
    EXPECT_EQ(head.Equipment->ViewId, "helm");
    EXPECT_EQ(Describe(head.Equipment->AdditionalStats), "AntiCrit 0.06 Combo 0.03");
    EXPECT_EQ(both.Draws(), (std::vector<std::string>{"NextDouble()", "NextDouble()", "Next(0, 1)",
                                                      "Next(0, 4)", "Next(1, 4)"}));

    // A fixed rarity: the type is drawn first.
    ZazeZode::Common::ScriptedRandomGenerator& typed = Script({1, 0.5, 0.5, 0, 3, 1});
    const GeneratedEquipmentInfo body = generation->GenerateEquipment(
        {std::make_shared<GenerationRarityParams>(EquipmentsRarityType::Rare)});
    EXPECT_EQ(body.Type, EquipmentsType::Body);
    EXPECT_EQ(body.Equipment->ViewId, "plate");
    EXPECT_EQ(typed.Draws().front(), "Next(0, 6)");
    EXPECT_EQ(typed.Remaining(), 0U);
}

}  // namespace
}  // namespace Tarnwell::Game::Managers::Battle::Tests
