/*
 * Keeps the store's offer views in step with the active offers. Init loads views for offers that
 * have none yet, one after another, then drops those whose offer ended meanwhile; between calls
 * the completion event removes single views. activeOffers_ and views_ are parallel lists: the same
 * index means the same offer, so they must change together.
 */
#include "game/ui/offers/OffersContainer.h"

#include <algorithm>
#include <string>

#include "game/ui/offers/OfferViewLoader.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/layout/LayoutRebuilder.h"

namespace Tarnwell::Game::UI {

void OffersContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("container", container);
    fields("generalContainer", generalContainer);
}

void OffersContainer::Inject(Platform::IObjectResolver& resolver) {
    BaseItemsContainer::Inject(resolver);
    offersManager_ = resolver.Resolve<Economy::OffersManager>();
    offersViewConfig_ = resolver.Resolve<ZazeZode::Game::OffersViewConfig>();
    assets_ = resolver.Resolve<Platform::AssetManager>();
}

bool OffersContainer::IsActive(const std::string& id) const {
    const auto& active = offersManager_->ActiveOffers();
    return std::any_of(active.begin(), active.end(),
                       [&id](const auto& offer) { return offer.Id == id; });
}

void OffersContainer::ShowBlock(bool shown) {
    if (Platform::Node* block = generalContainer.Get()) block->SetActive(shown);
}

Platform::Task<> OffersContainer::Init() {
    auto keep = shared_from_this();
    // Init can run again on the same container; clearing first leaves one handler for the event.
    subscriptions_.Clear();
    std::weak_ptr<Platform::Component> weak = keep;
    subscriptions_.Add(
        offersManager_->OnCompletedOffer().Subscribe([this, weak](const std::string& id) {
            // The weak pointer is tested first, since this may no longer be valid when the event
            // arrives.
            if (!weak.expired() && !IsDestroyed()) ReleaseOffer(ZazeZode::Game::OfferKey(id));
        }));
    std::vector<std::string> ids;
    // The ids are copied because the active list can change while a view loads.
    for (const auto& offer : offersManager_->ActiveOffers()) ids.push_back(offer.Id);
    ShowBlock(!ids.empty());
    // A second Init while views load leaves the making to the first.
    if (loading_) co_return;
    loading_ = true;
    Platform::Node* parent = container.Get();
    for (const std::string& id : ids) {
        // A view kept from an earlier Init is not made again.
        const bool shown = std::any_of(
            activeOffers_.begin(), activeOffers_.end(),
            [&id](const OfferController* view) { return view->OfferId().ToString() == id; });
        if (shown) continue;
        const ZazeZode::Game::OfferViewData* row = offersViewConfig_->Get(id);
        std::shared_ptr<Platform::IObjectResolver> resolver = Resolver();
        if (row == nullptr || parent == nullptr || !resolver) continue;
        Platform::Task<Platform::Node*> load =
            OfferViewLoader::Create(*assets_, row->OfferController, *parent, *resolver);
        Platform::Node* view = co_await std::move(load);
        // OnDestroy has already released the views in the list, but not this one, which was still
        // loading, so it is released here.
        if (IsDestroyed()) {
            OfferViewLoader::Release(*assets_, view);
            co_return;
        }
        auto* offer = view != nullptr ? view->GetComponent<OfferController>() : nullptr;
        if (offer == nullptr) {
            OfferViewLoader::Release(*assets_, view);
            continue;
        }
        offer->Init(ZazeZode::Game::OfferKey(id));
        activeOffers_.push_back(offer);
        views_.push_back(view);
    }
    loading_ = false;
    // An offer that completed while its view was loading was not in the list for the event to
    // find, so it is removed now. The index stays put after a release, as the next entry moves
    // into its place: with A, B, C and B ended, B goes at 1 and C is then checked at 1.
    for (std::size_t i = 0; i < activeOffers_.size();) {
        // A copy, because OfferId() refers into the controller that goes with the released view.
        const ZazeZode::Game::OfferKey id = activeOffers_[i]->OfferId();
        if (!IsActive(id.ToString())) {
            ReleaseOffer(id);
        } else {
            ++i;
        }
    }
    // Corrects the guess made before loading: active offers may have had no row or no usable view.
    ShowBlock(!activeOffers_.empty());
}

void OffersContainer::ReleaseOffer(const ZazeZode::Game::OfferKey& offerId) {
    const auto found = std::find_if(
        activeOffers_.begin(), activeOffers_.end(),
        [&offerId](const OfferController* view) { return view->OfferId() == offerId; });
    // An unknown or already released offer changes nothing.
    if (found == activeOffers_.end()) return;
    const auto index = static_cast<std::ptrdiff_t>(found - activeOffers_.begin());
    Platform::Node* view = views_[static_cast<std::size_t>(index)];
    activeOffers_.erase(found);
    views_.erase(views_.begin() + index);
    OfferViewLoader::Release(*assets_, view);
    // The layout is rebuilt at once so the block takes up the change without waiting for the next
    // layout pass.
    if (Platform::Node* block = generalContainer.Get()) {
        if (auto* rect = block->GetRectTransform()) {
            Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    if (activeOffers_.empty()) ShowBlock(false);
}

void OffersContainer::OnDestroy() {
    subscriptions_.Clear();
    for (Platform::Node* view : views_) OfferViewLoader::Release(*assets_, view);
    views_.clear();
    activeOffers_.clear();
}

}  // namespace Tarnwell::Game::UI
