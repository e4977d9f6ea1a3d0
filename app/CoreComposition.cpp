#include "app/CoreComposition.h"

#include "app/SceneRuntime.h"
#include "common/device/EmailUtils.h"
#include "common/device/NativeUtils.h"
#include "common/device/SoftwareKeyboardAreaUtil.h"
#include "common/net/UrlPath.h"
#include "core/app/CoreManagerInjectAdapter.h"
#include "core/chronometer/ChronometerModuleConfig.h"
#include "core/composition/RegistryInjectAdapter.h"
#include "core/currency/CurrencyModuleConfig.h"
#include "core/economy/EconomyModuleConfig.h"
#include "core/exchange/SaveExchangeConfig.h"
#include "core/files/LocalFilesSettings.h"
#include "core/modules/BehaviourInjectAdapter.h"
#include "core/modules/ConfigsModuleConfig.h"
#include "core/modules/CoreModulesInjectAdapter.h"
#include "core/modules/LocalFilesModuleConfig.h"
#include "core/modules/ZazeZodeConfig.h"
#include "core/save/SaveModuleConfig.h"
#include "debug/module/DebugMenuSettings.h"
#include "debug/module/DebugModuleConfig.h"
#include "game/economy/drops/DropItemsModuleConfig.h"
#include "game/start/AppControllerInjectAdapter.h"
#include "game/start/GameComposition.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/analytics/JsonLinesAnalyticsSdk.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/device/SdlClipboard.h"
#include "platform/log/Log.h"
#include "platform/prefs/FilePreferences.h"
#include "platform/reactive/MessageBus.h"
#include "platform/store/DesktopStore.h"
#include "services/adnetwork/MediationAdsModuleConfig.h"
#include "services/ads/AdsModuleConfig.h"
#include "services/analytics/AnalyticsModuleConfig.h"
#include "services/analytics/AnalyticsSdkAdapterConfig.h"
#include "services/codes/KALDOCodesModuleConfig.h"
#include "services/device/DeviceModuleConfig.h"
#include "services/gameserver/GameServerModuleConfig.h"
#include "services/kaldo/KALDOConnectionConfig.h"
#include "services/promotion/TWGamesModuleConfig.h"
#include "services/purchasing/PurchasingModuleConfig.h"
#include "services/servertime/ServerTimeModuleConfig.h"
#include "services/storeservices/PhoneStoreModuleConfig.h"
#include "tutorial/module/TutorialModuleConfig.h"
#include "ui/audio/AudioModuleConfig.h"
#include "ui/localization/LocalizationModuleConfig.h"
#include "ui/screens/ScreensModuleConfig.h"
#include "ui/settings/SettingsModuleConfig.h"

