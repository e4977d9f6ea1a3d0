#include "ui/screens/InternetProblemHandler.h"

namespace ZazeZode::UI {

Platform::Task<Core::ErrorHandleResult> InternetProblemHandler::Execute(
    Common::Utils::AsyncResult<> /*result*/) {
    Platform::Task<Core::ErrorHandleResult> answer =
        ShowAndRetry(std::make_shared<const ErrorScreenParam>());
    co_return co_await std::move(answer);
}

}  // namespace ZazeZode::UI
