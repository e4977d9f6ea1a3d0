#include "ui/screens/ErrorHandlerSelector.h"

#include <memory>
#include <vector>

#include "core/contracts/app/IErrorHandler.h"

namespace ZazeZode::UI {

Platform::Task<Core::ErrorHandleResult> ErrorHandlerSelector::Execute(
    Common::Utils::AsyncResult<> result) {
    if (result.Success() || !result.ErrorCode()) co_return Core::ErrorHandleResult::None;
    const std::int64_t code = *result.ErrorCode();
    std::vector<std::shared_ptr<Core::IErrorHandler>> handlers =
        resolver_.ResolveAll<Core::IErrorHandler>();
    for (const std::shared_ptr<Core::IErrorHandler>& handler : handlers) {
        if (handler && handler->ErrorCode() == code) co_return co_await handler->Execute(result);
    }
    co_return Core::ErrorHandleResult::None;
}

}  // namespace ZazeZode::UI
