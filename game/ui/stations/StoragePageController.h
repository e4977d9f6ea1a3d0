#pragma once

#include <memory>
#include <string>

#include "game/ui/stations/BasePageControllerOf.h"
#include "game/ui/stations/StorageUpgradeItem.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {
class FeatsMilestoneConfig;
class UpgradesConfig;
}  // namespace ZazeZode::Game

namespace Tarnwell::Game::Economy {
class AvailabilityManager;
}

namespace Tarnwell::Game::UI::Stations {

// The page of the storage upgrades; a locked one names the quest tier that opens it.
class StoragePageController final : public BasePageControllerOf<StorageUpgradeItem> {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", StoragePageController, "Tarnwell.Game")

public:
    std::string openFeatureLocalizeKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    void Show() override;

    // The row in use of that upgrade, or none.
    StorageUpgradeItem* GetStorageItem(const std::string& upgradeKey) const;

private:
    std::shared_ptr<const ZazeZode::Game::UpgradesConfig> upgradesConfig_;
    std::shared_ptr<Economy::AvailabilityManager> availabilityManager_;
    std::shared_ptr<const ZazeZode::Game::FeatsMilestoneConfig> featsMilestoneConfig_;
};

}  // namespace Tarnwell::Game::UI::Stations
