#pragma once

#include "core/modules/BaseModuleConfig.h"

namespace ZazeZode::Core {

// Settings base of a store platform module that this system never registers.
class BaseAppleModuleConfig : public BaseModuleConfig {
public:
    using BaseModuleConfig::BaseModuleConfig;
};

}  // namespace ZazeZode::Core
