/*
 * Answers a tutorial condition by asking the AvailabilityManager whether the feature named by the
 * record's key is open. Inject must supply the manager before the first check.
 */
#pragma once

#include <memory>

#include "game/data/tutorial/FeatureOpenedTutorialConditionData.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialCondition.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// Holds once the feature is open.
class FeatureOpenedTutorialCondition final
    : public ZazeZode::Modules::Tutorial::BaseTutorialCondition<
          FeatureOpenedTutorialConditionData> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", FeatureOpenedTutorialCondition, "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        availabilityManager_ = resolver.Resolve<Game::Economy::AvailabilityManager>();
    }

protected:
    bool CheckCondition(const FeatureOpenedTutorialConditionData& data) const override {
        // Asked afresh on each check with nothing cached, so the answer follows the manager's
        // current state.
        return availabilityManager_->IsFeatureOpen(data.Key());
    }

private:
    // Pointer to const: the condition can read availability but cannot open a feature through it.
    std::shared_ptr<const Game::Economy::AvailabilityManager> availabilityManager_;
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
