/*
 * Fills the storage page from StorageUpgrades in the config. Show takes a row for an upgrade, asks
 * AvailabilityManager whether its feature is open, and gives a closed one a hint built from
 * UnlockTier::QuestTier. Rows start their own asynchronous Init, and the layout is rebuilt at the
 * end. Without the config the page gets no rows; without the manager every upgrade counts as
 * locked.
 */
#include "game/ui/stations/StoragePageController.h"

#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/ui/stations/UnlockTier.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Stations {

void StoragePageController::VisitFields(Platform::FieldVisitor& fields) {
    BasePageControllerOf::VisitFields(fields);
    fields("openFeatureLocalizeKey", openFeatureLocalizeKey);
}

void StoragePageController::Inject(Platform::IObjectResolver& resolver) {
    BasePageControllerOf::Inject(resolver);
    upgradesConfig_ = resolver.ResolveOptional<ZazeZode::Game::UpgradesConfig>();
    availabilityManager_ = resolver.ResolveOptional<Economy::AvailabilityManager>();
    featsMilestoneConfig_ = resolver.ResolveOptional<ZazeZode::Game::FeatsMilestoneConfig>();
}

void StoragePageController::Show() {
    BasePageControllerOf::Show();
    if (!upgradesConfig_) return;
    for (const auto& storage : upgradesConfig_->StorageUpgrades) {
        if (!storage) continue;
        const bool available =
            availabilityManager_ && availabilityManager_->IsFeatureOpen(storage->FeatureKey);
        StorageUpgradeItem* row = Take();
        // Running out of rows ends this loop only; the ShowFeature loop below still covers the
        // whole config.
        if (row == nullptr) break;
        std::string hint;
        if (!available) {
            // No matching tier leaves the hint empty; tier 4 passes "4" to the localized text.
            if (std::optional<int> tier =
                    UnlockTier::QuestTier(featsMilestoneConfig_.get(), storage->FeatureKey)) {
                hint = ZazeZode::Modules::Localization::LocalizationUtils::Localize(
                    openFeatureLocalizeKey, {std::to_string(*tier)});
            }
        }
        Platform::Forget(row->Init(storage, ItemsDisp(), available, std::move(hint)));
    }
    // A second loop, so every IsFeatureOpen answer used above is read before the first ShowFeature
    // call.
    for (const auto& storage : upgradesConfig_->StorageUpgrades) {
        if (storage && availabilityManager_) availabilityManager_->ShowFeature(storage->FeatureKey);
    }
    RebuildLayout();
}

StorageUpgradeItem* StoragePageController::GetStorageItem(const std::string& upgradeKey) const {
    for (StorageUpgradeItem* row : Rows()) {
        if (row->UpgradeKey() == upgradeKey) return row;
    }
    return nullptr;
}

}  // namespace Tarnwell::Game::UI::Stations
