#pragma once

namespace ZazeZode::Core {

// The app-tracking consent service; the application controller holds it but asks nothing
// of it, and this system registers none.
class IAppTrackingManager {
public:
    virtual ~IAppTrackingManager() = default;
};

}  // namespace ZazeZode::Core
