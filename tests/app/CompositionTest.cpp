// The program's composition: the framework's modules start their managers in module order, the
// settings are saved with the other states, a headless run plays into the null audio
// device and ends its start-up on the game's main screen, the screen system sits in the
// persistent scene, and the device bridge's quit goes through the application's quit path.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ApplicationQuitPath.h"
#include "app/CompositionSettings.h"
#include "app/CoreComposition.h"
#include "common/device/NativeUtils.h"
#include "core/app/ManagerInitializer.h"
#include "core/configs/BaseConfig.h"
#include "core/configs/IConfigsManager.h"
#include "core/configs/IEntityConfig.h"
#include "core/configs/IJsonConfig.h"
#include "core/configs/IJsonLoader.h"
#include "core/contracts/RuntimeClassName.h"
#include "core/contracts/ads/IAdsAdapter.h"
#include "core/contracts/ads/IAdsManager.h"
#include "core/contracts/currency/ICurrencyConfig.h"
#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/debug/IDebugManager.h"
#include "core/contracts/device/IDeviceManager.h"
#include "core/contracts/economy/IPriceProcessor.h"
#include "core/contracts/economy/IRewardProcessor.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/save/ISaveManager.h"
#include "core/contracts/settings/ISettingsManager.h"
#include "core/currency/CurrencyConfig.h"
#include "core/files/IFilesManager.h"
#include "game/battle/model/BattleState.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/model/hero/HeroManager.h"
#include "game/battle/model/tool/UpgradeGenerationManager.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/rewards/BoostReward.h"
#include "game/data/rewards/ChestReward.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/FieldReward.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "game/data/rewards/RandomPeaceEquipmentReward.h"
#include "game/data/rewards/RandomReward.h"
#include "game/data/rewards/RandomRewardByLevel.h"
#include "game/data/rewards/SubscriptionReward.h"
#include "game/data/rewards/UpgradeSotrageReward.h"
#include "game/data/store/IRealBuyConfig.h"
#include "game/data/store/StoreConfig.h"
#include "game/economy/feats/FeatsMilestoneCheckerService.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/economy/feats/neighbours/IBattleManager.h"
#include "game/start/AppController.h"
#include "platform/async/MainLoop.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/EngineHost.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/FilePreferences.h"
#include "platform/render/IRenderBackend.h"
#include "platform/store/DesktopStore.h"
#include "services/purchasing/IPurchasingAdapter.h"
#include "services/purchasing/IPurchasingItemsProvider.h"
#include "services/purchasing/InAppPurchasingConfig.h"
#include "tests/app/TimeServer.h"
#include "tests/support/NullRenderBackend.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RefusingOpener.h"
#include "tests/support/Support.h"
#include "ui/audio/AudioConfig.h"
#include "ui/audio/AudioSystem.h"
#include "ui/screens/CoreOrderKeys.h"
#include "ui/screens/ScreenSystem.h"
#include "ui/settings/SettingsManager.h"

namespace Bunker {
namespace {

namespace fs = std::filesystem;
using namespace ZazeZode;

// Builds the program's container from test settings and checks what comes out of it. The fixture
// fills the settings, ComposeProgram with Build turns them into a container, and many tests only
// resolve services from it. Tests that need saved or design data also run a MainLoop and start the
// file, config and save managers first. Restart tests compose twice over the same data folder, so
// the second container sees only what the first one wrote there. One test runs the whole
// application through ProgramRun and steps its host.
const fs::path kContent = TestSupport::SourcePath("content");

// Gives the program the same device facts on every machine. The headless run depends on them: from
// the locale "en-GB" it expects "gb" as the device's locale and "en" as the language.
class FixedDeviceInfo final : public Platform::IDeviceInfo {
public:
    FixedDeviceInfo() {
        facts_.AppId = "com.example.bunker";
        facts_.OperatingSystem = "Linux 6.1";
        facts_.Locale = "en-GB";
    }
    const Platform::DeviceFacts& Facts() const override { return facts_; }
    std::optional<Platform::DisplayFrame> VisibleDisplayFrame() const override {
        return std::nullopt;
    }

private:
    Platform::DeviceFacts facts_;
};

class CompositionTest : public ::testing::Test {
protected:
    CompositionTest() {
        settings_.contentDir = kContent;
        settings_.dataDir = data_.Path();
        settings_.device = std::make_shared<FixedDeviceInfo>();
        settings_.urlOpener = std::make_shared<TestSupport::RefusingOpener>();
        // The callback owns a share of the quit path, so it stays valid as long as any copy of the
        // settings does. The host is not known yet; a test attaches it to the same object later.
        settings_.quitApplication = [quitPath = quitPath_] { quitPath->Quit(); };
        std::shared_ptr<Platform::Node> framework = Platform::Node::Create("[Framework]");
        // The scene has to take the node over: the local pointer ends with the constructor, and
        // the settings keep only a raw pointer to it.
        framework->MoveToScene(scenes_.PersistentScene());
        settings_.screensParent = framework.get();
    }

