// The framework's modules start their managers in the module order, whatever the order of
// the slots, and a headless run of the engine host takes the controller through start-up
// and its quit path.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/app/AppControllerListener.h"
#include "core/app/CoreManagerInjectAdapter.h"
#include "core/modules/CoreModulesInjectAdapter.h"
#include "core/modules/ZazeZodeConfig.h"
#include "platform/async/Forget.h"
#include "platform/engine/EngineHost.h"
#include "platform/log/LogCapture.h"
#include "platform/render/DrawList.h"
#include "tests/core/app/AppTestDoubles.h"
#include "tests/support/NullRenderBackend.h"

namespace {

using namespace AppTest;
using namespace ZazeZode::Core;

class StandInManager : public RecordingManager, public IQuited {
public:
    using RecordingManager::RecordingManager;
    void OnQuit() override { journal_->push_back("OnQuit:" + label_); }
};

// A module whose Register adds one manager named after its slot.
template <class Base>
class StandInModule final : public Base {
public:
    StandInModule(std::string slot, std::shared_ptr<Journal> journal)
        : slot_(std::move(slot)), journal_(std::move(journal)) {}
    void Register(Platform::ContainerBuilder& builder, IBehaviourRoot*) override {
        builder.RegisterInstance(std::make_shared<StandInManager>(slot_, journal_))
            .template As<IManager, IQuited>();
    }

private:
    std::string slot_;
    std::shared_ptr<Journal> journal_;
};

template <class Base>
void Fill(ZazeZodeConfig& config, std::string slot, const std::shared_ptr<Journal>& journal) {
    config.Set(std::make_shared<StandInModule<Base>>(std::move(slot), journal));
}

// Every slot set, in the asset's field order.
std::shared_ptr<ZazeZodeConfig> FullConfig(const std::shared_ptr<Journal>& journal) {
    auto config = std::make_shared<ZazeZodeConfig>();
    ZazeZodeConfig& c = *config;
    Fill<BaseDeviceModuleConfig>(c, "Device", journal);
    Fill<BaseConfigsModuleConfig>(c, "Configs", journal);
    Fill<BaseAdsModuleConfig>(c, "Ads", journal);
    Fill<BaseDebugModuleConfig>(c, "Debug", journal);
    Fill<BaseGameServerModuleConfig>(c, "GameServer", journal);
    Fill<BaseScreensModuleConfig>(c, "Screens", journal);
    Fill<BaseServerTimeModuleConfig>(c, "ServerTime", journal);
    Fill<BaseSaveModuleConfig>(c, "Save", journal);
    Fill<BaseSaveExchangeConfig>(c, "SaveExchange", journal);
    Fill<BasePurchasingModuleConfig>(c, "Purchasing", journal);
    Fill<BaseAppleModuleConfig>(c, "Apple", journal);
    Fill<BaseGoogleModuleConfig>(c, "Google", journal);
    Fill<BaseChronometerModuleConfig>(c, "Chronometer", journal);
    Fill<BaseKALDOConnectionConfig>(c, "KALDOConnection", journal);
    Fill<BaseKALDOCodesModuleConfig>(c, "KALDOCodes", journal);
    Fill<BaseFilesModuleConfig>(c, "Files", journal);
    Fill<BaseCurrencyModuleConfig>(c, "Currency", journal);
    Fill<BaseEconomyModuleConfig>(c, "Economy", journal);
    Fill<BaseTWGamesModuleConfig>(c, "TWGames", journal);
    Fill<BaseSettingsModuleConfig>(c, "Settings", journal);
    Fill<BaseDropItemsModuleConfig>(c, "DropItems", journal);
    Fill<BaseAnalyticsModuleConfig>(c, "Analytics", journal);
    Fill<BaseMediationAdsModuleConfig>(c, "MediationAds", journal);
    Fill<BaseAudioModuleConfig>(c, "Audio", journal);
    Fill<BaseTutorialModuleConfig>(c, "Tutorial", journal);
    // The localisation slot's base has abstract members; its stand-in is below.
    return config;
}

class StandInLocalization final : public BaseLocalizationModuleConfig {
public:
    explicit StandInLocalization(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    std::vector<std::string> SourceNames() const override { return {}; }
    std::vector<std::string> ActiveLanguages() const override { return {}; }
    void Register(Platform::ContainerBuilder& builder, IBehaviourRoot*) override {
        builder.RegisterInstance(std::make_shared<StandInManager>("Localization", journal_))
            .As<IManager, IQuited>();
    }

private:
    std::shared_ptr<Journal> journal_;
};

const std::vector<std::string> kModuleOrder = {
    "Localization", "Device",     "Files",        "KALDOConnection", "KALDOCodes",
    "Configs",      "ServerTime", "Save",         "SaveExchange",    "Chronometer",
    "Currency",     "Economy",    "Screens",      "GameServer",      "Purchasing",
    "Google",       "Ads",        "TWGames",      "Settings",        "DropItems",
    "Analytics",    "Debug",      "MediationAds", "Audio",           "Tutorial"};

std::vector<std::string> Prefixed(const std::string& prefix) {
    std::vector<std::string> lines;
    for (const std::string& module : kModuleOrder) lines.push_back(prefix + module);
    return lines;
}

class EmptyGameController final : public ZazeZode::Views::App::AppController {
public:
    using AppController::AppController;
    Platform::Task<> LaunchGame() override { co_return; }
};

TEST(ModuleOrderTest, AHeadlessRunStartsManagersInModuleOrderAndQuitsThroughTheController) {
    Platform::LogCapture log;
    auto journal = std::make_shared<Journal>();
    std::shared_ptr<ZazeZodeConfig> config = FullConfig(journal);
    config->Set(std::make_shared<StandInLocalization>(journal));
    auto scope = std::make_shared<CoreLifetimeScope>();
    scope->coreInjectList = {std::make_shared<CoreManagerInjectAdapter>(),
                             std::make_shared<CoreModulesInjectAdapter>(config)};
    auto controller = std::make_shared<EmptyGameController>(scope);

    Platform::EngineHostSettings settings;
    settings.maxFrames = 30;
    {
        Platform::EngineHost host(
            std::move(settings), std::make_unique<TestSupport::NullRenderBackend>(),
            std::make_unique<ZazeZode::Views::App::AppControllerListener>(controller));
        EXPECT_TRUE(host.Run());
        EXPECT_TRUE(host.FirstFrameDrawnReported());
    }

    std::vector<std::string> expected = Prefixed("Init:");
    for (const std::string& line : Prefixed("PostInit:")) expected.push_back(line);
    for (const std::string& line : Prefixed("OnQuit:")) expected.push_back(line);
    EXPECT_EQ(*journal, expected);  // the Apple slot is never registered

    std::vector<std::string> starts;
    for (const std::string& line : log.Texts(Platform::LogLevel::Info)) {
        if (line.starts_with("Start ")) starts.push_back(line);
    }
    std::vector<std::string> expectedStarts(25, "Start Init of StandInManager");
    expectedStarts.resize(50, "Start PostInit of StandInManager");
    EXPECT_EQ(starts, expectedStarts);
}

TEST(ModuleOrderTest, EmptySlotsAreSkippedAndTheOthersKeepTheirOrder) {
    auto journal = std::make_shared<Journal>();
    std::shared_ptr<ZazeZodeConfig> config = FullConfig(journal);
    config->Set<BaseFilesModuleConfig>(nullptr);
    config->Set<BaseAudioModuleConfig>(nullptr);
    Platform::ContainerBuilder builder;
    config->Register(builder, nullptr);
    std::shared_ptr<Platform::Container> container = builder.Build();

    std::vector<std::string> expected;
    for (const std::string& module : kModuleOrder) {
        if (module != "Localization" && module != "Files" && module != "Audio") {
            expected.push_back(module);
        }
    }
    ManagerInitializer managers(*container);
    std::vector<std::string> started;
    for (const std::shared_ptr<IManager>& manager : managers.Managers()) {
        journal->clear();
        Platform::Forget(manager->PostInit());
        started.push_back(journal->front().substr(std::string("PostInit:").size()));
    }
    EXPECT_EQ(started, expected);
    EXPECT_EQ(container->Resolve<ZazeZodeConfig>(), config);
}

}  // namespace
