#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/modules/BaseDeviceModuleConfig.h"
#include "core/modules/ConfigsInjectAdapter.h"
#include "core/modules/CoreLifetimeScope.h"
#include "core/modules/ZazeZodeConfig.h"
#include "platform/log/LogCapture.h"

namespace {

using namespace ZazeZode::Core;
using ::testing::ElementsAre;

class RecordingAdapter final : public SceneInjectAdapter {
public:
    RecordingAdapter(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(&journal) {}
    void Configure(Platform::ContainerBuilder&) override { journal_->push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>* journal_;
};

TEST(CoreLifetimeScopeTest, EmptyEntriesAreLoggedAndSkipped) {
    Platform::LogCapture log;
    std::vector<std::string> journal;
    CoreLifetimeScope scope;
    scope.coreInjectList = {std::make_shared<RecordingAdapter>("A", journal), nullptr,
                            std::make_shared<RecordingAdapter>("B", journal)};
    scope.gameInjectList = {nullptr, std::make_shared<RecordingAdapter>("G", journal)};
    scope.Build();

    EXPECT_THAT(journal, ElementsAre("A", "B", "G"));
    EXPECT_THAT(log.Texts(Platform::LogLevel::Error),
                ElementsAre("Core injector configure error: injectAdapter is null",
                            "Game injector configure error: injectAdapter is null"));
}

class SampleConfig : public BaseConfig {
    BUNKER_TYPE("ZazeZode.Tests", SampleConfig, "ZazeZode.Tests")

public:
    int value = 1;
    void VisitFields(Platform::JsonFields& fields) override { fields("value", value); }
};

class AbstractConfig : public BaseConfig {
    BUNKER_TYPE("ZazeZode.Tests", AbstractConfig, "ZazeZode.Tests")

public:
    virtual void Missing() = 0;
};

class IMarker {
public:
    virtual ~IMarker() = default;
};

class MarkedConfig final : public BaseConfig, public IMarker {
    BUNKER_TYPE("ZazeZode.Tests", MarkedConfig, "ZazeZode.Tests")
};

TEST(ConfigsInjectAdapterTest, RegistersConcreteClassesThenTheConfigObjects) {
    Platform::LogCapture log;
    ConfigsInjectAdapter adapter;
    adapter.AddConfigClass<AbstractConfig>();
    adapter.AddConfigClass<MarkedConfig, IMarker>();
    auto asset = std::make_shared<SampleConfig>();
    adapter.AddConfig(asset);
    EXPECT_THAT(adapter.GetJsonConfigs(), ElementsAre("ZazeZode.Tests.MarkedConfig"));

    Platform::ContainerBuilder builder;
    adapter.Configure(builder);
    std::shared_ptr<Platform::Container> container = builder.Build();

    EXPECT_THAT(log.Texts(Platform::LogLevel::Info),
                ElementsAre("Registering config: ZazeZode.Tests.MarkedConfig"));
    EXPECT_FALSE(container->IsRegistered<AbstractConfig>());
    std::vector<std::shared_ptr<IConfig>> configs = container->ResolveAll<IConfig>();
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs[0], std::static_pointer_cast<IConfig>(container->Resolve<MarkedConfig>()));
    EXPECT_EQ(configs[1], std::static_pointer_cast<IConfig>(asset));
    EXPECT_EQ(container->Resolve<IMarker>(),
              std::static_pointer_cast<IMarker>(container->Resolve<MarkedConfig>()));
    EXPECT_EQ(container->Resolve<SampleConfig>(), asset);
}

class DeviceSettings final : public BaseDeviceModuleConfig {
public:
    DeviceSettings() : BaseDeviceModuleConfig("device_module") {}
    std::string os = "desktop";
    int registered = 0;
    void VisitFields(Platform::JsonFields& fields) override { fields("os", os); }
    void Register(Platform::ContainerBuilder&, IBehaviourRoot*) override { ++registered; }
};

class ModuleSettingsTest : public ::testing::Test {
protected:
    ModuleSettingsTest() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("zazezode-modules-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        config_->Set(device_);
    }
    ~ModuleSettingsTest() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& text) { std::ofstream(folder_ / "device_module.json") << text; }

    std::filesystem::path folder_;
    std::shared_ptr<ZazeZodeConfig> config_ = std::make_shared<ZazeZodeConfig>();
    std::shared_ptr<DeviceSettings> device_ = std::make_shared<DeviceSettings>();
};

TEST_F(ModuleSettingsTest, ASettingsTextFillsItsModule) {
    Write(R"({"os": "linux"})");
    config_->LoadModuleSettings(folder_);
    EXPECT_EQ(device_->os, "linux");
    EXPECT_EQ(device_->ConfigGroup(), "Modules");
}

TEST_F(ModuleSettingsTest, AMissingTextKeepsTheDefaults) {
    Platform::LogCapture log;
    config_->LoadModuleSettings(folder_);
    EXPECT_EQ(device_->os, "desktop");
    EXPECT_TRUE(log.Texts(Platform::LogLevel::Error).empty());
}

TEST_F(ModuleSettingsTest, ATextThatDoesNotFitIsLogged) {
    Platform::LogCapture log;
    Write(R"({"os": 12})");
    config_->LoadModuleSettings(folder_);
    EXPECT_EQ(device_->os, "desktop");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[ZazeZodeConfig] Settings"));
}

class AppleSettings final : public BaseAppleModuleConfig {
public:
    int registered = 0;
    void Register(Platform::ContainerBuilder&, IBehaviourRoot*) override { ++registered; }
};

TEST(ZazeZodeConfigTest, TheAppleSlotRegistersNothing) {
    auto config = std::make_shared<ZazeZodeConfig>();
    auto apple = std::make_shared<AppleSettings>();
    config->Set(apple);
    EXPECT_EQ(config->GetModuleConfigs().size(), 25u);
    Platform::ContainerBuilder builder;
    config->Register(builder, nullptr);
    std::shared_ptr<Platform::Container> container = builder.Build();
    EXPECT_EQ(container->Resolve<ZazeZodeConfig>(), config);
    EXPECT_EQ(apple->registered, 0);
}

}  // namespace