    // Starts the managers that saved states rely on, in their start order: files, configs, save.
    static void StartSavedData(Platform::Container& container, Platform::MainLoop& loop) {
        // The order comes from the initializer's own list; the names below only pick managers out
        // of it. A failed assertion leaves just this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test too.
        for (const std::shared_ptr<Core::IManager>& manager :
             container.Resolve<Core::ManagerInitializer>()->Managers()) {
            const std::string name = Core::RuntimeClassNameOf(*manager);
            if (name != "LocalFilesManager" && name != "ConfigsManager" && name != "SaveManager")
                continue;
            Platform::Task<Common::Utils::AsyncResult<>> init = manager->Init();
            // Init is asynchronous, so the loop is run until it completes. The next manager is not
            // started before that, since each one builds on those before it.
            ASSERT_TRUE(loop.RunUntil([&] { return init.IsCompleted(); }, 0.01, 5000)) << name;
            ASSERT_TRUE(init.Result().Success()) << name << ": " << init.Result().ToString();
        }
    }

    Platform::LogCapture log_;
    TestSupport::TempDir data_;
    // Declared before settings_, and shared with the callback stored there.
    std::shared_ptr<ApplicationQuitPath> quitPath_ = std::make_shared<ApplicationQuitPath>();
    // Holds the screen system's object; outlives the containers of the tests.
    Platform::SceneManager scenes_;
    CompositionSettings settings_;
};

TEST_F(CompositionTest, TheManagersResolveInModuleOrder) {
    std::shared_ptr<Platform::Container> container =
        ComposeProgram(settings_, MakeProgramRegistry()).scope->Build();
    const auto managers = container->Resolve<Core::ManagerInitializer>();
    // Other modules fall in between and after; these keep their places relative to each other.
    std::vector<std::string> ordered;
    // Picks out the managers named here and keeps them in start order, so a new module elsewhere
    // in the list does not disturb the test.
    for (const std::shared_ptr<Core::IManager>& manager : managers->Managers()) {
        const std::string name = Core::RuntimeClassNameOf(*manager);
        if (name == "LocalizationManager" || name == "DeviceManager" ||
            name == "LocalFilesManager" || name == "ConfigsManager" ||
            name == "ChronometerManager" || name == "CurrencyManager" || name == "PricesManager" ||
            name == "RewardsManager" || name == "AdsManager" || name == "SettingsManager" ||
            name == "AnalyticsManager" || name == "DebugManager" ||
            name == "GameAnalyticsManager") {
            ordered.push_back(name);
        }
    }
    // The whole list is compared, so a manager that is missing or present twice fails just as one
    // in the wrong place does.
    EXPECT_EQ(ordered, (std::vector<std::string>{
                           "LocalizationManager", "DeviceManager", "LocalFilesManager",
                           "ConfigsManager", "ChronometerManager", "CurrencyManager",
                           "PricesManager", "RewardsManager", "AdsManager", "SettingsManager",
                           "AnalyticsManager", "DebugManager", "GameAnalyticsManager"}));
    // Every later manager may already ask for texts.
    EXPECT_EQ(managers->Managers().front().get(),
              static_cast<Core::IManager*>(container->Resolve<Core::ILocalizationManager>().get()));
}

TEST_F(CompositionTest, ADeploymentWithoutTheDebugMenuHasNoDebugModule) {
    // The normal content folder serves as the control: the debug manager is there, so its absence
    // below comes from the deployment file.
    EXPECT_TRUE(ComposeProgram(settings_, MakeProgramRegistry())
                    .scope->Build()
                    ->IsRegistered<Core::IDebugManager>());
    TestSupport::TempDir content;
    std::filesystem::create_directories(content.Path() / "settings");
    // The stream is a temporary that closes the file at the end of this statement, so the text is
    // on disk before the composition reads it.
    std::ofstream(content.Path() / "settings" / "deployment.json")
        << R"({"debug_menu": {"included": false}})";
    // From here on the content is a folder with nothing but the deployment file, which is enough
    // to compose the program as no manager is started.
    settings_.contentDir = content.Path();
    std::shared_ptr<Platform::Container> container =
        ComposeProgram(settings_, MakeProgramRegistry()).scope->Build();
    EXPECT_FALSE(container->IsRegistered<Core::IDebugManager>());
    EXPECT_TRUE(log_.Contains("[CoreComposition] This deployment has no debug menu"));
    container->Dispose();
}

TEST_F(CompositionTest, SettingsSurviveARestartOfTheCompositionInTheSave) {
    // An earlier build kept the settings in the preferences.
    {
        // Plants settings in the older place. The inner block ends the preferences object before
        // the program opens the same file, and Flush makes sure the text has been written.
        Platform::FilePreferences prefs(Platform::FilePreferences::InDataFolder(data_.Path()));
        prefs.SetString("SettingsState",
                        R"({"Music":true,"Sound":false,"Vibration":true,"EnhancedFPS":true,)"
                        R"("EnhancedQuality":false})");
        ASSERT_TRUE(prefs.Flush());
    }
    Platform::MainLoop loop(2);
    Platform::MainLoop::Scope scope(loop);
    // Takes the task by value and so owns it while the loop runs it to its end, then checks that
    // the step succeeded.
    auto await = [&loop](Platform::Task<Common::Utils::AsyncResult<>> task) {
        EXPECT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.Result().Success()) << task.Result().ToString();
    };
    // The first run takes the settings over and changes two of them: Music from true to false and
    // EnhancedQuality from false to true. The second run has to find the changed values.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "second run");
        std::shared_ptr<Platform::Container> container =
            ComposeProgram(settings_, MakeProgramRegistry()).scope->Build();
        auto settings = container->Resolve<Modules::Settings::SettingsManager>();
        // The class and its interface must lead to one object; otherwise the test would change
        // settings that the rest of the program does not see.
        ASSERT_EQ(static_cast<Core::ISettingsManager*>(settings.get()),
                  container->Resolve<Core::ISettingsManager>().get());
        // The save module restores the states before the managers start.
        await(container->Resolve<Core::IFilesManager>()->Init());
        auto save = container->Resolve<Core::ISaveManager>();
        await(save->Init());
        await(settings->Init());
        // Sound is never changed here, so false has to arrive by two ways: from the old
        // preferences in the first run and from the save in the second.
        EXPECT_FALSE(settings->Sound().Value()) << "moved from the preferences";
        if (run == 0) {
            // Still the planted value, checked before it is changed, so that false in the second
            // run can only come from the change.
            EXPECT_TRUE(settings->Music().Value());
            settings->Music().SetValue(false);
            settings->EnhancedQuality().SetValue(true);
            save->Save();
        } else {
            EXPECT_FALSE(settings->Music().Value());
            EXPECT_TRUE(settings->EnhancedQuality().Value());
            Platform::FilePreferences prefs(Platform::FilePreferences::InDataFolder(data_.Path()));
            // With the old copy removed, the values of this run cannot have been taken from the
            // preferences a second time.
            EXPECT_FALSE(prefs.HasKey("SettingsState")) << "the old copy is gone";
        }
        // Ends this run's services before the next composition opens the same data folder.
        container->Dispose();
    }
}

