#pragma once

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/BaseScreenTutorialTask.h"
#include "tutorial/screens/TutorialActionRegistry.h"
#include "tutorial/screens/TutorialScreenActionTaskData.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// Waits until a screen carrying the named action is current and shown, then calls the named
// method with the step's arguments and waits for it when it returns a task. A name that the
// registry does not know fails the step. If the current screen changed between finding the
// action and calling it, the step is logged as broken and counts as done. Replayed, the step
// runs again only with ShowAgain. One object serves every screen action step; a step resets
// what an earlier, abandoned one left.
class TutorialScreenActionTask final : public BaseScreenTutorialTask<TutorialScreenActionTaskData> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialScreenActionTask,
                "ZazeZode.Modules.Tutorial")

public:
    static constexpr const char* BrokenLine =
        "[Tutorial] EXECUTE BROKEN! SCREEN ACTION NOT EQUALS!";

    void Inject(Platform::IObjectResolver& resolver) override {
        BaseScreenTutorialTask::Inject(resolver);
        actions_ = resolver.Resolve<TutorialActionRegistry>();
    }

    // Notes when the screen is a component whose object carries the awaited action.
    void CheckScreen(const std::shared_ptr<Core::IBaseScreen>& screen);

protected:
    Platform::Task<Result> Execute(
        std::shared_ptr<const TutorialScreenActionTaskData> data) override;
    Platform::Task<Result> SkipExecute(
        std::shared_ptr<const TutorialScreenActionTaskData> data) override {
        if (!data->ShowAgain) return Done();
        return Execute(std::move(data));
    }

private:
    std::shared_ptr<const TutorialActionRegistry> actions_;
    Platform::Disposable screenSub_;
    bool actionFound_ = false;
    const TutorialActionRegistry::Action* actionType_ = nullptr;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
