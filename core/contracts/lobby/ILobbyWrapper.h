#pragma once

#include <map>
#include <string>

namespace ZazeZode::Core {

// A lobby of the lobby service, which this system does not include: only its data map.
class ILobbyWrapper {
public:
    virtual ~ILobbyWrapper() = default;
    virtual std::map<std::string, std::string> Data() const = 0;
};

}  // namespace ZazeZode::Core