TEST_F(CompositionTest, CurrenciesStartFromTheDesignDataAndARestartRestoresTheirAmounts) {
    Platform::MainLoop loop(2);
    Platform::MainLoop::Scope scope(loop);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "second run");
        std::shared_ptr<Platform::Container> container =
            ComposeProgram(settings_, MakeProgramRegistry()).scope->Build();
        // The amounts depend on the design data and on the save, so both have to be loaded before
        // the currency manager is asked.
        ASSERT_NO_FATAL_FAILURE(StartSavedData(*container, loop));
        const auto currencies = container->Resolve<Core::ICurrencyManager>();
        ASSERT_EQ(currencies->Currencies().size(), 9U);
        if (run == 0) {
            EXPECT_EQ(currencies->GetAmount(Game::CurrencyKeys::Gold), 100.0);
            EXPECT_EQ(currencies->GetAmount(Game::CurrencyKeys::Hard), 15.0);
            // One amount goes down, one goes up and one stays. Gold ends at 100 - 40 = 60,
            // RuneBlue at 3 and Hard at its starting 15, so the second run can tell a restored
            // amount from a starting one.
            ASSERT_TRUE(currencies->SpendCurrency(Game::CurrencyKeys::Gold, 40));
            currencies->AddCurrency(Game::CurrencyKeys::RuneBlue, 3);
            Platform::Task<> saved = container->Resolve<Core::ISaveManager>()->SaveAsync();
            // The save has to be complete before the container goes out of scope, as the next run
            // reads what it wrote.
            ASSERT_TRUE(loop.RunUntil([&] { return saved.IsCompleted(); }, 0.01, 5000));
        } else {
            // 60 and not 100: the starting amounts of the design data must not be applied again
            // over a restored save.
            EXPECT_EQ(currencies->GetAmount(Game::CurrencyKeys::Gold), 60.0);
            EXPECT_EQ(currencies->GetAmount(Game::CurrencyKeys::RuneBlue), 3.0);
            EXPECT_EQ(currencies->GetAmount(Game::CurrencyKeys::Hard), 15.0);
        }
    }
}

