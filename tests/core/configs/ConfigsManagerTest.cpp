#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "core/configs/ConfigsFolder.h"
#include "core/configs/ConfigsManager.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "tests/core/configs/TestConfigs.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Support.h"

namespace ZazeZode::Core::Tests {
namespace {

using Common::Utils::AsyncResult;

constexpr const char* mergeText =
    R"({"config": {"Version": 2}, "data": [{"Id": "a"}, {"Id": "b"}]})";

// A config whose Init reports or throws, to see what start-up does with it.
class InitProbe : public IConfig {
public:
    enum class Outcome { Success, Failure, Throw };
    explicit InitProbe(Outcome outcome) : outcome_(outcome) {}
    int Calls = 0;
    Platform::Task<AsyncResult<>> Init() override {
        ++Calls;
        if (outcome_ == Outcome::Throw) throw std::runtime_error("probe exploded");
        if (outcome_ == Outcome::Failure) co_return AsyncResult<>::Failure(7, "probe failed");
        co_return AsyncResult<>();
    }

private:
    Outcome outcome_;
};

class ConfigsManagerTest : public TestSupport::LoopTest {
protected:
    void SetUp() override { RegisterTestComponents(); }

    AsyncResult<> Start(std::vector<ConfigText> texts,
                        std::vector<std::shared_ptr<IConfig>> extra = {}) {
        std::vector<std::shared_ptr<IConfig>> configs{merge_, flat_, plain_};
        configs.insert(configs.end(), extra.begin(), extra.end());
        manager_ = std::make_unique<ConfigsManager>(
            std::make_shared<FixedTexts>(std::move(texts)), configs,
            std::vector<std::shared_ptr<IJsonConfig>>{merge_, flat_, plain_});
        Platform::Task<AsyncResult<>> task = manager_->Init();
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    std::shared_ptr<MergeConfig> merge_ = std::make_shared<MergeConfig>();
    std::shared_ptr<FlatConfig> flat_ = std::make_shared<FlatConfig>();
    std::shared_ptr<PlainConfig> plain_ = std::make_shared<PlainConfig>();
    std::unique_ptr<ConfigsManager> manager_;
    Platform::LogCapture log_;
};

TEST_F(ConfigsManagerTest, FillsEveryKindOfConfigThenInitialisesThem) {
    const AsyncResult<> result = Start({{"merge_config", mergeText},
                                        {"flat_config", R"({"Speed": 4, "Levels": [7]})"},
                                        {"plain_config", R"({"Names": ["x", "y"]})"}});
    ASSERT_TRUE(result.Success()) << result.ToString();
    EXPECT_EQ(merge_->Version, 2);
    EXPECT_NE(merge_->GetDataById("b"), nullptr);  // indexed by Init
    EXPECT_EQ(flat_->Speed, 4);
    EXPECT_EQ(flat_->Untouched, 9);
    EXPECT_EQ(plain_->Names, (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(manager_->GetConfig("flat_config"), R"({"Speed": 4, "Levels": [7]})");
    EXPECT_EQ(manager_->GetConfig("Flat_config"), "");  // exact names only
}

TEST_F(ConfigsManagerTest, MissingTextsLogOnlyForRequiredConfigs) {
    const AsyncResult<> result = Start({});
    EXPECT_TRUE(result.Success());
    // Config assets are optional and keep their values; the plain config is required.
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error),
              std::vector<std::string>{
                  "[ConfigsManager] File with name plain_config, does not exist in ConfigsState"});
    EXPECT_EQ(flat_->Levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(plain_->Names, std::vector<std::string>{"authored"});
    EXPECT_TRUE(merge_->GetIdList().empty());
}

TEST_F(ConfigsManagerTest, PlainConfigsGetFreshListsAndObjects) {
    plain_->Options = Platform::JsonReadOptions{};
    ASSERT_TRUE(
        Start({{"plain_config", R"({"Names": ["only"], "Range": {"High": 8}})"}}).Success());
    EXPECT_EQ(plain_->Names, std::vector<std::string>{"only"});
    ASSERT_TRUE(plain_->Range.has_value());
    EXPECT_EQ(plain_->Range->Low, 0);  // replaced, not merged into the authored {5, 50}
    EXPECT_EQ(plain_->Range->High, 8);
    EXPECT_TRUE(plain_->Options->ReplaceObjects);  // the config's own settings keep the change
}

TEST_F(ConfigsManagerTest, ABadTextFailsOnlyItsOwnConfig) {
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c :
         {Case{"flat_config", "{not json"}, Case{"flat_config", R"({"Speed": "fast"})"},
          Case{"plain_config", R"({"Names": 5})"},
          Case{"merge_config", R"({"config": {}, "data": [{"Id": "a"}, {"Id": "a"}]})"}}) {
        merge_ = std::make_shared<MergeConfig>();
        flat_ = std::make_shared<FlatConfig>();
        plain_ = std::make_shared<PlainConfig>();
        std::vector<ConfigText> texts{{"merge_config", mergeText},
                                      {"flat_config", R"({"Speed": 4})"},
                                      {"plain_config", R"({"Names": ["x"]})"}};
        for (ConfigText& text : texts) {
            if (text.Name == c.key) text.Text = c.text;
        }
        log_.Clear();
        const AsyncResult<> result = Start(texts);
        ASSERT_FALSE(result.Success()) << c.text;
        EXPECT_NE(result.ErrorMessage().find(std::string("Config ") + c.key + " failed to load"),
                  std::string::npos)
            << result.ErrorMessage();
        EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, c.key));
        // The others are filled all the same.
        const std::string key = c.key;
        if (key != "merge_config") {
            EXPECT_EQ(merge_->DataList().size(), 2u);
        }
        if (key != "flat_config") {
            EXPECT_EQ(flat_->Speed, 4);
        }
        if (key != "plain_config") {
            EXPECT_EQ(plain_->Names, std::vector<std::string>{"x"});
        }
    }
}

// Texts are read a few at a time, yet the step reports the failure of the config listed first,
// whichever ends first.
TEST_F(ConfigsManagerTest, TheFirstListedFailureIsReported) {
    const std::string longBad = R"({"Names": ")" + std::string(5000, 'x') + R"("], "Range": 1})";
    const AsyncResult<> result = Start({{"merge_config", mergeText},
                                        {"flat_config", R"({"Speed": "fast"})"},
                                        {"plain_config", longBad}});
    ASSERT_FALSE(result.Success());
    EXPECT_NE(result.ErrorMessage().find("Config flat_config failed to load"), std::string::npos)
        << result.ErrorMessage();
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "plain_config"));
    EXPECT_EQ(merge_->DataList().size(), 2u);
}

