#pragma once

#include <memory>

#include "core/contracts/screens/IScreenBehavior.h"
#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {
class StationsConfig;
}

namespace Tarnwell::Game::Economy {
class AvailabilityManager;
}

namespace Tarnwell::Game::UI::Stations {

// At every show of the stations screen, marks every opened station as shown to the player.
class ShowStationsFeaturesController final : public Platform::Component,
                                             public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", ShowStationsFeaturesController, "Tarnwell.Game")

public:
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Init() override;

private:
    std::shared_ptr<const ZazeZode::Game::StationsConfig> stationsConfig_;
    std::shared_ptr<Economy::AvailabilityManager> availabilityManager_;
};

}  // namespace Tarnwell::Game::UI::Stations
