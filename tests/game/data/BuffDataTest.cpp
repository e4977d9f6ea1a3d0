#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <unordered_set>

#include "game/data/buffs/AllEnergyCapacityBuffData.h"
#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/DamageBuffData.h"
#include "game/data/buffs/EmptyKeyParam.h"
#include "game/data/buffs/EnemyKeyParam.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/data/buffs/EnergyIncomeBuffData.h"
#include "game/data/buffs/FeedBuffData.h"
#include "game/data/buffs/FeedEnergyBuffData.h"
#include "game/data/buffs/FreeSpawnBuffData.h"
#include "game/data/buffs/IncreaseSpawnCountBuffData.h"
#include "game/data/buffs/ItemKeyParam.h"
#include "game/data/buffs/PercentageBuffInfo.h"
#include "game/data/buffs/SpawnBuffData.h"
#include "game/data/buffs/TimeBuffData.h"
#include "game/data/merge/components/BuffsComponent.h"

namespace ZazeZode::Game::Tests {
namespace {

std::shared_ptr<BaseBuffInfo> Percent(float value) {
    return std::make_shared<PercentageBuffInfo>(value);
}
std::shared_ptr<BaseBuffInfo> Count(int value) {
    return std::make_shared<CountBuffInfo>(value);
}

template <class T>
std::shared_ptr<T> Buff(std::shared_ptr<BaseBuffInfo> info) {
    return std::make_shared<T>(std::move(info));
}

TEST(BuffDataTest, GetValueWritesTheSignedPercentOrCount) {
    const struct {
        std::shared_ptr<BaseBuffData> buff;
        const char* expected;
    } cases[] = {
        {Buff<DamageBuffData>(Percent(0.25f)), "+25%"},
        {Buff<FreeSpawnBuffData>(Percent(0.25f)), "25%"},  // shown without its sign
        {Buff<FeedBuffData>(Percent(0.15f)), "+15%"},
        {Buff<FeedBuffData>(Percent(0)), "0%"},
        {Buff<FreeSpawnBuffData>(Percent(0)), "0%"},
        {Buff<FeedBuffData>(Percent(-0.1f)), "-10%"},
        {Buff<DamageBuffData>(Count(3)), "+3"},
        {Buff<DamageBuffData>(Count(0)), "0"},
        {Buff<FeedBuffData>(Count(1500)), "+1.5k"},
        {Buff<FeedBuffData>(nullptr), ""},
        {Buff<FreeSpawnBuffData>(nullptr), ""},
        {Buff<FeedBuffData>(std::make_shared<BaseBuffInfo>(0.5f)), ""},  // neither kind
    };
    for (const auto& check : cases) {
        EXPECT_EQ(check.buff->GetValue(), check.expected) << check.buff->DescriptionKey();
    }
}

TEST(BuffDataTest, IsEqualsBuffComparesKindAndTarget) {
    auto energy = [](const char* key) {
        auto buff = std::make_shared<EnergyCapacityBuffData>();
        buff->EnergyKey = EnergyKey(key);
        return buff;
    };
    auto spawn = [](std::vector<EnemyKey> keys) {
        auto buff = std::make_shared<SpawnBuffData>();
        buff->EnemyKeys = std::move(keys);
        return buff;
    };
    auto damage = [](const char* item) {
        auto buff = std::make_shared<DamageBuffData>();
        buff->IsAny = false;
        buff->ItemId = MergeItemKey(item);
        return buff;
    };
    auto time = [](const char* chain) {
        auto buff = std::make_shared<TimeBuffData>();
        buff->ChainKey = ItemsChainKey(chain);
        return buff;
    };
    auto feedEnergy = [](const char* chain) {
        auto buff = std::make_shared<FeedEnergyBuffData>();
        buff->ChainKey = ItemsChainKey(chain);
        return buff;
    };
    auto income = std::make_shared<EnergyIncomeBuffData>();
    income->EnergyKey = EnergyKey("a");
    auto more = std::make_shared<IncreaseSpawnCountBuffData>();
    more->EnemyKey = EnemyKey("z");
    auto moreOther = std::make_shared<IncreaseSpawnCountBuffData>();
    moreOther->EnemyKey = EnemyKey("y");
    const struct {
        std::shared_ptr<BaseBuffData> left, right;
        bool equal;
        const char* what;
    } cases[] = {
        {energy("a"), energy("a"), true, "same energy"},
        {energy("a"), energy("b"), false, "other energy"},
        {energy("a"), income, false, "capacity is no income"},
        {spawn({EnemyKey("A"), EnemyKey("B")}),
         spawn({EnemyKey("B"), EnemyKey("A"), EnemyKey("A")}), true, "same enemy set"},
        {spawn({EnemyKey("A")}), spawn({EnemyKey("A"), EnemyKey("B")}), false, "larger set"},
        {damage("x"), damage("y"), true, "damage of any two items"},
        {feedEnergy("c1"), feedEnergy("c2"), true, "feed energy of any two chains"},
        {time("c1"), time("c1"), true, "same chain"},
        {time("c1"), time("c2"), false, "other chain"},
        {more, moreOther, false, "other enemy"},
        {Buff<FeedBuffData>(Percent(0.1f)), Buff<FeedBuffData>(Count(2)), true, "values differ"},
        {Buff<FeedBuffData>(nullptr), Buff<AllEnergyCapacityBuffData>(nullptr), false, "kinds"},
    };
    for (const auto& check : cases) {
        EXPECT_EQ(check.left->IsEqualsBuff(*check.right), check.equal) << check.what;
    }
}

TEST(BuffDataTest, DescriptionsNameTheirTargets) {
    auto damage = std::make_shared<DamageBuffData>();
    const auto any = damage->GetDescriptionInfo();
    EXPECT_EQ(any.first, "Upgrades/DAMAGE_BUFF");
    ASSERT_EQ(any.second.size(), 1u);
    EXPECT_TRUE(*any.second[0] == EmptyKeyParam());
    EXPECT_FALSE(damage->IsShowId());

    damage->IsAny = false;
    damage->ItemId = MergeItemKey("item-1");
    const auto one = damage->GetDescriptionInfo();
    ASSERT_EQ(one.second.size(), 1u);
    EXPECT_EQ(one.second[0]->ToString(), "ItemKeyParam { ItemKey = item-1 }");
    EXPECT_TRUE(damage->IsShowId());

    auto spawn = std::make_shared<SpawnBuffData>();
    spawn->EnemyKeys = {EnemyKey("e1"), EnemyKey("e2")};
    const auto enemies = spawn->GetDescriptionInfo();
    ASSERT_EQ(enemies.second.size(), 2u);
    EXPECT_EQ(enemies.second[1]->ToString(), "EnemyKeyParam { EnemyKey = e2 }");
    EXPECT_TRUE(FeedBuffData().GetDescriptionInfo().second.empty());
    EXPECT_FALSE(FreeSpawnBuffData().WithSign());
    EXPECT_TRUE(BuffsComponent().Buffs.empty());
    EXPECT_EQ(BuffsComponent().GetTitle(), "BuffsComponent");
}

TEST(BuffDataTest, KeyParamsAreValuesOfTheirOwnType) {
    const ItemKeyParam item(MergeItemKey("k"));
    EXPECT_TRUE(item == ItemKeyParam(MergeItemKey("k")));
    EXPECT_FALSE(item == ItemKeyParam(MergeItemKey("j")));
    EXPECT_FALSE(item == EnemyKeyParam(EnemyKey("k")));  // same text, other record
    EXPECT_EQ(item.GetHashCode(), ItemKeyParam(MergeItemKey("k")).GetHashCode());
    EXPECT_NE(item.GetHashCode(), EnemyKeyParam(EnemyKey("k")).GetHashCode());
    EXPECT_EQ(item.ItemKey().ToString(), "k");
    const ItemKeyParam copy = item;
    EXPECT_TRUE(copy == item);
}

}  // namespace
}  // namespace ZazeZode::Game::Tests
