/*
 * Converts a lobby player between typed fields and the service's string map. Reading and writing
 * use the same three keys, so a map from GetLobbyPlayerData can be read back; the id comes from
 * the wrapper instead. Nothing here notifies subscribers.
 */
#include "core/contracts/player/PlayerInfo.h"

#include <stdexcept>

namespace ZazeZode::Core {

void PlayerInfo::SetLobbyPlayer(std::shared_ptr<IPlayerWrapper> player) {
    LobbyPlayer = std::move(player);
    const std::map<std::string, std::string> data = LobbyPlayer->Data();
    PlayerId = LobbyPlayer->Id();
    PlayerName = data.at("PlayerName");
    // The flags travel as one decimal number: "3" is InLobby with ReadyInLobby.
    PlayerStatus = static_cast<Core::PlayerStatus>(std::stoi(data.at("PlayerStatus")));
    const std::string& networkId = data.at("NetworkId");
    // std::stoull accepts a minus sign and wraps "-1" to 18446744073709551615, hence the test. The
    // empty check comes first because front() needs a character.
    if (networkId.empty() || networkId.front() == '-') {
        throw std::invalid_argument("NetworkId is not an unsigned number: " + networkId);
    }
    NetworkId = std::stoull(networkId);
}

std::map<std::string, std::string> PlayerInfo::GetLobbyPlayerData() const {
    return {{"PlayerName", PlayerName},
            {"PlayerStatus", std::to_string(static_cast<std::int32_t>(PlayerStatus))},
            {"NetworkId", std::to_string(NetworkId)}};
}

PlayerInfo& PlayerInfo::ChangePlayerName(std::string name) {
    PlayerName = std::move(name);
    return *this;
}

PlayerInfo& PlayerInfo::ChangePlayerStatus(Core::PlayerStatus status) {
    PlayerStatus = status;
    return *this;
}

PlayerInfo& PlayerInfo::ChangeNetworkId(std::uint64_t id) {
    NetworkId = id;
    return *this;
}

}  // namespace ZazeZode::Core
