#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/data/offers/OffersViewConfig.h"
#include "game/economy/offers/OffersManager.h"
#include "game/ui/offers/SmallOfferController.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// The row of active offers' icons on the screen that hosts it: an icon appears when an offer
// starts and goes when it completes. An offer whose icon is still loading is not loaded again
// by a later update. It starts with its host screen's show, or by itself when placed on a
// screen after the show.
class SmallOffersContainer : public Platform::Component, public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI", SmallOffersContainer, "Tarnwell")

public:
    Platform::NodeRef container;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    Platform::Task<> UpdateView();
    void ReleaseItem(const ZazeZode::Game::OfferKey& offerKey);

    const std::vector<SmallOfferController*>& OfferControllers() const { return offerControllers_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<Economy::OffersManager> offersManager_;
    std::shared_ptr<const ZazeZode::Game::OffersViewConfig> offersViewConfig_;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::vector<SmallOfferController*> offerControllers_;
    // The instance of each icon, in the same order, released through the asset loader.
    std::vector<Platform::Node*> views_;
    // Offers whose icon is being made.
    std::set<std::string> loading_;
    Platform::CompositeDisposable subscriptions_;
    bool initialized_ = false;
};

}  // namespace Tarnwell::Game::UI
