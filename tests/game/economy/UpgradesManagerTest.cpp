// Research upgrades: bought grade by grade, each grade's buff swapped for the next one's, the
// purchase reported to the quests and analytics, the bought grades counted by tier, and the
// grades' buffs back after a restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/rewards/Currency.h"
#include "platform/json/Json.h"
#include "tests/game/economy/MetaFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using namespace Meta;

// Buys upgrades through the fixture's meta game and watches the results from outside: the level,
// the next price, the buffed values, the buy events and the journal of reports. Each test calls
// StartMeta first, and a second StartMeta with saved states plays the restart. A level is the
// index of the last grade bought, so level + 1 is the grade to buy next.
class UpgradesManagerTest : public MetaTest {
protected:
    // The gold the page pays for the next grade; 0 when none is left.
    double NextPrice(const std::string& id) const {
        const ZazeZode::Game::GradeInfo* grade = upgrades->GetNextGrade(id);
        if (!grade) return 0;
        // Reads the first price alone. The cast is by reference, so a price of another kind throws
        // instead of passing for 0, which means that no grade is left.
        return dynamic_cast<const ZazeZode::Game::Currency&>(*grade->Prices.at(0)).Amount;
    }
};

TEST_F(UpgradesManagerTest, GradesAreBoughtInTurnAndEachSwapsTheBuffOfTheLast) {
    StartMeta();
    std::vector<std::string> bought;
    // The callback writes to bought by reference, so bought is declared first and outlives the
    // subscription.
    Platform::Disposable listening =
        upgrades->OnBuyUpgrade().Subscribe([&](const std::string& id) { bought.push_back(id); });
    // Nothing bought is -1, which makes the first purchase in the loop grade 0.
    EXPECT_EQ(upgrades->GetUpgradeLevel(Feed), -1);
    EXPECT_EQ(NextPrice(Feed), 10);
    // Feeding 10 through the feed upgrade's grades: +1, +2, +4.
    const struct {
        int level;
        float feed;
        double nextPrice;
    } steps[] = {{0, 11, 20}, {1, 12, 40}, {2, 14, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.level);
        ASSERT_TRUE(upgrades->BuyUpgrade(Feed, upgrades->GetUpgradeLevel(Feed) + 1));
        EXPECT_EQ(upgrades->GetUpgradeLevel(Feed), s.level);
        // Buffs replace one another: after grade 1 the value is 10 + 2 = 12, where stacked buffs
        // would give 10 + 1 + 2 = 13.
        EXPECT_FLOAT_EQ(FeedValue(), s.feed) << "one grade's buff in force";
        EXPECT_EQ(NextPrice(Feed), s.nextPrice);
    }
    EXPECT_EQ(bought, (std::vector<std::string>(3, Feed)));
    // The journal is compared whole, so the order within a purchase counts too: both feat lines
    // come before the buy_upgrade line, which ends with the grade bought.
    EXPECT_EQ(reports->lines,
              (Journal{"feat 7 " + Feed, "feat 13 " + Feed, "buy_upgrade " + Feed + " 0",
                       "feat 7 " + Feed, "feat 13 " + Feed, "buy_upgrade " + Feed + " 1",
                       "feat 7 " + Feed, "feat 13 " + Feed, "buy_upgrade " + Feed + " 2"}));

    EXPECT_FALSE(upgrades->BuyUpgrade(Feed, 3)) << "past the last grade";
    EXPECT_FALSE(upgrades->BuyUpgrade("up-gone", 0));
    // The two refused purchases must leave no trace: the level stays at 2 and no fourth event
    // arrives.
    EXPECT_EQ(upgrades->GetUpgradeLevel(Feed), 2);
    EXPECT_EQ(bought.size(), 3U);
}

TEST_F(UpgradesManagerTest, TiersOpenWithTheirFeatureAndOnlyTheirUpgradesCount) {
    StartMeta();
    EXPECT_FALSE(upgrades->CheckAvailableTier(1));
    availability->OpenFeature(OpenConditionKey(Data::OpenTwo));
    EXPECT_TRUE(upgrades->CheckAvailableTier(1));
    EXPECT_FALSE(upgrades->CheckAvailableTier(2)) << "no such tier";

    upgrades->BuyUpgrade(Feed, 0);
    for (int grade = 0; grade <= 2; ++grade) upgrades->BuyUpgrade(Spawn, grade);
    upgrades->BuyUpgrade(Storage, 0);
    upgrades->BuyUpgrade(Storage, 1);
    // A level counts as level + 1 grades: Feed at 0 gives 1 and Spawn at 2 gives 3. The two
    // storage grades would have made it 6.
    EXPECT_EQ(upgrades->CountBoughtUpgrades(), 4) << "grades 0 and 2; the storage's do not count";
}

TEST_F(UpgradesManagerTest, TheBoughtGradesAndTheirBuffsComeBackAfterARestart) {
    StartMeta();
    upgrades->BuyUpgrade(Feed, 0);
    upgrades->BuyUpgrade(Feed, 1);
    upgrades->BuyUpgrade(Spawn, 0);
    upgrades->BuyUpgrade(Storage, 0);
    const SavedStates saved = SaveMeta();
    // Both texts are parsed, so layout does not matter. Feed was bought twice and is stored as 1,
    // its last grade, not as a count.
    EXPECT_EQ(Platform::Json::Parse(saved.at("UpgradesState")),
              Platform::Json::Parse(R"({"upgrades": {")" + Feed + R"(": 1, ")" + Spawn +
                                    R"(": 0, ")" + Storage + R"(": 0}})"));

    StartMeta(saved);
    EXPECT_EQ(upgrades->GetUpgradeLevel(Feed), 1);
    EXPECT_FLOAT_EQ(FeedValue(), 12);
    EXPECT_FLOAT_EQ(FreeSpawnValue(), 110);
    EXPECT_TRUE(reports->lines.empty()) << "a restart buys nothing";

    // Grade 7 is not clamped to the last one, which would give 14; the value stays at its base of
    // 10 and each unknown entry is logged.
    StartMeta({{"UpgradesState", R"({"upgrades": {"up-gone": 0, ")" + Feed + R"(": 7}})"}});
    EXPECT_FLOAT_EQ(FeedValue(), 10) << "an upgrade or grade the config lost gives nothing";
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "Upgrade with id up-gone not found"));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "has no grade 7"));
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
