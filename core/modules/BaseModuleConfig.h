#pragma once

#include <string>

#include "core/configs/BaseConfig.h"
#include "core/modules/IBehaviourRoot.h"
#include "platform/di/ContainerBuilder.h"

namespace ZazeZode::Core {

// The settings asset of one framework module. Register adds the module's config, saved
// state, manager and other services; the framework calls it once, in its module order.
class BaseModuleConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    std::string ConfigGroup() const override { return "Modules"; }
    bool ShowMenu() const override { return true; }

    // behaviourRoot may be null while there is no object tree.
    virtual void Register(Platform::ContainerBuilder& builder, IBehaviourRoot* behaviourRoot) = 0;
};

}  // namespace ZazeZode::Core
