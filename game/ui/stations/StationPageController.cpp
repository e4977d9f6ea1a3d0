/*
 * Builds one row per configured station each time the page is shown, waits for all of them, then
 * marks the stations as shown and lays the page out. The counter builds_ lets an outdated build
 * notice that a newer one has begun.
 */
#include "game/ui/stations/StationPageController.h"

#include "game/data/stations/StationsConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "platform/async/Forget.h"
#include "platform/async/WhenAll.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI::Stations {

void StationPageController::Inject(Platform::IObjectResolver& resolver) {
    BasePageControllerOf::Inject(resolver);
    stationsConfig_ = resolver.ResolveOptional<ZazeZode::Game::StationsConfig>();
    availabilityManager_ = resolver.ResolveOptional<Economy::AvailabilityManager>();
}

void StationPageController::Show() {
    BasePageControllerOf::Show();
    // The task gets a shared reference to the page, which keeps it alive until the build ends, as
    // nobody awaits it.
    Platform::Forget(Build(std::static_pointer_cast<StationPageController>(shared_from_this())));
}

Platform::Task<> StationPageController::Build(std::shared_ptr<StationPageController> self) {
    if (!self->stationsConfig_) co_return;
    // A later show or hide empties the page; this build then stops where it stands.
    const int build = ++self->builds_;
    std::vector<Platform::Task<>> rows;
    for (const ZazeZode::Game::StationData& station : self->stationsConfig_->Stations) {
        if (StationItem* row = self->Take()) rows.push_back(row->Init(station));
    }
    co_await Platform::WhenAll(std::move(rows));
    // If a second show raises builds_ from 1 to 2 while build 1 waits, build 1 stops here and
    // leaves marking and layout to build 2.
    if (build != self->builds_) co_return;
    // Has to follow the rows' Init, which reads the shown flag to decide on the new mark.
    ShowStationFeatures(self->stationsConfig_.get(), self->availabilityManager_.get());
    self->RebuildLayout();
}

StationItem* StationPageController::GetStationItem(
    const ZazeZode::Game::MergeItemKey& itemKey) const {
    for (StationItem* row : Rows()) {
        if (row->ItemKey() == itemKey) return row;
    }
    return nullptr;
}

void StationPageController::ShowStationFeatures(const ZazeZode::Game::StationsConfig* config,
                                                Economy::AvailabilityManager* availability) {
    if (config == nullptr || availability == nullptr) return;
    for (const ZazeZode::Game::StationData& station : config->Stations) {
        // A station without an open condition has no feature key to mark.
        if (station.OpenConditionComponent) {
            availability->ShowFeature(station.OpenConditionComponent->OpenConditionKey);
        }
    }
}

}  // namespace Tarnwell::Game::UI::Stations
