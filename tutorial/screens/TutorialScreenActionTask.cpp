#include "tutorial/screens/TutorialScreenActionTask.h"

#include <utility>

#include "platform/async/WaitUntil.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Tutorial::Screens {

namespace {

// The action's component on the screen's object; null when the screen is none, no component
// or without that action.
BaseTutorialAction* FindAction(const TutorialActionRegistry::Action& action,
                               const std::shared_ptr<Core::IBaseScreen>& screen) {
    const auto* component = dynamic_cast<const Platform::Component*>(screen.get());
    return component ? action.Find(component->GetNode()) : nullptr;
}

}  // namespace

void TutorialScreenActionTask::CheckScreen(const std::shared_ptr<Core::IBaseScreen>& screen) {
    if (actionType_ != nullptr && FindAction(*actionType_, screen) != nullptr) actionFound_ = true;
}

Platform::Task<TutorialScreenActionTask::Result> TutorialScreenActionTask::Execute(
    std::shared_ptr<const TutorialScreenActionTaskData> data) {
    screenSub_.Dispose();
    actionFound_ = false;
    actionType_ = actions_->FindAction(data->TutorialScreenAction);
    if (actionType_ == nullptr) {
        co_return Result::Failure(-1, "No screen action is named " + data->TutorialScreenAction);
    }
    const TutorialActionRegistry::ActionMethod* method =
        actionType_->FindMethod(data->TutorialScreenMethod);
    if (method == nullptr) {
        co_return Result::Failure(-1, "The screen action " + data->TutorialScreenAction +
                                          " has no method " + data->TutorialScreenMethod);
    }

    CheckScreen(ScreenSystem()->CurrentScreen());
    screenSub_ = ScreenSystem()->OnScreenChanged().Subscribe(
        [this](const std::shared_ptr<Core::IBaseScreen>& screen) { CheckScreen(screen); });
    // Named, not built in the co_await operands: g++ 12 would destroy them twice there.
    auto found = [this] { return actionFound_; };
    co_await Platform::WaitUntil(std::move(found));
    screenSub_.Dispose();
    std::shared_ptr<Core::IScreenSystem> screens = ScreenSystem();
    auto shown = [screens] {
        const std::shared_ptr<Core::IBaseScreen> current = screens->CurrentScreen();
        return current && current->IsShowed();
    };
    // Already shown, the action runs in the frame in which it was found.
    if (!shown()) co_await Platform::WaitUntil(std::move(shown));

    // The step's own copy: a later step may point actionType_ elsewhere meanwhile.
    const TutorialActionRegistry::Action* action = actions_->FindAction(data->TutorialScreenAction);
    BaseTutorialAction* component = FindAction(*action, ScreenSystem()->CurrentScreen());
    if (component == nullptr) {
        Platform::Log::Error(BrokenLine);
        co_return Result();
    }
    TutorialActionRegistry::Arguments arguments;
    arguments.reserve(data->TutorialMethodParameters.size());
    for (const TutorialMethodParameter& parameter : data->TutorialMethodParameters) {
        arguments.push_back(parameter.MethodParameter);
    }
    co_return co_await method->Call(*component, std::move(arguments));
}

}  // namespace ZazeZode::Modules::Tutorial::Screens