TEST_F(CompositionTest, TheQuestsAreTheFeatsServicesWithTheirSixCheckersAtStart) {
    using namespace Tarnwell::Game;
    Platform::MainLoop loop(2);
    Platform::MainLoop::Scope scope(loop);
    std::shared_ptr<Platform::Container> container =
        ComposeProgram(settings_, MakeProgramRegistry()).scope->Build();
    // Both pairs check that the board's interface and the economy's class give the same object, so
    // progress made through one is seen through the other.
    EXPECT_EQ(container->Resolve<Board::IFeatsMilestoneCheckerService>().get(),
              static_cast<Board::IFeatsMilestoneCheckerService*>(
                  container->Resolve<Economy::FeatsMilestoneCheckerService>().get()));
    EXPECT_EQ(container->Resolve<Board::IFeatsMilestoneManager>().get(),
              static_cast<Board::IFeatsMilestoneManager*>(
                  container->Resolve<Economy::FeatsMilestoneManager>().get()));
    std::vector<int> types;
    // Collects the checkers' types in the order the container returns them; the comparison below
    // fixes that order as well as the set.
    for (const auto& checker : container->ResolveAll<Economy::IFeatChecker>()) {
        types.push_back(static_cast<int>(checker->FeatType()));
    }
    EXPECT_EQ(types, (std::vector<int>{0, 7, 8, 9, 10, 12}));
    // The levels come from the design data, so the configs must be started before LevelData is
    // asked.
    ASSERT_NO_FATAL_FAILURE(StartSavedData(*container, loop));
    container->Resolve<Managers::Battle::BattleState>()->SetLevel(1);
    const Data::Battle::MainLevelData* level =
        container->Resolve<Economy::IBattleManager>()->LevelData();
    ASSERT_NE(level, nullptr);
    // The battle state's level works as an index from zero: level 1 must give the entry at index
    // 1, the second in the config.
    EXPECT_EQ(level->Level,
              container->Resolve<Data::Battle::BattleLevelsConfig>()->Levels.at(1).Level);
}

TEST_F(CompositionTest, TheAdventuresStatesAreSavedAndARestartRestoresThem) {
    using namespace Tarnwell::Game::Managers::Battle;
    using Tarnwell::Game::Data::Equipments::EquipmentsType;
    Platform::MainLoop loop(2);
    Platform::MainLoop::Scope scope(loop);
    // Lives outside the loop to carry the id from the first run into the second, where the
    // restored piece is compared with it.
    std::string viewId;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "second run");
        std::shared_ptr<Platform::Container> container =
            ComposeProgram(settings_, MakeProgramRegistry()).scope->Build();
        ASSERT_NO_FATAL_FAILURE(StartSavedData(*container, loop));
        const auto equipments = container->Resolve<EquipmentsManager>();
        const auto hero = container->Resolve<HeroManager>();
        const auto upgrade = container->Resolve<UpgradeGenerationManager>();
        const auto battle = container->Resolve<BattleState>();
        if (run == 0) {
            // The first piece is generated and put on; the second, generated below, is left
            // waiting. The save thus has to hold both a worn piece and one not yet decided on. The
            // test counts on the first piece being one for the head.
            equipments->GenerateEquipment();
            equipments->SetEquipment();
            viewId = equipments->GetEquipment(EquipmentsType::Head)->ViewId;
            equipments->GenerateEquipment();
            hero->AddProgress(40);
            upgrade->StartUpgrade();
            battle->SetLevel(3);
            // Everything is changed before this one save, so a state that does not take part in it
            // shows up in the second run.
            Platform::Task<> saved = container->Resolve<Core::ISaveManager>()->SaveAsync();
            ASSERT_TRUE(loop.RunUntil([&] { return saved.IsCompleted(); }, 0.01, 5000));
        } else {
            // Nothing is generated in this run, so a piece found on the head can only come from
            // the save.
            const std::shared_ptr<EquipmentSaveData> head =
                equipments->GetEquipment(EquipmentsType::Head);
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(head->ViewId, viewId);
            EXPECT_EQ(head->Stats.size(), 2U) << "the content's damage and health";
            ASSERT_NE(equipments->GeneratedEquipment(), nullptr);
            EXPECT_FLOAT_EQ(hero->Progress(), 40);
            EXPECT_TRUE(upgrade->UpgradeInProcess());
            EXPECT_EQ(battle->Level(), 3);
        }
    }
    // Covers both runs: a state that loads with an error fails here even if its values happen to
    // match.
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty())
        << ::testing::PrintToString(log_.Texts(Platform::LogLevel::Error));
}

