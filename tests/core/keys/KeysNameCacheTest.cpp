#include <gtest/gtest.h>

#include "core/keys/AudioKey.h"
#include "core/keys/KeysExtensions.h"
#include "core/keys/KeysNameCache.h"
#include "core/keys/OrderKey.h"
#include "core/keys/ScreenKey.h"
#include "tests/core/keys/EmptyOrderKeys.h"
#include "tests/core/keys/MoreTestScreenKeys.h"
#include "tests/core/keys/TestScreenKeys.h"

namespace ZazeZode::Core {
namespace {

using Tests::MoreTestScreenKeys;
using Tests::TestScreenKeys;

TEST(KeysNameCacheTest, NamesArePathsInsideTheTable) {
    EXPECT_EQ(KeysNameCache::GetKeyName(TestScreenKeys::Root), "Root");
    EXPECT_EQ(KeysNameCache::GetKeyName(TestScreenKeys::AlertOrder::LevelUp), "AlertOrder/LevelUp");
    EXPECT_EQ(KeysNameCache::GetKeyName(TestScreenKeys::AlertOrder::Deep::Inner),
              "AlertOrder/Deep/Inner");
    // A key read from data finds the constant's name by its text.
    EXPECT_EQ(KeysExtensions::ToNameString(ScreenKey(TestScreenKeys::MainOrder::Store.ToString())),
              "MainOrder/Store");
}

TEST(KeysNameCacheTest, TablesOfOneKindShareOneListInDeclarationOrder) {
    const auto& list = KeysNameCache::Keys().at(typeid(ScreenKey));
    std::vector<std::string> names;
    for (const auto& [key, name] : list) names.push_back(name);
    // Within a table: constants first, then the groups in manifest order. The tables
    // themselves come in the order they registered, which static initialisation decides.
    const std::vector<std::string> first{"Root", "MainOrder/Main", "MainOrder/Store",
                                         "AlertOrder/LevelUp", "AlertOrder/Deep/Inner"};
    const std::vector<std::string> second{"Extra"};
    EXPECT_TRUE(
        names ==
            [&] {
                std::vector<std::string> joined = first;
                joined.insert(joined.end(), second.begin(), second.end());
                return joined;
            }() ||
        names ==
            [&] {
                std::vector<std::string> joined = second;
                joined.insert(joined.end(), first.begin(), first.end());
                return joined;
            }())
        << ::testing::PrintToString(names);
    EXPECT_EQ(KeysNameCache::GetKeyName(MoreTestScreenKeys::Extra), "Extra");
}

TEST(KeysNameCacheTest, LookupsWithoutATableOrAConstant) {
    // The same text as a screen constant, but audio has no table here: its own text.
    const AudioKey audio(TestScreenKeys::Root.ToString());
    EXPECT_EQ(KeysNameCache::GetKeyName(audio), TestScreenKeys::Root.ToString());
    // A table exists for screens, but not this text.
    EXPECT_EQ(KeysNameCache::GetKeyName(ScreenKey("not in any table")), std::nullopt);
    // An empty table still claims its kind.
    EXPECT_EQ(KeysNameCache::GetKeyName(OrderKey("x")), std::nullopt);
    EXPECT_EQ(KeysNameCache::GetKeyName(nullptr), std::nullopt);
}

TEST(KeysNameCacheTest, WalkScriptPrefixesNestedGroups) {
    const Key a("a");
    const Key b("b");
    const KeyTableGroup group{"T", {{"A", &a}, {"Skipped", nullptr}}, {{"G", {{"B", &b}}, {}}}};
    std::vector<KeysNameCache::KeyNamePair> pairs;
    KeysNameCache::WalkScript(pairs, group, "P/");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].second, "P/A");
    EXPECT_EQ(pairs[1].second, "P/G/B");
    EXPECT_EQ(pairs[1].first, b);
}

}  // namespace
}  // namespace ZazeZode::Core
