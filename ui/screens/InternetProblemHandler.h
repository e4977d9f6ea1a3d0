#pragma once

#include <cstdint>
#include <memory>

#include "common/utils/ErrorCodes.h"
#include "core/contracts/app/IErrorHandler.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "platform/di/IObjectResolver.h"

namespace ZazeZode::UI {

// The answer to an internet problem at start-up: the error alert with its default texts,
// then Retry once the player has closed it. Without an error alert to show it logs and
// answers None, so start-up goes on instead of waiting for ever.
class InternetProblemHandler final : public Core::IErrorHandler {
public:
    explicit InternetProblemHandler(Platform::IObjectResolver& resolver)
        : screenSystem_(resolver.ResolveOptional<Core::IScreenSystem>()) {}

    std::int64_t ErrorCode() const override { return Common::ErrorCodes::InternetProblem; }
    Platform::Task<Core::ErrorHandleResult> Execute(Common::Utils::AsyncResult<> result) override;

private:
    std::shared_ptr<Core::IScreenSystem> screenSystem_;
};

}  // namespace ZazeZode::UI
