#pragma once

#include "common/masked/PLong.h"
#include "common/utils/AsyncResult.h"
#include "core/contracts/app/IManager.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// The trusted server time: the service's signed answer, checked at start and on request.
class IServerTimeManager : public IManager {
public:
    // Seconds since 1970 at the last validation; does not advance by itself.
    virtual Common::PLong ValidationTime() const = 0;
    // The last check gave a valid answer and nothing has dropped it since.
    virtual bool IsValid() const = 0;
    // Asks the service again; a failed or invalid answer drops the validity and keeps
    // ValidationTime.
    virtual Platform::Task<Common::Utils::AsyncResult<>> CheckServerTime() = 0;
    // Drops the validity; ValidationTime keeps its value.
    virtual void Invalidate() = 0;
};

}  // namespace ZazeZode::Core
