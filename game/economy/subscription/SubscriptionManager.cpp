/*
 * Runs one timed subscription whose lasting data sits in SubscriptionState. Init fetches the
 * managers, matches the saved state with the store and follows the frame time; PostInit then
 * subtracts the time away. Starts and ends both pass through SetSubscriptionState, whether they
 * come from the store check, the countdown or a caller. Init has to run first, since starting a
 * subscription and taking daily rewards use the rewards manager it fetches.
 */
#include "game/economy/subscription/SubscriptionManager.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::Utils::AsyncResult;
namespace Contracts = ZazeZode::Adapters::Modules::Economy;

namespace {

const std::string kTag = Platform::LogTag("SubscriptionManager");
constexpr std::int64_t kErrorCode = -1;

}  // namespace

SubscriptionManager::SubscriptionManager(Platform::IObjectResolver& resolver)
    : resolver_(resolver),
      state_(resolver.Resolve<SubscriptionState>()),
      config_(resolver.Resolve<ZazeZode::Game::SubscriptionsConfig>()) {}

Platform::Task<AsyncResult<>> SubscriptionManager::Init() {
    // May be null, which Reconcile treats like a store that gave no answer.
    purchasingManager_ =
        resolver_.ResolveOptional<ZazeZode::Modules::Purchasing::IPurchasingManager>();
    rewardsManager_ = resolver_.Resolve<Contracts::IRewardsManager>();
    chronometerManager_ = resolver_.Resolve<ZazeZode::Core::IChronometerManager>();
    // Needs the rewards manager set above, because a subscription found at the store is started
    // here and grants its start rewards.
    Reconcile();
    tickSubscription_ = chronometerManager_->OnUnscaledTick().Subscribe(
        [this](float delta) { Tick(static_cast<double>(delta)); });
    co_return AsyncResult<>();
}

void SubscriptionManager::Reconcile() {
    if (!purchasingManager_ || !purchasingManager_->ActiveSubscriptionsChecked()) {
        Platform::Log::Info(kTag + "The store did not answer; the saved subscription stays");
        return;
    }
    // Only a difference between store and save is acted on. When both hold a subscription nothing
    // is written, so a restart of the game neither refills the timer nor repeats the start
    // rewards.
    const bool owned = !purchasingManager_->ActiveSubscriptions().empty();
    if (!owned && state_->IsHaveSubscription()) {
        SetSubscriptionState(state_->SubscriptionId(), false);
    } else if (owned && !state_->IsHaveSubscription()) {
        // Whichever product the store holds, the first subscription of the design data runs.
        if (!config_->Subscriptions.empty() && config_->Subscriptions.front()) {
            SetSubscriptionState(config_->Subscriptions.front()->Id, true);
        } else {
            Platform::Log::Error(kTag + "The store holds a subscription the design data lacks");
        }
    }
}

Platform::Task<AsyncResult<>> SubscriptionManager::PostInit() {
    if (!chronometerManager_->IsFirstLaunch()) {
        // The whole absence is one step through the same countdown as a frame: with 100000 seconds
        // left and 40000 away, 60000 remain.
        Tick(static_cast<double>(chronometerManager_->OfflineTime().Value()));
    }
    co_return AsyncResult<>();
}

void SubscriptionManager::SetSubscriptionState(const std::string& id, bool value) {
    // Ending ignores the id and resets everything tied to the period, so the next one begins with
    // the Pro chest not yet taken. Listeners hear of it through the daily rewards event.
    if (!value) {
        state_->SetSubscription(std::string(), false);
        state_->SetTime(0);
        state_->SetProChestReceived(false);
        SetDailyRewardReceived(false);
        return;
    }
    // Looked up before anything is written, so an unknown id leaves the current state and timer
    // untouched.
    std::shared_ptr<ZazeZode::Game::SubscriptionData> data =
        config_->GetSubscription(ZazeZode::Game::SubscriptionKey(id));
    if (!data) {
        Platform::Log::Error(kTag + "No subscription " + id + " to start");
        return;
    }
    state_->SetTime(SubscriptionDuration);
    state_->SetSubscription(id, true);
    // The daily rewards first fall due at the next day-timer step.
    SetDailyRewardReceived(true);
    // Not awaited, so listeners of the activation event can run before the start rewards have
    // arrived.
    Platform::Forget(rewardsManager_->TakeRewards(data->Rewards));
    subscriptionActivated_.OnNext();
}

std::shared_ptr<ZazeZode::Game::SubscriptionData> SubscriptionManager::GetSubscriptionData(
    const ZazeZode::Game::SubscriptionKey& key) const {
    return config_->GetSubscription(key);
}

Platform::Task<AsyncResult<>> SubscriptionManager::TakeDailyRewards() {
    // Holds the manager alive while the grant is awaited, since its members are written after the
    // coroutine resumes.
    std::shared_ptr<SubscriptionManager> self = shared_from_this();
    if (takingDailyRewards_) {
        co_return AsyncResult<>::Failure(kErrorCode, "The daily rewards are being taken");
    }
    std::shared_ptr<ZazeZode::Game::SubscriptionData> data =
        config_->GetSubscription(ZazeZode::Game::SubscriptionKey(state_->SubscriptionId()));
    if (!data) {
        co_return AsyncResult<>::Failure(
            kErrorCode, "No subscription " + state_->SubscriptionId() + " has daily rewards");
    }
    // Set before the first suspension, so a second call made during the grant is turned away
    // instead of paying twice.
    takingDailyRewards_ = true;
    // The failure is kept aside so that success and error both reach the line that clears the
    // flag; otherwise one failed grant would block later ones.
    std::optional<std::string> failure;
    try {
        Platform::Task<Contracts::TakeResultList> grant =
            rewardsManager_->TakeRewards(data->DailyRewards);
        co_await grant;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown exception";
    }
    takingDailyRewards_ = false;
    if (failure) {
        Platform::Log::Error(kTag + "The daily rewards were not granted: " + *failure);
        co_return AsyncResult<>::Failure(kErrorCode, *failure);
    }
    // Marked only after the grant succeeded, so a failed one can be tried again.
    SetDailyRewardReceived(true);
    co_return AsyncResult<>();
}

void SubscriptionManager::SetDailyRewardReceived(bool value) {
    state_->SetDailyRewardReceived(value);
    dailyRewardsStateChanged_.OnNext();
}

void SubscriptionManager::DayUpdate() {
    // Rewards already due are left alone, which spares listeners an event without a change.
    if (state_->IsHaveSubscription() && state_->DailyRewardReceived()) {
        SetDailyRewardReceived(false);
    }
}

void SubscriptionManager::Tick(double seconds) {
    if (!state_->IsHaveSubscription()) return;
    state_->SetTime(state_->Timer() - seconds);
    // A step may overshoot: 10 seconds left and 25 passed ends the period, and the surplus is
    // dropped because ending sets the time to 0.
    if (state_->Timer() <= 0) SetSubscriptionState(state_->SubscriptionId(), false);
}

}  // namespace Tarnwell::Game::Economy
