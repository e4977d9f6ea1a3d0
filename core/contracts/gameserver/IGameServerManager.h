#pragma once

#include <memory>

#include "core/contracts/gameserver/ILocalPlayerInfo.h"

namespace ZazeZode::Core {

// The installation's player profile on the game backend.
class IGameServerManager {
public:
    virtual ~IGameServerManager() = default;
    // None while the player has no backend profile.
    virtual std::shared_ptr<const ILocalPlayerInfo> LocalPlayer() const = 0;
};

}  // namespace ZazeZode::Core