namespace Bunker {

namespace {

using namespace ZazeZode;

// The objects that stand in for the engine and the phone's runtime, as scene components
// would be registered.
std::shared_ptr<Core::BehaviourInjectAdapter> PlatformAdapter(const CompositionSettings& settings) {
    auto adapter = std::make_shared<Core::BehaviourInjectAdapter>();
    auto native =
        std::make_shared<Common::NativeUtils>(Common::NativeUtilsSettings{}, settings.device,
                                              settings.urlOpener, settings.quitApplication);
    adapter->AddBehaviour(settings.device);
    adapter->AddBehaviour(settings.urlOpener);
    adapter->AddBehaviour(native);
    adapter->AddBehaviour(std::make_shared<Common::EmailUtils>(native));
    adapter->AddBehaviour(std::make_shared<Common::SoftwareKeyboardAreaUtil>(settings.device));
    adapter->AddBehaviour<Platform::SdlClipboard, Platform::IClipboard>(
        std::make_shared<Platform::SdlClipboard>());
    adapter->AddBehaviour<Platform::FilePreferences, Platform::IPreferences>(
        std::make_shared<Platform::FilePreferences>(
            Platform::FilePreferences::InDataFolder(settings.dataDir)));
    // The process-wide bus of the board's messages (drags, feed previews, board alerts).
    adapter->AddBehaviour(std::make_shared<Platform::MessageBus>());
    return adapter;
}

std::shared_ptr<Modules::Localization::LocalizationModuleConfig> Localization(
    const CompositionSettings& settings) {
    auto config = std::make_shared<Modules::Localization::LocalizationModuleConfig>(
        settings.contentDir / "localization");
    if (settings.device) config->systemLanguageCode = settings.device->Facts().Locale;
    return config;
}

// The clips by the scene runtime's catalogue of the same content folder, which has listed it
// already; without a runtime the folder is listed here.
std::shared_ptr<UI::AudioModuleConfig> Audio(const CompositionSettings& settings,
                                             const SceneRuntime* scenes) {
    auto config = std::make_shared<UI::AudioModuleConfig>();
    if (scenes != nullptr && scenes->assets) {
        config->Clips =
            std::make_shared<Platform::AudioClipLibrary>(scenes->assets->SharedCatalogue());
    } else {
        Platform::AssetCatalogue catalogue;
        catalogue.AddFromContent(settings.contentDir);
        config->Clips = std::make_shared<Platform::AudioClipLibrary>(std::move(catalogue));
    }
    return config;
}

// A window plays through the sound card; a headless run keeps the module's null device, so
// no test or tool opens an audio device. After the settings text, which names the groups.
void ChooseAudioOutput(UI::AudioModuleConfig& config, const CompositionSettings& settings) {
    if (settings.headless) return;
    config.Mixer = config.CreateMixer();
    config.Device = std::make_shared<Platform::SdlAudioDevice>(config.Mixer);
}

// A module's deployment settings; a file that does not fit is logged and the defaults serve.
template <class Settings>
Settings Deployment(const CompositionSettings& settings) {
    Common::Utils::AsyncResult<Settings> loaded = Settings::Load(settings.contentDir);
    if (!loaded.Success()) Platform::Log::Error(loaded.ErrorMessage());
    return loaded.Result();
}

// The deployment's time service, or the same path on the --backend server.
Services::ServerTimeSettings ServerTime(const CompositionSettings& settings) {
    auto serverTime = Deployment<Services::ServerTimeSettings>(settings);
    if (!settings.backendUrl.empty()) {
        serverTime.Url =
            Services::ServerTimeSettings::OnBackend(serverTime.Url, settings.backendUrl);
    }
    return serverTime;
}

// The deployment's save server, or the same API on the --backend server.
Core::SaveExchangeSettings SaveExchange(const CompositionSettings& settings) {
    auto exchange = Deployment<Core::SaveExchangeSettings>(settings);
    if (!settings.backendUrl.empty()) {
        exchange.URl = Core::SaveExchangeSettings::OnBackend(exchange.URl, settings.backendUrl);
    }
    return exchange;
}

// The player backend of the deployment, or its path on the --backend server.
std::shared_ptr<Modules::KALDO::KALDOConnectionConfig> KALDOConnection(
    const CompositionSettings& settings) {
    using Modules::KALDO::KALDOConnectionSettings;
    auto connection = Deployment<KALDOConnectionSettings>(settings);
    if (!settings.backendUrl.empty()) {
        connection.ApiUrl =
            KALDOConnectionSettings::OnBackend(connection.ApiUrl, settings.backendUrl);
    }
    return std::make_shared<Modules::KALDO::KALDOConnectionConfig>(std::move(connection));
}

// The game backend of the deployment, or its path on the --backend server.
std::shared_ptr<Modules::GameServer::GameServerModuleConfig> GameServer(
    const CompositionSettings& settings) {
    using Modules::GameServer::GameServerSettings;
    auto server = Deployment<GameServerSettings>(settings);
    if (!settings.backendUrl.empty()) {
        server.ServerUrl = GameServerSettings::OnBackend(server.ServerUrl, settings.backendUrl);
    }
    return std::make_shared<Modules::GameServer::GameServerModuleConfig>(std::move(server));
}

// The deployment's banner lists, or the list's path on the --backend server.
std::shared_ptr<Modules::TWGames::TWGamesModuleConfig> Promotion(
    const CompositionSettings& settings) {
    using Modules::TWGames::PromotionSettings;
    auto lists = Deployment<PromotionSettings>(settings);
    if (!settings.backendUrl.empty()) {
        lists.AndroidUrl = Common::Utils::BaseUrlOnServer(
            lists.AndroidUrl, PromotionSettings::DefaultPath, settings.backendUrl);
    }
    return std::make_shared<Modules::TWGames::TWGamesModuleConfig>(std::move(lists));
}

// The analytics SDK of the desktop, writing its reports into the data folder, with the
// deployment's key.
std::shared_ptr<Modules::Analytics::AnalyticsModuleConfig> Analytics(
    const CompositionSettings& settings) {
    auto sdk = std::make_shared<Platform::JsonLinesAnalyticsSdk>(
        Platform::JsonLinesAnalyticsSettings::InDataFolder(settings.dataDir));
    auto config = std::make_shared<Modules::Analytics::AnalyticsModuleConfig>();
    config->Adapters = {std::make_shared<Modules::Analytics::AnalyticsSdkAdapterConfig>(
        Deployment<Modules::Analytics::AnalyticsSdkSettings>(settings), std::move(sdk))};
    return config;
}

// The desktop's simulated ad network, its overlay beside the screen system. Headless, an ad
// closes itself once it has paid; in a window it waits for the player's close.
std::shared_ptr<Modules::MediationAds::MediationAdsModuleConfig> MediationAds(
    const CompositionSettings& settings) {
    Platform::SimulatedAdsSettings ads;
    ads.CloseWhenFinished = settings.headless;
    auto network = std::make_shared<Platform::SimulatedAdNetwork>(ads);
    if (settings.screensParent != nullptr) network->AttachOverlay(*settings.screensParent);
    auto config = std::make_shared<Modules::MediationAds::MediationAdsModuleConfig>(
        Deployment<Modules::MediationAds::MediationAdsSettings>(settings), std::move(network));
    config->BehaviourNode = settings.screensParent;
    return config;
}

// The registered display layers and screens.
std::shared_ptr<UI::ScreensModuleConfig> Screens(const CompositionSettings& settings,
                                                 const Core::Registry& registry) {
    auto config = std::make_shared<UI::ScreensModuleConfig>();
    config->UseRegistered(registry);
    config->BehaviourNode = settings.screensParent;
    return config;
}

// The settings module with the profile screens' flags and icons, filled from their texts by
// the configs manager.
std::shared_ptr<Modules::Settings::SettingsModuleConfig> Settings() {
    auto config = std::make_shared<Modules::Settings::SettingsModuleConfig>();
    config->countriesViewConfig =
        std::make_shared<Modules::Settings::CountriesViewConfig>("CountriesViewConfig");
    config->playerIconsViewConfig =
        std::make_shared<Modules::Settings::PlayerIconsViewConfig>("PlayerIconsViewConfig");
    return config;
}

// The component classes templates name: the scene runtime's, or the registry's without one.
std::shared_ptr<const Platform::ComponentRegistry> ProgramComponents(const Core::Registry& registry,
                                                                     const SceneRuntime* scenes) {
    if (scenes != nullptr && scenes->registry) return scenes->registry;
    auto own = std::make_shared<Platform::ComponentRegistry>();
    RegisterProgramComponents(registry, *own);
    return own;
}

// The flying-items module with its controller's template, under the framework's root.
std::shared_ptr<Modules::DropItems::DropItemsModuleConfig> DropItems(
    const CompositionSettings& settings, const Core::Registry& registry,
    const SceneRuntime* scenes) {
    auto config = std::make_shared<Modules::DropItems::DropItemsModuleConfig>();
    config->BehaviourNode = settings.screensParent;
    // A missing or broken template is logged by the loader; icons then have no default look.
    config->dropItemsController = Platform::Prefab::LoadFile(
        settings.contentDir / "prefabs" / "drops" / "DropItemsSystem.json",
        *ProgramComponents(registry, scenes));
    return config;
}

// The debug menu with its template, unless the deployment leaves it out. The template names
// the program's component classes: the scene runtime's, or the registry's without one.
std::shared_ptr<Modules::Debug::DebugModuleConfig> DebugMenu(const CompositionSettings& settings,
                                                             const Core::Registry& registry,
                                                             const SceneRuntime* scenes) {
    if (!Deployment<Modules::Debug::DebugMenuSettings>(settings).Included) {
        Platform::Log::Info("[CoreComposition] This deployment has no debug menu");
        return nullptr;
    }
    std::shared_ptr<const Platform::ComponentRegistry> components =
        ProgramComponents(registry, scenes);
    auto config = std::make_shared<Modules::Debug::DebugModuleConfig>();
    config->BehaviourNode = settings.screensParent;
    // A missing or broken template is logged by the loader; the menu then stays away.
    config->debugController = Platform::Prefab::LoadFile(
        settings.contentDir / "prefabs" / "debug" / "DebugMenu.json", *components);
    return config;
}

// The platform the controller was started on, for the modules that ask it directly (the
// settings' frame-rate rule); nothing when the container is built without a start.
class StartedApplicationAdapter final : public Core::SceneInjectAdapter {
public:
    explicit StartedApplicationAdapter(std::weak_ptr<Views::App::AppController> controller)
        : controller_(std::move(controller)) {}