TEST_F(ConfigsManagerTest, DuplicateIdNamesTheRow) {
    const AsyncResult<> result =
        Start({{"merge_config", R"({"config": {}, "data": [{"Id": "a"}, {"Id": "a"}]})"}});
    ASSERT_FALSE(result.Success());
    EXPECT_NE(result.ErrorMessage().find("data[1].Id: the id a is already the id of data[0]"),
              std::string::npos)
        << result.ErrorMessage();
    EXPECT_TRUE(merge_->DataList().empty());
}

TEST_F(ConfigsManagerTest, ConfigInitFailureResultsDoNotStopStartUpButThrowsDo) {
    auto failing = std::make_shared<InitProbe>(InitProbe::Outcome::Failure);
    auto fine = std::make_shared<InitProbe>(InitProbe::Outcome::Success);
    EXPECT_TRUE(Start({}, {failing, fine}).Success());
    EXPECT_EQ(failing->Calls, 1);
    EXPECT_EQ(fine->Calls, 1);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "probe failed"));

    auto throwing = std::make_shared<InitProbe>(InitProbe::Outcome::Throw);
    const AsyncResult<> result = Start({}, {throwing});
    EXPECT_FALSE(result.Success());
    EXPECT_NE(result.ErrorMessage().find("probe exploded"), std::string::npos);
}

TEST_F(ConfigsManagerTest, TwoTextsWithOneNameFailTheStep) {
    const AsyncResult<> result = Start({{"flat_config", "{}"}, {"flat_config", R"({"Speed": 2})"}});
    EXPECT_FALSE(result.Success());
    EXPECT_NE(result.ErrorMessage().find("Two configs have the name flat_config"),
              std::string::npos);
    EXPECT_EQ(flat_->Speed, 1);
}

TEST_F(ConfigsManagerTest, ResolvesItsConfigsFromTheContainer) {
    Platform::ContainerBuilder builder;
    builder.RegisterInstance<IConfigsModule>(
        std::make_shared<FixedTexts>(std::vector<ConfigText>{{"flat_config", R"({"Speed": 3})"}}));
    builder.RegisterInstance(flat_).As<IConfig, IJsonConfig, IJsonLoader>();
    builder.Register<ConfigsManager>().As<IConfigsManager, IManager>();
    auto container = builder.Build();
    auto manager = container->Resolve<IManager>();
    Platform::Task<AsyncResult<>> task = manager->Init();
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.Result().Success());
    EXPECT_EQ(flat_->Speed, 3);
    EXPECT_EQ(container->Resolve<IConfigsManager>()->GetConfig("flat_config"), R"({"Speed": 3})");
}

TEST(ConfigsFolderTest, ReadsTheJsonFilesOfTheConfigsFolder) {
    TestSupport::TempDir content;
    EXPECT_TRUE(ConfigsFolder(content.Path()).DefaultConfigs().empty());
    std::filesystem::create_directories(content.Path() / "configs" / "nested");
    std::ofstream(content.Path() / "configs" / "b_config.json") << R"({"b": 1})";
    std::ofstream(content.Path() / "configs" / "a_config.json") << "";
    std::ofstream(content.Path() / "configs" / "notes.txt") << "ignored";
    std::ofstream(content.Path() / "configs" / "nested" / "c.json") << "{}";
    const std::vector<ConfigText> texts = ConfigsFolder(content.Path()).DefaultConfigs();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Name, "a_config");
    EXPECT_EQ(texts[0].Text, "");
    EXPECT_EQ(texts[1].Name, "b_config");
    EXPECT_EQ(texts[1].Text, R"({"b": 1})");
}

}  // namespace
}  // namespace ZazeZode::Core::Tests
