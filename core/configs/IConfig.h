#pragma once

#include "common/utils/AsyncResult.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// Anything the configs manager initialises once its data is loaded.
class IConfig {
public:
    virtual ~IConfig() = default;

    virtual Platform::Task<Common::Utils::AsyncResult<>> Init() {
        co_return Common::Utils::AsyncResult<>();
    }
};

}  // namespace ZazeZode::Core