TEST_F(CompositionTest, AHeadlessRunStartsTheModulesAndTheDeviceBridgeQuitsThroughTheHost) {
    // Offline, the chronometer's start would stop at the error alert.
    TimeServer time(kContent);
    // Has to be set before the run is created from these settings.
    settings_.backendUrl = time.Url();
    TestSupport::ProgramRun run(settings_, std::make_unique<TestSupport::NullRenderBackend>());
    Tarnwell::AppController* controller = &run.Controller();
    Platform::EngineHost& host = run.Host();
    const std::shared_ptr<Platform::SceneManager> scenes = run.Scenes();
    const std::shared_ptr<Platform::EventSystem> events = run.Events();
    Platform::Node* framework = run.FrameworkRoot();
    run.StepUntil([&] { return controller->IsInit(); });
    // The stepping may also end without the controller being ready, so the condition is checked
    // again before anything relies on it.
    ASSERT_TRUE(controller->IsInit());
    // At least one request shows that the chronometer's start really reached the local server.
    EXPECT_GE(time.RequestCount(), 1U);
    // The screen system made the framework's layers in the persistent scene, lowest first.
    const auto screens = controller->Container()->Resolve<UI::ScreenSystem>();
    EXPECT_EQ(screens->GetNode().Parent(), framework);
    // The screens must use the very event system that the host feeds, or taps would not reach
    // them.
    EXPECT_EQ(screens->EventSystem(), events);
    EXPECT_NE(screens->OrderCanvas(UI::CoreOrderKeys::MainOrder), nullptr);
    EXPECT_NE(screens->OrderCanvas(UI::CoreOrderKeys::NotificationOrder), nullptr);
    // The game's layers too; start-up ended on the main screen with the loader closed, in the
    // game scene.
    EXPECT_NE(screens->OrderCanvas(Game::GameOrderKeys::OfflineIncome), nullptr);
    EXPECT_EQ(controller->CurrentLoadingStep().Value(), Tarnwell::LoadingStep::End);
    ASSERT_NE(screens->CurrentScreen(), nullptr);
    EXPECT_EQ(screens->CurrentScreen()->ScreenKey(), Game::ScreenKeys::MainOrder::Main);
    EXPECT_TRUE(screens->ScreensOf(Game::GameOrderKeys::LoadingOrder).empty());
    EXPECT_NE(scenes->FindSceneByBuildIndex(Tarnwell::AppController::GameSceneBuildIndex), nullptr);

    const auto device = controller->Container()->Resolve<Core::IDeviceManager>();
    // The device manager reports the region of "en-GB" in lower case; the language part is what
    // the localization uses further down.
    EXPECT_EQ(device->CurrentLocale(), "gb");
    EXPECT_TRUE(fs::is_regular_file(data_.Path() / "device_id"));
    EXPECT_EQ(controller->Container()->Resolve<Core::IFilesManager>()->DataPath(),
              data_.Path().generic_string());
    // The container must hand out the running host itself, because the program acts on its
    // application through this interface.
    EXPECT_EQ(controller->Container()->Resolve<Platform::IApplication>().get(), &host);
    // The tables of the content folder, in the device's language.
    const auto localization = controller->Container()->Resolve<Core::ILocalizationManager>();
    EXPECT_EQ(localization->CurrentLanguageCode(), "en");
    EXPECT_EQ(localization->Get("APP_NAME"), "Bunker");
    EXPECT_EQ(localization->GetActiveLanguageCodeList(), (std::vector<std::string>{"en", "ru"}));
    // Headless: the sounds and their config are there, the output is the null device and no
    // SDL audio was opened.
    const auto audio = controller->Container()->Resolve<UI::AudioSystem>();
    EXPECT_EQ(audio->GetChannelSource(Core::AudioChannel::Music)->OutputGroup(),
              audio->GetGroup(Core::AudioChannel::Music))
        << "the audio system's Init ran before the managers";
    // A list with entries shows that the config was read, not just registered.
    EXPECT_FALSE(controller->Container()->Resolve<UI::AudioConfig>()->GetTypedDataList().empty());
    // The game's design data was read at the configs manager's start.
    EXPECT_FALSE(controller->Container()->Resolve<Game::MergeConfig>()->GetTypedDataList().empty());
    EXPECT_FALSE(controller->Container()->Resolve<Game::StoreConfig>()->AllShopItems().empty());
    // The ads run on the desktop's ad network, whose adapter sits beside the screen system,
    // and the analytics SDK reports into the data folder.
    const auto adapters = controller->Container()->ResolveAll<Core::IAdsAdapter>();
    ASSERT_EQ(adapters.size(), 1U);
    EXPECT_EQ(adapters[0]->Name(), "mediation");
    EXPECT_NE(framework->Find("~~mediation"), nullptr);
    EXPECT_NE(framework->Find("[AdOverlay]"), nullptr);
    EXPECT_NE(controller->Container()->Resolve<Core::IAdsManager>(), nullptr);
    std::ifstream analytics(data_.Path() / "analytics.jsonl");
    std::string firstLine;
    // If the file is missing or empty the line stays empty, and the search below fails as it
    // should.
    std::getline(analytics, firstLine);
    EXPECT_NE(firstLine.find(R"("type":"activation")"), std::string::npos) << firstLine;
    // The cast gives null for any other audio device, so the assertion also proves which device
    // was composed.
    const auto output = std::dynamic_pointer_cast<Platform::NullAudioDevice>(
        controller->Container()->Resolve<Platform::IAudioDevice>());
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->IsRunning());
    // SDL returns the subset of the asked subsystems that are initialized, so 0 means that audio
    // is not open.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // Other modules may fail without their servers; these must not.
    for (const std::string& line : log_.Texts(Platform::LogLevel::Error)) {
        // Each error line is searched for the tags of the modules that have to work offline; an
        // error from another writer is let through.
        for (const char* writer :
             {"[DeviceManager]", "[DesktopDeviceAdapter]", "[LocalFilesManager]",
              "[ConfigsManager]", "[LocalizationManager]", "[LocalizationPackageAdapter]",
              "[Localization]", "[AudioSystem]", "[SettingsManager]", "[AssetCatalogue]",
              "[AdsManager]", "[MediationAdsAdapter]", "[Analytics]", "[AnalyticsSdk]"}) {
            EXPECT_EQ(line.find(writer), std::string::npos) << line;
        }
    }

    const auto native = controller->Container()->Resolve<Common::NativeUtils>();
    native->QuitApplication();  // no host attached yet: dropped
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Warning, "Quit asked while no application"));
    // The dropped request must leave no trace: the host still steps, and the quit below is caused
    // by the second call alone.
    EXPECT_TRUE(host.Step());

    quitPath_->Attach(&host);
    native->QuitApplication();
    // The request is only noted at first. The next Step acts on it by returning false, and after
    // that the host no longer runs.
    EXPECT_TRUE(host.QuitRequested());
    EXPECT_FALSE(host.Step());
    EXPECT_FALSE(host.IsRunning());
    // The quit path belongs to the fixture and outlives this run, so it must let go of the host
    // before the host is destroyed.
    quitPath_->Attach(nullptr);
}

