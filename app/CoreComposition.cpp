#include "app/CoreComposition.h"

#include <fstream>
#include <iterator>

#include "app/SceneRuntime.h"
#include "common/device/EmailUtils.h"
#include "common/device/NativeUtils.h"
#include "common/device/SoftwareKeyboardAreaUtil.h"
#include "common/net/UrlPath.h"
#include "core/app/CoreManagerInjectAdapter.h"
#include "core/chronometer/ChronometerModuleConfig.h"
#include "core/currency/CurrencyModuleConfig.h"
#include "core/economy/EconomyModuleConfig.h"
#include "core/exchange/SaveExchangeConfig.h"
#include "core/files/LocalFilesSettings.h"
#include "core/modules/BehaviourInjectAdapter.h"
#include "core/modules/ConfigsInjectAdapter.h"
#include "core/modules/ConfigsModuleConfig.h"
#include "core/modules/CoreModulesInjectAdapter.h"
#include "core/modules/LocalFilesModuleConfig.h"
#include "core/modules/ZazeZodeConfig.h"
#include "core/save/SaveModuleConfig.h"
#include "debug/module/DebugMenuSettings.h"
#include "debug/module/DebugModuleConfig.h"
#include "game/data/GameConfigs.h"
#include "game/economy/feats/FeatsCheckerInjectAdapter.h"
#include "game/start/EconomyInjectAdapter.h"
#include "game/start/GameConfigsInjectAdapter.h"
#include "game/start/GameInjectAdapter.h"
#include "game/start/GameScreens.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/analytics/JsonLinesAnalyticsSdk.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/device/SdlClipboard.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/json/JsonError.h"
#include "platform/log/Log.h"
#include "platform/prefs/FilePreferences.h"
#include "platform/store/DesktopStore.h"
#include "services/adnetwork/MediationAdsModuleConfig.h"
#include "services/ads/AdsModuleConfig.h"
#include "services/analytics/AnalyticsModuleConfig.h"
#include "services/analytics/AnalyticsSdkAdapterConfig.h"
#include "services/codes/KALDOCodesModuleConfig.h"
#include "services/device/DeviceModuleConfig.h"
#include "services/gameserver/GameServerModuleConfig.h"
#include "services/gameserver/GameServerModuleScreenKeys.h"
#include "services/kaldo/KALDOConnectionConfig.h"
#include "services/promotion/TWGamesModuleConfig.h"
#include "services/purchasing/PurchasingModuleConfig.h"
#include "services/servertime/ServerTimeModuleConfig.h"
#include "services/storeservices/PhoneStoreModuleConfig.h"
#include "tutorial/module/TutorialModuleConfig.h"
#include "ui/audio/AudioConfig.h"
#include "ui/audio/AudioModuleConfig.h"
#include "ui/localization/LocalizationModuleConfig.h"
#include "ui/screens/AddressableScreenElement.h"
#include "ui/screens/CoreOrderKeys.h"
#include "ui/screens/CoreScreenKeys.h"
#include "ui/screens/ScreenOrdersDefaultConfig.h"
#include "ui/screens/ScreensConfig.h"
#include "ui/screens/ScreensModuleConfig.h"
#include "ui/settings/SettingsModuleConfig.h"
#include "ui/settings/SettingsModuleScreenKeys.h"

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
    return adapter;
}

std::shared_ptr<Modules::Localization::LocalizationModuleConfig> Localization(
    const CompositionSettings& settings) {
    auto config = std::make_shared<Modules::Localization::LocalizationModuleConfig>(
        settings.contentDir / "localization");
    if (settings.device) config->systemLanguageCode = settings.device->Facts().Locale;
    return config;
}

std::shared_ptr<UI::AudioModuleConfig> Audio(const CompositionSettings& settings) {
    auto config = std::make_shared<UI::AudioModuleConfig>();
    Platform::AssetCatalogue catalogue;
    catalogue.AddFromFile(settings.contentDir / "audio" / "catalogue.json", settings.contentDir);
    config->Clips = std::make_shared<Platform::AudioClipLibrary>(std::move(catalogue));
    return config;
}

// A window plays through the sound card; a headless run keeps the module's null device, so
// no test or tool opens an audio device. After the settings text, which names the groups.
void ChooseAudioOutput(UI::AudioModuleConfig& config, const CompositionSettings& settings) {
    if (settings.headless) return;
    config.Mixer = config.CreateMixer();
    config.Device = std::make_shared<Platform::SdlAudioDevice>(config.Mixer);
}

