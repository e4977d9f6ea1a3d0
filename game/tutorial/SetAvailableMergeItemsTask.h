#pragma once

#include <memory>

#include "game/board/model/merge/MergeManager.h"
#include "game/data/tutorial/SetAvailableMergeItemsTaskData.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTask.h"

namespace Tarnwell::Game::Data::Tutorial {

// Restricts merges to the listed kinds. The restriction is not saved, and a replayed step leaves
// whatever restriction is in force.
class SetAvailableMergeItemsTask final
    : public ZazeZode::Modules::Tutorial::BaseTutorialTask<SetAvailableMergeItemsTaskData> {
    BUNKER_TYPE("Tarnwell.Game.Data.Tutorial", SetAvailableMergeItemsTask, "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        mergeManager_ = resolver.Resolve<Game::Board::MergeManager>();
    }

protected:
    Platform::Task<Result> Execute(
        std::shared_ptr<const SetAvailableMergeItemsTaskData> data) override {
        mergeManager_->SetAvailableItems(data->Items());
        return Done();
    }
    Platform::Task<Result> SkipExecute(
        std::shared_ptr<const SetAvailableMergeItemsTaskData>) override {
        return Done();
    }

private:
    std::shared_ptr<Game::Board::MergeManager> mergeManager_;
};

}  // namespace Tarnwell::Game::Data::Tutorial
