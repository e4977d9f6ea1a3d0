#include "ui/screens/SaveProblemNotifier.h"

#include <functional>
#include <utility>

#include "platform/async/Forget.h"
#include "platform/async/WaitUntil.h"
#include "ui/screens/CoreScreenKeys.h"
#include "ui/screens/NotificationScreenParams.h"

namespace ZazeZode::UI {

namespace {

// Shows one notification; `shown` is set once the screen has closed again (or never opened).
Platform::Task<> ShowNotification(std::shared_ptr<Core::IScreenSystem> screens,
                                  std::shared_ptr<const NotificationScreenParams> params,
                                  std::shared_ptr<bool> shown) {
    Platform::Task<std::shared_ptr<Core::IBaseScreen>> show = screens->ShowScreen(
        CoreScreenKeys::NotificationOrder::NotificationScreen, false, std::move(params));
    std::shared_ptr<Core::IBaseScreen> screen;
    try {
        screen = co_await std::move(show);
    } catch (...) {
        *shown = true;
        throw;
    }
    if (screen) {
        std::function<bool()> closed = [screen] { return !screen->IsShowed(); };
        co_await Platform::WaitUntil(std::move(closed));
    }
    *shown = true;
}

}  // namespace

SaveProblemNotifier::SaveProblemNotifier(Platform::IObjectResolver& resolver)
    : saveManager_(resolver.ResolveOptional<Core::SaveManager>()),
      screenSystem_(resolver.ResolveOptional<Core::IScreenSystem>()),
      localization_(resolver.ResolveOptional<Core::ILocalizationManager>()),
      application_(resolver.ResolveOptional<Platform::IApplication>()) {
    if (!saveManager_) return;
    subscription_ =
        saveManager_->OnSaveFailed().Subscribe([this](const Common::Utils::AsyncResult<>&) {
            Notify(FailedTitleTerm, FailedDescriptionTerm);
        });
}

Platform::Task<Common::Utils::AsyncResult<>> SaveProblemNotifier::PostInit() {
    if (saveManager_ && !saveManager_->IsRestored()) Notify(OffTitleTerm, OffDescriptionTerm);
    co_return Common::Utils::AsyncResult<>();
}

std::string SaveProblemNotifier::Text(const char* term) const {
    return localization_ ? localization_->Get(term).value_or(term) : std::string(term);
}

void SaveProblemNotifier::Notify(const char* titleTerm, const char* descriptionTerm) {
    if (!screenSystem_) return;
    auto shown = std::make_shared<bool>(false);
    // Asked during the quit path: the run goes on until the player could read it.
    if (application_ && application_->QuitRequested()) {
        application_->HoldQuitUntil([shown] { return *shown; });
    }
    Platform::Forget(ShowNotification(
        screenSystem_,
        std::make_shared<const NotificationScreenParams>(Text(titleTerm), Text(descriptionTerm)),
        shown));
}

}  // namespace ZazeZode::UI
