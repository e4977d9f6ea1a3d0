#include "ui/screens/ErrorAlertHandler.h"

#include <functional>

#include "platform/async/WaitUntil.h"
#include "platform/log/Log.h"
#include "ui/screens/CoreScreenKeys.h"

namespace ZazeZode::UI {

Platform::Task<Core::ErrorHandleResult> ErrorAlertHandler::ShowAndRetry(
    std::shared_ptr<const ErrorScreenParam> params) {
    const std::string tag = Platform::LogTag(tag_);
    if (!screenSystem_) {
        Platform::Log::Error(tag + "No screen system to show the error alert; going on");
        co_return Core::ErrorHandleResult::None;
    }
    Platform::Task<std::shared_ptr<Core::IBaseScreen>> show =
        screenSystem_->ShowScreen(CoreScreenKeys::AlertErrorOrder::ErrorAlert, false, params);
    std::shared_ptr<Core::IBaseScreen> screen = co_await std::move(show);
    if (!screen) {
        Platform::Log::Error(tag + "The error alert is not configured; going on");
        co_return Core::ErrorHandleResult::None;
    }
    // A named condition: g++ 12 mishandles a capturing lambda made inside a co_await operand.
    std::function<bool()> closed = [screen] { return !screen->IsShowed(); };
    co_await Platform::WaitUntil(std::move(closed));
    co_return Core::ErrorHandleResult::Retry;
}

}  // namespace ZazeZode::UI
