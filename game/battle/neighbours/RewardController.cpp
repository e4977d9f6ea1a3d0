/*
 * Turns one reward into an icon, an amount and a title. InitByReward stores the reward, gets icon
 * and title key from LookOf and the amount from the rewards manager, then writes whichever widgets
 * are assigned. Inject has to run first, since it supplies the configs and managers that both
 * steps read.
 */
#include "game/battle/neighbours/RewardController.h"

#include <cmath>
#include <utility>

#include "common/format/AmountUtils.h"
#include "game/data/chests/ChestsConfig.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/rewards/ChestReward.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "game/economy/energy/EnergyManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace ZazeZode::Game {

using Adapters::Modules::Economy::IReward;

void RewardController::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("amountText", amountText)("titleText", titleText);
}

// All four are optional. Without a config or the energy manager the rewards of that kind get no
// icon or title; without the rewards manager no amount is shown.
void RewardController::Inject(Platform::IObjectResolver& resolver) {
    rewards_ = resolver.ResolveOptional<Adapters::Modules::Economy::IRewardsManager>();
    chests_ = resolver.ResolveOptional<ChestsConfig>();
    peace_ = resolver.ResolveOptional<PeaceEquipmentsConfig>();
    energies_ = resolver.ResolveOptional<Tarnwell::Game::Economy::EnergyManager>();
}

// Tries the concrete reward types in turn. Chests carry icon and title key in their own row,
// energies and equipment in a DescriptionComponent. An unmatched kind or a missing row returns an
// empty Look, which ends as a blank title and an icon without an asset.
RewardController::Look RewardController::LookOf(const IReward& reward) const {
    Look look;
    if (const auto* chest = dynamic_cast<const ChestReward*>(&reward)) {
        if (const ChestData* data = chests_ ? chests_->Find(chest->ChestKey.ToString()) : nullptr) {
            look.icon = data->ViewAsset;
            look.titleKey = data->LocalizeKey;
        }
    } else if (const auto* energy = dynamic_cast<const EnergyReward*>(&reward)) {
        const EnergyData* data = energies_ ? energies_->GetEnergyData(energy->EnergyKey) : nullptr;
        if (const auto* description = data ? data->GetComponent<DescriptionComponent>() : nullptr) {
            look.icon = description->Icon;
            look.titleKey = description->Name;
        }
    } else if (const auto* piece = dynamic_cast<const PeaceEquipmentReward*>(&reward)) {
        const PeaceEquipmentData* data = peace_ ? peace_->Find(piece->Id) : nullptr;
        if (const auto* description = data ? data->GetComponent<DescriptionComponent>() : nullptr) {
            look.icon = description->Icon;
            look.titleKey = description->Name;
        }
    }
    return look;
}

Platform::Task<> RewardController::InitByReward(std::shared_ptr<IReward> reward,
                                                bool combineTitleAndAmount) {
    // Stored before the null test, so a null reward also replaces the one Reward() returns, while
    // labels and icon stay untouched.
    reward_ = std::move(reward);
    if (!reward_) co_return;
    const Look look = LookOf(*reward_);
    const double amount = rewards_ ? rewards_->CalculateReward(reward_) : 0.0;
    // Zero or less leaves the line empty, so neither label shows an amount.
    const std::string amountLine =
        amount > 0.0 ? Common::AmountUtils::ToPrettyString(amount) : std::string();
    std::string title = look.titleKey.empty()
                            ? std::string()
                            : Modules::Localization::LocalizationUtils::Localize(look.titleKey);
    // With the title "Chest" and the amount line "5", combining gives "Chest 5" and an empty
    // amountText; otherwise the title stays "Chest" and amountText reads "x5". Without a title the
    // combined line is just "5".
    if (combineTitleAndAmount && !amountLine.empty()) {
        title = title.empty() ? amountLine : title + " " + amountLine;
    }
    if (Platform::TextLabel* label = titleText.Get()) label->SetText(title);
    if (Platform::TextLabel* label = amountText.Get()) {
        label->SetText(combineTitleAndAmount || amountLine.empty() ? std::string()
                                                                   : "x" + amountLine);
    }
    // The texts are already set when the wait for the icon begins.
    if (UI::AddressableImage* image = icon.Get()) {
        Platform::Task<> load = image->Init(look.icon);
        co_await load;
    }
}

}  // namespace ZazeZode::Game
