#pragma once

namespace ZazeZode::Core {

// A player profile that may write itself; by default it does not.
class IPlayerState {
public:
    virtual ~IPlayerState() = default;
    virtual bool TrySave() { return false; }
};

}  // namespace ZazeZode::Core