// Whether each config of the container is handed out under R when it is an R.
template <class R>
void ExpectServedAs(Platform::Container& container,
                    const std::vector<std::shared_ptr<Core::IConfig>>& configs, const char* role,
                    std::vector<std::string>& misses) {
    // What the container returns for the role R, to be compared with what the configs really are.
    const std::vector<std::shared_ptr<R>> served = container.ResolveAll<R>();
    for (const std::shared_ptr<Core::IConfig>& config : configs) {
        // The cast asks the object itself whether it plays the role; a config that does not is
        // left out and counts as no miss.
        const R* asRole = dynamic_cast<const R*>(config.get());
        if (asRole == nullptr) continue;
        // Compares addresses and not contents, so a second instance of the same config class does
        // not count as being served.
        const bool found = std::ranges::any_of(
            served, [asRole](const std::shared_ptr<R>& each) { return each.get() == asRole; });
        // Misses are collected and not reported at once, so one run names every config and role
        // that is wrong.
        if (!found) misses.push_back(Core::RuntimeClassNameOf(*config) + ": not served as " + role);
    }
}

TEST_F(CompositionTest, EveryConfigOfTheProgramIsServedUnderEachConfigRoleItPlays) {
    std::shared_ptr<Platform::Container> container =
        ComposeProgram(settings_, MakeProgramRegistry()).scope->Build();
    std::vector<std::shared_ptr<Core::IConfig>> configs = container->ResolveAll<Core::IConfig>();
    // Adds configs that are handed out as IJsonConfig but not as IConfig, so that a gap in one
    // registration does not hide a config from the checks. The pointer comparison keeps those
    // found under both from being listed twice.
    for (const std::shared_ptr<Core::IJsonConfig>& json :
         container->ResolveAll<Core::IJsonConfig>()) {
        if (std::ranges::none_of(configs, [&](const auto& each) { return each == json; })) {
            configs.push_back(json);
        }
    }
    // Guards the checks below, which would all pass on an empty or nearly empty list.
    ASSERT_GT(configs.size(), 40U) << "the modules' configs and the design data";
    std::vector<std::string> misses;
    ExpectServedAs<Core::IJsonConfig>(*container, configs, "IJsonConfig", misses);
    ExpectServedAs<Core::IJsonLoader>(*container, configs, "IJsonLoader", misses);
    ExpectServedAs<Core::BaseConfig>(*container, configs, "BaseConfig", misses);
    ExpectServedAs<Core::IEntityConfig>(*container, configs, "IEntityConfig", misses);
    ExpectServedAs<Core::ICurrencyConfig>(*container, configs, "ICurrencyConfig", misses);
    ExpectServedAs<Game::IRealBuyConfig>(*container, configs, "IRealBuyConfig", misses);
    // Compared with an empty vector so that a failure prints the misses themselves.
    EXPECT_EQ(misses, std::vector<std::string>{});
    // The framework's entity configs are found by what they are, as the game's are.
    const auto currencies = container->Resolve<Modules::Currency::CurrencyConfig>();
    const auto entities = container->ResolveAll<Core::IEntityConfig>();
    // The same object is looked for, reached through its own class on one side and through the
    // common role on the other.
    EXPECT_TRUE(std::ranges::any_of(entities, [&](const auto& entity) {
        return entity.get() == static_cast<Core::IEntityConfig*>(currencies.get());
    }));
}

