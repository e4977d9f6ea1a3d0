/*
 * Reads the promotion's list addresses from the deployment settings, leaving the file handling to
 * DeploymentSettings and supplying the section name and log prefix.
 */
#include "services/promotion/PromotionSettings.h"

#include "core/files/DeploymentSettings.h"

namespace ZazeZode::Modules::TWGames {

Common::Utils::AsyncResult<PromotionSettings> PromotionSettings::Load(
    const std::filesystem::path& contentDir) {
    return Core::DeploymentSettings::Load<PromotionSettings>(contentDir, SectionName,
                                                             "[PromotionSettings] ");
}

}  // namespace ZazeZode::Modules::TWGames
