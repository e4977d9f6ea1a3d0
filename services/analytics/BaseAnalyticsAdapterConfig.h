#pragma once

#include "core/configs/BaseConfig.h"
#include "core/modules/IBehaviourRoot.h"
#include "platform/di/ContainerBuilder.h"

namespace ZazeZode::Modules::Analytics {

// The settings of one analytics adapter, listed in the analytics module's settings; Register
// adds that adapter to the container.
class BaseAnalyticsAdapterConfig : public Core::BaseConfig {
public:
    using BaseConfig::BaseConfig;

    bool ShowMenu() const override { return true; }

    virtual void Register(Platform::ContainerBuilder& builder,
                          Core::IBehaviourRoot* behaviourRoot) = 0;
};

}  // namespace ZazeZode::Modules::Analytics
