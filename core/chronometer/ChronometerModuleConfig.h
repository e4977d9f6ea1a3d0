#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/modules/BaseChronometerModuleConfig.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// The "Chronometer" module: registers this config, ChronometerManager and ChronometerState.
// Made with make_shared: it registers itself.
class ChronometerModuleConfig : public BaseChronometerModuleConfig,
                                public std::enable_shared_from_this<ChronometerModuleConfig> {
    BUNKER_TYPE("ZazeZode.Core", ChronometerModuleConfig, "ZazeZode.Core")

public:
    explicit ChronometerModuleConfig(std::string configName = "ChronometerModuleConfig")
        : BaseChronometerModuleConfig(std::move(configName)) {}

    // The clock may start and resume without a valid server time, counting offline time
    // from the device clock.
    bool WorkWithoutInternet = true;
    // Seconds: a longer pause starts a new session.
    float SessionOfflineTime = 300.0f;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("WorkWithoutInternet", WorkWithoutInternet)("SessionOfflineTime",
                                                           SessionOfflineTime);
    }

    void Register(Platform::ContainerBuilder& builder, IBehaviourRoot* behaviourRoot) override;
};

}  // namespace ZazeZode::Core
