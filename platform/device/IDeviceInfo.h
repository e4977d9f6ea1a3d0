#pragma once

#include <optional>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DisplayFrame.h"

namespace Platform {

// The raw facts of the device the program runs on; the framework's device utilities and its
// device module read them from here.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    virtual const DeviceFacts& Facts() const = 0;
    // None where the platform has no view with an on-screen keyboard (every desktop).
    virtual std::optional<DisplayFrame> VisibleDisplayFrame() const = 0;
};

}  // namespace Platform
