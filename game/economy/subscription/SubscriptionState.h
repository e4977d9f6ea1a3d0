#pragma once

#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The running Pro subscription: which one, the seconds left of its period, and whether its
// Pro chest and today's daily rewards were taken. Every setter marks the state changed, so
// the countdown and the taken marks reach the next save.
class SubscriptionState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", SubscriptionState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "SubscriptionState"; }

    bool IsHaveSubscription() const { return isHaveSubscription_; }
    const std::string& SubscriptionId() const { return subscriptionId_; }
    double Timer() const { return timer_; }
    bool ProChestReceived() const { return proChestReceived_; }
    bool DailyRewardReceived() const { return dailyRewardReceived_; }

    void SetSubscription(const std::string& id, bool value) {
        subscriptionId_ = id;
        isHaveSubscription_ = value;
        SetChanged(true);
    }
    void SetTime(double time) {
        timer_ = time;
        SetChanged(true);
    }
    void SetProChestReceived(bool value) {
        proChestReceived_ = value;
        SetChanged(true);
    }
    void SetDailyRewardReceived(bool value) {
        dailyRewardReceived_ = value;
        SetChanged(true);
    }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("have_sub", isHaveSubscription_);
        fields("subscription_id", subscriptionId_);
        fields("timer", timer_);
        fields("pro_chest_received", proChestReceived_);
        fields("daily_reward_received", dailyRewardReceived_);
    }

private:
    bool isHaveSubscription_ = false;
    std::string subscriptionId_;
    double timer_ = 0;
    bool proChestReceived_ = false;
    bool dailyRewardReceived_ = false;
};

}  // namespace Tarnwell::Game::Economy
