#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/random/RandomGenerator.h"
#include "common/random/RandomUtils.h"
#include "common/random/ScriptedRandomGenerator.h"

using namespace ZazeZode::Common;
using ::testing::ElementsAre;

namespace {

constexpr double JustBelowOne = 1.0 - 0x1.0p-53;

// Puts a scripted generator in place of the shared one for one test.
class SharedRandomTest : public ::testing::Test {
protected:
    void Install(std::vector<double> values) {
        scripted_ = std::make_shared<ScriptedRandomGenerator>(std::move(values));
        RandomUtils::SetRandom(scripted_);
    }
    void TearDown() override { RandomUtils::SetRandom(previous_); }

    std::shared_ptr<ScriptedRandomGenerator> scripted_;

private:
    std::shared_ptr<IRandomGenerator> previous_ = RandomUtils::SetRandom(nullptr);
};

}  // namespace

TEST(RandomUtils, IndexFromProbabilityArray) {
    struct Case {
        std::vector<float> weights;
        double draw;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, 0.7, 0},
        {{}, 0.3, -1},
        {{1, 0}, JustBelowOne, 0},
        {{0, 1}, 0.0, 1},
        {{1, 2, 1}, 0.2, 0},
        // r = 1 reaches 0 after the first weight without going below it.
        {{1, 2, 1}, 0.25, 1},
        {{1, 2, 1}, JustBelowOne, 2},
    };
    for (const Case& c : cases) {
        ScriptedRandomGenerator random({c.draw});
        EXPECT_EQ(RandomUtils::GetRandomIndexFromProbabilityArray(c.weights, &random), c.expected)
            << "draw " << c.draw << " over " << c.weights.size() << " weights";
        EXPECT_THAT(random.Draws(), ElementsAre("NextDouble()"));
    }
}

TEST(RandomUtils, KeyFromProbabilityMapFollowsEnumerationOrder) {
    const std::vector<std::pair<std::int32_t, float>> inserted = {{9, 1}, {5, 3}};
    ScriptedRandomGenerator random({0.5, 0.1, 0.0});
    EXPECT_EQ(RandomUtils::GetRandomKeyFromProbabilityMap(inserted, &random), 5);
    EXPECT_EQ(RandomUtils::GetRandomKeyFromProbabilityMap(inserted, &random), 9);

    const std::map<std::int32_t, float> sorted = {{9, 0}, {5, 0}};
    EXPECT_EQ(RandomUtils::GetRandomKeyFromProbabilityMap(sorted, &random), 5)
        << "no key drawn gives the first in enumeration order";

    ScriptedRandomGenerator empty({0.4});
    EXPECT_EQ(RandomUtils::GetRandomKeyFromProbabilityMap(std::map<std::int32_t, float>{}, &empty),
              -1);
}

TEST(RandomUtils, UniformItemDrawsOneIndexBelowTheCount) {
    const std::vector<std::string> items = {"a", "b", "c"};
    ScriptedRandomGenerator random({2, 0});
    EXPECT_EQ(RandomUtils::GetRandomItem(items, &random), "c");
    const std::list<std::string> notIndexable(items.begin(), items.end());
    EXPECT_EQ(RandomUtils::GetRandomItem(notIndexable, &random), "a");
    EXPECT_THAT(random.Draws(), ElementsAre("Next(0, 3)", "Next(0, 3)"));

    ScriptedRandomGenerator none({0});
    EXPECT_EQ(RandomUtils::GetRandomItem(std::vector<int>{}, &none), std::nullopt);
}

TEST(RandomUtils, WeightedItemCallsTheWeightTwicePerVisitedItem) {
    const std::vector<std::string> items = {"a", "bb", "ccc", "dddd"};
    std::map<std::string, int> calls;
    const auto weight = [&calls](const std::string& item) {
        ++calls[item];
        return static_cast<float>(item.size());
    };
    ScriptedRandomGenerator random({0.35});  // r = 3.5: below 0 at "ccc"
    EXPECT_EQ(RandomUtils::GetRandomItem(items, weight, &random), "ccc");
    EXPECT_EQ(calls, (std::map<std::string, int>{{"a", 2}, {"bb", 2}, {"ccc", 2}, {"dddd", 1}}));

    ScriptedRandomGenerator zero({0.9});
    EXPECT_EQ(RandomUtils::GetRandomItem(
                  items, [](const std::string&) { return 0.0f; }, &zero),
              "a")
        << "no item drawn gives the first";
}

TEST(RandomUtils, WeightedItemIsNoneWithoutItemsOrWeightFunction) {
    ScriptedRandomGenerator random({});
    const std::function<float(int)> absent;
    EXPECT_EQ(RandomUtils::GetRandomItem(std::vector<int>{1, 2}, absent, &random), std::nullopt);
    EXPECT_EQ(RandomUtils::GetRandomItem(
                  std::vector<int>{}, [](int) { return 1.0f; }, &random),
              std::nullopt);
    EXPECT_TRUE(random.Draws().empty());
}

