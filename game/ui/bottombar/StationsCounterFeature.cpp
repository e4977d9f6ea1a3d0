/*
 * Lights a counter while something has opened that has not been shown yet. Both the opening and
 * the showing of a feature trigger a full recount, so the light can go out as well as on. The
 * recount stops at the first hit, going through stations, storage upgrades and then tiers.
 */
#include "game/ui/bottombar/StationsCounterFeature.h"

#include "game/data/keys/OpenConditionKeys.h"

namespace Tarnwell::UI::BottomBar {

void StationsCounterFeature::Inject(Platform::IObjectResolver& resolver) {
    BaseBottomBarFeature::Inject(resolver);
    availabilityManager_ = resolver.ResolveOptional<Game::Economy::AvailabilityManager>();
    stationsConfig_ = resolver.ResolveOptional<ZazeZode::Game::StationsConfig>();
    upgradesConfig_ = resolver.ResolveOptional<ZazeZode::Game::UpgradesConfig>();
}

void StationsCounterFeature::Init(const ZazeZode::Core::ScreenKey& /*currentScreen*/) {
    UpdateCounter();
    // The counter was already set to off above, and there is nothing to listen to.
    if (!availabilityManager_) return;
    Listen(availabilityManager_->OnOpenFeature(),
           [this](const ZazeZode::Game::OpenConditionKey&) { UpdateCounter(); });
    Listen(availabilityManager_->OnShowFeature(),
           [this](const ZazeZode::Game::OpenConditionKey&) { UpdateCounter(); });
}

// Needs a non-null availabilityManager_; UpdateCounter checks that before calling. Open and not
// yet showed gives true, open and showed gives false.
bool StationsCounterFeature::IsNew(const ZazeZode::Game::OpenConditionKey& key) const {
    return availabilityManager_->IsFeatureOpen(key) && !availabilityManager_->IsFeatureShowed(key);
}

void StationsCounterFeature::UpdateCounter() {
    if (!availabilityManager_ ||
        !availabilityManager_->IsFeatureOpen(ZazeZode::Game::OpenConditionKeys::Stations)) {
        SetCounter(false);
        return;
    }
    bool lit = false;
    if (stationsConfig_) {
        for (const ZazeZode::Game::StationData& station : stationsConfig_->Stations) {
            // A station without an open condition has no key to test and never lights the counter.
            if (station.OpenConditionComponent &&
                IsNew(station.OpenConditionComponent->OpenConditionKey)) {
                lit = true;
                break;
            }
        }
    }
    if (!lit && upgradesConfig_) {
        for (const auto& storage : upgradesConfig_->StorageUpgrades) {
            if (storage && IsNew(storage->FeatureKey)) {
                lit = true;
                break;
            }
        }
        for (const auto& tier : upgradesConfig_->UpgradesTiers) {
            // Covers a hit among the stations as well as the storages, since this loop is entered
            // either way.
            if (lit) break;
            if (IsNew(tier.FeatureKey)) lit = true;
        }
    }
    SetCounter(lit);
}

}  // namespace Tarnwell::UI::BottomBar
