#pragma once

#include <string>

namespace ZazeZode::Core {

// The settings of a multiplayer lobby.
class ILobbySettings {
public:
    virtual ~ILobbySettings() = default;

    virtual std::string LobbyName() const = 0;
    virtual int MaxPlayers() const = 0;
    virtual bool IsPrivate() const = 0;
    virtual bool IsLocked() const = 0;
    virtual std::string Password() const = 0;
};

}  // namespace ZazeZode::Core
