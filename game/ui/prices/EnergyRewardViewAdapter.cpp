/*
 * Shows an energy reward by combining the reward record, the energy's description and the energy
 * manager. Init caches the description for the icon and texts, while the amounts are worked out on
 * each call and so follow the manager's present state.
 */
#include "game/ui/prices/EnergyRewardViewAdapter.h"

#include <fmt/format.h>

#include "game/data/rewards/FixedAmountRewardInfo.h"
#include "game/data/rewards/PercentageAmountRewardInfo.h"
#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void EnergyRewardViewAdapter::Inject(Platform::IObjectResolver& resolver) {
    energyManager_ = resolver.Resolve<Economy::EnergyManager>();
}

void EnergyRewardViewAdapter::Init() {
    const ZazeZode::Game::EnergyData* energy = energyManager_->GetEnergyData(Entity()->EnergyKey);
    // An unknown energy and one without a description both end as null, which gives an unset icon
    // and empty texts.
    description_ = energy ? energy->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
}

Platform::AssetReference EnergyRewardViewAdapter::GetIcon() const {
    return description_ ? description_->Icon : Platform::AssetReference();
}

std::string EnergyRewardViewAdapter::GetAmount() const {
    const auto* info = Entity()->AmountInfo.get();
    if (const auto* share = dynamic_cast<const ZazeZode::Game::PercentageAmountRewardInfo*>(info)) {
        const float pool =
            static_cast<float>(energyManager_->CalculateMaxPool(Entity()->EnergyKey));
        // The share is a fraction of the pool and is not rounded: 0.25 of a pool of 50 gives 12.5.
        return fmt::format("{}", share->Percentage * pool);
    }
    if (const auto* fixed = dynamic_cast<const ZazeZode::Game::FixedAmountRewardInfo*>(info)) {
        return std::to_string(fixed->Amount);
    }
    // A missing amount info, or one of another kind, gives empty text and not a zero.
    return {};
}

std::string EnergyRewardViewAdapter::GetCurrentAmount() const {
    return std::to_string(energyManager_->GetEnergyAmount(Entity()->EnergyKey));
}

std::string EnergyRewardViewAdapter::GetTitle() const {
    return description_ ? LocalizationUtils::Localize(description_->Name) : std::string();
}

std::string EnergyRewardViewAdapter::GetDescription() const {
    return description_ ? LocalizationUtils::Localize(description_->Description) : std::string();
}

}  // namespace Tarnwell::Game::UI
