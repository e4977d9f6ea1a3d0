#pragma once

#include <cstdint>

#include "common/utils/AsyncResult.h"
#include "core/contracts/app/ErrorHandleResult.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// Answers the failures of one error code.
class IErrorHandler {
public:
    virtual ~IErrorHandler() = default;

    virtual std::int64_t ErrorCode() const = 0;
    virtual Platform::Task<ErrorHandleResult> Execute(Common::Utils::AsyncResult<> result) = 0;
};

}  // namespace ZazeZode::Core
