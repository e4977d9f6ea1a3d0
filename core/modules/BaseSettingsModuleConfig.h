#pragma once

#include "core/modules/BaseModuleConfig.h"

namespace ZazeZode::Core {

// Settings base of the settings module.
class BaseSettingsModuleConfig : public BaseModuleConfig {
public:
    using BaseModuleConfig::BaseModuleConfig;
};

}  // namespace ZazeZode::Core
