/*
 * Loads the backend's address and keys from the deployment settings and tidies the address for
 * joining with command names.
 */
#include "services/kaldo/KALDOConnectionSettings.h"

#include "common/net/UrlPath.h"
#include "core/files/DeploymentSettings.h"

namespace ZazeZode::Modules::KALDO {

Common::Utils::AsyncResult<KALDOConnectionSettings> KALDOConnectionSettings::Load(
    const std::filesystem::path& contentDir) {
    Common::Utils::AsyncResult<KALDOConnectionSettings> loaded =
        Core::DeploymentSettings::Load<KALDOConnectionSettings>(contentDir, SectionName,
                                                                "[KALDOConnectionSettings] ");
    if (!loaded.Success()) return loaded;
    // KALDONetwork::CommandUrl adds its own slash, so all trailing ones go: "host/kaldo//" becomes
    // "host/kaldo", and "/" alone becomes empty.
    KALDOConnectionSettings settings = loaded.Result();
    while (!settings.ApiUrl.empty() && settings.ApiUrl.back() == '/') settings.ApiUrl.pop_back();
    return settings;
}

std::string KALDOConnectionSettings::OnBackend(std::string_view url, std::string_view backendUrl) {
    return Common::Utils::BaseUrlOnServer(url, DefaultPath, backendUrl);
}

}  // namespace ZazeZode::Modules::KALDO
