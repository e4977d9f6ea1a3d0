#pragma once

#include <memory>
#include <string>

#include "core/contracts/app/IManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "core/save/SaveManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/IApplication.h"
#include "platform/reactive/Disposable.h"

namespace ZazeZode::UI {

// Tells the player when progress is not being kept, with the notification screen: each save
// that was refused or could not be written, and, once the managers have started, a session
// whose saved game was not restored (start-up went on after a failure), which will not be
// saved. A failed save of the quit path holds the quit until its notification has been shown.
// A manager only to take part in start-up; without a save manager it does nothing.
class SaveProblemNotifier final : public Core::IManager {
public:
    static constexpr const char* FailedTitleTerm = "SAVE_FAILED_TITLE";
    static constexpr const char* FailedDescriptionTerm = "SAVE_FAILED_DESCRIPTION";
    static constexpr const char* OffTitleTerm = "SAVE_OFF_TITLE";
    static constexpr const char* OffDescriptionTerm = "SAVE_OFF_DESCRIPTION";

    explicit SaveProblemNotifier(Platform::IObjectResolver& resolver);

    Platform::Task<Common::Utils::AsyncResult<>> PostInit() override;

private:
    void Notify(const char* titleTerm, const char* descriptionTerm);
    std::string Text(const char* term) const;

    std::shared_ptr<Core::SaveManager> saveManager_;
    std::shared_ptr<Core::IScreenSystem> screenSystem_;
    std::shared_ptr<Core::ILocalizationManager> localization_;
    std::shared_ptr<Platform::IApplication> application_;
    Platform::Disposable subscription_;
};

}  // namespace ZazeZode::UI
