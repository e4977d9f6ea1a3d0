#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "game/data/keys/OfferKey.h"
#include "game/data/offers/OffersConfig.h"
#include "game/economy/offers/IOfferTriggerChecker.h"
#include "game/economy/offers/IOffersManager.h"
#include "game/economy/offers/OffersState.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Time-limited offers. An offer waits until game events have met all its triggers, then runs
// for its duration of unscaled time, offline time included; when that runs out it ends for
// good, or, when it repeats, waits its cooldown and runs again without triggers. Buying it
// ends it for good from any state. An offer of the save that the design data no longer holds
// ends for good, logged, when it would need its row.
class OffersManager final : public ZazeZode::Core::IManager, public IOffersManager {
    BUNKER_TYPE("Tarnwell.Game.Economy", OffersManager, "Tarnwell.Game")

public:
    // The offers config, the state and every trigger checker in registration order; the
    // chronometer at Init.
    explicit OffersManager(Platform::IObjectResolver& resolver);

    // Offers new to the save join as waiting; then the unscaled frame time is followed.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;
    // The time away, once, as one step (not on the first launch).
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> PostInit() override;

    // Each waiting offer looks at its first trigger of the event's kind (met or not), so of
    // two triggers of one kind only the first can be met.
    void TryActivateOffer(const OfferTriggerInfo& info) override;
    // The offer was bought; nothing for an offer that is not running or waiting.
    void BuyOffer(const std::string& id);
    // Whole seconds left of the running offer; 0 when it does not run.
    int OfferTime(const ZazeZode::Game::OfferKey& offerKey) const;
    // Running offers first, then the cooldowns; an offer whose run ends here counts its
    // cooldown down by the same delta. Time beyond zero is not carried into the next phase.
    void Tick(float delta);

    const std::vector<ActiveOfferSaveData>& ActiveOffers() const { return state_->ActiveOffers(); }
    // The id of each offer that starts running.
    Platform::Observable<std::string> OnActivateOffer() const {
        return onActivateOffer_.AsObservable();
    }
    // The id of each offer whose run ended, for good or until its cooldown ends, or that was
    // bought.
    Platform::Observable<std::string> OnCompletedOffer() const {
        return onCompletedOffer_.AsObservable();
    }

private:
    void RunOut(std::size_t active);
    void Restart(std::size_t inactive);

    Platform::IObjectResolver& resolver_;
    std::shared_ptr<ZazeZode::Game::OffersConfig> config_;
    std::shared_ptr<OffersState> state_;
    std::vector<std::shared_ptr<IOfferTriggerChecker>> checkers_;
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometerManager_;
    Platform::Disposable tickSubscription_;
    Platform::Subject<std::string> onActivateOffer_;
    Platform::Subject<std::string> onCompletedOffer_;
};

}  // namespace Tarnwell::Game::Economy
