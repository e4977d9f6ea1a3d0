/*
 * Passes a step record's enable flag to the shared ProgressionManager and finishes at once. The
 * change lives in the manager, not in the task, which keeps no state of its own between runs.
 */
#pragma once

#include <memory>
#include <utility>

#include "game/board/model/progression/ProgressionManager.h"
#include "game/data/tutorial/ChangeBunkerStateTaskData.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTask.h"

namespace Tarnwell::Game::Data::Tutorial {

// Lets the bunker accept fed items or refuses them; replayed, it applies its change again.
class ChangeBunkerStateTask final
    : public ZazeZode::Modules::Tutorial::BaseTutorialTask<ChangeBunkerStateTaskData> {
    BUNKER_TYPE("Tarnwell.Game.Data.Tutorial", ChangeBunkerStateTask, "Tarnwell")

public:
    // Supplies the manager that Execute relies on, so injection comes before any run.
    void Inject(Platform::IObjectResolver& resolver) override {
        progressionManager_ = resolver.Resolve<Game::Board::ProgressionManager>();
    }

protected:
    Platform::Task<Result> Execute(std::shared_ptr<const ChangeBunkerStateTaskData> data) override {
        progressionManager_->ChangeAvailableState(data->IsEnable());
        return Done();
    }
    Platform::Task<Result> SkipExecute(
        std::shared_ptr<const ChangeBunkerStateTaskData> data) override {
        // Forwarding the record keeps the replayed path identical to the played one: IsEnable()
        // false refuses items in both.
        return Execute(std::move(data));
    }

private:
    std::shared_ptr<Game::Board::ProgressionManager> progressionManager_;
};

}  // namespace Tarnwell::Game::Data::Tutorial
