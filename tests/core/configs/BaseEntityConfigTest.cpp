#include <gtest/gtest.h>

#include "core/configs/BaseEntityConfig.h"
#include "platform/log/LogCapture.h"
#include "tests/core/configs/TestConfigs.h"
#include "tests/support/LoopFixture.h"

namespace ZazeZode::Core::Tests {
namespace {

constexpr const char* items = R"({
  "config": {"Version": 3},
  "data": [
    {"Id": "a", "Prefix": "Tools/ ", "Title": "Axe",
     "components": [{"$type": "ZazeZode.Tests.PowerComponent, ZazeZode.Tests", "Power": 4}],
     "baseComponents": [{"$type": "ZazeZode.Tests.StrongPowerComponent, ZazeZode.Tests",
                         "Power": 9},
                        {"$type": "ZazeZode.Tests.IconComponent, ZazeZode.Tests", "Icon": "axe"}]},
    {"Id": "b", "Title": "Bow"}
  ]})";

class BaseEntityConfigTest : public TestSupport::LoopTest {
protected:
    void SetUp() override { RegisterTestComponents(); }

    Common::Utils::AsyncResult<> Run(Platform::Task<Common::Utils::AsyncResult<>> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    void Load(MergeConfig& config, std::string text) {
        Platform::Task<> task = config.LoadFromJSONAsync(std::move(text));
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        task.Result();
    }

    MergeConfig config_;
    Platform::LogCapture log_;
};

TEST_F(BaseEntityConfigTest, LoadsRowsAndIndexesThemOnInit) {
    Load(config_, items);
    EXPECT_EQ(config_.Version, 3);
    ASSERT_EQ(config_.DataList().size(), 2u);
    EXPECT_TRUE(config_.GetIdList().empty());  // not indexed before Init

    ASSERT_TRUE(Run(config_.Init()).Success());
    EXPECT_EQ(config_.GetIdList(), (std::vector<std::string>{"a", "b"}));
    const TestItemData* axe = config_.GetDataById("a");
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->Title(), "Axe");
    EXPECT_EQ(config_.GetDataById(Key("b")), config_.DataList()[1].EntityData().get());
    IConfigData* found = nullptr;
    EXPECT_TRUE(config_.TryGetDataById("a", found));
    EXPECT_EQ(found, axe);
    EXPECT_FALSE(config_.TryGetDataById("zzz", found));
    EXPECT_TRUE(log_.Lines().empty());  // TryGet never logs
}

TEST_F(BaseEntityConfigTest, MissingIdLogsWithTheConcreteClassName) {
    Load(config_, items);
    ASSERT_TRUE(Run(config_.Init()).Success());
    EXPECT_EQ(config_.GetDataById("nope"), nullptr);
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error),
              std::vector<std::string>{"[MergeConfig] Data with id nope not found"});
}

TEST_F(BaseEntityConfigTest, ComponentLookupOrder) {
    Load(config_, items);
    const TestItemData& axe = *config_.DataList()[0].EntityData();
    // Base components are searched first, and a derived class counts as its base kind.
    const PowerComponent* power = axe.GetComponent<PowerComponent>();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->Power, 9);
    // The exact class only: the typed PowerComponent, not the derived one in base components.
    auto* exact = dynamic_cast<PowerComponent*>(axe.GetComponent(typeid(PowerComponent)));
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->Power, 4);
    EXPECT_EQ(axe.GetComponent(typeid(ITestComponent)), nullptr);
    // Listing: typed components first.
    const std::vector<IBaseComponent*> all = axe.GetComponents();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], exact);
    EXPECT_EQ(axe.GetComponentsOfType<PowerComponent>().size(), 2u);
    EXPECT_TRUE(axe.HasComponent<IconComponent>());
    EXPECT_FALSE(config_.DataList()[1].EntityData()->HasComponent<IconComponent>());
    EXPECT_EQ(config_.GetDataWithComponent<IconComponent>(), &axe);
    EXPECT_EQ(config_.GetDataListWithComponent<PowerComponent>().size(), 1u);
}

TEST_F(BaseEntityConfigTest, TitlesAndPickerEntries) {
    Load(config_, items);
    EXPECT_EQ(config_.DataList()[0].Title(), "Tools/ Axe");  // the prefix's blank is kept
    EXPECT_EQ(TestItemTitleData().Title(), "");
    const auto entries = config_.GetValueDropdownList(true);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (std::pair<std::string, std::string>("<none>", "")));
    EXPECT_EQ(entries[1], (std::pair<std::string, std::string>("Tools/ Axe", "a")));
    EXPECT_EQ(config_.GetValueDropdownList<Key>(false).at(1).second, Key("b"));
}

TEST_F(BaseEntityConfigTest, ASecondLoadReplacesTheRowsButNotTheIndex) {
    Load(config_, items);
    ASSERT_TRUE(Run(config_.Init()).Success());
    Load(config_, R"({"config": {}, "data": [{"Id": "c"}]})");
    ASSERT_EQ(config_.DataList().size(), 1u);
    EXPECT_EQ(config_.DataList()[0].EntityData()->Id(), "c");
    EXPECT_EQ(config_.Version, 3);  // absent members keep their values
    EXPECT_NE(config_.GetDataById("a"), nullptr);
}

TEST_F(BaseEntityConfigTest, BadTextsFailTheLoadAndKeepTheRows) {
    Load(config_, items);
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {
             Case{R"({"data": []})", "\"config\""},
             Case{R"({"config": {}, "data": {}})", "\"data\""},
             Case{R"({"config": {}, "data": [{"Id": "x"}, {"Id": "y"}, {"Id": "x"}]})",
                  "data[2].Id: the id x is already the id of data[0]"},
             Case{R"({"config": {}, "data": [{"Title": "no id"}]})", "data[0].Id"},
             Case{R"({"config": {}, "data": [{"Id": "x", "components": [{"$type": "Nope"}]}]})",
                  "data[0].components[0].$type"},
             Case{R"({"config": {"Version": "three"}, "data": []})", "config.Version"},
             Case{R"({"config": )", ""},
         }) {
        Platform::Task<> task = config_.LoadFromJSONAsync(c.text);
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        ASSERT_TRUE(task.IsFaulted()) << c.text;
        try {
            task.Result();
        } catch (const Platform::JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
        EXPECT_EQ(config_.DataList().size(), 2u) << c.text;
        EXPECT_EQ(config_.Version, 3) << c.text;
    }
}

TEST_F(BaseEntityConfigTest, InitFailsOnAuthoredRowsWithoutIdOrRow) {
    auto row = std::make_shared<TestItemData>();
    row->SetId("same");
    for (int i = 0; i < 2; ++i) {
        TestItemTitleData entry;
        entry.SetEntityData(row);
        config_.DataList().push_back(entry);
    }
    config_.DataList().emplace_back();  // an entry without row
    const auto result = Run(config_.Init());
    EXPECT_FALSE(result.Success());
    EXPECT_NE(result.ErrorMessage().find("the id same is used twice"), std::string::npos);
    EXPECT_NE(result.ErrorMessage().find("entry 2 has no row"), std::string::npos);
    EXPECT_EQ(config_.GetIdList(), std::vector<std::string>{"same"});
}

}  // namespace
}  // namespace ZazeZode::Core::Tests
