#pragma once

#include <cstdint>
#include <string>

namespace ZazeZode::Modules::GameServer {

// The game backend's address, its shared key and the time-out of each request.
class IGameServerConfig {
public:
    virtual ~IGameServerConfig() = default;
    virtual const std::string& ServerUrl() const = 0;
    virtual const std::string& ApiKey() const = 0;
    // Seconds.
    virtual std::int32_t ServerDelay() const = 0;
};

}  // namespace ZazeZode::Modules::GameServer
