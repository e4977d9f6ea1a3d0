#pragma once
// The game backend's player records, kept in <data>/gameserver/players.json: POST
// <api>/player/create issues an id and a private key (signed with MD5 of rand_key + api
// key), POST <api>/player/update takes nick, icon, country, score, crystals and data (signed
// with MD5 of rand_key + id + score text + private key + api key), POST <api>/player/getByIds
// answers the records, never their keys.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace httplib {
class Server;
}

namespace DevServer {

struct GameServerServiceSettings {
    // The path part of the deployment's address, or "/gameserver".
    std::string apiPath = "/gameserver";
    std::string apiKey;

    // The "game_server" section of <content>/settings/deployment.json; false with a reason
    // when the file does not fit.
    static bool Load(const std::filesystem::path& contentDir, GameServerServiceSettings& settings,
                     std::string& error);
};

class GameServerService {
public:
    // clock: seconds since 1970.
    GameServerService(GameServerServiceSettings settings, std::filesystem::path dataDir,
                      std::function<std::int64_t()> clock);

    void Register(httplib::Server& server) const;

private:
    GameServerServiceSettings settings_;
    std::filesystem::path playersPath_;
    std::function<std::int64_t()> clock_;
};

}  // namespace DevServer
