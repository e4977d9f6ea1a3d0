#pragma once

#include <utility>
#include <vector>

#include "core/configs/ConfigText.h"
#include "core/configs/IConfigsModule.h"
#include "core/modules/BaseModuleConfig.h"

namespace ZazeZode::Core {

// Settings base of the configs module: the named texts the configs are filled from, empty
// until set.
class BaseConfigsModuleConfig : public BaseModuleConfig, public IConfigsModule {
public:
    using BaseModuleConfig::BaseModuleConfig;

    std::vector<ConfigText> DefaultConfigs() const override { return defaultConfigs_; }
    void SetDefaultConfigs(std::vector<ConfigText> texts) { defaultConfigs_ = std::move(texts); }

private:
    std::vector<ConfigText> defaultConfigs_;
};

}  // namespace ZazeZode::Core
