/*
 * Moves offers between the lists of OffersState, driven by game events, purchases and unscaled
 * time. Events come in through TryActivateOffer and time through Tick, which hands ended runs to
 * RunOut and ended cooldowns to Restart. The state is changed before the subjects are notified, so
 * subscribers find the offer already in its new list. Init must come before PostInit, since it
 * resolves the chronometer that PostInit reads.
 */
#include "game/economy/offers/OffersManager.h"

#include <algorithm>

#include "common/masked/MaskedMath.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::OfferShopItemData;

namespace {

const std::string kTag = Platform::LogTag("OFFERS");

// An empty list counts as completed. TryActivateOffer asks this after it has found a trigger of
// the event's kind, so a record on cooldown, which has none, does not start early.
bool AllCompleted(const InactiveOfferSaveData& offer) {
    return std::ranges::all_of(offer.Triggers,
                               [](const TriggerSaveData& trigger) { return trigger.IsCompleted; });
}

}  // namespace

OffersManager::OffersManager(Platform::IObjectResolver& resolver)
    : resolver_(resolver),
      config_(resolver.Resolve<ZazeZode::Game::OffersConfig>()),
      state_(resolver.Resolve<OffersState>()),
      checkers_(resolver.ResolveAll<IOfferTriggerChecker>()) {}

Platform::Task<AsyncResult<>> OffersManager::Init() {
    chronometerManager_ = resolver_.Resolve<ZazeZode::Core::IChronometerManager>();
    for (const std::shared_ptr<OfferShopItemData>& offer : config_->ValidOffers()) {
        // Ended offers count as contained too, so a finished offer is not added again at the next
        // launch.
        if (state_->Contains(offer->Id())) continue;
        state_->AddOffer(InactiveOfferSaveData(offer->Id(), 0, false, offer->Triggers));
    }
    tickSubscription_ =
        chronometerManager_->OnUnscaledTick().Subscribe([this](float delta) { Tick(delta); });
    co_return AsyncResult<>();
}

Platform::Task<AsyncResult<>> OffersManager::PostInit() {
    if (!chronometerManager_->IsFirstLaunch()) {
        Tick(static_cast<float>(chronometerManager_->OfflineTime().Value()));
    }
    co_return AsyncResult<>();
}

void OffersManager::TryActivateOffer(const OfferTriggerInfo& info) {
    // One checker serves the whole event: the first that reads its kind. Without one, the loop
    // below passes over each offer.
    const auto checker = std::ranges::find_if(
        checkers_, [&](const auto& candidate) { return candidate->IsContains(info); });
    std::size_t index = 0;
    while (index < state_->InactiveOffers().size()) {
        const InactiveOfferSaveData& offer = state_->InactiveOffers()[index];
        const auto trigger = std::ranges::find_if(offer.Triggers, [&](const TriggerSaveData& t) {
            return t.Trigger && info.IsContains(*t.Trigger);
        });
        if (trigger == offer.Triggers.end() || checker == checkers_.end()) {
            ++index;
            continue;
        }
        // Looked up before a trigger is marked, so an offer without a row stays in the list
        // unchanged.
        const std::shared_ptr<OfferShopItemData> row = config_->Get(offer.Id);
        if (!row) {
            ++index;
            continue;
        }
        if ((*checker)->CheckTrigger(*trigger->Trigger, info)) {
            state_->CompleteOfferTrigger(
                index, static_cast<std::size_t>(trigger - offer.Triggers.begin()));
        }
        // An offer with a level trigger and a storage trigger stops here after the first is met,
        // and starts with the event that meets the second.
        if (!AllCompleted(state_->InactiveOffers()[index])) {
            ++index;
            continue;
        }
        // Copied because ActivateOffer erases the record that offer refers to.
        const std::string id = offer.Id;
        state_->ActivateOffer(index, static_cast<float>(row->Duration), row->IsRepeat);
        onActivateOffer_.OnNext(id);
        Platform::Log::Info(kTag + "ActivateOffer: " + id);
        // The next offer has moved into this position.
    }
}

void OffersManager::BuyOffer(const std::string& id) {
    if (state_->CompletedOffer(id)) onCompletedOffer_.OnNext(id);
}

int OffersManager::OfferTime(const ZazeZode::Game::OfferKey& offerKey) const {
    for (const ActiveOfferSaveData& offer : state_->ActiveOffers()) {
        if (offerKey.Equals(std::string_view(offer.Id))) {
            return ZazeZode::Common::MaskedMath::Truncate<int>(offer.Time);
        }
    }
    return 0;
}

void OffersManager::Tick(float delta) {
    std::size_t index = 0;
    while (index < state_->ActiveOffers().size()) {
        state_->SetTimeOffer(index, state_->ActiveOffers()[index].Time - delta);
        if (state_->ActiveOffers()[index].Time <= 0) {
            RunOut(index);  // the next offer moves into this position
        } else {
            ++index;
        }
    }
    // A repeating offer with 10 seconds left and a cooldown of 60 ends above at a delta of 25,
    // then drops to 35 here. An offer restarted here keeps its full duration until the next Tick,
    // as the running list is already done.
    index = 0;
    while (index < state_->InactiveOffers().size()) {
        const InactiveOfferSaveData& offer = state_->InactiveOffers()[index];
        if (!offer.IsTriggered) {
            ++index;
            continue;
        }
        state_->SetCooldownOffer(index, offer.Cooldown - delta);
        if (state_->InactiveOffers()[index].Cooldown <= 0) {
            Restart(index);
        } else {
            ++index;
        }
    }
}

// Both branches take the record out of the running list, which lets the loop in Tick go on without
// raising its index. The id is copied first because the record does not outlive the move.
void OffersManager::RunOut(std::size_t active) {
    const ActiveOfferSaveData& offer = state_->ActiveOffers()[active];
    const std::string id = offer.Id;
    std::shared_ptr<OfferShopItemData> row;
    if (offer.IsRepeatable) row = config_->Get(id);
    if (row) {
        state_->RepeatOffer(active, static_cast<float>(row->RepeatCooldown));
    } else {
        state_->CompletedOffer(id);
        Platform::Log::Info(kTag + "CompleteOffer " + id);
    }
    onCompletedOffer_.OnNext(id);
}

// Either way the record leaves the waiting list, as the loop in Tick expects.
void OffersManager::Restart(std::size_t inactive) {
    const std::string id = state_->InactiveOffers()[inactive].Id;
    const std::shared_ptr<OfferShopItemData> row = config_->Get(id);
    if (!row) {
        // Without its row the offer cannot run again.
        state_->CompletedOffer(id);
        Platform::Log::Error(kTag + "CompleteOffer " + id + ": the design data no longer holds it");
        return;
    }
    state_->ActivateOffer(inactive, static_cast<float>(row->Duration), row->IsRepeat);
    Platform::Log::Info(kTag + "ActivateOffer " + id);
    onActivateOffer_.OnNext(id);
}

}  // namespace Tarnwell::Game::Economy
