#include "services/device/DeviceModuleConfig.h"

#include <utility>

#include "core/contracts/app/IManager.h"
#include "core/contracts/device/IDeviceManager.h"
#include "core/modules/ConfigRegistration.h"
#include "platform/device/IDeviceInfo.h"
#include "services/device/DesktopDeviceAdapter.h"
#include "services/device/DeviceManager.h"
#include "services/device/INativeDeviceAdapter.h"

namespace ZazeZode::Modules::Device {

DeviceModuleConfig::DeviceModuleConfig(DesktopDeviceSettings settings)
    : BaseDeviceModuleConfig(AssetName), settings_(std::move(settings)) {}

void DeviceModuleConfig::Register(Platform::ContainerBuilder& builder, Core::IBehaviourRoot*) {
    Core::RegisterConfigInstance<Core::BaseDeviceModuleConfig, Core::BaseModuleConfig>(
        builder, shared_from_this());
    builder
        .Register<DesktopDeviceAdapter>(
            [settings = settings_](Platform::IObjectResolver& resolver) {
                return std::make_shared<DesktopDeviceAdapter>(
                    settings, resolver.Resolve<Platform::IDeviceInfo>());
            })
        .As<INativeDeviceAdapter>();
    builder.Register<DeviceManager>().As<Core::IDeviceManager, Core::IManager>();
}

}  // namespace ZazeZode::Modules::Device
