#pragma once

#include "common/masked/PLong.h"

namespace ZazeZode::Core {

// The trusted server time.
class IServerTimeManager {
public:
    virtual ~IServerTimeManager() = default;

    // The server time has been fetched and validated.
    virtual bool IsValid() const = 0;
    // Seconds since 1970 at the last validation; does not advance by itself.
    virtual Common::PLong ValidationTime() const = 0;
};

}  // namespace ZazeZode::Core
