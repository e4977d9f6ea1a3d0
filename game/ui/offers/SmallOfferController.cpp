/*
 * Binds one icon to an offer key, rewrites its countdown on each unscaled tick and opens the offer
 * alert with that key on a press. Inject has to run before Init, which uses the chronometer
 * manager without a check. Both subscriptions go into one disposable bag and are dropped together.
 */
#include "game/ui/offers/SmallOfferController.h"

#include <memory>

#include "common/format/DateUtils.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/offers/OfferScreenParams.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

void SmallOfferController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("button", button);
    fields("timerText", timerText);
}

void SmallOfferController::Inject(Platform::IObjectResolver& resolver) {
    screenSystem_ = resolver.Resolve<ZazeZode::Core::IScreenSystem>();
    chronometerManager_ = resolver.Resolve<ZazeZode::Core::IChronometerManager>();
    offersManager_ = resolver.Resolve<Economy::OffersManager>();
}

void SmallOfferController::Init(ZazeZode::Game::OfferKey offerKey) {
    // Drops the earlier press and tick subscriptions, so a second Init rebinds the icon instead of
    // handling each press twice.
    disp_.Clear();
    offerKey_ = std::move(offerKey);
    if (ZazeZode::UI::UIButton* pressable = button.Get()) {
        disp_.Add(pressable->OnClick().Subscribe([this] { OnClick(); }));
    }
    disp_.Add(chronometerManager_->OnUnscaledTick().Subscribe([this](float) { UpdateTime(); }));
}

void SmallOfferController::OnClick() {
    Platform::Forget(screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::Offer, false,
                                               std::make_shared<OfferScreenParams>(offerKey_)));
}

void SmallOfferController::UpdateTime() {
    if (Platform::TextLabel* label = timerText.Get()) {
        // The time is asked of the manager on each tick and not counted down here, so the label
        // keeps no clock of its own.
        label->SetText(
            ZazeZode::Common::DateUtils::BuildHHMMSS(offersManager_->OfferTime(offerKey_)));
    }
}

}  // namespace Tarnwell::Game::UI
