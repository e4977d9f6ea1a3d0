/*
 * Keeps a row of icons in step with the active offers. Each activation or completion runs
 * UpdateView, which first releases the icons whose offer is gone, then loads the missing ones one
 * after another. Loading suspends, so several updates can overlap, and loading_ keeps them from
 * making the same icon twice. offerControllers_ and views_ are parallel lists, so an entry joins
 * or leaves both together.
 */
#include "game/ui/offers/SmallOffersContainer.h"

#include <algorithm>

#include "game/ui/offers/OfferViewLoader.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/layout/LayoutRebuilder.h"

namespace Tarnwell::Game::UI {

void SmallOffersContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("container", container);
}

void SmallOffersContainer::Inject(Platform::IObjectResolver& resolver) {
    // Held weakly, so the row does not keep the resolver alive; UpdateView locks it anew for each
    // icon and skips the icon if it is gone.
    resolver_ = resolver.weak_from_this();
    offersManager_ = resolver.Resolve<Economy::OffersManager>();
    offersViewConfig_ = resolver.Resolve<ZazeZode::Game::OffersViewConfig>();
    assets_ = resolver.Resolve<Platform::AssetManager>();
}

void SmallOffersContainer::Start() {
    // Not injected: a view outside the program starts nothing.
    if (!initialized_ && offersManager_) Platform::Forget(Init());
}

Platform::Task<> SmallOffersContainer::Init() {
    // Set first, so a Start that follows the host screen's Init does not run it a second time.
    initialized_ = true;
    subscriptions_.Clear();
    Platform::Forget(UpdateView());
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    auto update = [this, weak](const std::string&) {
        // The weak reference is tested first, since asking a freed component whether it is
        // destroyed would already touch dead memory.
        if (!weak.expired() && !IsDestroyed()) Platform::Forget(UpdateView());
    };
    subscriptions_.Add(offersManager_->OnActivateOffer().Subscribe(update));
    subscriptions_.Add(offersManager_->OnCompletedOffer().Subscribe(update));
    co_return;
}

Platform::Task<> SmallOffersContainer::UpdateView() {
    // Keeps the component alive across the co_await below, so its members can still be read when a
    // load ends late.
    auto keep = shared_from_this();
    const auto& active = offersManager_->ActiveOffers();
    auto isActive = [&active](const ZazeZode::Game::OfferKey& key) {
        return std::any_of(active.begin(), active.end(),
                           [&key](const auto& offer) { return offer.Id == key.ToString(); });
    };
    // The index moves on only when an icon stays, as a release shifts the next one into its place.
    // With icons A, B, C and B ended, i stays 1 and looks at C next.
    for (std::size_t i = 0; i < offerControllers_.size();) {
        if (!isActive(offerControllers_[i]->OfferKey())) {
            ReleaseItem(offerControllers_[i]->OfferKey());
        } else {
            ++i;
        }
    }
    // Copied: the active list may change while an icon loads.
    std::vector<std::string> ids;
    for (const auto& offer : active) ids.push_back(offer.Id);
    Platform::Node* parent = container.Get();
    for (const std::string& id : ids) {
        const bool shown = std::any_of(
            offerControllers_.begin(), offerControllers_.end(),
            [&id](const SmallOfferController* icon) { return icon->OfferKey().ToString() == id; });
        // Tested anew for each id, because an overlapping update may have shown or begun this icon
        // while an earlier one loaded.
        if (shown || loading_.count(id) > 0) continue;
        const ZazeZode::Game::OfferViewData* row = offersViewConfig_->Get(id);
        std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
        if (row == nullptr || parent == nullptr || !resolver) continue;
        loading_.insert(id);
        Platform::Task<Platform::Node*> load =
            OfferViewLoader::Create(*assets_, row->SmallController, *parent, *resolver);
        Platform::Node* view = co_await std::move(load);
        // Cleared before the result is looked at, so an offer that got no view can be tried again
        // by a later update.
        loading_.erase(id);
        // A view that arrives after destruction is in neither list, so OnDestroy cannot release it
        // and it has to go back here.
        if (IsDestroyed()) {
            OfferViewLoader::Release(*assets_, view);
            co_return;
        }
        if (view == nullptr) continue;
        auto* icon = view->GetComponent<SmallOfferController>();
        if (icon == nullptr) {
            OfferViewLoader::Release(*assets_, view);
            continue;
        }
        icon->Init(ZazeZode::Game::OfferKey(id));
        offerControllers_.push_back(icon);
        views_.push_back(view);
        // An offer that ended while its icon loaded goes at once.
        if (!isActive(icon->OfferKey())) ReleaseItem(icon->OfferKey());
    }
    if (parent != nullptr) {
        // Reached also when nothing was loaded, so the row is laid out again after a release
        // alone.
        if (auto* rect = parent->GetRectTransform()) {
            Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

// offerKey may refer into the very icon being released, so it is read only by the search and not
// after Release. An unknown key changes nothing.
void SmallOffersContainer::ReleaseItem(const ZazeZode::Game::OfferKey& offerKey) {
    const auto found = std::find_if(
        offerControllers_.begin(), offerControllers_.end(),
        [&offerKey](const SmallOfferController* icon) { return icon->OfferKey() == offerKey; });
    if (found == offerControllers_.end()) return;
    const auto index = static_cast<std::size_t>(found - offerControllers_.begin());
    // Taken before the erases, after which this index would name another icon's view or none.
    Platform::Node* view = views_[index];
    offerControllers_.erase(found);
    views_.erase(views_.begin() + static_cast<std::ptrdiff_t>(index));
    OfferViewLoader::Release(*assets_, view);
}

void SmallOffersContainer::OnDestroy() {
    subscriptions_.Clear();
    for (Platform::Node* view : views_) OfferViewLoader::Release(*assets_, view);
    views_.clear();
    offerControllers_.clear();
}

}  // namespace Tarnwell::Game::UI
