#pragma once

#include "common/utils/AsyncResult.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// A manager that a retried start-up step runs again instead of skipping. Not an IManager
// itself: a manager takes part by implementing both.
class IReinitable {
public:
    virtual ~IReinitable() = default;

    virtual Platform::Task<Common::Utils::AsyncResult<>> RetryInit() {
        co_return Common::Utils::AsyncResult<>();
    }
    virtual Platform::Task<Common::Utils::AsyncResult<>> RetryPostInit() {
        co_return Common::Utils::AsyncResult<>();
    }
};

}  // namespace ZazeZode::Core
