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
void Fill(ZazeZodeConfig& config, void (ZazeZodeConfig::*set)(std::shared_ptr<Base>),
          std::string slot, const std::shared_ptr<Journal>& journal) {
    (config.*set)(std::make_shared<StandInModule<Base>>(std::move(slot), journal));
}

// Every slot set, in the asset's field order.
std::shared_ptr<ZazeZodeConfig> FullConfig(const std::shared_ptr<Journal>& journal) {
    auto config = std::make_shared<ZazeZodeConfig>();
    ZazeZodeConfig& c = *config;
    Fill(c, &ZazeZodeConfig::SetDeviceModuleConfig, "Device", journal);
    Fill(c, &ZazeZodeConfig::SetConfigsModuleConfig, "Configs", journal);
    Fill(c, &ZazeZodeConfig::SetAdsModuleConfig, "Ads", journal);
    Fill(c, &ZazeZodeConfig::SetDebugModuleConfig, "Debug", journal);
    Fill(c, &ZazeZodeConfig::SetGameServerModuleConfig, "GameServer", journal);
    Fill(c, &ZazeZodeConfig::SetScreensModuleConfig, "Screens", journal);
    Fill(c, &ZazeZodeConfig::SetServerTimeModuleConfig, "ServerTime", journal);
    Fill(c, &ZazeZodeConfig::SetSaveModuleConfig, "Save", journal);
    Fill(c, &ZazeZodeConfig::SetSaveExchangeConfig, "SaveExchange", journal);
    Fill(c, &ZazeZodeConfig::SetPurchasingModuleConfig, "Purchasing", journal);
    Fill(c, &ZazeZodeConfig::SetAppleModuleConfig, "Apple", journal);
    Fill(c, &ZazeZodeConfig::SetGoogleModuleConfig, "Google", journal);
    Fill(c, &ZazeZodeConfig::SetChronometerModuleConfig, "Chronometer", journal);
    Fill(c, &ZazeZodeConfig::SetKALDOConnectionConfig, "KALDOConnection", journal);
    Fill(c, &ZazeZodeConfig::SetKALDOCodesModuleConfig, "KALDOCodes", journal);
    Fill(c, &ZazeZodeConfig::SetFilesModuleConfig, "Files", journal);
    Fill(c, &ZazeZodeConfig::SetCurrencyModuleConfig, "Currency", journal);
    Fill(c, &ZazeZodeConfig::SetEconomyModuleConfig, "Economy", journal);
    Fill(c, &ZazeZodeConfig::SetTWGamesModuleConfig, "TWGames", journal);
    Fill(c, &ZazeZodeConfig::SetSettingsModuleConfig, "Settings", journal);
    Fill(c, &ZazeZodeConfig::SetDropItemsModuleConfig, "DropItems", journal);
    Fill(c, &ZazeZodeConfig::SetAnalyticsModuleConfig, "Analytics", journal);
    Fill(c, &ZazeZodeConfig::SetMediationAdsModuleConfig, "MediationAds", journal);
    Fill(c, &ZazeZodeConfig::SetAudioModuleConfig, "Audio", journal);
    Fill(c, &ZazeZodeConfig::SetTutorialModuleConfig, "Tutorial", journal);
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

class NullBackend final : public Platform::IRenderBackend {
public:
    int Width() const override { return 4; }
    int Height() const override { return 4; }
    void BeginFrame() override {}
    void Submit(const Platform::DrawList&) override {}
    void Present() override {}
    void SetFrameCapture(bool) override {}
    std::optional<Platform::Image> ReadLastFrame() override { return std::nullopt; }
};

TEST(ModuleOrderTest, AHeadlessRunStartsManagersInModuleOrderAndQuitsThroughTheController) {
    Platform::LogCapture log;
    auto journal = std::make_shared<Journal>();
    std::shared_ptr<ZazeZodeConfig> config = FullConfig(journal);
    config->SetLocalizationModuleConfig(std::make_shared<StandInLocalization>(journal));
    auto scope = std::make_shared<CoreLifetimeScope>();
    scope->coreInjectList = {std::make_shared<CoreManagerInjectAdapter>(),
                             std::make_shared<CoreModulesInjectAdapter>(config)};
    auto controller = std::make_shared<EmptyGameController>(scope);

    Platform::EngineHostSettings settings;
    settings.maxFrames = 30;
    {
        Platform::EngineHost host(
            std::move(settings), std::make_unique<NullBackend>(),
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
    config->SetFilesModuleConfig(nullptr);
    config->SetAudioModuleConfig(nullptr);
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