// The deployment's time service, or the same path on the --backend server.
Services::ServerTimeSettings ServerTime(const CompositionSettings& settings) {
    Common::Utils::AsyncResult<Services::ServerTimeSettings> loaded =
        Services::ServerTimeSettings::Load(settings.contentDir);
    if (!loaded.Success()) Platform::Log::Error(loaded.ErrorMessage());
    Services::ServerTimeSettings serverTime = loaded.Result();
    if (!settings.backendUrl.empty()) {
        serverTime.Url =
            Services::ServerTimeSettings::OnBackend(serverTime.Url, settings.backendUrl);
    }
    return serverTime;
}

// The deployment's save server, or the same API on the --backend server.
Core::SaveExchangeSettings SaveExchange(const CompositionSettings& settings) {
    Common::Utils::AsyncResult<Core::SaveExchangeSettings> loaded =
        Core::SaveExchangeSettings::Load(settings.contentDir);
    if (!loaded.Success()) Platform::Log::Error(loaded.ErrorMessage());
    Core::SaveExchangeSettings exchange = loaded.Result();
    if (!settings.backendUrl.empty()) {
        exchange.URl = Core::SaveExchangeSettings::OnBackend(exchange.URl, settings.backendUrl);
    }
    return exchange;
}

// A module's deployment settings; a file that does not fit is logged and the defaults serve.
template <class Settings>
Settings Deployment(const CompositionSettings& settings) {
    Common::Utils::AsyncResult<Settings> loaded = Settings::Load(settings.contentDir);
    if (!loaded.Success()) Platform::Log::Error(loaded.ErrorMessage());
    return loaded.Result();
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
    Common::Utils::AsyncResult<Modules::Analytics::AnalyticsSdkSettings> loaded =
        Modules::Analytics::AnalyticsSdkSettings::Load(settings.contentDir);
    if (!loaded.Success()) Platform::Log::Error(loaded.ErrorMessage());
    auto sdk = std::make_shared<Platform::JsonLinesAnalyticsSdk>(
        Platform::JsonLinesAnalyticsSettings::InDataFolder(settings.dataDir));
    auto config = std::make_shared<Modules::Analytics::AnalyticsModuleConfig>();
    config->Adapters = {std::make_shared<Modules::Analytics::AnalyticsSdkAdapterConfig>(
        loaded.Result(), std::move(sdk))};
    return config;
}

// The desktop's simulated ad network, its overlay beside the screen system. Headless, an ad
// closes itself once it has paid; in a window it waits for the player's close.
std::shared_ptr<Modules::MediationAds::MediationAdsModuleConfig> MediationAds(
    const CompositionSettings& settings) {
    Common::Utils::AsyncResult<Modules::MediationAds::MediationAdsSettings> loaded =
        Modules::MediationAds::MediationAdsSettings::Load(settings.contentDir);
    if (!loaded.Success()) Platform::Log::Error(loaded.ErrorMessage());
    Platform::SimulatedAdsSettings ads;
    ads.CloseWhenFinished = settings.headless;
    auto network = std::make_shared<Platform::SimulatedAdNetwork>(ads);
    if (settings.screensParent != nullptr) network->AttachOverlay(*settings.screensParent);
    auto config = std::make_shared<Modules::MediationAds::MediationAdsModuleConfig>(
        loaded.Result(), std::move(network));
    config->BehaviourNode = settings.screensParent;
    return config;
}

// A screen of the online modules, shown in the alert layer and loaded by address.
std::shared_ptr<UI::AddressableScreenElement> OnlineScreen(const Core::ScreenKey& key,
                                                           std::string title,
                                                           const std::string& prefab) {
    return std::make_shared<UI::AddressableScreenElement>(
        key, std::move(title), UI::CoreOrderKeys::AlertOrder,
        Platform::AssetReference{"", "prefabs/online/" + prefab});
}

