#pragma once

#include "common/utils/AsyncResult.h"
#include "core/contracts/app/ErrorHandleResult.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// Picks the handler of a failed start-up step's result: None for a success or when no
// handler takes its code.
class IErrorHandlerSelector {
public:
    virtual ~IErrorHandlerSelector() = default;

    virtual Platform::Task<ErrorHandleResult> Execute(Common::Utils::AsyncResult<> result) = 0;
};

}  // namespace ZazeZode::Core
