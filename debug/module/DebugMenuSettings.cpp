#include "debug/module/DebugMenuSettings.h"

#include "core/files/DeploymentSettings.h"

namespace ZazeZode::Modules::Debug {

Common::Utils::AsyncResult<DebugMenuSettings> DebugMenuSettings::Load(
    const std::filesystem::path& contentDir) {
    return Core::DeploymentSettings::Load<DebugMenuSettings>(contentDir, SectionName,
                                                             "[DebugMenuSettings] ");
}

}  // namespace ZazeZode::Modules::Debug
