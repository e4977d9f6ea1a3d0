#include <gtest/gtest.h>

#include "game/data/merge/MergeConfig.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/ItemInfoComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/merge/components/StoredComponent.h"
#include "game/data/merge/infos/ChestItemInfo.h"
#include "game/data/merge/infos/MergeItemInfo.h"
#include "game/data/merge/infos/StationItemInfo.h"
#include "tests/game/data/DataTestSupport.h"

namespace ZazeZode::Game::Tests {
namespace {

std::string Info(const std::string& cls) {
    return R"({"$type": "ZazeZode.Game.ItemInfoComponent, ZazeZode.Game", "ItemInfo": {"$type": "ZazeZode.Game.)" +
           cls + R"(, ZazeZode.Game"}})";
}

// Rows named by their place in the list: a, b, ... with the prefixes and infos below.
const std::string rows = R"({"config": {"KeysClassName": "MergeItemKeys"}, "data": [
  {"Id": "a", "Prefix": "Station/", "Title": "First", "components": [)" +
                         Info("StationItemInfo") + R"(]},
  {"Id": "b", "Prefix": "station/", "Title": "Lower", "components": [)" +
                         Info("StationItemInfo") + R"(]},
  {"Id": "c", "Prefix": "", "Title": "Book"},
  {"Id": "d", "Prefix": "Item/", "Title": "Dog", "components": [)" +
                         Info("MergeItemInfo") + R"(]},
  {"Id": "e", "Prefix": "Station/", "Title": "Second", "components": [)" +
                         Info("StationItemInfo") + R"(]},
  {"Id": "f", "Prefix": "Chest/", "Title": "Blue", "components": [
    {"$type": "ZazeZode.Game.ItemInfoComponent, ZazeZode.Game", "ItemInfo": null}]},
  {"Id": "g", "Prefix": "Chest/", "Title": "Gold", "components": [)" +
                         Info("ChestItemInfo") + R"(]}
]})";

class MergeConfigTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        result_ = LoadAndInit(config_, rows);
    }

    static std::string Ids(const std::vector<MergeItemTitleData>& entries) {
        std::string ids;
        for (const MergeItemTitleData& entry : entries) ids += entry.EntityData()->Id();
        return ids;
    }
    static std::string Ids(const std::vector<MergeItemData*>& rows) {
        std::string ids;
        for (const MergeItemData* row : rows) ids += row->Id();
        return ids;
    }

    MergeConfig config_;
    Common::Utils::AsyncResult<> result_;
};

TEST_F(MergeConfigTest, TypedViewsMatchThePrefixExactly) {
    ASSERT_TRUE(result_.Success());
    const struct {
        const char* view;
        std::vector<MergeItemTitleData> entries;
        const char* ids;
    } cases[] = {
        {"Station", config_.StationDataList(), "ae"},  // "station/" is in no view
        {"Item", config_.ItemDataList(), "d"},        {"Chest", config_.ChestDataList(), "fg"},
        {"View", config_.ViewDataList(), "c"},        {"Enemy", config_.EnemyDataList(), ""},
    };
    for (const auto& check : cases) EXPECT_EQ(Ids(check.entries), check.ids) << check.view;
    EXPECT_EQ(config_.DataList()[0].Title(), "Station/First");
}

TEST_F(MergeConfigTest, DataByTypesGroupsByTheExactInfoClass) {
    ASSERT_TRUE(result_.Success());
    EXPECT_EQ(Ids(config_.DataOfInfo<StationItemInfo>()), "abe");
    EXPECT_EQ(Ids(config_.DataOfInfo<MergeItemInfo>()), "d");
    EXPECT_EQ(Ids(config_.DataOfInfo<ChestItemInfo>()), "g");
    EXPECT_EQ(Ids(config_.DataOfInfo<BaseItemInfo>()), "");
    EXPECT_EQ(config_.DataByTypes().size(), 3u);
}

TEST_F(MergeConfigTest, RowWithoutInfoIsLoggedAndLeftOut) {
    ASSERT_TRUE(result_.Success());
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error),
              std::vector<std::string>{"[MergeConfig] The row Chest/Blue (f) has no item info"});
    // The row stays in the list and is found by id.
    EXPECT_NE(config_.GetDataById("f"), nullptr);
}

TEST_F(MergeConfigTest, LookupOfAMissingIdLogsAndGivesNone) {
    EXPECT_EQ(config_.GetDataById(MergeItemKey("zz")), nullptr);
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error, "[MergeConfig] Data with id zz not found"));
}

TEST_F(MergeConfigTest, NewRowsGetFourFreshDefaultComponents) {
    const auto first = config_.GetDefaultComponents();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_NE(dynamic_cast<ItemInfoComponent*>(first[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<ItemInfoComponent*>(first[0].get())->ItemInfo, nullptr);
    EXPECT_NE(dynamic_cast<MergeItemViewComponent*>(first[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<DescriptionComponent*>(first[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<StoredComponent*>(first[3].get()), nullptr);
    EXPECT_NE(config_.GetDefaultComponents()[0], first[0]);
    EXPECT_EQ(first[2]->GetTitle(), "Описание");
}

TEST_F(MergeConfigTest, KeyGenerationNamesRowsByDisplayNameAndRefusesTwins) {
    const auto values = config_.GetKeyGenerateData().GetValuesDict();
    ASSERT_EQ(values.size(), 7u);
    EXPECT_EQ(values[0], (std::pair<std::string, std::string>{"Station/First", "a"}));
    EXPECT_EQ(config_.GetKeyGenerateData().ClassName(), "MergeItemKeys");

    MergeConfig twins;
    twins.LoadFromJSON(
        R"({"config": {}, "data": [{"Id": "a", "Title": "X"}, {"Id": "b", "Title": "X"}]})");
    EXPECT_THROW(twins.GetKeyGenerateData().GetValuesDict(), std::invalid_argument);
}

}  // namespace
}  // namespace ZazeZode::Game::Tests
