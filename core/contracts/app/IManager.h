#pragma once

#include "common/utils/AsyncResult.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// A service the application controller starts: every manager's Init runs, one at a time in
// registration order, before any PostInit. A manager without work succeeds at once.
class IManager {
public:
    virtual ~IManager() = default;

    virtual Platform::Task<Common::Utils::AsyncResult<>> Init() {
        co_return Common::Utils::AsyncResult<>();
    }
    virtual Platform::Task<Common::Utils::AsyncResult<>> PostInit() {
        co_return Common::Utils::AsyncResult<>();
    }
};

}  // namespace ZazeZode::Core
