#pragma once

#include <memory>
#include <utility>

#include "game/data/tutorial/ChangeActivePointerHelperTaskData.h"
#include "platform/engine/SceneManager.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTask.h"

namespace Tarnwell::Game::Data::Tutorial {

// Puts the board's hint hand into tutorial mode or out of it; replayed, it applies its change
// again. The hand belongs to the board scene: without that scene loaded the step logs and
// does nothing, since the hand then has no tutorial to follow.
class ChangeActivePointerHelperTask final
    : public ZazeZode::Modules::Tutorial::BaseTutorialTask<ChangeActivePointerHelperTaskData> {
    BUNKER_TYPE("Tarnwell.Game.Data.Tutorial", ChangeActivePointerHelperTask, "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        scenes_ = resolver.ResolveOptional<Platform::SceneManager>();
    }

protected:
    Platform::Task<Result> Execute(
        std::shared_ptr<const ChangeActivePointerHelperTaskData> data) override;
    Platform::Task<Result> SkipExecute(
        std::shared_ptr<const ChangeActivePointerHelperTaskData> data) override {
        return Execute(std::move(data));
    }

private:
    // Weak: the scenes hold the tutorial's controller, which holds this task.
    std::weak_ptr<Platform::SceneManager> scenes_;
};

}  // namespace Tarnwell::Game::Data::Tutorial
