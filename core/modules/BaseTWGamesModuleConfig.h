#pragma once

#include "core/modules/BaseModuleConfig.h"
#include "platform/assets/AssetReference.h"

namespace ZazeZode::Core {

// Settings base of the promotion of other games module. The settings screen makes its
// promotion strip from ContainerTemplate: a prefab whose root holds a screen container.
class BaseTWGamesModuleConfig : public BaseModuleConfig {
public:
    using BaseModuleConfig::BaseModuleConfig;

    // Not set: the settings screen shows no promotion strip.
    virtual Platform::AssetReference ContainerTemplate() const { return {}; }
};

}  // namespace ZazeZode::Core
