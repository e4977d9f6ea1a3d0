#pragma once

#include "core/configs/BaseConfig.h"

namespace ZazeZode::Core {

// Settings base of an adapter of a module that this system does not include.
class BaseAuthorizationAdapterConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;
};

}  // namespace ZazeZode::Core
