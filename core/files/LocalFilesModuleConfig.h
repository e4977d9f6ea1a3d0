#pragma once

#include "core/files/BaseFilesModuleConfig.h"

namespace ZazeZode::Core {

// The settings of the local-files module, the framework's "Files" module.
class LocalFilesModuleConfig : public BaseFilesModuleConfig {
public:
    using BaseFilesModuleConfig::BaseFilesModuleConfig;
};

}  // namespace ZazeZode::Core
