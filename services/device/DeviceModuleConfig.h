#pragma once

#include <memory>

#include "core/modules/BaseDeviceModuleConfig.h"
#include "platform/types/TypeName.h"
#include "services/device/DesktopDeviceSettings.h"

namespace ZazeZode::Modules::Device {

// The device module. Register adds this config, the desktop's native adapter (the
// INativeDeviceAdapter) and the device manager (the IDeviceManager and a manager); both
// read the platform's IDeviceInfo, which the program registers. Made with make_shared: it
// registers itself.
class DeviceModuleConfig final : public Core::BaseDeviceModuleConfig,
                                 public std::enable_shared_from_this<DeviceModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.Device", DeviceModuleConfig, "ZazeZode.Modules.Device")

public:
    static constexpr const char* AssetName = "DeviceModuleConfig";

    explicit DeviceModuleConfig(DesktopDeviceSettings settings = {});

    const DesktopDeviceSettings& DesktopSettings() const { return settings_; }

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

private:
    DesktopDeviceSettings settings_;
};

}  // namespace ZazeZode::Modules::Device
