#pragma once

#include <memory>

#include "game/data/stations/StationsConfig.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/ui/bottombar/BaseBottomBarFeature.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::UI::BottomBar {

// Lit once the stations are open and a station, storage upgrade or upgrade tier has opened
// that the player has not seen yet.
class StationsCounterFeature final : public BaseBottomBarFeature {
    BUNKER_TYPE("Tarnwell.UI.BottomBar", StationsCounterFeature, "Tarnwell.Game")

public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void Init(const ZazeZode::Core::ScreenKey& currentScreen) override;
    void UpdateCounter();

private:
    bool IsNew(const ZazeZode::Game::OpenConditionKey& key) const;

    std::shared_ptr<Game::Economy::AvailabilityManager> availabilityManager_;
    std::shared_ptr<const ZazeZode::Game::StationsConfig> stationsConfig_;
    std::shared_ptr<const ZazeZode::Game::UpgradesConfig> upgradesConfig_;
};

}  // namespace Tarnwell::UI::BottomBar