TEST_F(CompositionTest, PurchasingStartsAfterTheChronometerOverTheDesktopStore) {
    std::shared_ptr<Platform::Container> container =
        ComposeProgram(settings_, MakeProgramRegistry()).scope->Build();
    std::vector<std::string> names;
    for (const std::shared_ptr<Core::IManager>& manager :
         container->Resolve<Core::ManagerInitializer>()->Managers()) {
        names.push_back(Core::RuntimeClassNameOf(*manager));
    }
    // Gives the position of a name, or the end if it is absent. Positions of one vector can be
    // compared with <, which is how the start order is checked.
    const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name); };
    ASSERT_NE(at("PurchasingManager"), names.end());
    // An absent chronometer would be found at the end, after the purchasing manager, and fail here
    // too.
    EXPECT_LT(at("ChronometerManager"), at("PurchasingManager"));
    EXPECT_LT(at("PurchasingManager"), at("SettingsManager"));

    const auto adapters = container->ResolveAll<Modules::Purchasing::IPurchasingAdapter>();
    ASSERT_EQ(adapters.size(), 1u);
    EXPECT_EQ(Core::RuntimeClassNameOf(*adapters[0]), "PhoneStorePurchasingAdapter");
    bool realMoney = false;
    for (const auto& processor :
         container->ResolveAll<Adapters::Modules::Economy::IPriceProcessor>()) {
        // Keeps true once it was found, whatever place the processor has in the list.
        realMoney = realMoney || Core::RuntimeClassNameOf(*processor) == "RealCurrencyProcessor";
    }
    EXPECT_TRUE(realMoney);
    EXPECT_EQ(container->ResolveAll<Modules::Purchasing::IPurchasingItemsProvider>().size(), 1u)
        << "the game's products";
    // The cast gives null for any other store, so this checks which one was composed as well as
    // that there is one.
    EXPECT_TRUE(std::dynamic_pointer_cast<Platform::DesktopStore>(
        container->Resolve<Platform::IStoreService>()));

    Platform::MainLoop loop;
    Platform::MainLoop::Scope scope(loop);
    // Building the container reads no design data; the purchasing config is filled only when the
    // configs manager starts, so Init has to finish before the check.
    Platform::Task<Common::Utils::AsyncResult<>> configs =
        container->Resolve<Core::IConfigsManager>()->Init();
    ASSERT_TRUE(loop.RunUntil([&] { return configs.IsCompleted(); }));
    EXPECT_FALSE(container->Resolve<Modules::Purchasing::InAppPurchasingConfig>()->TermsUrl.empty())
        << "read from the design data";
}

