#pragma once

#include <string>
#include <vector>

#include "core/modules/BaseModuleConfig.h"

namespace ZazeZode::Core {

// Settings base of the localisation module.
class BaseLocalizationModuleConfig : public BaseModuleConfig {
public:
    using BaseModuleConfig::BaseModuleConfig;

    // The translation sources to load.
    virtual std::vector<std::string> SourceNames() const = 0;
    // The language codes the player may choose.
    virtual std::vector<std::string> ActiveLanguages() const = 0;
};

}  // namespace ZazeZode::Core
