/*
 * Gives derived tasks the screen system, resolved at injection and read through a protected
 * accessor.
 */
#pragma once

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "tutorial/engine/BaseTutorialTask.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// A task that works through the screen system.
template <class TaskData>
class BaseScreenTutorialTask : public BaseTutorialTask<TaskData> {
public:
    // A derived override must call this one too, or ScreenSystem stays null.
    void Inject(Platform::IObjectResolver& resolver) override {
        screenSystem_ = resolver.Resolve<Core::IScreenSystem>();
    }

protected:
    const std::shared_ptr<Core::IScreenSystem>& ScreenSystem() const { return screenSystem_; }

private:
    // An owning pointer: the task keeps the system alive.
    std::shared_ptr<Core::IScreenSystem> screenSystem_;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