TEST_F(CompositionTest, EveryPriceAndRewardKindOfTheGameHasOneProcessorInTheGamesOrder) {
    std::shared_ptr<Platform::Container> container =
        ComposeProgram(settings_, MakeProgramRegistry()).scope->Build();
    namespace Economy = Adapters::Modules::Economy;
    std::vector<std::string> prices, rewards;
    for (const auto& processor : container->ResolveAll<Economy::IPriceProcessor>()) {
        prices.push_back(Core::RuntimeClassNameOf(*processor));
    }
    for (const auto& processor : container->ResolveAll<Economy::IRewardProcessor>()) {
        rewards.push_back(Core::RuntimeClassNameOf(*processor));
    }
    // The order is compared too, so a processor registered in another place fails even if the set
    // is the same.
    EXPECT_EQ(prices,
              (std::vector<std::string>{"RealCurrencyProcessor", "CurrencyPriceProcessor"}));
    EXPECT_EQ(rewards,
              (std::vector<std::string>{
                  "BoostRewardProcessor", "RandomRewardByLevelProcessor", "ChestRewardProcessor",
                  "CurrencyRewardProcessor", "EnergyRewardProcessor", "FieldRewardProcessor",
                  "ItemRewardProcessor", "KrakenScoreRewardProcessor",
                  "OpenConditionRewardProcessor", "PeaceEquipmentRewardProcessor",
                  "RandomPeaceEquipmentRewardProcessor", "RandomRewardProcessor",
                  "SubscriptionRewardProcessor", "UpgradeStorageRewardProcessor"}));
    // 2 price processors and 14 reward processors make 16, so each is also served under the common
    // role, and nothing else is.
    EXPECT_EQ(container->ResolveAll<Economy::IEconomyProcessor>().size(), 16u);

    // One default-built reward of each kind, 14 in all, as many as there are reward processors. A
    // new kind has to be added here to be covered.
    const std::vector<std::shared_ptr<Economy::IReward>> kinds = {
        std::make_shared<Game::Currency>(),
        std::make_shared<Game::ItemReward>(),
        std::make_shared<Game::EnergyReward>(),
        std::make_shared<Game::ChestReward>(),
        std::make_shared<Game::FieldReward>(),
        std::make_shared<Game::KrakenScoreReward>(),
        std::make_shared<Game::OpenConditionReward>(),
        std::make_shared<Game::PeaceEquipmentReward>(),
        std::make_shared<Game::RandomPeaceEquipmentReward>(),
        std::make_shared<Game::RandomReward>(),
        std::make_shared<Game::UpgradeSotrageReward>(),
        std::make_shared<Economy::BoostReward>(),
        std::make_shared<Economy::RandomRewardByLevel>(),
        std::make_shared<Economy::SubscriptionReward>()};
    for (const auto& kind : kinds) {
        // Counts the processors that accept the kind. 0 would mean that nothing can grant it, 2
        // that the choice depends on the order of registration; only 1 passes.
        const auto serving = std::ranges::count_if(
            container->ResolveAll<Economy::IRewardProcessor>(),
            [&](const auto& processor) { return processor->IsCompatible(kind); });
        EXPECT_EQ(serving, 1) << kind->ToString();
    }
}

}  // namespace
}  // namespace Bunker
