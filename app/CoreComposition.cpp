#include "app/CoreComposition.h"

#include "app/SceneRuntime.h"
#include "common/device/EmailUtils.h"
#include "common/device/NativeUtils.h"
#include "common/device/SoftwareKeyboardAreaUtil.h"
#include "core/app/CoreManagerInjectAdapter.h"
#include "core/chronometer/ChronometerModuleConfig.h"
#include "core/composition/RegistryInjectAdapter.h"
#include "core/exchange/SaveExchangeConfig.h"
#include "core/files/LocalFilesSettings.h"
#include "core/modules/BehaviourInjectAdapter.h"
#include "core/modules/ConfigsModuleConfig.h"
#include "core/modules/CoreModulesInjectAdapter.h"
#include "core/modules/LocalFilesModuleConfig.h"
#include "core/modules/ZazeZodeConfig.h"
#include "core/save/SaveModuleConfig.h"
#include "game/start/AppControllerInjectAdapter.h"
#include "game/start/GameComposition.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/log/Log.h"
#include "platform/prefs/FilePreferences.h"
#include "services/device/DeviceModuleConfig.h"
#include "services/servertime/ServerTimeModuleConfig.h"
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
    catalogue.AddFromContent(settings.contentDir);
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

// The registered display layers and screens.
std::shared_ptr<UI::ScreensModuleConfig> Screens(const CompositionSettings& settings,
                                                 const Core::Registry& registry) {
    auto config = std::make_shared<UI::ScreensModuleConfig>();
    config->UseRegistered(registry);
    config->BehaviourNode = settings.screensParent;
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
    modules->Set(Localization(settings));
    modules->Set(std::make_shared<Modules::Device::DeviceModuleConfig>(
        Modules::Device::DesktopDeviceSettings{settings.dataDir, {}}));
    modules->Set(std::make_shared<Core::LocalFilesModuleConfig>(
        Core::LocalFilesSettings::FromDataDir(settings.dataDir), settings.coder));
    modules->Set(std::make_shared<Core::ConfigsModuleConfig>(settings.contentDir));
    modules->Set(std::make_shared<Services::ServerTimeModuleConfig>(ServerTime(settings)));
    modules->Set(std::make_shared<Core::SaveModuleConfig>());
    modules->Set(std::make_shared<Core::SaveExchangeConfig>(SaveExchange(settings)));
    modules->Set(std::make_shared<Core::ChronometerModuleConfig>());
    modules->Set(Screens(settings, *registry));
    modules->Set(std::make_shared<Modules::Settings::SettingsModuleConfig>());
    std::shared_ptr<UI::AudioModuleConfig> audio = Audio(settings);
    modules->Set(audio);
    modules->LoadModuleSettings(settings.contentDir / "configs");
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
