/*
 * Loads the analytics settings by handing the content directory and this type's section name to
 * the DeploymentSettings template, so no parsing happens here.
 */
#include "services/analytics/AnalyticsSdkSettings.h"

#include "core/files/DeploymentSettings.h"

namespace ZazeZode::Modules::Analytics {

Common::Utils::AsyncResult<AnalyticsSdkSettings> AnalyticsSdkSettings::Load(
    const std::filesystem::path& contentDir) {
    return Core::DeploymentSettings::Load<AnalyticsSdkSettings>(contentDir, SectionName,
                                                                "[AnalyticsSdkSettings] ");
}

}  // namespace ZazeZode::Modules::Analytics
