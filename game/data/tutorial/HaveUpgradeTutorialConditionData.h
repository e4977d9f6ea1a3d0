#pragma once

#include <utility>

#include "game/data/keys/UpgradeKey.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// Holds once the upgrade has been bought at any level.
class HaveUpgradeTutorialConditionData final
    : public ZazeZode::Modules::Tutorial::BaseTutorialConditionData {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", HaveUpgradeTutorialConditionData, "Tarnwell")

public:
    HaveUpgradeTutorialConditionData() = default;
    explicit HaveUpgradeTutorialConditionData(ZazeZode::Game::UpgradeKey value)
        : upgradeKey_(std::move(value)) {}

    const ZazeZode::Game::UpgradeKey& UpgradeKey() const { return upgradeKey_; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialConditionData::VisitFields(fields);
        fields("UpgradeKey", upgradeKey_);
    }

private:
    ZazeZode::Game::UpgradeKey upgradeKey_;
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
