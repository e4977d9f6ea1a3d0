#pragma once

namespace ZazeZode::Core {

// Marks a list entry of an entity config.
class ITitleData {
public:
    virtual ~ITitleData() = default;
};

}  // namespace ZazeZode::Core
