#pragma once

#include <optional>
#include <string>

#include "common/masked/PLong.h"

namespace ZazeZode::Modules::Device {

// The platform's own device reads, behind the device manager.
class INativeDeviceAdapter {
public:
    virtual ~INativeDeviceAdapter() = default;

    virtual std::string DeviceId() const = 0;
    virtual std::string DeviceOSVersion() const = 0;
    // The query of the link that opened the app; none without one.
    virtual std::optional<std::string> PendingQuery() const = 0;
    // The country code in lower case; empty when the device names none.
    virtual std::string CurrentLocale() const = 0;
    virtual bool AdvertisingTrackingEnabled() const = 0;
    virtual std::string AdvertisingIdentifier() const = 0;
    virtual std::string FacebookExtInfo() const = 0;
    virtual std::string BundleReceipt() const = 0;
    // Whole seconds since the device started, sleep included.
    virtual Common::PLong SystemTime() const = 0;
};

}  // namespace ZazeZode::Modules::Device
