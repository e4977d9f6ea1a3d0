#pragma once

#include <string>

namespace ZazeZode::Core {

// The installation's player as the game backend knows it.
class ILocalPlayerInfo {
public:
    virtual ~ILocalPlayerInfo() = default;
    virtual std::string Nick() const = 0;
    // Empty until the backend has given the player an id.
    virtual std::string PlayerId() const = 0;
};

}  // namespace ZazeZode::Core