    void Configure(Platform::ContainerBuilder& builder) override {
        const std::shared_ptr<Views::App::AppController> controller = controller_.lock();
        Platform::IApplication* application = controller ? controller->Application() : nullptr;
        if (application == nullptr) return;
        builder.RegisterInstance(
            std::shared_ptr<Platform::IApplication>(std::shared_ptr<void>(), application));
    }

private:
    std::weak_ptr<Views::App::AppController> controller_;
};

}  // namespace

std::shared_ptr<const Core::Registry> MakeProgramRegistry() {
    auto registry = std::make_shared<Core::Registry>();
    Tarnwell::GameComposition::Register(*registry);
    return registry;
}

Program ComposeProgram(const CompositionSettings& settings,
                       std::shared_ptr<const Core::Registry> registry, const SceneRuntime* scenes) {
    if (!registry) registry = MakeProgramRegistry();
    // One slot per module, in the framework's module order; a module that is not built yet
    // leaves its slot empty.
    auto modules = std::make_shared<Core::ZazeZodeConfig>();
    std::shared_ptr<Modules::Localization::LocalizationModuleConfig> localization =
        Localization(settings);
    modules->Set(localization);
    modules->Set(std::make_shared<Modules::Device::DeviceModuleConfig>(
        Modules::Device::DesktopDeviceSettings{settings.dataDir, settings.openingUrl}));
    modules->Set(std::make_shared<Core::LocalFilesModuleConfig>(
        Core::LocalFilesSettings::FromDataDir(settings.dataDir), settings.coder, settings.disk));
    modules->Set(KALDOConnection(settings));
    modules->Set(std::make_shared<Modules::KALDOCodes::KALDOCodesModuleConfig>());
    modules->Set(std::make_shared<Core::ConfigsModuleConfig>(settings.contentDir));
    modules->Set(std::make_shared<Services::ServerTimeModuleConfig>(ServerTime(settings)));
    modules->Set(std::make_shared<Core::SaveModuleConfig>());
    modules->Set(std::make_shared<Core::SaveExchangeConfig>(SaveExchange(settings)));
    modules->Set(std::make_shared<Core::ChronometerModuleConfig>());
    modules->Set(std::make_shared<Modules::Currency::CurrencyModuleConfig>());
    modules->Set(std::make_shared<Modules::Economy::EconomyModuleConfig>());
    modules->Set(Screens(settings, *registry));
    modules->Set(GameServer(settings));
    modules->Set(std::make_shared<Modules::Purchasing::PurchasingModuleConfig>());
    modules->Set(std::make_shared<Modules::StoreServices::PhoneStoreModuleConfig>(
        settings.store ? settings.store
                       : Platform::DesktopStore::Open(settings.contentDir, settings.dataDir,
                                                      settings.purchaseDialog)));
    modules->Set(std::make_shared<Modules::Ads::AdsModuleConfig>());
    modules->Set(Promotion(settings));
    modules->Set(Settings());
    modules->Set(Analytics(settings));
    modules->Set(DropItems(settings, *registry, scenes));
    modules->Set(DebugMenu(settings, *registry, scenes));
    modules->Set(MediationAds(settings));
    std::shared_ptr<UI::AudioModuleConfig> audio = Audio(settings, scenes);
    modules->Set(audio);
    modules->Set(std::make_shared<Modules::Tutorial::TutorialModuleConfig>(settings.screensParent));
    modules->LoadModuleSettings(settings.contentDir / "configs");
    // The texts the first manager starts with, read while the container is built and the
    // loader shown.
    localization->ReadSourcesAhead();
    ChooseAudioOutput(*audio, settings);

    Program program;
    program.scope = std::make_shared<Core::CoreLifetimeScope>();
    program.controller = std::make_shared<Tarnwell::AppController>(program.scope);
    program.scope->coreInjectList = {
        PlatformAdapter(settings),
        std::make_shared<Core::CoreManagerInjectAdapter>(),
        std::make_shared<Core::CoreModulesInjectAdapter>(modules),
        std::make_shared<Tarnwell::AppControllerInjectAdapter>(program.controller),
    };
    if (scenes != nullptr) program.scope->coreInjectList.push_back(scenes->InjectAdapter());
    program.scope->coreInjectList.push_back(
        std::make_shared<StartedApplicationAdapter>(program.controller));
    program.scope->gameInjectList = {
        std::make_shared<Core::RegistryInjectAdapter>(std::move(registry))};
    return program;
}

}  // namespace Bunker
