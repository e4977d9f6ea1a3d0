#pragma once

#include <memory>

#include "platform/device/IDeviceInfo.h"

namespace ZazeZode::Common {

// The height the on-screen keyboard takes from the screen, in pixels; 0 where the platform
// has no such keyboard (a desktop).
class SoftwareKeyboardAreaUtil {
public:
    explicit SoftwareKeyboardAreaUtil(std::shared_ptr<const Platform::IDeviceInfo> device);

    int GetHeight() const { return GetHeight(false); }
    // includeInput adds the keyboard's text-input dialog when one is shown.
    int GetHeight(bool includeInput) const;

private:
    std::shared_ptr<const Platform::IDeviceInfo> device_;
};

}  // namespace ZazeZode::Common
