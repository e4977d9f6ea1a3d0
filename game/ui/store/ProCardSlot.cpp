/*
 * Loads the card prefab, places one copy under itemsParent and starts what that copy holds. Init
 * takes one of three paths: the containers found inside the card, else a ProItemController, else a
 * plain store card. PostInit passes the call on to the inner containers and shows the section only
 * if a card exists.
 */
#include "game/ui/store/ProCardSlot.h"

#include <utility>

#include "game/ui/pro/ProItemController.h"
#include "game/ui/store/BaseStoreItemController.h"
#include "game/ui/store/StoreItemParams.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/WhenAll.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void ProCardSlot::VisitFields(Platform::FieldVisitor& fields) {
    BaseItemsContainer::VisitFields(fields);
    fields("cardPrefab", cardPrefab)("itemsParent", itemsParent);
}

void ProCardSlot::Inject(Platform::IObjectResolver& resolver) {
    BaseItemsContainer::Inject(resolver);
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

Platform::Task<> ProCardSlot::Init() {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    // card_ is weak and expires with its node. A living card is reused by a later Init, while a
    // failed attempt is tried again.
    if (card_.expired()) {
        Platform::Task<> make = MakeCard();
        co_await std::move(make);
    }
    Platform::Node* card = Card();
    if (card == nullptr) co_return;
    if (inner_.empty()) {
        // The Pro card itself: it reads the subscription's store row and follows its state.
        if (auto* pro = card->GetComponentInChildren<ProItemController>(true)) {
            // The view is refreshed only if the controller accepted the subscription item.
            if (pro->Init(GetStoreConfig().SubscriptionItem)) pro->UpdateView();
            co_return;
        }
        if (auto* store = card->GetComponentInChildren<BaseStoreItemController>(true)) {
            store->Init(std::make_shared<const StoreItemParams>(GetStoreState().ProItem()), {},
                        false);
        }
        co_return;
    }
    // The inner starts are gathered and awaited together, so Init ends only when the last of them
    // has finished.
    std::vector<Platform::Task<>> starts;
    for (BaseItemsContainer* inner : inner_) starts.push_back(inner->Init());
    Platform::Task<> all = Platform::WhenAll(std::move(starts));
    co_await std::move(all);
}

Platform::Task<> ProCardSlot::MakeCard() {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    std::shared_ptr<Platform::IObjectResolver> resolver = Resolver();
    Platform::Node* parent = itemsParent.Get();
    // Looking the address up in the catalogue first means that content without this card ends
    // here, with no load begun.
    if (!assets_ || !resolver || parent == nullptr || cardPrefab.empty() ||
        assets_->Catalogue().Find(cardPrefab) == nullptr) {
        co_return;
    }
    // Held in a member and released in OnDestroy, so the handle outlasts this coroutine.
    handle_ = assets_->LoadAsync<Platform::Prefab>(cardPrefab);
    Platform::Task<std::shared_ptr<Platform::Prefab>> wait = handle_.Wait();
    std::shared_ptr<Platform::Prefab> prefab = co_await std::move(wait);
    // The parent is read again because its node may have gone during the load, which would leave
    // the earlier raw pointer dangling.
    if (!prefab || IsDestroyed() || (parent = itemsParent.Get()) == nullptr) co_return;
    Platform::InstantiateParams params;
    params.parent = parent;
    params.resolver = resolver.get();
    Platform::Node& card = Platform::Instantiate(prefab->Root(), params);
    card_ = card.weak_from_this();
    // Collected once, when the card is made; Init and PostInit both work from this list.
    card.GetComponentsInChildren(inner_, true);
}

void ProCardSlot::PostInit() {
    for (BaseItemsContainer* inner : inner_) inner->PostInit();
    if (Platform::Node* part = container.Get()) part->SetActive(Card() != nullptr);
}

}  // namespace Tarnwell::Game::UI
