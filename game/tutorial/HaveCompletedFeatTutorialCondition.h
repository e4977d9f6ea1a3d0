#pragma once

#include <algorithm>
#include <memory>

#include "game/data/tutorial/HaveCompletedFeatTutorialConditionData.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialCondition.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// Holds while a quest waits for its reward to be taken: the quests' reward step needs one, and
// a tutorial that started without it would stop every tutorial after it.
class HaveCompletedFeatTutorialCondition final
    : public ZazeZode::Modules::Tutorial::BaseTutorialCondition<
          HaveCompletedFeatTutorialConditionData> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", HaveCompletedFeatTutorialCondition,
                "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        featsMilestoneManager_ = resolver.Resolve<Game::Economy::FeatsMilestoneManager>();
    }

protected:
    bool CheckCondition(const HaveCompletedFeatTutorialConditionData& /*data*/) const override {
        const auto& feats = featsMilestoneManager_->Feats();
        return std::any_of(feats.begin(), feats.end(),
                           [](const auto& feat) { return feat.Completed && !feat.IsReceived; });
    }

private:
    std::shared_ptr<const Game::Economy::FeatsMilestoneManager> featsMilestoneManager_;
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
