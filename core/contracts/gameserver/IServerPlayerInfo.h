#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/contracts/gameserver/IIconPlayerServerData.h"

namespace ZazeZode::Core {

// A player as the game backend keeps it.
class IServerPlayerInfo {
public:
    virtual ~IServerPlayerInfo() = default;
    // Empty until the backend has given the player an id.
    virtual std::string PlayerId() const = 0;
    virtual std::string Nick() const = 0;
    // A country code; "unk" when unknown.
    virtual std::string Country() const = 0;
    virtual const IIconPlayerServerData& Icon() const = 0;
    virtual double GearScore() const = 0;
    virtual std::int64_t TimeUpdate() const = 0;
    virtual std::int64_t CurrentTime() const = 0;
    virtual const std::map<std::string, std::string>& CustomData() const = 0;
};

}  // namespace ZazeZode::Core
