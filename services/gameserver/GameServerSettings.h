#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/utils/AsyncResult.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::GameServer {

// Where the game backend is and the app's shared key for its signatures: deployment
// settings, the "game_server" object of <content>/settings/deployment.json. The key is a
// secret: it is mixed into signatures, never sent or logged.
struct GameServerSettings {
    static constexpr const char* SectionName = "game_server";
    // The backend's path on a development server when the deployment names none.
    static constexpr std::string_view DefaultPath = "/gameserver";

    // Without a trailing slash; empty: no backend.
    std::string ServerUrl;
    std::string ApiKey;

    void VisitFields(Platform::JsonFields& fields) {
        fields("server_url", ServerUrl)("api_key", ApiKey);
    }

    // A missing file or section gives the defaults; a file that cannot be read or does not
    // fit fails.
    static Common::Utils::AsyncResult<GameServerSettings> Load(
        const std::filesystem::path& contentDir);

    // The same path on another server, without a trailing slash.
    static std::string OnBackend(std::string_view url, std::string_view backendUrl);
};

}  // namespace ZazeZode::Modules::GameServer
