#pragma once

namespace ZazeZode::Core {

// Told once when the application quits, before the final save.
class IQuited {
public:
    virtual ~IQuited() = default;
    virtual void OnQuit() = 0;
};

}  // namespace ZazeZode::Core
