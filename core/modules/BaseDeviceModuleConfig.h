#pragma once

#include "core/modules/BaseModuleConfig.h"

namespace ZazeZode::Core {

// Settings base of the device information module.
class BaseDeviceModuleConfig : public BaseModuleConfig {
public:
    using BaseModuleConfig::BaseModuleConfig;
};

}  // namespace ZazeZode::Core
