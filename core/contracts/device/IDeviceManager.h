#pragma once

#include <optional>
#include <string>

#include "common/masked/PLong.h"
#include "core/contracts/app/IManager.h"

namespace ZazeZode::Core {

// Facts about the app and the device it runs on. The app's and the device's own facts are
// fixed when the manager is created; the native ones are empty (none, or false) until Init.
class IDeviceManager : public IManager {
public:
    // A new 32-digit lower-case GUID for every launch.
    virtual std::string SessionId() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string AppId() const = 0;
    virtual std::string AppName() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string DeviceOS() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual std::string DeviceOSVersion() const = 0;
    // The query of the link that opened the app; none without one. Asked anew at every read.
    virtual std::optional<std::string> PendingQuery() const = 0;
    // The device's country code in lower case ("us"); empty when the device names none.
    virtual std::string CurrentLocale() const = 0;
    // The device's monotonic clock in whole seconds, counting sleep; asked anew at every read.
    virtual Common::PLong SystemTime() const = 0;
    virtual bool AdvertisingTrackingEnabled() const = 0;
    virtual std::string AdvertisingIdentifier() const = 0;
    // A JSON array of 16 facts about the build, the device and its settings.
    virtual std::string FacebookExtInfo() const = 0;
    virtual std::string BundleReceipt() const = 0;
};

}  // namespace ZazeZode::Core
