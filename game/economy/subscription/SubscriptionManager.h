#pragma once

#include <memory>
#include <string>

#include "core/contracts/app/IManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "game/data/keys/SubscriptionKey.h"
#include "game/data/subscriptions/SubscriptionsConfig.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "game/economy/subscription/SubscriptionState.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/IPurchasingManager.h"

namespace Tarnwell::Game::Economy {

// The Pro subscription: a period of its own seven days of unscaled play and offline time,
// start rewards once per start, daily rewards once per day-timer step, one Pro chest per
// period. At start it follows the store's owned subscriptions, but only when the store
// answered this run: without an answer (no network, no store) the saved subscription stays
// as it is, so it neither ends nor pays its start rewards again later. The store's renewal is
// seen only at a later start, once the period has ended.
class SubscriptionManager final : public ZazeZode::Core::IManager,
                                  public IDayUpdatable,
                                  public std::enable_shared_from_this<SubscriptionManager> {
    BUNKER_TYPE("Tarnwell.Game.Economy", SubscriptionManager, "Tarnwell.Game")

public:
    static constexpr double SubscriptionDuration = 604800;

    // The state and the subscriptions config; Init finds the purchasing, rewards and
    // chronometer managers.
    explicit SubscriptionManager(Platform::IObjectResolver& resolver);

    // Follows the store's owned subscriptions when it answered, then the unscaled frame time.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;
    // Counts the time the game was closed down, unless this is the first launch (whose offline
    // time is the whole server time, not an absence).
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> PostInit() override;

    bool IsHaveSubscription() const { return state_->IsHaveSubscription(); }
    const SubscriptionState& State() const { return *state_; }
    // Whether a grant of the daily rewards is under way.
    bool IsTakingDailyRewards() const { return takingDailyRewards_; }

    // Starts (restarting the period and granting the start rewards again while one runs) or
    // ends a subscription. Starting an id without design data does nothing.
    void SetSubscriptionState(const std::string& id, bool value);
    // None for a key without design data.
    std::shared_ptr<ZazeZode::Game::SubscriptionData> GetSubscriptionData(
        const ZazeZode::Game::SubscriptionKey& key) const;

    // Grants the running subscription's daily rewards and then marks them taken. Fails, with
    // nothing granted, when no subscription data is saved or a grant is still under way; a
    // grant that fails leaves them due. Whether they are offered is the caller's choice.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> TakeDailyRewards();
    void TakeProChest() { state_->SetProChestReceived(true); }
    // Sets the mark and announces it.
    void SetDailyRewardReceived(bool value);

    // The daily rewards of a running subscription fall due; two steps without a take leave
    // them due once.
    void DayUpdate() override;
    // Counts the running period down and ends it when nothing is left.
    void Tick(double seconds);

    Platform::Observable<void> OnSubscriptionActivated() const {
        return subscriptionActivated_.AsObservable();
    }
    Platform::Observable<void> OnDailyRewardsStateChanged() const {
        return dailyRewardsStateChanged_.AsObservable();
    }

private:
    void Reconcile();

    Platform::IObjectResolver& resolver_;
    std::shared_ptr<SubscriptionState> state_;
    std::shared_ptr<const ZazeZode::Game::SubscriptionsConfig> config_;
    std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchasingManager> purchasingManager_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometerManager_;
    Platform::Subject<void> subscriptionActivated_;
    Platform::Subject<void> dailyRewardsStateChanged_;
    Platform::Disposable tickSubscription_;
    bool takingDailyRewards_ = false;
};

}  // namespace Tarnwell::Game::Economy
