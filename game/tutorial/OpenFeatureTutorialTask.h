/*
 * Calls AvailabilityManager to open the feature named by the step's data and reports the step done
 * in the same call, without waiting for anything. Inject has to run first, because Execute uses
 * the manager it resolves.
 */
#pragma once

#include <memory>
#include <utility>

#include "game/data/tutorial/OpenFeatureTutorialTaskData.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTask.h"

namespace Tarnwell::Game::Data::Tutorial {

// Opens a feature (an open one stays as it is); replayed, it opens it again.
class OpenFeatureTutorialTask final
    : public ZazeZode::Modules::Tutorial::BaseTutorialTask<OpenFeatureTutorialTaskData> {
    BUNKER_TYPE("Tarnwell.Game.Data.Tutorial", OpenFeatureTutorialTask, "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        availabilityManager_ = resolver.Resolve<Game::Economy::AvailabilityManager>();
    }

protected:
    Platform::Task<Result> Execute(
        std::shared_ptr<const OpenFeatureTutorialTaskData> data) override {
        availabilityManager_->OpenFeature(data->FeatureKey());
        return Done();
    }
    // Delegates to Execute, so both paths open the feature the same way and a change made there
    // also applies to a replayed step.
    Platform::Task<Result> SkipExecute(
        std::shared_ptr<const OpenFeatureTutorialTaskData> data) override {
        return Execute(std::move(data));
    }

private:
    std::shared_ptr<Game::Economy::AvailabilityManager> availabilityManager_;
};

}  // namespace Tarnwell::Game::Data::Tutorial
