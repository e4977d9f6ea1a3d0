#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/contracts/device/IDeviceManager.h"
#include "platform/device/IDeviceInfo.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"
#include "services/device/INativeDeviceAdapter.h"

namespace ZazeZode::Modules::Device {

// Holds what app runs on which device. The session id and the app's and device's own facts
// are fixed at creation; Init copies the native adapter's fixed facts; the pending query and
// the clock are asked of the adapter at every read.
class DeviceManager : public Core::IDeviceManager {
    BUNKER_TYPE("ZazeZode.Modules.Device", DeviceManager, "ZazeZode.Modules.Device")

public:
    // The operating-system name the backends know this game by.
    static constexpr const char* OperatingSystem = "android";

    // From the container: the INativeDeviceAdapter and the platform's IDeviceInfo.
    explicit DeviceManager(Platform::IObjectResolver& resolver);
    DeviceManager(std::shared_ptr<const INativeDeviceAdapter> adapter,
                  std::shared_ptr<const Platform::IDeviceInfo> device);

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    std::string SessionId() const override { return sessionId_; }
    std::string AppVersion() const override { return appVersion_; }
    std::string AppId() const override { return appId_; }
    std::string AppName() const override { return appName_; }
    std::string DeviceModel() const override { return deviceModel_; }
    std::string DeviceOS() const override { return OperatingSystem; }
    std::string DeviceId() const override { return deviceId_; }
    std::string DeviceOSVersion() const override { return deviceOSVersion_; }
    std::optional<std::string> PendingQuery() const override { return adapter_->PendingQuery(); }
    std::string CurrentLocale() const override { return currentLocale_; }
    Common::PLong SystemTime() const override { return adapter_->SystemTime(); }
    bool AdvertisingTrackingEnabled() const override { return advertisingTrackingEnabled_; }
    std::string AdvertisingIdentifier() const override { return advertisingIdentifier_; }
    std::string FacebookExtInfo() const override { return facebookExtInfo_; }
    std::string BundleReceipt() const override { return bundleReceipt_; }

private:
    std::shared_ptr<const INativeDeviceAdapter> adapter_;
    std::string sessionId_;
    std::string appVersion_;
    std::string appId_;
    std::string appName_;
    std::string deviceModel_;
    std::string deviceId_;
    std::string deviceOSVersion_;
    std::string currentLocale_;
    bool advertisingTrackingEnabled_ = false;
    std::string advertisingIdentifier_;
    std::string facebookExtInfo_;
    std::string bundleReceipt_;
};

}  // namespace ZazeZode::Modules::Device
