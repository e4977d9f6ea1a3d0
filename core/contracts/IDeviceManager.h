#pragma once

#include <string>

#include "common/masked/PLong.h"

namespace ZazeZode::Core {

// Facts about the device the game runs on.
class IDeviceManager {
public:
    virtual ~IDeviceManager() = default;

    // The device's monotonic clock in whole seconds.
    virtual Common::PLong SystemTime() const = 0;
    virtual std::string DeviceOS() const = 0;
    virtual std::string SessionId() const = 0;
};

}  // namespace ZazeZode::Core