// The settings module with the profile screens' flags and icons read from their configs.
std::shared_ptr<Modules::Settings::SettingsModuleConfig> Settings(
    const CompositionSettings& settings) {
    auto config = std::make_shared<Modules::Settings::SettingsModuleConfig>();
    config->countriesViewConfig =
        std::make_shared<Modules::Settings::CountriesViewConfig>("CountriesViewConfig");
    config->playerIconsViewConfig =
        std::make_shared<Modules::Settings::PlayerIconsViewConfig>("PlayerIconsViewConfig");
    for (Core::BaseConfig* view :
         {static_cast<Core::BaseConfig*>(config->countriesViewConfig.get()),
          static_cast<Core::BaseConfig*>(config->playerIconsViewConfig.get())}) {
        const std::filesystem::path path =
            settings.contentDir / "configs" / (view->Key() + ".json");
        std::ifstream file(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        try {
            if (file) view->LoadFromJSON(text);
        } catch (const Platform::JsonError& failure) {
            Platform::Log::Error("[CoreComposition] " + path.string() + ": " + failure.what());
        }
    }
    return config;
}

// The framework's display layers, each made from the order prefab, and its two own screens,
// loaded by address on first show; the game's layers and screens over them.
std::shared_ptr<UI::ScreensModuleConfig> Screens(const CompositionSettings& settings) {
    std::shared_ptr<Platform::ComponentRegistry> registry = settings.components;
    if (!registry) {
        registry = std::make_shared<Platform::ComponentRegistry>();
        RegisterProgramComponents(*registry);
    }
    auto orders = std::make_shared<UI::ScreenOrdersDefaultConfig>();
    orders->orders = {
        UI::OrderElement{UI::CoreOrderKeys::MainOrder, "MainOrder"},
        UI::OrderElement{UI::CoreOrderKeys::AlertOrder, "AlertOrder"},
        UI::OrderElement{UI::CoreOrderKeys::LoadingOrder, "LoadingOrder"},
        UI::OrderElement{UI::CoreOrderKeys::TutorialOrder, "TutorialOrder"},
        UI::OrderElement{UI::CoreOrderKeys::AlertErrorOrder, "AlertErrorOrder"},
        UI::OrderElement{UI::CoreOrderKeys::NotificationOrder, "NotificationOrder"},
    };
    // A missing or broken template is logged by the loader; the orders then get bare canvases.
    orders->orderTemplate = Platform::Prefab::LoadFile(
        settings.contentDir / "prefabs" / "screens" / "ScreenOrder.json", *registry);

    auto screens = std::make_shared<UI::ScreensConfig>();
    screens->SetOrdersConfig(orders);
    screens->SetScreens({
        std::make_shared<UI::AddressableScreenElement>(
            UI::CoreScreenKeys::AlertErrorOrder::ErrorAlert, "ErrorAlert",
            UI::CoreOrderKeys::AlertErrorOrder,
            Platform::AssetReference{"", "prefabs/screens/ErrorScreen"}),
        std::make_shared<UI::AddressableScreenElement>(
            UI::CoreScreenKeys::NotificationOrder::NotificationScreen, "NotificationScreen",
            UI::CoreOrderKeys::NotificationOrder,
            Platform::AssetReference{"", "prefabs/screens/NotificationScreen"}),
        Modules::Settings::SettingsModuleConfig::SettingsScreenElement(),
        Modules::Settings::SettingsModuleConfig::LanguageScreenElement(),
        OnlineScreen(Modules::Settings::SettingsModuleScreenKeys::AlertOrder::BonusCode,
                     "BonusCode", "BonusCodeScreen"),
        OnlineScreen(Modules::GameServer::GameServerModuleScreenKeys::AlertOrder::PlayerRegister,
                     "PlayerRegister", "PlayerRegisterScreen"),
    });

    auto config = std::make_shared<UI::ScreensModuleConfig>();
    config->ScreenOrdersConfig = Tarnwell::MakeGameScreenOrders(orders);
    config->ScreensConfigs = {Tarnwell::MakeGameScreens(screens)};
    config->BehaviourNode = settings.screensParent;
    return config;
}

// The debug menu with its template, unless the deployment leaves it out.
std::shared_ptr<Modules::Debug::DebugModuleConfig> DebugMenu(const CompositionSettings& settings) {
    if (!Deployment<Modules::Debug::DebugMenuSettings>(settings).Included) {
        Platform::Log::Info("[CoreComposition] This deployment has no debug menu");
        return nullptr;
    }
    std::shared_ptr<Platform::ComponentRegistry> registry = settings.components;
    if (!registry) {
        registry = std::make_shared<Platform::ComponentRegistry>();
        RegisterProgramComponents(*registry);
    }
    auto config = std::make_shared<Modules::Debug::DebugModuleConfig>();
    config->BehaviourNode = settings.screensParent;
    // A missing or broken template is logged by the loader; the menu then stays away.
    config->debugController = Platform::Prefab::LoadFile(
        settings.contentDir / "prefabs" / "debug" / "DebugMenu.json", *registry);
    return config;
}

// The config classes of the modules that bring no registration of their own.
std::shared_ptr<Core::ConfigsInjectAdapter> Configs() {
    auto configs = std::make_shared<Core::ConfigsInjectAdapter>();
    configs->AddConfigClass<UI::AudioConfig>();
    return configs;
}

}  // namespace

