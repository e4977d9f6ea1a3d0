#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/exchange/SaveExchangeSettings.h"
#include "core/modules/BaseSaveExchangeConfig.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// The "SaveExchange" module: registers this config, SaveExchangeManager, SaveCodesAdapter,
// SaveExchangeAdapter (one more writable save adapter) and SaveExchangeSuppressor (one more
// save suppressor). Its settings come from the deployment (SaveExchangeSettings), never from
// design data, so the secret stays out of the configs. Made with make_shared: it registers
// itself.
class SaveExchangeConfig : public BaseSaveExchangeConfig,
                           public std::enable_shared_from_this<SaveExchangeConfig> {
    BUNKER_TYPE("ZazeZode.Core", SaveExchangeConfig, "ZazeZode.Core")

public:
    explicit SaveExchangeConfig(SaveExchangeSettings settings = {});

    const std::string& URl() const { return settings_.URl; }
    std::int32_t TimeOut() const { return settings_.TimeOut; }
    const std::string& SecretKey() const { return settings_.SecretKey; }
    const std::string& PackageName() const { return settings_.PackageName; }

    void Register(Platform::ContainerBuilder& builder, IBehaviourRoot* behaviourRoot) override;

private:
    SaveExchangeSettings settings_;
};

}  // namespace ZazeZode::Core
