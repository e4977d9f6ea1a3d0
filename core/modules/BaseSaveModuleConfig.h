#pragma once

#include "core/modules/BaseModuleConfig.h"

namespace ZazeZode::Core {

// Settings base of the save module.
class BaseSaveModuleConfig : public BaseModuleConfig {
public:
    using BaseModuleConfig::BaseModuleConfig;
};

}  // namespace ZazeZode::Core
