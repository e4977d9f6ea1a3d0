/*
 * Declares the offer view used both by the offer screen and by the store's offers block. The owner
 * calls Init after injection, since Init reads the injected config and clock at once, and may call
 * it again to switch the view to another offer. Closing or removing the view when the offer ends
 * is left to the owner.
 */
#pragma once

#include <memory>

#include "core/contracts/chronometer/IChronometerManager.h"
#include "game/data/keys/OfferKey.h"
#include "game/data/offers/OfferShopItemData.h"
#include "game/data/offers/OffersConfig.h"
#include "game/economy/offers/OffersManager.h"
#include "game/economy/store/StoreManager.h"
#include "game/ui/prices/RealPriceButton.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// The full view of one offer: its store price, which buys it, and the time it has left.
class OfferController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", OfferController, "Tarnwell")

public:
    Platform::ComponentRef<RealPriceButton> priceButton;
    Platform::ComponentRef<Platform::TextLabel> timerText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(ZazeZode::Game::OfferKey offerId);
    void UpdateTimer();
    void Buy();

    // Refers to the controller's own field, so copy the key if it must outlast the view.
    const ZazeZode::Game::OfferKey& OfferId() const { return offerId_; }

protected:
    // The subscribed callbacks hold a plain this, so they have to end before the controller goes.
    void OnDestroy() override { disp_.Clear(); }

private:
    std::shared_ptr<Economy::OffersManager> offersManager_;
    std::shared_ptr<Economy::StoreManager> storeManager_;
    std::shared_ptr<const ZazeZode::Game::OffersConfig> offersConfig_;
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometerManager_;
    // Null until Init, and after it when the config has no such offer.
    std::shared_ptr<ZazeZode::Game::OfferShopItemData> offerData_;
    ZazeZode::Game::OfferKey offerId_;
    Platform::CompositeDisposable disp_;
};

}  // namespace Tarnwell::Game::UI
