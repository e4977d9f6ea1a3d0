/*
 * Binds one offer to its view: Init looks up the shop item by the offer's id, gives it to the
 * price button and subscribes to clicks and clock ticks. From then on a tick rewrites the time
 * left and a click asks the store for the purchase.
 */
#include "game/ui/offers/OfferController.h"

#include "common/format/DateUtils.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

void OfferController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("priceButton", priceButton);
    fields("timerText", timerText);
}

void OfferController::Inject(Platform::IObjectResolver& resolver) {
    offersManager_ = resolver.Resolve<Economy::OffersManager>();
    storeManager_ = resolver.Resolve<Economy::StoreManager>();
    offersConfig_ = resolver.Resolve<ZazeZode::Game::OffersConfig>();
    chronometerManager_ = resolver.Resolve<ZazeZode::Core::IChronometerManager>();
}

void OfferController::Init(ZazeZode::Game::OfferKey offerId) {
    // Drops the subscriptions of an earlier Init; without this a second Init would make one click
    // buy twice.
    disp_.Clear();
    offerId_ = std::move(offerId);
    offerData_ = offersConfig_->Get(offerId_.ToString());
    if (RealPriceButton* price = priceButton.Get()) {
        // With no data for the id the button gets no price, and Buy does nothing.
        if (offerData_) price->Init(offerData_);
        disp_.Add(price->OnClick().Subscribe([this] { Buy(); }));
    }
    // The text is first written on the next tick, not by Init itself.
    disp_.Add(chronometerManager_->OnUnscaledTick().Subscribe([this](float) { UpdateTimer(); }));
}

void OfferController::UpdateTimer() {
    if (Platform::TextLabel* label = timerText.Get()) {
        label->SetText(
            ZazeZode::Common::DateUtils::BuildHHMMSS(offersManager_->OfferTime(offerId_)));
    }
}

void OfferController::Buy() {
    if (offerData_) storeManager_->PurchaseShopItem(offerData_);
}

}  // namespace Tarnwell::Game::UI
