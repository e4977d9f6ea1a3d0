#pragma once

#include <memory>
#include <string>

#include "core/contracts/app/IErrorHandler.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "ui/screens/ErrorScreenParam.h"

namespace ZazeZode::UI {

// A handler that answers its failures with the error alert: it shows the alert with the
// texts it is given and answers Retry once the player has closed it. Without an error alert
// to show it logs and answers None, so start-up goes on instead of waiting for ever.
class ErrorAlertHandler : public Core::IErrorHandler {
protected:
    // tag: the writer's name of the log lines.
    ErrorAlertHandler(std::shared_ptr<Core::IScreenSystem> screenSystem, std::string tag)
        : screenSystem_(std::move(screenSystem)), tag_(std::move(tag)) {}

    Platform::Task<Core::ErrorHandleResult> ShowAndRetry(
        std::shared_ptr<const ErrorScreenParam> params);

private:
    std::shared_ptr<Core::IScreenSystem> screenSystem_;
    std::string tag_;
};

}  // namespace ZazeZode::UI
