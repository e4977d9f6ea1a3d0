#pragma once

#include <cstdint>
#include <memory>

#include "core/contracts/localization/ILocalizationManager.h"
#include "core/save/SaveManager.h"
#include "platform/di/IObjectResolver.h"
#include "ui/screens/ErrorAlertHandler.h"

namespace ZazeZode::UI {

// The answer to a saved game that cannot be read at start-up: the error alert says so, and
// once the player has closed it the save module tries again. Start-up waits there, since
// going on would play, and then save, from the defaults.
class SaveProblemHandler final : public ErrorAlertHandler {
public:
    static constexpr const char* TitleTerm = "SAVE_RESTORE_TITLE";
    static constexpr const char* DescriptionTerm = "SAVE_RESTORE_DESCRIPTION";

    explicit SaveProblemHandler(Platform::IObjectResolver& resolver)
        : ErrorAlertHandler(resolver.ResolveOptional<Core::IScreenSystem>(), "SaveProblemHandler"),
          localization_(resolver.ResolveOptional<Core::ILocalizationManager>()) {}

    std::int64_t ErrorCode() const override { return Core::SaveManager::RestoreErrorCode; }
    Platform::Task<Core::ErrorHandleResult> Execute(Common::Utils::AsyncResult<> result) override;

private:
    std::shared_ptr<Core::ILocalizationManager> localization_;
};

}  // namespace ZazeZode::UI
