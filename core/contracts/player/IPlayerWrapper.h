#pragma once

#include <map>
#include <string>

namespace ZazeZode::Core {

// A player of the lobby service, which this system does not include.
class IPlayerWrapper {
public:
    virtual ~IPlayerWrapper() = default;
    virtual std::string Id() const = 0;
    virtual std::map<std::string, std::string> Data() const = 0;
};

}  // namespace ZazeZode::Core
