#pragma once

#include <cstdint>

namespace ZazeZode::Core {

// A player's icon on the game backend: its kind and its index; id -1 is no icon chosen.
class IIconPlayerServerData {
public:
    virtual ~IIconPlayerServerData() = default;
    virtual std::int32_t Type() const = 0;
    virtual std::int32_t Id() const = 0;
};

}  // namespace ZazeZode::Core
