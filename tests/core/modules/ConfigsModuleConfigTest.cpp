#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/configs/BaseConfig.h"
#include "core/configs/ConfigsManager.h"
#include "core/configs/IConfigsManager.h"
#include "core/contracts/app/IManager.h"
#include "core/modules/ConfigsModuleConfig.h"
#include "core/modules/ConfigsStorage.h"
#include "core/modules/ConfigsStorageInjectAdapter.h"
#include "platform/di/Container.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Support.h"

namespace {

namespace fs = std::filesystem;
using namespace ZazeZode::Core;
using ::testing::ElementsAre;

class IMarker {
public:
    virtual ~IMarker() = default;
};

class SampleConfig final : public BaseConfig, public IMarker {
    BUNKER_TYPE("ZazeZode.Tests", SampleConfig, "ZazeZode.Tests")

public:
    explicit SampleConfig(std::string name) : BaseConfig(std::move(name)) {}
    int value = 1;
    void VisitFields(Platform::JsonFields& fields) override { fields("value", value); }
};

class ConfigsModuleConfigTest : public TestSupport::LoopTest {
protected:
    void WriteConfig(const std::string& name, const std::string& text) {
        fs::create_directories(content_.Path() / "configs");
        std::ofstream(content_.Path() / "configs" / (name + ".json")) << text;
    }

    std::shared_ptr<Platform::Container> Build(std::shared_ptr<ConfigsModuleConfig> module,
                                               std::shared_ptr<ConfigsStorage> storage) {
        Platform::ContainerBuilder builder;
        module->Register(builder, nullptr);
        ConfigsStorageInjectAdapter(std::move(storage)).Configure(builder);
        return builder.Build();
    }

    ZazeZode::Common::Utils::AsyncResult<> Init(IManager& manager) {
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = manager.Init();
        EXPECT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        return init.Result();
    }

    TestSupport::TempDir content_;
};

TEST_F(ConfigsModuleConfigTest, TheManagerFillsTheStoragesConfigsFromTheContentFolder) {
    WriteConfig("First", R"({"value": 7})");
    WriteConfig("Second", R"({"value": 9})");
    auto module = std::make_shared<ConfigsModuleConfig>(content_.Path());
    auto storage = std::make_shared<ConfigsStorage>();
    auto first = std::make_shared<SampleConfig>("First");
    auto second = std::make_shared<SampleConfig>("Second");
    auto untouched = std::make_shared<SampleConfig>("Missing");
    storage->AddConfig<SampleConfig, IMarker>(first);
    storage->AddConfig<SampleConfig>(second);
    storage->AddConfig<SampleConfig>(untouched);
    std::shared_ptr<Platform::Container> container = Build(module, storage);

    EXPECT_EQ(container->Resolve<IConfigsModule>(),
              std::static_pointer_cast<IConfigsModule>(module));
    std::vector<std::shared_ptr<IManager>> managers = container->ResolveAll<IManager>();
    ASSERT_EQ(managers.size(), 1u);
    auto configs = container->Resolve<IConfigsManager>();
    EXPECT_EQ(managers[0].get(), static_cast<IManager*>(configs.get()));
    EXPECT_NE(container->Resolve<ConfigsManager>(), nullptr);

    Platform::LogCapture log;
    EXPECT_TRUE(Init(*managers[0]).Success());
    EXPECT_EQ(first->value, 7);
    EXPECT_EQ(second->value, 9);
    EXPECT_EQ(untouched->value, 1);
    EXPECT_EQ(configs->GetConfig("Second"), R"({"value": 9})");
    EXPECT_TRUE(log.Texts(Platform::LogLevel::Error).empty());
}

TEST_F(ConfigsModuleConfigTest, AStoragesConfigsRegisterInListOrderUnderTheirClassAndInterfaces) {
    auto storage = std::make_shared<ConfigsStorage>();
    auto first = std::make_shared<SampleConfig>("First");
    auto second = std::make_shared<SampleConfig>("Second");
    storage->AddConfig<SampleConfig, IMarker>(first);
    storage->AddConfig<SampleConfig>(second);
    EXPECT_THAT(storage->Configs(), ElementsAre(first, second));

    Platform::ContainerBuilder builder;
    ConfigsStorageInjectAdapter(storage).Configure(builder);
    ConfigsStorageInjectAdapter().Configure(builder);
    std::shared_ptr<Platform::Container> container = builder.Build();

    EXPECT_THAT(container->ResolveAll<SampleConfig>(), ElementsAre(first, second));
    std::vector<std::shared_ptr<IJsonConfig>> jsonConfigs = container->ResolveAll<IJsonConfig>();
    ASSERT_EQ(jsonConfigs.size(), 2u);
    EXPECT_EQ(jsonConfigs[0]->Key(), "First");
    EXPECT_EQ(container->ResolveAll<IConfig>().size(), 2u);
    EXPECT_EQ(container->Resolve<IMarker>(), std::static_pointer_cast<IMarker>(first));
}

TEST_F(ConfigsModuleConfigTest, WithoutAFolderTheTextsAreTheListSetOnIt) {
    WriteConfig("First", R"({"value": 7})");
    auto module = std::make_shared<ConfigsModuleConfig>();
    module->SetDefaultConfigs({{"First", R"({"value": 3})"}});
    auto storage = std::make_shared<ConfigsStorage>();
    auto first = std::make_shared<SampleConfig>("First");
    storage->AddConfig<SampleConfig>(first);
    std::shared_ptr<Platform::Container> container = Build(module, storage);

    EXPECT_TRUE(Init(*container->Resolve<IConfigsManager>()).Success());
    EXPECT_EQ(first->value, 3);
}

TEST_F(ConfigsModuleConfigTest, AnUnreadableTextFailsTheStep) {
    WriteConfig("First", R"({"value": "seven"})");
    auto storage = std::make_shared<ConfigsStorage>();
    storage->AddConfig<SampleConfig>(std::make_shared<SampleConfig>("First"));
    std::shared_ptr<Platform::Container> container =
        Build(std::make_shared<ConfigsModuleConfig>(content_.Path()), storage);

    Platform::LogCapture log;
    EXPECT_FALSE(Init(*container->Resolve<IConfigsManager>()).Success());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[ConfigsManager] Config First"));
}

}  // namespace
