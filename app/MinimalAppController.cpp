#include "app/MinimalAppController.h"

#include "common/device/EmailUtils.h"
#include "common/device/NativeUtils.h"
#include "common/device/SoftwareKeyboardAreaUtil.h"
#include "core/app/CoreManagerInjectAdapter.h"
#include "core/chronometer/ChronometerModuleConfig.h"
#include "core/files/LocalFilesSettings.h"
#include "core/modules/BehaviourInjectAdapter.h"
#include "core/modules/ConfigsInjectAdapter.h"
#include "core/modules/ConfigsModuleConfig.h"
#include "core/modules/CoreModulesInjectAdapter.h"
#include "core/modules/LocalFilesModuleConfig.h"
#include "core/modules/ZazeZodeConfig.h"
#include "core/save/SaveModuleConfig.h"
#include "platform/log/Log.h"
#include "services/device/DeviceModuleConfig.h"
#include "services/servertime/ServerTimeModuleConfig.h"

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
    return adapter;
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

}  // namespace

std::shared_ptr<Core::CoreLifetimeScope> MakeCoreLifetimeScope(
    const CompositionSettings& settings) {
    // One slot per module, in the framework's module order; a module that is not built yet
    // leaves its slot empty (localisation comes first, once it exists).
    auto modules = std::make_shared<Core::ZazeZodeConfig>();
    modules->SetDeviceModuleConfig(std::make_shared<Modules::Device::DeviceModuleConfig>(
        Modules::Device::DesktopDeviceSettings{settings.dataDir, {}}));
    modules->SetFilesModuleConfig(std::make_shared<Core::LocalFilesModuleConfig>(
        Core::LocalFilesSettings::FromDataDir(settings.dataDir), settings.coder));
    modules->SetConfigsModuleConfig(
        std::make_shared<Core::ConfigsModuleConfig>(settings.contentDir));
    modules->SetServerTimeModuleConfig(
        std::make_shared<Services::ServerTimeModuleConfig>(ServerTime(settings)));
    modules->SetSaveModuleConfig(std::make_shared<Core::SaveModuleConfig>());
    modules->SetChronometerModuleConfig(std::make_shared<Core::ChronometerModuleConfig>());
    modules->LoadModuleSettings(settings.contentDir / "configs");

    auto scope = std::make_shared<Core::CoreLifetimeScope>();
    scope->coreInjectList = {
        PlatformAdapter(settings),
        std::make_shared<Core::CoreManagerInjectAdapter>(),
        std::make_shared<Core::CoreModulesInjectAdapter>(modules),
        std::make_shared<Core::ConfigsInjectAdapter>(),
    };
    return scope;
}

}  // namespace Bunker
