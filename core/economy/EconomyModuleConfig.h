#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/modules/BaseEconomyModuleConfig.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Economy {

// The prices and rewards module: registers this config, PricesManager and RewardsManager.
// The processors come from the other modules and the game. Made with make_shared: it
// registers itself.
class EconomyModuleConfig final : public Core::BaseEconomyModuleConfig,
                                  public std::enable_shared_from_this<EconomyModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.Economy", EconomyModuleConfig, "ZazeZode.Modules.Economy")

public:
    explicit EconomyModuleConfig(std::string configName = "EconomyModuleConfig")
        : BaseEconomyModuleConfig(std::move(configName)) {}

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;
};

}  // namespace ZazeZode::Modules::Economy
