#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/contracts/gameserver/ILocalPlayerInfo.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// The installation's player profile on the game backend.
class IGameServerManager {
public:
    using Players = std::vector<std::shared_ptr<const IServerPlayerInfo>>;

    virtual ~IGameServerManager() = default;
    // None while the player has no backend profile.
    virtual std::shared_ptr<ILocalPlayerInfo> LocalPlayer() const = 0;
    // Creates the profile when there is none, then sends the local player's values.
    virtual Platform::Task<Common::Utils::AsyncResult<>> UpdatePlayerAsync() = 0;
    // The backend's records of these players; none asked, none sent.
    virtual Platform::Task<Common::Utils::AsyncResult<Players>> GetPlayersAsync(
        std::vector<std::string> playerIds) = 0;
};

}  // namespace ZazeZode::Core
