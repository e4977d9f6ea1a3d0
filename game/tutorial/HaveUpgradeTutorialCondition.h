/*
 * Lets a tutorial depend on a bought upgrade: Inject takes the manager from the resolver, and each
 * check asks it for the level again, so no level is stored here.
 */
#pragma once

#include <memory>

#include "game/data/tutorial/HaveUpgradeTutorialConditionData.h"
#include "game/economy/upgrades/UpgradesManager.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialCondition.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// Holds once the upgrade has been bought at any level: one never bought is at level -1.
class HaveUpgradeTutorialCondition final
    : public ZazeZode::Modules::Tutorial::BaseTutorialCondition<HaveUpgradeTutorialConditionData> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", HaveUpgradeTutorialCondition, "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        // Has to run before the first CheckCondition, which reads through this pointer.
        upgradesManager_ = resolver.Resolve<Game::Economy::UpgradesManager>();
    }

protected:
    bool CheckCondition(const HaveUpgradeTutorialConditionData& data) const override {
        // Level 0 already counts as bought: -1 >= 0 is false, 0 >= 0 is true.
        return upgradesManager_->GetUpgradeLevel(data.UpgradeKey().ToString()) >= 0;
    }

private:
    std::shared_ptr<const Game::Economy::UpgradesManager> upgradesManager_;
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
