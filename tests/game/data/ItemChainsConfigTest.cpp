#include <gtest/gtest.h>

#include <set>

#include "game/data/chains/ItemChainsConfig.h"
#include "tests/game/data/DataTestSupport.h"

namespace ZazeZode::Game::Tests {
namespace {

std::string Keys(std::initializer_list<const char*> keys) {
    std::string text = "[";
    for (const char* key : keys)
        text += std::string(text.size() > 1 ? ", " : "") + R"({"value": ")" + key + R"("})";
    return text + "]";
}

// Chain one: A B C with the top item T behind the feature "open-t". Chain two: C D, so C goes
// on there while T is closed. Chain three: B E, which B never reaches (chain one answers).
// Chain four: X with an unconditioned top Y.
const std::string chains = R"({"ItemChains": [
  {"Name": "One", "Id": "c1", "Keys": )" +
                           Keys({"A", "B", "C"}) + R"(,
   "MaxItemInChain": {"ItemKey": {"value": "T"}, "ConditionKey": {"value": "open-t"}}},
  {"Name": "Two", "Id": "c2", "Keys": )" +
                           Keys({"C", "D"}) + R"(},
  {"Name": "Three", "Id": "c3", "Keys": )" +
                           Keys({"B", "E"}) + R"(},
  {"Name": "Four", "Id": "c4", "Keys": )" +
                           Keys({"X"}) + R"(,
   "MaxItemInChain": {"ItemKey": {"value": "Y"}, "ConditionKey": {"value": ""}}}
]})";

class ItemChainsConfigTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        ASSERT_TRUE(LoadAndInit(config_, chains).Success());
    }

    std::string Next(const char* key) const {
        const MergeItemKey* next = config_.GetNextItemKey(
            MergeItemKey(key),
            [this](const OpenConditionKey& k) { return open_.contains(k.ToString()); });
        return next ? next->ToString() : "-";
    }

    ItemChainsConfig config_;
    std::set<std::string> open_;
};

TEST_F(ItemChainsConfigTest, NextGradeWalksTheChainsInOrder) {
    const struct {
        const char* key;
        bool topOpen;
        const char* next;
    } cases[] = {
        {"A", false, "B"}, {"B", false, "C"},  // B's first chain answers, not chain three
        {"C", false, "D"},                     // top closed: chain two goes on
        {"C", true, "T"},  {"D", false, "-"},    {"E", false, "-"},
        {"X", false, "Y"},  // an empty condition is open
        {"T", true, "-"},  {"nope", false, "-"}, {"", false, "-"},
    };
    for (const auto& check : cases) {
        open_.clear();
        if (check.topOpen) open_.insert("open-t");
        EXPECT_EQ(Next(check.key), check.next) << check.key << (check.topOpen ? " (open)" : "");
    }
}

TEST_F(ItemChainsConfigTest, AKeyInTwoChainsBelongsToTheFirst) {
    ASSERT_NE(config_.GetItemChain(MergeItemKey("C")), nullptr);
    EXPECT_EQ(config_.GetItemChain(MergeItemKey("C"))->Id, "c1");
    EXPECT_EQ(config_.GetItemChain(MergeItemKey("E"))->Id, "c3");
    EXPECT_EQ(config_.GetPositionInChain(MergeItemKey("C")), 2);
    EXPECT_EQ(config_.GetItemChain(MergeItemKey("T")), nullptr);  // a top item is in no chain
    EXPECT_EQ(config_.GetPositionInChain(MergeItemKey("T")), -1);
    EXPECT_TRUE(log_.Lines().empty());  // an item outside every chain is no error
}

TEST_F(ItemChainsConfigTest, ChainByIdLogsAMiss) {
    EXPECT_EQ(config_.GetChainById("c2")->Name, "Two");
    EXPECT_EQ(config_.GetChainById("c9"), nullptr);
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error, "[ItemChainsConfig] Chain with id c9 not found"));
}

TEST_F(ItemChainsConfigTest, NewChainHasAFreshIdAndNothingElse) {
    const ItemChainData first;
    const ItemChainData second;
    EXPECT_EQ(first.Id.size(), 36u);
    EXPECT_NE(first.Id, second.Id);
    EXPECT_TRUE(first.Keys.empty());
    EXPECT_FALSE(first.MaxItemInChain.ItemKey.HasValue());
    EXPECT_FALSE(first.MaxItemInChain.ConditionKey.HasValue());
    const ItemChainsConfig fresh;
    EXPECT_EQ(fresh.KeysClassName, "ItemsChainKeys");
    EXPECT_EQ(fresh.ConfigGroup(), "Merge");
}

}  // namespace
}  // namespace ZazeZode::Game::Tests
