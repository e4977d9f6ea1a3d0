/*
 * Shows one tier: a heading with its level, and pooled rows for its upgrades. Init asks once
 * whether the tier's feature is open and hands that answer, with one shared hint, to each row it
 * starts. Inject must come before Init, since the pool needs the resolver. Init adds rows without
 * releasing earlier ones, so Dispose belongs between two Init calls.
 */
#include "game/ui/stations/UpgradeLevelItemController.h"

#include "game/data/progression/ProgressionConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/ui/stations/UnlockTier.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Stations {

using ZazeZode::Modules::Localization::LocalizationUtils;

void UpgradeLevelItemController::VisitFields(Platform::FieldVisitor& fields) {
    fields("openFeatureLocalizeKey", openFeatureLocalizeKey)("levelText", levelText);
    fields("levelLocalizeKey", levelLocalizeKey);
    fields.Required("upgradeItemTemplate", upgradeItemTemplate)
        .Required("itemsParent", itemsParent);
}

void UpgradeLevelItemController::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    availabilityManager_ = resolver.ResolveOptional<Economy::AvailabilityManager>();
    progressionConfig_ = resolver.ResolveOptional<ZazeZode::Game::ProgressionConfig>();
}

void UpgradeLevelItemController::Init(const ZazeZode::Game::UpgradesTierData& tier,
                                      Platform::CompositeDisposable& subscriptions) {
    // Built on the first Init that finds the template, the parent and the resolver, then kept;
    // until then the heading is still set but no rows appear.
    if (!pool_ && upgradeItemTemplate.Get() != nullptr && itemsParent.Get() != nullptr &&
        resolver_ != nullptr) {
        pool_ = std::make_unique<ZazeZode::UI::ViewPool<UpgradeItem>>(*upgradeItemTemplate.Get(),
                                                                      *itemsParent.Get());
        pool_->Init(*resolver_);
    }
    if (Platform::TextLabel* text = levelText.Get()) {
        text->SetText(LocalizationUtils::Localize(levelLocalizeKey, {std::to_string(tier.Level)}));
    }
    const bool available =
        availabilityManager_ && availabilityManager_->IsFeatureOpen(tier.FeatureKey);
    std::string hint;
    if (!available) {
        // Bunker level 7 gives the argument "7"; if no level opens the feature, the hint stays
        // empty.
        if (std::optional<int> level =
                UnlockTier::BunkerLevel(progressionConfig_.get(), tier.FeatureKey)) {
            hint = LocalizationUtils::Localize(openFeatureLocalizeKey, {std::to_string(*level)});
        }
    }
    if (pool_) {
        for (const auto& upgrade : tier.Upgrades) {
            // A null upgrade is skipped before Get, so it takes no row from the pool.
            if (upgrade)
                Platform::Forget(pool_->Get().Init(upgrade, subscriptions, available, hint));
        }
    }
    if (availabilityManager_) availabilityManager_->ShowFeature(tier.FeatureKey);
}

void UpgradeLevelItemController::Dispose() {
    // The pool itself stays for the next Init.
    if (pool_) pool_->ReleaseAll();
}

const std::vector<UpgradeItem*>& UpgradeLevelItemController::Items() const {
    // A static empty list lets this return a reference when there is no pool.
    static const std::vector<UpgradeItem*> none;
    return pool_ ? pool_->PooledItems() : none;
}

}  // namespace Tarnwell::Game::UI::Stations