std::shared_ptr<Core::CoreLifetimeScope> MakeCoreLifetimeScope(
    const CompositionSettings& settings) {
    // One slot per module, in the framework's module order; a module that is not built yet
    // leaves its slot empty.
    auto modules = std::make_shared<Core::ZazeZodeConfig>();
    modules->SetLocalizationModuleConfig(Localization(settings));
    modules->SetDeviceModuleConfig(std::make_shared<Modules::Device::DeviceModuleConfig>(
        Modules::Device::DesktopDeviceSettings{settings.dataDir, settings.openingUrl}));
    modules->SetFilesModuleConfig(std::make_shared<Core::LocalFilesModuleConfig>(
        Core::LocalFilesSettings::FromDataDir(settings.dataDir), settings.coder, settings.disk));
    modules->SetKALDOConnectionConfig(KALDOConnection(settings));
    modules->SetKALDOCodesModuleConfig(
        std::make_shared<Modules::KALDOCodes::KALDOCodesModuleConfig>());
    modules->SetConfigsModuleConfig(
        std::make_shared<Core::ConfigsModuleConfig>(settings.contentDir));
    modules->SetServerTimeModuleConfig(
        std::make_shared<Services::ServerTimeModuleConfig>(ServerTime(settings)));
    modules->SetSaveModuleConfig(std::make_shared<Core::SaveModuleConfig>());
    modules->SetSaveExchangeConfig(
        std::make_shared<Core::SaveExchangeConfig>(SaveExchange(settings)));
    modules->SetChronometerModuleConfig(std::make_shared<Core::ChronometerModuleConfig>());
    modules->SetCurrencyModuleConfig(std::make_shared<Modules::Currency::CurrencyModuleConfig>());
    modules->SetEconomyModuleConfig(std::make_shared<Modules::Economy::EconomyModuleConfig>());
    modules->SetScreensModuleConfig(Screens(settings));
    modules->SetGameServerModuleConfig(GameServer(settings));
    modules->SetPurchasingModuleConfig(
        std::make_shared<Modules::Purchasing::PurchasingModuleConfig>());
    modules->SetGoogleModuleConfig(std::make_shared<Modules::StoreServices::PhoneStoreModuleConfig>(
        settings.store ? settings.store
                       : Platform::DesktopStore::Open(settings.contentDir, settings.dataDir,
                                                      settings.purchaseDialog)));
    modules->SetAdsModuleConfig(std::make_shared<Modules::Ads::AdsModuleConfig>());
    modules->SetTWGamesModuleConfig(Promotion(settings));
    modules->SetSettingsModuleConfig(Settings(settings));
    modules->SetAnalyticsModuleConfig(Analytics(settings));
    modules->SetDebugModuleConfig(DebugMenu(settings));
    modules->SetMediationAdsModuleConfig(MediationAds(settings));
    std::shared_ptr<UI::AudioModuleConfig> audio = Audio(settings);
    modules->SetAudioModuleConfig(audio);
    modules->SetTutorialModuleConfig(
        std::make_shared<Modules::Tutorial::TutorialModuleConfig>(settings.screensParent));
    modules->LoadModuleSettings(settings.contentDir / "configs");
    ChooseAudioOutput(*audio, settings);

    auto scope = std::make_shared<Core::CoreLifetimeScope>();
    scope->coreInjectList = {
        PlatformAdapter(settings),
        std::make_shared<Core::CoreManagerInjectAdapter>(),
        std::make_shared<Core::CoreModulesInjectAdapter>(modules),
        Configs(),
    };
    auto gameConfigs = std::make_shared<Tarnwell::GameConfigsInjectAdapter>();
    gameConfigs->gameConfigs = Tarnwell::GameConfigsInjectAdapter::MakeStorage(Game::GameConfigs{});
    scope->gameInjectList = {
        gameConfigs, std::make_shared<Tarnwell::GameInjectAdapter>(),
        std::make_shared<Tarnwell::EconomyInjectAdapter>(),
        std::make_shared<Tarnwell::Game::Economy::FeatsCheckerInjectAdapter>()};
    return scope;
}

std::shared_ptr<Core::SceneInjectAdapter> ApplicationInjectAdapter(Platform::IApplication& host) {
    auto adapter = std::make_shared<Core::BehaviourInjectAdapter>();
    adapter->AddBehaviour(std::shared_ptr<Platform::IApplication>(std::shared_ptr<void>(), &host));
    return adapter;
}

}  // namespace Bunker
