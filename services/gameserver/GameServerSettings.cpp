/*
 * Loads the backend's address and key from the deployment settings and brings the address to the
 * form without a trailing slash that ServerUrl promises.
 */
#include "services/gameserver/GameServerSettings.h"

#include "common/net/UrlPath.h"
#include "core/files/DeploymentSettings.h"

namespace ZazeZode::Modules::GameServer {

Common::Utils::AsyncResult<GameServerSettings> GameServerSettings::Load(
    const std::filesystem::path& contentDir) {
    Common::Utils::AsyncResult<GameServerSettings> loaded =
        Core::DeploymentSettings::Load<GameServerSettings>(contentDir, SectionName,
                                                           "[GameServerSettings] ");
    if (!loaded.Success()) return loaded;
    GameServerSettings settings = loaded.Result();
    // Strips every trailing slash, so "host/api//" becomes "host/api"; an address of slashes alone
    // ends up empty, which means no backend.
    while (!settings.ServerUrl.empty() && settings.ServerUrl.back() == '/') {
        settings.ServerUrl.pop_back();
    }
    return settings;
}

std::string GameServerSettings::OnBackend(std::string_view url, std::string_view backendUrl) {
    return Common::Utils::BaseUrlOnServer(url, DefaultPath, backendUrl);
}

}  // namespace ZazeZode::Modules::GameServer
