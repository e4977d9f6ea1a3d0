#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/modules/BaseCurrencyModuleConfig.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Currency {

// The currency module: registers this config, CurrencyConfig (filled from the design data),
// CurrencyState and CurrencyManager. Made with make_shared: it registers itself.
class CurrencyModuleConfig final : public Core::BaseCurrencyModuleConfig,
                                   public std::enable_shared_from_this<CurrencyModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.Currency", CurrencyModuleConfig, "ZazeZode.Modules.Currency")

public:
    explicit CurrencyModuleConfig(std::string configName = "CurrencyModuleConfig")
        : BaseCurrencyModuleConfig(std::move(configName)) {}

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;
};

}  // namespace ZazeZode::Modules::Currency
