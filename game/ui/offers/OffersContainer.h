#pragma once

#include <memory>
#include <vector>

#include "game/data/offers/OffersViewConfig.h"
#include "game/economy/offers/OffersManager.h"
#include "game/ui/offers/OfferController.h"
#include "game/ui/store/BaseItemsContainer.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// The store's offers block: the full view of every active offer, in the order of the active
// list, made under container, kept while the store lives and checked again on each Init; the
// block (generalContainer) shows only while it lists an offer.
class OffersContainer : public BaseItemsContainer {
    BUNKER_TYPE("Tarnwell.Game.UI", OffersContainer, "Tarnwell")

public:
    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void ReleaseOffer(const ZazeZode::Game::OfferKey& offerId);

    const std::vector<OfferController*>& ActiveOffers() const { return activeOffers_; }

protected:
    void OnDestroy() override;

private:
    bool IsActive(const std::string& id) const;
    void ShowBlock(bool shown);

    std::shared_ptr<Economy::OffersManager> offersManager_;
    std::shared_ptr<const ZazeZode::Game::OffersViewConfig> offersViewConfig_;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::vector<OfferController*> activeOffers_;
    std::vector<Platform::Node*> views_;
    Platform::CompositeDisposable subscriptions_;
    bool loading_ = false;
};

}  // namespace Tarnwell::Game::UI
