#pragma once

#include <cstdint>
#include <memory>

#include "common/utils/ErrorCodes.h"
#include "core/contracts/app/IErrorHandler.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "platform/di/IObjectResolver.h"
#include "ui/screens/ErrorAlertHandler.h"

namespace ZazeZode::UI {

// The answer to an internet problem at start-up: the error alert with its default texts,
// then Retry once the player has closed it.
class InternetProblemHandler final : public ErrorAlertHandler {
public:
    explicit InternetProblemHandler(Platform::IObjectResolver& resolver)
        : ErrorAlertHandler(resolver.ResolveOptional<Core::IScreenSystem>(),
                            "InternetProblemHandler") {}

    std::int64_t ErrorCode() const override { return Common::ErrorCodes::InternetProblem; }
    Platform::Task<Core::ErrorHandleResult> Execute(Common::Utils::AsyncResult<> result) override;
};

}  // namespace ZazeZode::UI
