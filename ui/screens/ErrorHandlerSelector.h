#pragma once

#include "core/contracts/app/IErrorHandlerSelector.h"
#include "platform/di/IObjectResolver.h"

namespace ZazeZode::UI {

// Hands a failed start-up result to the first registered IErrorHandler of its error code;
// a success, or a failure no handler takes, answers None.
class ErrorHandlerSelector final : public Core::IErrorHandlerSelector {
public:
    // The handlers are resolved at each Execute, in registration order.
    explicit ErrorHandlerSelector(Platform::IObjectResolver& resolver) : resolver_(resolver) {}

    Platform::Task<Core::ErrorHandleResult> Execute(Common::Utils::AsyncResult<> result) override;

private:
    Platform::IObjectResolver& resolver_;
};

}  // namespace ZazeZode::UI
