#include "services/device/DeviceManager.h"

#include <cassert>
#include <utility>

#include "common/device/GuidUtils.h"

namespace ZazeZode::Modules::Device {

DeviceManager::DeviceManager(Platform::IObjectResolver& resolver)
    : DeviceManager(resolver.Resolve<INativeDeviceAdapter>(),
                    resolver.Resolve<Platform::IDeviceInfo>()) {}

DeviceManager::DeviceManager(std::shared_ptr<const INativeDeviceAdapter> adapter,
                             std::shared_ptr<const Platform::IDeviceInfo> device)
    : adapter_(std::move(adapter)), sessionId_(Common::GuidUtils::Generate()) {
    assert(adapter_ && device && "DeviceManager needs its native adapter and the device facts");
    const Platform::DeviceFacts& facts = device->Facts();
    appVersion_ = facts.AppVersion;
    appId_ = facts.AppId;
    appName_ = facts.AppName;
    deviceModel_ = facts.DeviceModel;
}

Platform::Task<Common::Utils::AsyncResult<>> DeviceManager::Init() {
    deviceId_ = adapter_->DeviceId();
    deviceOSVersion_ = adapter_->DeviceOSVersion();
    currentLocale_ = adapter_->CurrentLocale();
    advertisingTrackingEnabled_ = adapter_->AdvertisingTrackingEnabled();
    advertisingIdentifier_ = adapter_->AdvertisingIdentifier();
    facebookExtInfo_ = adapter_->FacebookExtInfo();
    bundleReceipt_ = adapter_->BundleReceipt();
    co_return Common::Utils::AsyncResult<>();
}

}  // namespace ZazeZode::Modules::Device
