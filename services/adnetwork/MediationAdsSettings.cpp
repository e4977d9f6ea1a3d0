/*
 * Loads the ad network's settings by giving the shared deployment loader the content folder, the
 * section name and a bracketed tag.
 */
#include "services/adnetwork/MediationAdsSettings.h"

#include "core/files/DeploymentSettings.h"

namespace ZazeZode::Modules::MediationAds {

Common::Utils::AsyncResult<MediationAdsSettings> MediationAdsSettings::Load(
    const std::filesystem::path& contentDir) {
    return Core::DeploymentSettings::Load<MediationAdsSettings>(contentDir, SectionName,
                                                                "[MediationAdsSettings] ");
}

}  // namespace ZazeZode::Modules::MediationAds
