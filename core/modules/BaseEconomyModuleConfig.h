#pragma once

#include "core/modules/BaseModuleConfig.h"

namespace ZazeZode::Core {

// Settings base of the prices and rewards module.
class BaseEconomyModuleConfig : public BaseModuleConfig {
public:
    using BaseModuleConfig::BaseModuleConfig;
};

}  // namespace ZazeZode::Core
