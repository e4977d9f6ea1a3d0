#include "services/servertime/ServerTimeSettings.h"

#include "common/net/UrlPath.h"
#include "core/files/DeploymentSettings.h"

namespace ZazeZode::Services {

namespace {

const std::string Tag = "[ServerTimeSettings] ";

}  // namespace

Common::Utils::AsyncResult<ServerTimeSettings> ServerTimeSettings::Load(
    const std::filesystem::path& contentDir) {
    return Core::DeploymentSettings::Load<ServerTimeSettings>(contentDir, SectionName, Tag);
}

std::string ServerTimeSettings::OnBackend(std::string_view url, std::string_view backendUrl) {
    // Without a configured URL the service still has its own path on the backend.
    const std::string_view path = url.empty() ? DefaultPath : Common::Utils::UrlPath(url);
    return Common::Utils::UrlOnServer(path, backendUrl);
}

}  // namespace ZazeZode::Services
