/*
 * Carries a subscription and the choice of its rewards to the alert, as one value that can be
 * compared.
 */
#pragma once

#include <memory>
#include <utility>

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/subscriptions/SubscriptionData.h"
#include "game/ui/pro/ProRewardsType.h"

namespace Tarnwell::Game::UI {

// The subscription whose rewards the Pro rewards alert presents, and which of them.
struct ProRewardsScreenParams final : ZazeZode::Core::IScreenParams {
    ProRewardsScreenParams(std::shared_ptr<const ZazeZode::Game::SubscriptionData> subscriptionData,
                           UI::ProRewardsType proRewardsType)
        : SubscriptionData(std::move(subscriptionData)), ProRewardsType(proRewardsType) {}

    // Shared ownership keeps the data alive for as long as these params exist.
    std::shared_ptr<const ZazeZode::Game::SubscriptionData> SubscriptionData;
    // The UI:: prefix is needed because the member has the same name as its enum type.
    UI::ProRewardsType ProRewardsType;

    friend bool operator==(const ProRewardsScreenParams& left,
                           const ProRewardsScreenParams& right) {
        // Compares pointers, not contents: two separate copies of the same subscription count as
        // different.
        return left.SubscriptionData == right.SubscriptionData &&
               left.ProRewardsType == right.ProRewardsType;
    }
};

}  // namespace Tarnwell::Game::UI
