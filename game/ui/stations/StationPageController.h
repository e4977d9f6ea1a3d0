#pragma once

#include <memory>

#include "game/ui/stations/BasePageControllerOf.h"
#include "game/ui/stations/StationItem.h"
#include "platform/async/Task.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {
class StationsConfig;
}

namespace Tarnwell::Game::UI::Stations {

// The page of every station of the design data, in its order.
class StationPageController final : public BasePageControllerOf<StationItem> {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", StationPageController, "Tarnwell.Game")

public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void Show() override;

    // The row in use of that station, or none.
    StationItem* GetStationItem(const ZazeZode::Game::MergeItemKey& itemKey) const;
    // Marks every opened station shown, in the design data's order.
    static void ShowStationFeatures(const ZazeZode::Game::StationsConfig* config,
                                    Economy::AvailabilityManager* availability);

private:
    static Platform::Task<> Build(std::shared_ptr<StationPageController> self);

    std::shared_ptr<const ZazeZode::Game::StationsConfig> stationsConfig_;
    std::shared_ptr<Economy::AvailabilityManager> availabilityManager_;
    int builds_ = 0;
};

}  // namespace Tarnwell::Game::UI::Stations
