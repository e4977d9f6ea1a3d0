/*
 * Applies a step record's availability flag to the shared StationManager in one direct call, with
 * nothing awaited. SkipExecute goes through Execute, so both paths ask for the same station state.
 */
#pragma once

#include <memory>
#include <utility>

#include "game/board/model/stations/StationManager.h"
#include "game/data/tutorial/ChangeAvailableStationTaskData.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTask.h"

namespace Tarnwell::Game::Data::Tutorial {

// Stops or restarts the stations; replayed, it applies its change again.
class ChangeAvailableStationTask final
    : public ZazeZode::Modules::Tutorial::BaseTutorialTask<ChangeAvailableStationTaskData> {
    BUNKER_TYPE("Tarnwell.Game.Data.Tutorial", ChangeAvailableStationTask, "Tarnwell")

public:
    // Has to run before Execute, which uses the manager without checking the pointer.
    void Inject(Platform::IObjectResolver& resolver) override {
        stationManager_ = resolver.Resolve<Game::Board::StationManager>();
    }

protected:
    Platform::Task<Result> Execute(
        std::shared_ptr<const ChangeAvailableStationTaskData> data) override {
        // The flag is set, not toggled: a record whose IsAvailable() is true calls
        // ChangeAvailable(true) however often it is replayed.
        stationManager_->ChangeAvailable(data->IsAvailable());
        return Done();
    }
    Platform::Task<Result> SkipExecute(
        std::shared_ptr<const ChangeAvailableStationTaskData> data) override {
        return Execute(std::move(data));
    }

private:
    std::shared_ptr<Game::Board::StationManager> stationManager_;
};

}  // namespace Tarnwell::Game::Data::Tutorial