TEST(RandomUtils, RandomItemsDrawOrderPerMode) {
    const std::vector<char> items = {'a', 'b', 'c', 'd'};
    {
        ScriptedRandomGenerator random({3, 3, 0, 1, 2});
        EXPECT_THAT(RandomUtils::GetRandomItems(items, 5, &random),
                    ElementsAre('d', 'd', 'a', 'b', 'c'));
        EXPECT_EQ(random.Draws().size(), 5u) << "repetition allowed, count above the item count";
    }
    {
        // A random key per item, stably sorted: ties keep the input order.
        ScriptedRandomGenerator random({7, 1, 7, 0});
        EXPECT_THAT(RandomUtils::GetRandomItems(items, 9, &random, true),
                    ElementsAre('d', 'b', 'a', 'c'));
        EXPECT_THAT(random.Draws(), ElementsAre("Next()", "Next()", "Next()", "Next()"));
    }
    {
        // Partial Fisher-Yates over the indices: swap 0 and 3, then 1 with itself.
        ScriptedRandomGenerator random({3, 1});
        EXPECT_THAT(RandomUtils::GetRandomItems(items, 2, &random, true), ElementsAre('d', 'b'));
        EXPECT_THAT(random.Draws(), ElementsAre("Next(0, 4)", "Next(1, 4)"));
    }
    {
        ScriptedRandomGenerator random({});
        EXPECT_TRUE(RandomUtils::GetRandomItems(items, 0, &random).empty());
        EXPECT_TRUE(RandomUtils::GetRandomItems(items, -2, &random, true).empty());
        EXPECT_TRUE(RandomUtils::GetRandomItems(std::vector<char>{}, 3, &random).empty());
        EXPECT_TRUE(random.Draws().empty());
    }
}

TEST(RandomUtils, NextLongRoundsHalfToEvenWithinBounds) {
    struct Case {
        std::int64_t minimum;
        std::int64_t maximum;
        double draw;
        std::int64_t expected;
    };
    constexpr auto Lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto Highest = std::numeric_limits<std::int64_t>::max();
    const std::vector<Case> cases = {
        {7, 7, 0.6, 7},
        {0, 5, 0.5, 2},    // 2.5
        {0, 7, 0.5, 4},    // 3.5
        {-5, 0, 0.5, -2},  // -2.5
        {0, 10, 0.96, 10},
        {10, 0, 0.5, 5},
        // The full range's difference does not fit a signed integer; it must not wrap.
        {Lowest, Highest, 0.5, 0},
        {Lowest, Highest, JustBelowOne, Highest - 2047},
    };
    for (const Case& c : cases) {
        ScriptedRandomGenerator random({c.draw});
        EXPECT_EQ(RandomUtils::NextLong(random, c.minimum, c.maximum), c.expected)
            << c.minimum << ".." << c.maximum << " draw " << c.draw;
    }
}

TEST(RandomUtils, NextFloatAndDoubleScaleTheDrawAndKeepTheMaximumExcluded) {
    ScriptedRandomGenerator random({0.25, 0.25, JustBelowOne, JustBelowOne});
    EXPECT_FLOAT_EQ(RandomUtils::NextFloat(random, 2.0f, 6.0f), 3.0f);
    EXPECT_DOUBLE_EQ(RandomUtils::NextDouble(random, -1.0, 1.0), -0.5);
    EXPECT_LT(RandomUtils::NextFloat(random, 1.0f, 2.0f), 2.0f);
    EXPECT_LT(RandomUtils::NextDouble(random, 1.0, 2.0), 2.0);
}

TEST_F(SharedRandomTest, OperationsWithoutGeneratorDrawFromTheSharedOne) {
    Install({0.0, 0.5, 1, 0.0});
    EXPECT_TRUE(RandomUtils::GetBoolFromProbability(0.0f)) << "0 holds only for a draw of 0";
    EXPECT_FALSE(RandomUtils::GetBoolFromProbability(0.0f));
    EXPECT_EQ(RandomUtils::GetRandomItem(std::vector<int>{4, 5}), 5);
    EXPECT_FLOAT_EQ(RandomUtils::NextFloat(1.0f, 2.0f), 1.0f);
    EXPECT_EQ(scripted_->Remaining(), 0u);

    Install({JustBelowOne});
    EXPECT_TRUE(RandomUtils::GetBoolFromProbability(1.0f));
}

TEST_F(SharedRandomTest, SeedMakesTheSharedGeneratorReproducible) {
    const auto draws = [] {
        std::vector<std::int32_t> values;
        for (int i = 0; i < 8; ++i) values.push_back(RandomUtils::Random().Next(0, 1000));
        return values;
    };
    RandomUtils::Seed(42);
    const auto first = draws();
    RandomUtils::Seed(42);
    EXPECT_EQ(draws(), first);
    RandomUtils::Seed(43);
    EXPECT_NE(draws(), first);
}

TEST(RandomGenerator, DrawsStayInRangeAndSpreadEvenly) {
    RandomGenerator random(7);
    std::vector<int> counts(3);
    for (int i = 0; i < 30000; ++i) {
        const std::int32_t value = random.Next(-1, 2);
        ASSERT_GE(value, -1);
        ASSERT_LT(value, 2);
        ++counts[value + 1];
        const double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        ASSERT_GE(random.Next(), 0);
    }
    for (int count : counts) EXPECT_NEAR(count, 10000, 500);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(5, 2), 5) << "an empty range gives its minimum";
    const auto wide = random.Next(std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max());
    EXPECT_LT(wide, std::numeric_limits<std::int32_t>::max());
}

TEST(ScriptedRandomGenerator, RefusesDrawsTheScriptDoesNotCover) {
    ScriptedRandomGenerator random({3, 1.5});
    EXPECT_THROW(random.Next(0, 3), std::logic_error);
    EXPECT_THROW(random.NextDouble(), std::logic_error);
    EXPECT_THROW(random.Next(), std::logic_error);
}
