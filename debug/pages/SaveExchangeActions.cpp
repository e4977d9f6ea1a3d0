/*
 * Runs a save import or export as a coroutine: the name is checked first, the exchange is called
 * only for a good name, and one result then decides what the user is told. A refusal of the name
 * and a failure of the exchange travel in the same AsyncResult, so a single branch reports either.
 * Services and name are passed by value, so the coroutine owns them while it waits.
 */
#include "debug/pages/SaveExchangeActions.h"

#include <utility>

#include "core/exchange/SaveExchangeManager.h"
#include "core/exchange/SaveName.h"
#include "debug/sheet/DebugText.h"
#include "platform/async/Forget.h"
#include "ui/screens/CoreScreenKeys.h"
#include "ui/screens/NotificationScreenParams.h"

namespace ZazeZode::Modules::SaveExchange::Debug {

using ZazeZode::Modules::Debug::DebugText;

namespace {

// Without a screen system the outcome is dropped silently, so callers may pass a null pointer.
void Notify(const std::shared_ptr<Core::IScreenSystem>& screens, std::string title,
            std::string description) {
    if (!screens) return;
    Platform::Forget(screens->ShowScreen(UI::CoreScreenKeys::NotificationOrder::NotificationScreen,
                                         false,
                                         std::make_shared<const UI::NotificationScreenParams>(
                                             std::move(title), std::move(description))));
}

// A failure that carries no code is shown as 0.
std::string ErrorTitle(const Common::Utils::AsyncResult<>& result) {
    return DebugText("Debug/ERROR_CODE", {std::to_string(result.ErrorCode().value_or(0))});
}

}  // namespace

Common::Utils::AsyncResult<> SaveExchangeActions::CheckName(const std::string& saveName) {
    // The default result counts as a success, which is what lets Import and Export go on to the
    // exchange.
    if (Core::SaveName::IsValid(saveName)) return {};
    return Common::Utils::AsyncResult<>::Failure(
        Core::SaveExchangeManager::ErrorCode,
        "A save name is 1 to 128 letters, digits, '_', '.' or '-', not dots only");
}

Platform::Task<> SaveExchangeActions::Import(std::shared_ptr<Core::ISaveExchangeManager> exchange,
                                             std::shared_ptr<Core::IScreenSystem> screens,
                                             std::string saveName) {
    Common::Utils::AsyncResult<> result = CheckName(saveName);
    if (result.Success()) {
        // The name is moved into the call, so nothing below may read saveName; the failure text
        // comes from the result alone.
        Platform::Task<Common::Utils::AsyncResult<>> importing =
            exchange->Import(std::move(saveName));
        result = co_await std::move(importing);
    }
    if (result.Success()) co_return;
    Notify(screens, ErrorTitle(result), DebugText("Debug/NOT_IMPORTED", {result.ErrorMessage()}));
}

Platform::Task<> SaveExchangeActions::Export(std::shared_ptr<Core::ISaveExchangeManager> exchange,
                                             std::shared_ptr<Core::IScreenSystem> screens,
                                             std::string saveName) {
    Common::Utils::AsyncResult<> result = CheckName(saveName);
    if (result.Success()) {
        Platform::Task<Common::Utils::AsyncResult<>> exporting =
            exchange->Export(std::move(saveName));
        result = co_await std::move(exporting);
    }
    // Import returns silently on success, while an export reports both outcomes.
    if (result.Success()) {
        Notify(screens, DebugText("Debug/SUCCESS"), DebugText("Debug/EXPORTED"));
    } else {
        Notify(screens, ErrorTitle(result),
               DebugText("Debug/NOT_EXPORTED", {result.ErrorMessage()}));
    }
}

}  // namespace ZazeZode::Modules::SaveExchange::Debug
